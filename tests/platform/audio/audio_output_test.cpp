/*
 * Counts the threads of the process to tell whether the output device is mixing: one thread fewer
 * after a stretch without voices means that it rests, and the first count again means that it
 * runs.
 */
#include "platform/audio/audio_output.h"

#include <filesystem>

#include "platform/audio/voice.h"
#include "support/engine_fixture.h"

namespace corvane {
namespace {

long ThreadsOfProcess() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

using AudioOutputTest = EngineTest;

TEST_F(AudioOutputTest, TheDeviceRestsAfterAStretchWithoutVoicesUntilTheNext) {
    // Has to be set before the device is opened. OpenAL Soft then mixes without any sound
    // hardware.
    setenv("ALSOFT_DRIVERS", "null", true);
    const auto output = AudioOutput::OpenDefault();
    ASSERT_TRUE(output);
    const long mixing = ThreadsOfProcess();
    Advance(4s);
    EXPECT_EQ(ThreadsOfProcess(), mixing - 1);
    {
        const Voice first(*output);
        EXPECT_EQ(ThreadsOfProcess(), mixing);
        Advance(4s);
        const Voice second(*output);
        EXPECT_EQ(ThreadsOfProcess(), mixing);
    }
    // Sounds in quick succession keep it awake.
    Advance(1s);
    const Voice another(*output);
    EXPECT_EQ(ThreadsOfProcess(), mixing);
}

}  // namespace
}  // namespace corvane
