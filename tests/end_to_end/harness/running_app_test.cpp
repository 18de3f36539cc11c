/*
 * Checks that a leak report in the output fails a test, with echo standing in as a process that
 * exits with 0.
 */
#include "end_to_end/harness/running_app.h"

#include <gtest/gtest-spi.h>

#include "support/files.h"

namespace corvane {
namespace {

TEST(RunningApp, ASanitizerReportFailsTheTestEvenWithStatusZero) {
    const TempFolder folder;
    // The app lives inside the lambda, so its destructor reports while the failure is being
    // caught.
    const auto run = [&] {
        RunningApp app({"echo", "==1==ERROR: LeakSanitizer: detected memory leaks"}, folder.Path(), folder / "log", {});
        EXPECT_EQ(app.WaitForExit(), 0);
    };
    EXPECT_NONFATAL_FAILURE(run(), "has a sanitizer report");
}

}  // namespace
}  // namespace corvane
