/*
 * Checks the sound and video that leave the application, by measuring recorded samples, grabbing
 * the window and running ffprobe and ffmpeg against the streams. The sound tests replace the
 * headset's music with two plain tones before anything starts, then read the end of a growing
 * recording until the expected level appears. The video tests show a blue vehicle and look for it,
 * or for properties of the stream, from outside. Waiting goes through the screen, which keeps the
 * tablet's frame loop running meanwhile.
 */
#include <cstring>

#include "end_to_end/harness/operator_screen_fixture.h"
#include "engine/text/format.h"
#include "platform/audio/media_samples.h"
#include "platform/window/window_system.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

using testing::HasSubstr;

class SoundAndVideoTest : public OperatorScreenTest {
protected:
    static IActionMap& Actions() { return ServiceLocator::Get<IActionMap>(); }

    // The button's name is the view's with a suffix: "AudioView" leads to "AudioViewButton".
    void OpenSettings(const std::string& view) {
        screen->Click("SettingsTabToggle");
        screen->Click(view + "Button");
    }

    // The blue matters: showsBlueCar looks for it in the headset's picture, so another colour here
    // would break that search.
    void ShowVehicle() {
        Actions().RequestSetActiveVehicle("torvik");
        Actions().RequestSetActiveVehicleModelVariant("urban");
        Actions().RequestSetVehicleExteriorColor("fjord-blue");
    }

    // Runs a program while the tablet goes on.
    std::string RunBeside(const std::vector<std::string>& commandLine) {
        // The number gives each run a log of its own, program-1.log, then program-2.log. Waiting
        // through the screen is essential, since a program that reads the tablet's stream would
        // get nothing from a tablet that stands still.
        ChildProcess program(commandLine, floor.Folder() / Format("program-{0}.log", ++programs));
        EXPECT_TRUE(screen->WaitUntil([&] { return !program.IsRunning(); }));
        return program.Output();
    }

    // Asks ffprobe until its report holds the text.
    bool ProbeReports(const std::string& url, std::string_view text) {
        // Starts a new ffprobe for each attempt, as one that came too early ends without the text.
        // Its error messages can be searched as well, such as a refused connection. The analysis
        // time is in microseconds, so 300000 is 0.3 seconds.
        return screen->WaitUntil(
            [&] { return RunBeside({"ffprobe", "-analyzeduration", "300000", url}).find(text) != std::string::npos; });
    }

    int programs = 0;
};

// The headset's sound goes to a file, and its two pieces of music are plain tones.
class RecordedSoundTest : public SoundAndVideoTest {
protected:
    // Read as hertz, the tones complete 40 and 90 whole periods in a tenth of a second, and 20 and
    // 45 in a twentieth, which keeps them apart in both lengths measured here.
    static constexpr int FirstTone = 400;
    static constexpr int SecondTone = 900;

    void SetUp() override {
        const auto files = fs::recursive_directory_iterator(floor.Headset() / "package");
        // The paths are collected first, because writing files during a directory walk may change
        // what the walk finds.
        for (const fs::path& file : std::vector<fs::path>(begin(files), end(files))) {
            if (file.filename().string().starts_with("first-light")) WriteTone(file, FirstTone);
            if (file.filename().string().starts_with("night-drive")) WriteTone(file, SecondTone);
        }
        floor.RecordSoundOf(floor.Headset(), recording);
    }

    // The last tenth of a second.
    Sound Heard() const {
        // A frame is two channels of 16 bits, 4 bytes. At 48'000 frames a second, a tenth would be
        // 19'200 bytes or 9'600 samples.
        constexpr std::streamoff FrameSize = 4, Size = FrameSize * Sound::SampleRate / 10;
        std::ifstream file(recording, std::ios::binary | std::ios::ate);
        Sound sound{.Samples = std::vector<std::int16_t>(Size / 2)};
        // The file grows while it is read and may end within a frame, so its size is rounded down
        // first: 100'003 becomes 100'000. Otherwise the channels could be swapped or the samples
        // split. With a recording that is missing or still too short the seek fails, and the
        // samples stay at zero.
        file.seekg(file.tellg() / FrameSize * FrameSize - Size)
            .read(reinterpret_cast<char*>(sound.Samples.data()), Size);
        return sound;
    }

