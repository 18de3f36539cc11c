/*
 * Plays a real two-second film, red and then blue, through canvas and mesh players and checks the
 * events, pictures and trigger reports that follow; a last test covers the network video output.
 * Synchronise puts the film into the video folder and brings the syncer to Done, which players
 * wait for before they load. Events are collected in one list, so the tests check their order as
 * well as their number.
 */
#include "assets/video/custom_ndi_sender.h"
#include "assets/video/video_media_player.h"
#include "content/asset_host_constants.h"
#include "engine/graphics/canvas/canvas_image.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/text/format.h"
#include "platform/audio/media_samples.h"
#include "presentation/recorded_triggers.h"
#include "presentation/stage_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class VideoTest : public StageTest {
protected:
    // Provided in the constructor, so the syncer is there before a test creates its first player.
    VideoTest() { Provide<VideoMediaSyncer>(syncer); }

    VideoMediaPlayer& AddPlayer(const Json& surface, const Json& fields) {
        const Json description{{"name", "Screen"}, {"components", Json::array({surface, fields})}};
        auto& player = *Instantiate(description.dump()).GetComponent<VideoMediaPlayer>();
        player.OnVideoLoaded.Subscribe(Lifetime(), [this] { events.push_back("loaded"); });
        player.OnVideoPlaybackStarted.Subscribe(
            Lifetime(), [this](float length) { events.push_back(Format("started {0}", length)); });
        player.OnVideoPlaybackStopped.Subscribe(Lifetime(), [this] { events.push_back("stopped"); });
        player.OnVideoPlaybackFinished.Subscribe(Lifetime(), [this] { events.push_back("finished"); });
        return player;
    }

    VideoMediaPlayer& AddCanvasPlayer(const std::string& name) {
        return AddPlayer({{"type", "CanvasImage"}}, {{"type", "VideoMediaPlayer"}, {"videoName", name}});
    }

    // The video appears where a download would put it.
    void Synchronise() {
        // The subscription comes before the request below, so the Downloading status cannot be
        // missed and the film is written before the syncer reports Done.
        syncer.SyncStatus().Subscribe(Lifetime(), [](auto status) {
            if (status == VideoMediaSyncStatus::Downloading)
                WriteRedThenBlueVideo(AssetHostConstants::VideoClipsPath() / "film.mp4");
        });
        actions.RequestAssetHostSetAll({.AssetHostStatus = AssetHostStatus::Ready});
        // A failed ASSERT_TRUE in a helper leaves only the helper; the test that called it runs on
        // with the failure recorded.
        ASSERT_TRUE(RunUntil([&] { return syncer.SyncStatus().Value() == VideoMediaSyncStatus::Done; }));
    }

    // Waits for at least this many events, so a surplus one is caught only by the exact list a
    // test compares later.
    bool Raised(std::size_t count) {
        return RunUntil([&] { return events.size() >= count; }, 0s);
    }

    VideoMediaSyncer syncer;
    std::vector<std::string> events;
};

