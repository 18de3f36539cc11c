/*
 * Tests the video stream player with a scripted stream in place of a real one and a mocked server.
 * Watch marks a headset as the source and SetStatus changes the connection of headset "one"; after
 * some frames the tests check which URLs were opened and what the status label says. StartPlayback
 * plays the part of the stream: it decides whether there is a picture and then emits the start
 * signal.
 */
#include "views/stream/video_stream_player.h"

#include "engine/text/format.h"
#include "state/actions/network_client_info_list_state_actions.h"
#include "state/mock_server.h"
#include "state/orin_redux.h"
#include "ui/ui_fixture.h"

namespace corvane {
namespace {

namespace Clients = NetworkClientInfoListStateActions;
using testing::HasSubstr;

// Does nothing by itself: opening and closing only set flags, and the signals and the picture come
// from the test.
struct ScriptedStream final : ILiveStreamPlayer {
    void Open(const std::string& url) override {
        Opened.push_back(url);
        Alive = true;
        Video = false;
    }
    void Close() override { Alive = Video = false; }
    bool IsOpen() const override { return Alive; }
    bool HasVideo() const override { return Video; }
    const std::shared_ptr<RenderTexture>& Picture() const override { return Texture; }

    std::vector<std::string> Opened;
    bool Alive = false;
    bool Video = false;
    std::shared_ptr<RenderTexture> Texture = std::make_shared<RenderTexture>(16, 9);
};

class VideoStreamPlayerTest : public UiTest {
protected:
    VideoStreamPlayerTest() {
        Provide<INetworkServerSender>(server);
        auto owned = std::make_unique<ScriptedStream>();
        // The component takes ownership below, so the plain pointer is fetched first. It is valid
        // for as long as the component keeps the stream.
        stream = owned.get();
        Root().AddComponent<VideoStreamPlayer>(std::move(owned), layer);
        AddHeadset("one", "10.0.0.11");
        Frames();
    }

    void Watch(const std::string& id, bool isSource = true) {
        actions.RequestSetClientVideoStreamingFlag(id, isSource);
        Frames();
    }
    void SetStatus(ConnectionStatus status) {
        OrinRedux::Dispatch(Clients::SetClientConnectionState("one", status));
        Frames();
    }
    void StartPlayback(bool hasVideo) {
        // Set before the signal, so that whoever handles it already finds the right answer in
        // HasVideo.
        stream->Video = hasVideo;
        stream->Started.Emit();
        Frames(2);
    }
    std::string Status() { return layer.Find<Label>("streamStatusText").Text(); }

    testing::NiceMock<MockServer> server;
    ControlLayer layer;
    ScriptedStream* stream;
};

TEST_F(VideoStreamPlayerTest, FollowsTheMarkedHeadset) {
    EXPECT_FALSE(layer[0].IsActiveSelf());
    Watch("one");
    EXPECT_THAT(stream->Opened, testing::ElementsAre("rtmp://10.0.0.11:3343/live/cast?hport=3342&hhost=http.flv"));
    // A start without a picture makes the player open the stream again, hence the second entry.
    StartPlayback(false);
    EXPECT_EQ(stream->Opened.size(), 2u);
    EXPECT_THAT(Status(), HasSubstr("Connecting"));
    StartPlayback(true);
    // New texts for another language must not bring a status back over a running picture.
    SetLanguage(VeloraLocaleType::DE);
    EXPECT_EQ(Status(), "");
    EXPECT_TRUE(layer.Find("streamImage").IsActiveInHierarchy());

    AddHeadset("two", "10.0.0.12");
    // "one" is still marked at this point; marking another headset is enough to close its stream.
    Watch("two");
    EXPECT_TRUE(log.Contains("Closing video stream from client: '10.0.0.11@one'"));
    EXPECT_THAT(stream->Opened.back(), HasSubstr("10.0.0.12"));
    Watch("two", false);
    EXPECT_FALSE(stream->Alive);
    EXPECT_FALSE(layer[0].IsActiveSelf());
}

TEST_F(VideoStreamPlayerTest, WaitsTenMinutesForAHeadsetAndReopensOnlyAStreamThatDied) {
    Watch("one");
    StartPlayback(true);
    // The stream itself stays open during the standby, so the return of the headset needs no
    // second Open.
    SetStatus(ConnectionStatus::Disconnected);
    EXPECT_THAT(Status(), HasSubstr("standby"));
    SetStatus(ConnectionStatus::Connected);
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(stream->Opened.size(), 1u);

    // Closed before the error is emitted, so the player finds the stream dead and opens it again
    // on the next connection.
    stream->Close();
    stream->Error.Emit("End of file");
    SetStatus(ConnectionStatus::Connected);
    EXPECT_EQ(stream->Opened.size(), 2u);
    EXPECT_THAT(Status(), HasSubstr("Connecting"));

    SetStatus(ConnectionStatus::Disconnected);
    const Seconds start = Clock::FrameTime();
    // Steps of the greatest frame time get through the ten minutes in the fewest frames.
    ASSERT_TRUE(RunUntil([&] { return !stream->Alive; }, Engine::MaxDeltaTime));
    EXPECT_NEAR((Clock::FrameTime() - start).count(), 600, 1);
    EXPECT_EQ(Status(), "No stream");
}

TEST_F(VideoStreamPlayerTest, OpensNothingButAnIpv4Address) {
    // An accepted address becomes part of the stream's URL, so a host name or anything after the
    // four numbers is refused.
    for (const char* address : {"example.org", "10.0.0.1/other?", "10.0.0.1 app=x", ""}) {
        AddHeadset(Format("at {0}", address), address);
        Watch(Format("at {0}", address));
    }
    EXPECT_THAT(stream->Opened, testing::IsEmpty());
    EXPECT_EQ(Status(), "No stream");
}

}  // namespace
}  // namespace corvane
