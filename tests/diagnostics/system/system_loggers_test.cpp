/*
 * Both loggers are driven from outside and judged by the lines they leave in the log. One
 * describes the device as soon as it is constructed and then waits for the low-memory signal. The
 * other follows the client list in the store, so the test dispatches a changed list and lets
 * frames run before the next change.
 */
#include "diagnostics/system/headset_update_logger.h"
#include "diagnostics/system/system_info_logger.h"
#include "state/actions/network_client_info_list_state_actions.h"
#include "ui/ui_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using SystemLoggersTest = UiTest;

TEST_F(SystemLoggersTest, TheDeviceIsDescribedAlsoWithoutARendererAndLowMemoryIsReported) {
    // Drops what the set-up logged, so that the count and the indices below concern the logger
    // alone.
    log.Clear();
    const SystemInfoLogger logger;
    ASSERT_EQ(log.Lines().size(), 11);
    EXPECT_THAT(log.Lines()[4], HasSubstr("Graphics Device Name: None"));
    EXPECT_THAT(log.Lines()[10], HasSubstr("Device Unique Identifier: " + Device::Current().Identity().Id));

    Device::Current().Application().LowMemory.Emit();
    EXPECT_EQ(log.Count("System reports low memory!"), 1);
}

TEST_F(SystemLoggersTest, EachStepOfAnUpdateIsLoggedOnceWhileTheHeadsetIsNotConnected) {
    using enum UpdateStatus;
    const HeadsetUpdateLogger logger;
    VeloraClientInfo headset{.ClientId = "a", .IpAddress = "10.0.0.11", .IsActivelyDiscovering = true};
    // Set from the beginning, yet expected in the line about the failure alone.
    headset.UpdateError = "No space";
    const auto report = [&](UpdateStatus status) {
        headset.UpdateStatus = status;
        OrinRedux::Dispatch(NetworkClientInfoListStateActions::SetClientInfoList({headset}));
        Frames();
    };
    // Seven reports make three lines: the repeated DownloadingApk, the one after None and None
    // itself add nothing.
    for (const auto status : {None, DownloadingApk, DownloadingApk, None, DownloadingApk, Failed, Completed})
        report(status);
    // From here the headset is connected, so InstallingApk must not add a fourth line.
    headset.ConnectionStatus = ConnectionStatus::Connected;
    report(InstallingApk);

    const auto name = headset.DisplayName();
    auto lines = log.Lines();
    std::erase_if(lines, [](const std::string& line) { return line.find("Deployment") == line.npos; });
    EXPECT_THAT(lines, ElementsAre(HasSubstr(name + " update status changed to: DownloadingApk"),
                                   HasSubstr("Failed to update " + name + ". Error: No space"),
                                   HasSubstr("Successfully updated " + name + ".")));
}

}  // namespace
}  // namespace corvane
