/*
 * Counts the process's threads to show that an audio output runs one mixing thread while voices
 * exist, shared by them all.
 */
#include "platform/audio/audio_output.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/voice.h"

namespace corvane {
namespace {

// Linux lists each thread of the process as one entry in this directory.
long ThreadsOfProcess() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

TEST(AudioOutputTest, MixesOnlyWhileAVoiceExists) {
    setenv("ALSOFT_DRIVERS", "null", true);
    const auto output = AudioOutput::OpenDefault();
    ASSERT_TRUE(output);
    // Counted after opening, so threads belonging to the output itself are part of the baseline.
    const long resting = ThreadsOfProcess();
    {
        const Voice first(*output);
        const Voice second(*output);
        EXPECT_EQ(ThreadsOfProcess(), resting + 1);
    }
    EXPECT_EQ(ThreadsOfProcess(), resting);
    const Voice again(*output);
    EXPECT_EQ(ThreadsOfProcess(), resting + 1);
}

}  // namespace
}  // namespace corvane
