/*
 * Turns one battery reading into the properties that a layout shows and, if need be, a toast.
 * Readings are handled independently, except for a flag that keeps the warning from repeating
 * while the battery stays low and unplugged.
 */
#include "ui/controls/battery_display.h"

#include <algorithm>

#include "core/services/service_locator.h"
#include "engine/text/format.h"
#include "model/notifications/i_toasts.h"

namespace corvane {
namespace {

// 53 / 100 is a little less than 0.53 as a float, and must not be rounded down to 52.
constexpr float PercentTolerance = 0.001f;

}  // namespace

void BatteryDisplay::UpdateBatteryDisplay(float batteryLevel, bool isPluggedIn) {
    // An unknown level returns early, so the last values and the warning flag stay as they were.
    SetActive(batteryLevel >= BatteryNotAvailableThreshold);
    if (!IsActiveSelf()) return;

    const float level = std::min(batteryLevel, 1.0f);
    const bool isLow = level <= BatteryLowThreshold;
    fill.Set(level);
    charging.Set(isPluggedIn);
    // Low wins over charging: 0.15 is red even when plugged in.
    color.Set(isLow         ? StatusColorConstants::Red
              : isPluggedIn ? StatusColorConstants::Green
                            : StatusColorConstants::White);
    levelText.SetText(Format("{0}%", static_cast<int>(level * 100 + PercentTolerance)));

    const bool needsWarning = isLow && !isPluggedIn;
    if (needsWarning && !hasGivenWarning) {
        ServiceLocator::Get<IToasts>().ShowToastLocalized(ToastType::Warning, "Toasts/System/LowBattery");
    }
    // Plugging in or rising above the threshold arms the warning again: 0.19, 0.18, 0.25, 0.19
    // unplugged gives two toasts.
    hasGivenWarning = needsWarning;
}

}  // namespace corvane
