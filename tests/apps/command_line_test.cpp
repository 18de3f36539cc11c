/*
 * Checks that RunProgram raises the soft limit on open files to the hard one before it calls Run.
 * Each case runs in a child process, because setrlimit changes the whole process and an ordinary
 * process cannot raise a lowered hard limit again.
 */
#include "apps/shared/command_line.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "support/forked.h"

namespace corvane {
namespace {

// A session often starts a process with room for 1,024 open files, under a hard limit far higher.
TEST(CommandLineTest, AProgramStartsWithAllTheOpenFilesThatItMayHave) {
    const auto startsWithAll = [](rlim_t soft, rlim_t hard) {
        EXPECT_TRUE(PassesInChild([&] {
            const rlimit given{.rlim_cur = soft, .rlim_max = hard};
            ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &given), 0);
            rlimit atStart{};
            char name[] = "corvane-test";
            char* arguments[] = {name, nullptr};
            const int status = RunProgram(
                {.Name = "corvane-test", .Run = [&](const CommandLine&) { ::getrlimit(RLIMIT_NOFILE, &atStart); }}, 1,
                arguments);
            EXPECT_EQ(status, 0);
            EXPECT_EQ(atStart.rlim_cur, atStart.rlim_max);
            EXPECT_EQ(atStart.rlim_max, hard);
        })) << soft
            << " under " << hard;
    };
    rlimit usual{};
    ::getrlimit(RLIMIT_NOFILE, &usual);
    // With a hard limit of 1,024 the first case would have nothing to raise and prove nothing.
    ASSERT_GT(usual.rlim_max, 1024u);
    startsWithAll(1024, usual.rlim_max);
    // Here both limits are already equal.
    startsWithAll(1024, 1024);
}

}  // namespace
}  // namespace corvane