TEST_F(VideoTest, WhatIsAskedBeforeTheVideosAreThereIsDoneOnceTheyAre) {
    auto& player = AddCanvasPlayer("film.mp4");
    player.LoadVideo();
    player.PlayVideo(false);
    Advance(1s);
    EXPECT_THAT(events, testing::IsEmpty());

    Synchronise();
    ASSERT_TRUE(Raised(2));
    EXPECT_EQ(ColorOf(*player.Object().GetComponent<CanvasImage>()->Texture), "red");
    // The film lasts 2 s, so it has ended by itself here. Stopping it afterwards must not add a
    // "stopped" event.
    Advance(2.1s);
    player.StopVideo();
    EXPECT_THAT(events, ElementsAre("loaded", "started 2", "finished"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(VideoTest, ACanvasToggleReportsItsFilmOnceAndUnloadsItAfterwards) {
    Synchronise();
    // All three children start inactive, so the service and the trigger id can be put in place
    // before the toggle is first switched on. The null among the extra groups has to be passed
    // over.
    auto& vehicle = Instantiate(R"({"name": "Vehicle", "children": [
        {"name": "Film", "active": false, "components": [{"type": "CanvasGroup"}, {"type": "CanvasImage"},
                                                        {"type": "VideoMediaPlayer", "videoName": "film.mp4"}]},
        {"name": "Title", "active": false, "components": [{"type": "CanvasGroup"}]},
        {"name": "Trigger", "active": false, "components": [{"type": "VideoCanvasPlayerAnimatorToggle", "delayOut": 0.2,
         "videoMediaPlayer": "Film", "canvasGroupToAnimate": "Film", "extraCanvasGroupsToAnimate": [null, "Title"],
         "hideAfterSeconds": 0.5}]}]})");
    RecordedTriggers triggers;
    Provide<ITriggerService>(triggers);
    auto& trigger = *vehicle.Find("Trigger");
    trigger.GetComponent<ITriggerBehaviour>()->Initialize("film");
    // Switching on, off and on again restarts the toggle before its film has been reported; the
    // report "film lasts 2" must still appear just once.
    for (const bool on : {true, false, true}) {
        trigger.SetActive(on);
        Frames();
    }
    const auto& film = *vehicle.Find("Film")->GetComponent<CanvasGroup>();
    ASSERT_TRUE(RunUntil([&] { return !triggers.Reports.empty(); }));
    EXPECT_EQ(film.Alpha(), 1);
    Advance(1s);
    EXPECT_FALSE(vehicle.Find("Title")->IsActiveSelf());
    // The second report, "film off", has to come while the trigger is still on, from the film's
    // end and not from switching it off.
    ASSERT_TRUE(RunUntil([&] { return triggers.Reports.size() > 1; }, 10ms));

    trigger.SetActive(false);
    Advance(0.7s);
    EXPECT_THAT(triggers.Reports, ElementsAre("film lasts 2", "film off", "film lasts 0"));
    EXPECT_FALSE(film.Object().IsActiveSelf());
}

TEST_F(VideoTest, AMeshLoadsItsVideoByItselfAndARewindReportsAStop) {
    Synchronise();
    auto& player = AddPlayer({{"type", "MeshRenderer"}, {"mesh", "box"}, {"materials", {"paint"}}},
                             {{"type", "VideoMeshMediaPlayer"}, {"videoName", "film.mp4"}, {"videoRenderer", "."}});
    // LoadVideo is not called here; the mesh player has to load the film on its own.
    ASSERT_TRUE(Raised(1));
    EXPECT_EQ(ColorOf(*player.Object().GetComponent<MeshRenderer>()->SharedMaterial()->GetTexture("_BaseMap")), "red");

    player.PlayVideo(true);
    // This is longer than the film, yet no "finished" event is expected, because passing true to
    // PlayVideo makes it loop.
    Advance(3s);
    player.RewindVideo();
    ASSERT_TRUE(Raised(3));
    EXPECT_THAT(events, ElementsAre("loaded", "started 2", "stopped"));
}

TEST_F(VideoTest, ANameCannotLeadOutOfTheVideoFolderNorToADownloadUnderWay) {
    Synchronise();
    const auto outside = WriteRedThenBlueVideo(AssetHostConstants::VideoClipsPath().parent_path() / "private.mp4");
    // The copy is a complete film, as is private.mp4, so refusing them has to depend on the name
    // and not on unreadable content. The unqualified call resolves through its
    // std::filesystem::path arguments.
    copy_file(AssetHostConstants::VideoClipsPath() / "film.mp4",
              AssetHostConstants::VideoClipsPath() / ".download-1-0");
    // The second name is a full path: operator/ of std::filesystem::path drops the left side when
    // the right side is absolute, so merely joining it to the folder would not keep it inside.
    for (const std::string& name : {std::string("../private.mp4"), outside.string(), std::string(".download-1-0")}) {
        log.Clear();
        auto& player = AddCanvasPlayer(name);
        Frames();
        player.LoadVideo();
        player.PlayVideo(false);
        Advance(VideoMediaPlayer::PlayVideoTimeout + 1s);
        // The log is cleared in every round while earlier players still exist, so a count of 1
        // also shows that those stay quiet.
        EXPECT_EQ(log.Count("Failed to open media."), 1);
        EXPECT_EQ(log.Count("Video playback timed out!"), 1);
    }
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(VideoTest, TheNetworkOutputFollowsTheState) {
    struct Sender final : NetworkVideoSender {
        void Update() override {}
        PictureSize ScreenSize() const override { return {1930, 1085}; }
    };
    auto& camera = Root().AddComponent<Camera>();
    // The sizes in the metadata fit rounding the width down to a multiple of 16 and the height to
    // a multiple of 8: 1000 x 563 becomes 992 x 560, and the 1930 x 1085 screen becomes 1920 x
    // 1080.
    camera.TargetTexture = std::make_shared<RenderTexture>(1000, 563);
    auto owned = std::make_unique<Sender>();
    // The reference is taken before ownership moves to the component. Moving a unique_ptr leaves
    // the object where it is, so it stays valid while its owner keeps it.
    const Sender& sender = *owned;
    Root().AddComponent<CustomNdiSender>(std::move(owned), camera);

    actions.RequestSetVideoStreamEnabled(true);
    Frames(2);
    EXPECT_TRUE(sender.IsEnabled);
    EXPECT_THAT(sender.StreamName, testing::StartsWith("Corvane#"));
    EXPECT_EQ(sender.Metadata, "<size>992x560</size>\n<method>Texture</method>\n<framerate>30</framerate>");

    actions.RequestSetVideoStreamMode(VideoStreamMode::EntireScene);
    actions.RequestSetVideoStreamFrameRate(VideoStreamQualityState::Medium);
    // Switching off clears the stream name, but the new mode and frame rate must still reach the
    // metadata.
    actions.RequestSetVideoStreamEnabled(false);
    Frames(2);
    EXPECT_FALSE(sender.IsEnabled);
    EXPECT_EQ(sender.StreamName, "");
    EXPECT_EQ(sender.Metadata, "<size>1920x1080</size>\n<method>GameView</method>\n<framerate>15</framerate>");
}

}  // namespace
}  // namespace corvane
