/*
 * Keeps the tablet's indicators current: network, battery and clock are polled on timers, while
 * the volume icon follows the master audio state. For the network, two constant Connection tables
 * hold the sprites, toast keys and query, so one Show serves both pictures. The sprite on a
 * picture doubles as the last known state, against which the next poll is compared.
 */
#include "ui/status_bar/tablet_status.h"

#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "core/utilities/observable_utils.h"
#include "engine/time/clock.h"
#include "model/notifications/i_toasts.h"
#include "platform/device/device.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

struct Connection {
    const char* ConnectedSprite;
    const char* DisconnectedSprite;
    const char* ConnectedToast;
    const char* DisconnectedToast;
    const char* FailureMessage;
    // A plain function pointer, to which a lambda without captures converts; this lets the tables
    // be constexpr.
    bool (*IsConnected)(const IDeviceNetwork&);
};

constexpr Connection WifiOrHotspot{
    "wifi",
    "wifi_off",
    "Toasts/Network/NetworkConnected",
    "Toasts/Network/NetworkDisconnected",
    "Retrieving network connection info failed: ",
    [](const IDeviceNetwork& network) { return network.IsHotspotActive() || network.IsWifiConnected(); },
};

constexpr Connection MobileData{
    "signal_cellular_alt",
    "mobiledata_off",
    "Toasts/Network/InternetConnected",
    "Toasts/Network/InternetDisconnected",
    "Retrieving internet connection failed: ",
    [](const IDeviceNetwork& network) { return network.IsMobileDataConnected(); },
};

// A query that throws is logged and counts as disconnected, so the picture shows that state until
// a later poll succeeds.
bool Query(const Connection& connection) {
    try {
        return connection.IsConnected(Device::Current().Network());
    } catch (const std::exception& error) {
        DebugConsole::LogError(LogScope::Networking, std::string(connection.FailureMessage) + error.what());
        return false;
    }
}

void Show(const Connection& connection, Picture& image) {
    const bool isConnected = Query(connection);
    const auto* sprite = isConnected ? connection.ConnectedSprite : connection.DisconnectedSprite;
    // The poll runs five times a second. Without this return each round would raise the toast
    // again, and not just the one that finds a change.
    if (image.Sprite() == sprite) return;
    image.SetSprite(sprite);
    ServiceLocator::Get<IToasts>().ShowToastLocalized(
        ToastType::Info, isConnected ? connection.ConnectedToast : connection.DisconnectedToast);
}

// Muting wins over the level. Otherwise 33 gives volume_mute, 34 and 66 give volume_down, and 67
// gives volume_up.
const char* VolumeSprite(const AudioGroupInfo& audio) {
    if (audio.Muted || audio.Volume <= 0) return "volume_off";
    if (audio.Volume <= AudioVolumeDisplay::LowVolumeLevel) return "volume_mute";
    return audio.Volume <= AudioVolumeDisplay::MediumVolumeLevel ? "volume_down" : "volume_up";
}

}  // namespace

NetworkStatusDisplay::NetworkStatusDisplay(Control* parent, std::string name) : Control(parent, std::move(name)) {
    // A show's usual state, so that a usual start brings no toast.
    hotspotImage.SetSprite(WifiOrHotspot.ConnectedSprite);
    internetImage.SetSprite(MobileData.DisconnectedSprite);
    internetImage.SetActive(false);
    ObservableUtils::Interval(Lifetime(), UpdateInterval, [this] { Update(); });
    // The SIM is asked for once, here. If the query throws, the picture keeps the hidden state set
    // above, and Update then leaves mobile data out.
    RunGuarded([this] { internetImage.SetActive(Device::Current().Network().IsSimReady()); });
}

void NetworkStatusDisplay::Update() {
    Show(WifiOrHotspot, hotspotImage);
    if (internetImage.IsActiveSelf()) Show(MobileData, internetImage);
}

SystemBatteryStatusDisplay::SystemBatteryStatusDisplay(Control* parent, std::string name)
    : BatteryDisplay(parent, std::move(name)) {
    const auto update = [this] {
        const auto& power = Device::Current().Power();
        const auto status = power.GetBatteryStatus();
        // Any status but these two is shown as charging.
        UpdateBatteryDisplay(power.GetBatteryLevel(),
                             status != BatteryStatus::Unknown && status != BatteryStatus::Discharging);
    };
    // Takes the first reading during construction, guarded so that a failing device query does not
    // stop the status bar from being built.
    RunGuarded(update);
    Timers::Every(Lifetime(), UpdateInterval, update);
}

AudioVolumeDisplay::AudioVolumeDisplay(Control* parent, std::string name) : Picture(parent, std::move(name)) {
    Follow(Lifetime(), &VeloraState::AudioState, &AudioState::MasterAudio,
           [this](const AudioGroupInfo& audio) { SetSprite(VolumeSprite(audio)); });
}

ClockDisplay::ClockDisplay(Control* parent, std::string name) : Label(parent, std::move(name)) {
    // The clock shows whole minutes, so a new minute can appear up to about 20 seconds late.
    ObservableUtils::Interval(Lifetime(), UpdateInterval, [this] { SetTime(); });
}

void ClockDisplay::UseFixTime(bool useFixTime) {
    hasFixTime = useFixTime;
    // Applied at once, since the timer's next round may be 20 seconds away.
    SetTime();
}

void ClockDisplay::SetTime() {
    SetText(hasFixTime ? "08:11" : Clock::LocalNow().ToString(ClockFormat));
}

}  // namespace corvane
