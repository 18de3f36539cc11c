/*
 * Runs a real video stream server and a player over a loopback address and checks that the viewer
 * follows the picture, notices a lost stream and can return. Serve creates the server on demand
 * and changes its picture, while Watches keeps opening the player until the wanted colour arrives.
 * Errors are counted from a reset made after the first connection.
 */
#include "platform/audio/media_samples.h"
#include "platform/video/live_stream_player.h"
#include "platform/video/video_stream_server.h"
#include "support/engine_fixture.h"

namespace corvane {
namespace {

// Host and port must match the settings below, from which the server is built.
const std::string Url = "rtmp://127.0.0.11:3343/live/cast?hport=3342&hhost=http.flv";

class StreamingTest : public EngineTest {
protected:
    StreamingTest() {
        player.Error.Subscribe(Lifetime(), [this](const auto&) { ++errors; });
    }

    // A later call changes the picture of the running server, so viewers stay connected; after a
    // reset it starts a new one.
    void Serve(Rgba8 color) {
        if (!server) server.emplace(settings);
        server->Show(std::make_shared<Texture>(100, 60, color));
    }

    // The server may not be listening yet.
    bool Watches(const std::string& color) {
        return RunUntil([&] {
            if (!player.IsOpen()) player.Open(Url);
            return ColorOf(*player.Picture()) == color;
        });
    }

    const VideoStreamSettings settings{.Address = "127.0.0.11", .Port = 3343, .Width = 160, .Height = 90};
    std::optional<VideoStreamServer> server;
    LiveStreamPlayer player;
    int errors = 0;
};

TEST_F(StreamingTest, TheViewerFollowsThePictureWhileFfprobeReadsTheSameAddress) {
    Serve({255, 0, 0, 255});
    EXPECT_FALSE(server->HasViewers());
    ASSERT_TRUE(Watches("red"));
    EXPECT_TRUE(player.HasVideo());
    EXPECT_TRUE(server->HasViewers());

    // The quotes keep a shell from ending the command at the & in the address. The expected size
    // is the 160 by 90 of the settings, not the 100 by 60 of the texture.
    const std::string probe =
        "ffprobe -v error -analyzeduration 200000 -show_entries stream=codec_name,width,height -of csv '" + Url + "'";
    EXPECT_TRUE(RunUntil([&] { return OutputOf(probe).starts_with("stream,h264,160,90"); }));

    errors = 0;
    Serve({0, 0, 255, 255});
    EXPECT_TRUE(Watches("blue"));
    EXPECT_EQ(errors, 0);

    player.Close();
    EXPECT_TRUE(RunUntil([&] { return !server->HasViewers(); }));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(StreamingTest, ADroppedStreamIsAnErrorAndCanBeOpenedAgain) {
    Serve({255, 0, 0, 255});
    ASSERT_TRUE(Watches("red"));
    // Attempts made before the server was listening may have raised errors, and these must not
    // count.
    errors = 0;
    server.reset();
    ASSERT_TRUE(RunUntil([&] { return !player.IsOpen(); }));
    EXPECT_EQ(errors, 1);

    Serve({0, 0, 255, 255});
    EXPECT_TRUE(Watches("blue"));
}

TEST_F(StreamingTest, AnAddressThatIsNotOursIsReported) {
    // The address belongs to a block reserved for documentation, so a machine does not normally
    // own it. Construction still succeeds, and the failure is awaited in the log.
    const VideoStreamServer elsewhere({.Address = "192.0.2.1", .Port = 3343, .Width = 16, .Height = 16});
    EXPECT_TRUE(RunUntil([&] { return log.Contains("Cannot serve video at rtmp://192.0.2.1:3343"); }));
}

}  // namespace
}  // namespace corvane
