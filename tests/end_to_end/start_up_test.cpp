/*
 * Runs the built applications as child processes and judges them from outside, by exit code, log
 * and answers to commands. Damage to a device's package is done before its start, so that the
 * settings are read in that state. The exit codes expected are 0 for an orderly end, 1 for a start
 * that fails and 2 for a wrong command line.
 */
#include <gmock/gmock.h>

#include "end_to_end/harness/show_floor.h"

namespace corvane {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(StartUp, BothApplicationsLogTheirVersionAndEndCleanlyOnSigterm) {
    ShowFloor floor;
    const auto control = floor.StartControl();
    const auto headset = floor.StartHeadset();

    for (RunningApp* app : {control.get(), headset.get()}) {
        app->WaitUntilStarted();
        // The text stops before the build's id, which may differ from build to build.
        EXPECT_EQ(app->CountInLog("Info (System): Corvane version: major: 1, minor: 0, build: 0, tag: , buildId: "), 1);
        EXPECT_EQ(app->Terminate(), 0);
    }
}

TEST(StartUp, BadSettingsEndItWithAMessageThatNamesFileAndField) {
    ShowFloor floor;
    // A missing file and a cut-off one can only be reported by name. The two files patched below
    // still parse, so there the message must name the field too.
    std::filesystem::remove(floor.Headset(1) / "package/settings/logs.json");
    PutFile(floor.Headset(2) / "package/settings/logs.json", "{\"localLogFileCount\": ");
    PatchPackageFile(floor.Headset(3), "settings/logs.json", {{"localLogFileCount", "many"}});
    PatchPackageFile(floor.Control(), "version.json", {{"buildUnixMillis", nullptr}});

    const auto expectFailure = [](std::unique_ptr<RunningApp> app, const auto& message) {
        // Waiting for the exit first means that the log is complete when it is read.
        EXPECT_EQ(app->WaitForExit(), 1);
        EXPECT_THAT(app->Log(), message);
    };
    expectFailure(floor.StartHeadset(1), HasSubstr("settings/logs.json"));
    expectFailure(floor.StartHeadset(2), HasSubstr("settings/logs.json"));
    expectFailure(floor.StartHeadset(3), AllOf(HasSubstr("settings/logs.json"), HasSubstr("localLogFileCount")));
    expectFailure(floor.StartControl(), AllOf(HasSubstr("version.json"), HasSubstr("buildUnixMillis")));
}

TEST(StartUp, ADeviceRunsOneApplicationAndSurvivesItsCrash) {
    ShowFloor floor;
    const auto first = floor.StartHeadset();
    first->WaitUntilStarted();

    // Same device folder as the first, which must go on answering after the second has given up.
    const auto second = floor.StartHeadset();
    EXPECT_EQ(second->WaitForExit(), 1);
    EXPECT_THAT(second->Log(), HasSubstr("already running"));
    EXPECT_EQ(first->Command("status")["id"], "headset-1");

    // A kill leaves no time to tidy up, so whatever marks the device as taken must not outlive the
    // process.
    first->Kill();
    const auto third = floor.StartHeadset();
    third->Command("quit");
    EXPECT_EQ(third->WaitForExit(), 0);
}

TEST(StartUp, APausedApplicationStillAnswersAndEnds) {
    ShowFloor floor;
    const auto headset = floor.StartHeadset();
    headset->Command("pause");
    EXPECT_EQ(headset->Command("status")["paused"], true);
    EXPECT_EQ(headset->Terminate(), 0);
}

TEST(StartUp, AWrongCommandLineShowsTheUsage) {
    const TempFolder folder;
    // One option that the usage line does not list, and one without the folder it needs.
    for (const char* argument : {"--no-window", "--device"}) {
        ChildProcess control({BuildFolder() / "bin/corvane-control", argument}, folder / "output");
        EXPECT_EQ(control.WaitForExit(), 2);
        EXPECT_THAT(control.Output(), HasSubstr("Usage: corvane-control [--device DIR]\n"));
    }
}

}  // namespace
}  // namespace corvane
