/*
 * Watches for signs that the headset is about to sleep. A pause of the application closes the
 * network connection, while changes of focus and of the wearer's presence are only logged.
 * Presence is polled, pause and focus arrive as events, and all three end with this object's
 * lifetime.
 */
#include "services/headset/headset_sleep_detector.h"

#include "core/services/service_locator.h"
#include "core/utilities/observable_utils.h"
#include "headset/system_log.h"
#include "headset/vendor/pico_api_bridge.h"
#include "net/client/velora_network_client.h"
#include "platform/device/device.h"

namespace corvane {
namespace {

constexpr Seconds PollInterval{1};

}  // namespace

void HeadsetSleepDetector::Start() {
    const Handle<VeloraNetworkClient> networkClient = ServiceLocator::Get<VeloraNetworkClient>();
    ObservableUtils::Interval(Lifetime(), PollInterval, [this] { PollPresence(); });

    IApplicationHost& application = Device::Current().Application();
    application.PauseChanged.Subscribe(Lifetime(), [&application, networkClient](bool isPaused) {
        // Only going into the pause matters; on resuming, nothing is reopened here.
        if (!isPaused) return;
        SystemLog::Warning("{0} paused, closing network connection", application.ProductName());
        networkClient->CloseConnection();
    });
    application.FocusChanged.Subscribe(Lifetime(), [&application](bool hasFocus) {
        SystemLog::Info("{0} focus changed: {1}", application.ProductName(), hasFocus ? "Gained" : "Lost");
    });
}

void HeadsetSleepDetector::PollPresence() {
    const std::string sensor = PicoApiBridge::GetPicoPSensorStatus();
    const std::optional<bool> presence = Device::Current().Headset().Tracking().UserPresence();
    // An unknown presence keeps the last known one, and only a change is logged. Starting from not
    // worn, the readings true, true, unknown, false log twice: at the first true and at the false.
    if (!presence || *presence == isWorn) return;

    isWorn = *presence;
    if (isWorn) {
        SystemLog::Info("UserPresence detected, Headset worn. PSensor: '{0}'", sensor);
    } else {
        SystemLog::Warning("UserPresence removed, possible sleep incoming. PSensor: '{0}'", sensor);
    }
}

}  // namespace corvane
