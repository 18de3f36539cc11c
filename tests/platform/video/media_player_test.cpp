/*
 * Plays generated clips through a MediaPlayer inside the engine fixture and checks the picture,
 * the sound and the order of the events. The fixture records the player's events as words in one
 * list. The tests move engine time by hand, then wait with the clock held still for a colour or an
 * event, so decoding speed does not change the position.
 */
#include "platform/video/media_player.h"

#include "platform/audio/media_samples.h"
#include "support/engine_fixture.h"
#include "support/files.h"

namespace corvane {
namespace {

class MediaPlayerTest : public EngineTest {
protected:
    MediaPlayerTest() {
        player.FirstFrameReady.Subscribe(Lifetime(), [this] { events.push_back("ready"); });
        player.FinishedSeeking.Subscribe(Lifetime(), [this] { events.push_back("sought"); });
        player.FinishedPlaying.Subscribe(Lifetime(), [this] { events.push_back("finished"); });
        player.Error.Subscribe(Lifetime(), [this](const auto&) { events.push_back("error"); });
    }

    // Time stands still while the decoder catches up.
    bool Shows(const std::string& color) {
        return RunUntil([&] { return ColorOf(*player.Picture()) == color; }, 0s);
    }
    // Looks at the newest event alone: with "ready" and then "finished" in the list, waiting for
    // "ready" fails.
    bool Raises(const std::string& event) {
        return RunUntil([&] { return !events.empty() && events.back() == event; }, 0s);
    }

    // The folder comes first because the video is written into it, and it is destroyed last, after
    // the player.
    TempFolder folder;
    std::filesystem::path video = WriteRedThenBlueVideo(folder / "video.mp4");
    MediaPlayer player;
    std::vector<std::string> events;
};

TEST_F(MediaPlayerTest, WaitsAtTheFirstPicturePlaysToTheEndAndRewinds) {
    player.MaxLines = 24;
    ASSERT_TRUE(player.Open(video));
    ASSERT_TRUE(Raises("ready"));
    // If opening started playback, 1.5 s would already show blue.
    Advance(1.5s);
    EXPECT_EQ(ColorOf(*player.Picture()), "red");
    EXPECT_EQ(player.Picture()->Width(), 32);
    EXPECT_NEAR(player.Duration().count(), 2, 0.01);

    player.Play();
    Advance(1.5s);
    EXPECT_TRUE(Shows("blue"));
    EXPECT_TRUE(player.IsPlaying());
    // 1.5 s and 0.6 s make 2.1 s, just past the end of the 2 s video.
    Advance(0.6s);
    EXPECT_FALSE(player.IsPlaying());

    player.Rewind();
    ASSERT_TRUE(Raises("sought"));
    EXPECT_EQ(ColorOf(*player.Picture()), "red");
    EXPECT_THAT(events, testing::ElementsAre("ready", "finished", "sought"));
}

TEST_F(MediaPlayerTest, SoundKeepsStepWithThePictureThroughALoop) {
    const auto output = AudioOutput::OpenRecorder();
    auto& speaker = Root().AddComponent<AudioSource>();
    player.SoundOutput = speaker;
    player.Loop = true;
    player.Open(video);
    player.Play();
    ASSERT_TRUE(Raises("ready"));

    // A disabled speaker takes the sound that is due and drops it.
    speaker.SetEnabled(false);
    // Half a second in, plus whole seconds, gives 0.5, 1.5, 2.5 and 3.5 s. The last two lie in the
    // second pass, at 0.5 and 1.5 s again.
    Advance(0.5s);
    for (const auto& [color, pitch] : {std::pair{"red", 500}, {"blue", 1000}, {"red", 500}, {"blue", 1000}}) {
        EXPECT_TRUE(Shows(color));
        speaker.SetEnabled(true);
        // The small step keeps the wait for sound from moving the video noticeably away from the
        // position just checked.
        ASSERT_TRUE(RunUntil([&] { return speaker.IsStreaming(); }, 100us));
        EXPECT_NEAR(LevelOf(output->Record(10ms), pitch), ToneAmplitude, 0.1) << color;
        speaker.SetEnabled(false);
        Advance(1s);
    }
    // Starting over raises neither "finished" nor "sought".
    EXPECT_THAT(events, testing::ElementsAre("ready"));
}

TEST_F(MediaPlayerTest, ThePiecesOfTheSoundJoinWithoutAGap) {
    const auto output = AudioOutput::OpenRecorder();
    player.SoundOutput = Root().AddComponent<AudioSource>();
    player.Open(video);
    player.Play();
    ASSERT_TRUE(Raises("ready"));

    // A gap or an overlap would shift the tone's phase, and so lower its level over the whole.
    Sound heard;
    for (int frame = 0; frame < 48; ++frame) {
        Frames();
        std::ranges::copy(output->Record(Engine::FramePeriod).Samples, std::back_inserter(heard.Samples));
    }
    EXPECT_NEAR(LevelOf(heard, 500), ToneAmplitude, 0.02);
}

TEST_F(MediaPlayerTest, ReportsWhatIsNoVideo) {
    EXPECT_FALSE(player.Open(folder / "missing.mp4"));
    PutFile(folder / "cut.mp4", ContentOf(video).substr(0, 2000));
    for (const auto& file : {folder / "cut.mp4", WriteTone(folder / "sound.m4a", 500)}) {
        // Without this, the error of the first file would satisfy the wait for the second.
        events.clear();
        // Unlike a missing file, damaged or pictureless content is accepted here and reported
        // later through the event.
        ASSERT_TRUE(player.Open(file));
        player.Play();
        EXPECT_TRUE(Raises("error"));
        EXPECT_FALSE(player.IsPlaying());
    }
}

}  // namespace
}  // namespace corvane
