/*
 * Works out from the UI state, the client list and the battery whether the screen may sleep, and
 * tells the device only when the answer changes. Changes of state trigger this directly, while the
 * battery is polled.
 */
#include "services/screensaver/screen_sleep_timeout_service.h"

#include "engine/tasks/timers.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

bool IsUpdating(const VeloraClientInfo& headset) {
    using enum UpdateStatus;
    // Any status other than these three counts as updating, including one added to the enum later.
    return headset.UpdateStatus != None && headset.UpdateStatus != Completed && headset.UpdateStatus != Failed;
}

}  // namespace

ScreenSleepTimeoutService::ScreenSleepTimeoutService() {
    Observe(&VeloraState::UiState).Subscribe(Lifetime(), [this](const auto&) { UpdateScreenSleepTimeout(); });
    Observe(&VeloraState::NetworkClientInfoListState).Subscribe(Lifetime(), [this](const auto&) {
        UpdateScreenSleepTimeout();
    });
    Timers::Every(Lifetime(), CheckBatteryStatusInterval, [this] { CheckBattery(); });
    // Fills in the charging flag at once, as it starts out false and would hold back the loop's
    // claim to stay awake.
    CheckBattery();
}

void ScreenSleepTimeoutService::CheckBattery() {
    // A device that cannot tell has no battery to run down.
    const auto status = Device::Current().Power().GetBatteryStatus();
    isBatteryCharging =
        status == BatteryStatus::Unknown || status == BatteryStatus::Charging || status == BatteryStatus::Full;
    UpdateScreenSleepTimeout();
}

void ScreenSleepTimeoutService::UpdateScreenSleepTimeout() {
    const auto& state = OrinRedux::State();
    const bool playsLoop =
        state.UiState.ScreensaverModeEnabled || state.UiState.CameraViewMode.ViewMode == ViewMode::Cinematic;
    // Charging matters only for the loop; an updating headset keeps the screen on even on battery.
    const bool staysAwake = (playsLoop && isBatteryCharging) ||
                            std::ranges::any_of(state.NetworkClientInfoListState.NetworkClientInfos, IsUpdating);
    const auto wanted = staysAwake ? SleepTimeout::NeverSleep : SleepTimeout::SystemSetting;
    // The exchange stores the new value and returns the old one. As the field starts at the system
    // setting, the device is first called when staying awake is wanted.
    if (std::exchange(sleepTimeout, wanted) != wanted) Device::Current().Power().SetScreenSleepTimeout(wanted);
}

}  // namespace corvane