    // The share is relative to the tone's full amplitude, with a small tolerance: 0.5 accepts
    // levels between 0.495 and 0.505.
    bool Hears(int tone, double share) {
        return screen->WaitUntil([&] { return std::abs(LevelOf(Heard(), tone) / ToneAmplitude - share) < 0.005; });
    }

    // How loud, in either channel, what is heard beside the first tone is.
    double Besides() const {
        const Sound sound = Heard();
        double loudest = 0;
        for (int channel = 0; channel < sound.Channels; ++channel) {
            double power = 0;
            for (std::size_t i = channel; i < sound.Samples.size(); i += sound.Channels)
                power += std::pow(sound.Samples[i] / 32768.0, 2);
            power /= static_cast<double>(sound.Samples.size() / sound.Channels);
            // A sine of amplitude a has the power a²/2, which is taken off the channel's mean
            // square. With a tone of 0.4 that is 0.08; a total of 0.0825 leaves 0.0025, whose root
            // is 0.05. Starting from 0 keeps a slightly negative remainder, due to rounding, out
            // of the root.
            loudest = std::max(loudest, power - std::pow(LevelOf(sound, FirstTone, channel), 2) / 2);
        }
        return std::sqrt(std::max(loudest, 0.0));
    }

    fs::path recording = floor.Folder() / "headset.wav";
};

TEST_F(RecordedSoundTest, TheHeadsetFollowsTheMasterVolumeTheMuteAndTheMusic) {
    Start();
    const auto headset = ConnectHeadset();
    OpenSettings("AudioView");
    ASSERT_TRUE(Hears(FirstTone, 1));

    screen->Click("masterVolume/slider");
    screen->WaitForText("50%", "masterVolume/valueText");
    EXPECT_TRUE(Hears(FirstTone, 0.5));
    screen->Click("masterVolume/muteToggle");
    // Muted means exact zeros throughout the last tenth of a second, not just a low level.
    EXPECT_TRUE(screen->WaitUntil(
        [&] { return std::ranges::all_of(Heard().Samples, [](int sample) { return sample == 0; }); }));
    Screenshot("audio-muted");
    screen->Click("masterVolume/muteToggle");
    ASSERT_TRUE(Hears(FirstTone, 0.5));

    // Marks where the change of music begins in the recording, rounded down to a whole frame so
    // that the slices below start on the left channel.
    const auto before = static_cast<std::size_t>(file_size(recording)) / 4 * 4;
    screen->Choose("backgroundMusicDropdown", 1);
    ASSERT_TRUE(Hears(SecondTone, 0.5));

    // Each tone passes through the levels between full and silent, the first before the second.
    const std::string bytes = ContentOf(recording).substr(before);
    Sound slice{.Samples = std::vector<std::int16_t>(2 * Sound::SampleRate / 20)};
    const std::size_t sliceSize = std::span(slice.Samples).size_bytes();
    std::string fading;
    // Goes through the recording in steps of a twentieth of a second and drops an incomplete rest.
    for (std::size_t at = 0; at + sliceSize <= bytes.size(); at += sliceSize) {
        std::memcpy(slice.Samples.data(), &bytes[at], sliceSize);
        for (const auto [tone, mark] : {std::pair{FirstTone, '1'}, {SecondTone, '2'}}) {
            // The master volume is at half, so a tone at full level has a share of 0.5. Shares
            // between 0.05 and 0.45 belong to a fade, while a hard cut would leave hardly any
            // marks.
            if (const double share = LevelOf(slice, tone) / ToneAmplitude; share > 0.05 && share < 0.45) fading += mark;
        }
    }
    // The whole string has to match: at least ten slices, half a second, of the first tone fading,
    // then as many of the second, with no mixture between them.
    EXPECT_THAT(fading, testing::MatchesRegex("1{10,}2{10,}"));
}

TEST_F(RecordedSoundTest, TheEngineIsHeardWhileItsTriggerRunsAndNoLonger) {
    Start();
    Actions().RequestSetActiveVehicle("solen");
    const auto headset = ConnectAnchoredHeadset();
    ASSERT_TRUE(screen->WaitUntil([&] { return headset->CountInLog("Vehicle spawned") > 0; }));
    ASSERT_TRUE(Hears(FirstTone, 1));
    // The quiet before the trigger is what makes the later rise attributable to it.
    EXPECT_LT(Besides(), 0.005);

    screen->Click("TriggersTabToggle");
    screen->Click("TriggersTab/groups2/visibilityToggle");
    screen->Click("mediaViewButton");
    screen->Click("motor-sound/toggle");
    EXPECT_TRUE(screen->WaitUntil([&] { return Besides() > 0.05; }));
    // Well before its seven seconds are over.
    const auto stopped = std::chrono::steady_clock::now();
    screen->Click("motor-sound/toggle");
    EXPECT_TRUE(screen->WaitUntil([&] { return Besides() < 0.005; }));
    // Staying under three seconds shows that the toggle ended the sound, rather than the sound
    // running out by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, 3s);
    EXPECT_TRUE(Hears(FirstTone, 1));
}

TEST_F(SoundAndVideoTest, TheStreamToggleShowsWhatTheHeadsetSeesAndItComesBackAfterADrop) {
    Start();
    ShowVehicle();
    PutFile(floor.Headset() / "headset.json", R"({"anchors": [{"uuid": "showroom"}], "standpoint": 38})");
    auto headset = ConnectHeadset();
    OpenSettings("HeadsetsView");
    // The cast is offered once the headset's policy has run.
    const std::string url = "rtmp://127.0.0.11:3343/live/cast?hport=3342&hhost=http.flv";
    ASSERT_TRUE(ProbeReports(url, "960x540"));

    screen->Click("headset-1/videoStreamToggle");
    screen->WaitFor("streamImage");
    screen->WaitUntilGone("viewImage");
    EXPECT_TRUE(ProbeReports(url, "Video: h264"));

    const Vector4 place = screen->BoundsOf("streamImage");
    const auto showsBlueCar = [&] {
        const auto picture = WindowSystem::GrabQuickWindow();
        int bluePixels = 0;
        // Scans one row of pixels at half the picture's height; z and w of the bounds are its
        // width and height.
        for (int x = place.x; x < place.x + place.z; ++x) {
            const Rgba8 pixel = picture->Pixel(x, place.y + place.w / 2);
            // Counts a pixel whose blue exceeds its red by more than 50: 120 against 40 counts, a
            // grey one does not.
            bluePixels += pixel.B > pixel.R + 50;
        }
        return bluePixels > 100;
    };
    EXPECT_TRUE(screen->WaitUntil(showsBlueCar));
    Screenshot("screencast");
    // Without a vehicle the blue has to vanish, which shows that it came from the car in a live
    // picture and not from the surroundings.
    Actions().RequestSetActiveVehicle("");
    EXPECT_TRUE(screen->WaitUntil([&] { return !showsBlueCar(); }));

    headset->Kill();
    screen->WaitForText("standby", "streamStatusText");
    Screenshot("screencast-standby");
    // The toggle is not touched again: the picture has to return by itself once the headset is
    // back.
    headset = floor.StartHeadset();
    screen->WaitFor("streamImage");

    screen->Click("headset-1/videoStreamToggle");
    screen->WaitFor("viewImage");
    EXPECT_FALSE(screen->IsShown("streamImage"));
}

TEST_F(SoundAndVideoTest, OtherProgramsReadTheNetworkVideoOutput) {
    Start();
    ShowVehicle();
    const std::string url = "tcp://127.0.0.1:3344";
    Actions().RequestSetVideoStreamEnabled(true);
    EXPECT_TRUE(ProbeReports(url, "Corvane#"));

    Actions().RequestSetVideoStreamMode(VideoStreamMode::EntireScene);
    Actions().RequestSetVideoStreamFrameRate(VideoStreamQualityState::Medium);
    EXPECT_TRUE(ProbeReports(url, "1920x1080"));
    const fs::path copy = floor.Folder() / "output.h264";
    ASSERT_TRUE(screen->WaitUntil([&] {
        // Copying the two frames without encoding them anew keeps the text embedded in the stream,
        // which is searched for below. The attempt is repeated until ffmpeg has written a file.
        RunBeside(
            {"ffmpeg", "-nostdin", "-y", "-analyzeduration", "300000", "-i", url, "-frames", "2", "-c", "copy", copy});
        return exists(copy);
    }));
    EXPECT_THAT(ContentOf(copy),
                HasSubstr("<size>1920x1080</size>\n<method>GameView</method>\n<framerate>15</framerate>"));

    Actions().RequestSetVideoStreamEnabled(false);
    // A refused connection shows that the port no longer listens, not merely that no pictures
    // arrive.
    EXPECT_TRUE(ProbeReports(url, "Connection refused"));
}

}  // namespace
}  // namespace corvane
