/*
 * Settles the Wi-Fi pass phrase, initialises the vendor API and asks to be bound to its service;
 * the device policy follows in OnBound, once the binding is reported. A failed initialisation is
 * logged and binding is attempted all the same, whereas a failed binding ends the setup with a log
 * line. The pass phrase is fixed at construction, so a changed setting counts from the next start.
 */
#include "headset/system/pico_enterprise_service.h"

#include "core/network/network_constants.h"
#include "engine/io/atomic_file.h"
#include "engine/io/files.h"
#include "engine/lifetime/while_alive.h"
#include "headset/system_log.h"
#include "headset/vendor/pico_api_bridge.h"
#include "model/settings/service_settings.h"
#include "platform/device/device.h"

namespace corvane {
namespace {

// An update travels openly and so brings no pass phrase: the one that the headset was set up with is kept for it.
std::string KeepAcrossUpdates(std::string passPhrase) {
    const std::filesystem::path file = Device::Current().Folders().Persistent / "wifi.secret";
    RunGuarded([&] {
        // A given pass phrase replaces the stored one; an empty one is filled from the file. With
        // neither, the result is empty and ForceConnectWiFi leaves the network's configuration
        // alone.
        if (!passPhrase.empty()) {
            WriteFileAtomically(file, passPhrase, FileAccess::OwnerOnly);
        } else if (exists(file)) {
            passPhrase = ReadFile(file);
        }
    });
    return passPhrase;
}

}  // namespace

PicoEnterpriseService::PicoEnterpriseService(const ServiceSettings& settings)
    : wiFiPassword(KeepAcrossUpdates(settings.WiFiPassword)) {
    const bool isInitialized = PicoApiBridge::InitEnterpriseService();
    SystemLog::Info("Initialize Pico Enterprise API: {0}.", isInitialized ? "success" : "error");
    // The answer comes through a callback that uses this, hence the tie to the service's lifetime.
    PicoApiBridge::BindEnterpriseService(WhileAlive(Lifetime(), [this](bool isBound) { OnBound(isBound); }));
}

void PicoEnterpriseService::OnDisposed() {
    PicoApiBridge::UnBindEnterpriseService();
}

void PicoEnterpriseService::OnBound(bool isBound) const {
    if (!isBound) return SystemLog::Error("Bind Pico Enterprise API failure!");

    PicoApiBridge::EnablePxrSeeThrough();
    PicoApiBridge::EnableWirelessDebugging();
    PicoApiBridge::DisableAutoUpdates();
    PicoApiBridge::HideAllPrompts();
    PicoApiBridge::DisableLongPressVolumeButton();
    PicoApiBridge::SetMaxAudioVolume();
    PicoApiBridge::ForceEnableTracking(SafeguardAfterEnablingTracking);
    // Both constants are false, so the setup asks for the safeguard to be off;
    // HeadsetTrackingService raises it for a calibration.
    PicoApiBridge::ToggleSafeguard(SafeguardDefaultState);
    PicoApiBridge::SetInteractionControllerOnly();
    PicoApiBridge::InitializePicoCast([](int result) { SystemLog::Info("Pico Cast Init Result {0}", result); });
    PicoApiBridge::SetIpd(DefaultIpd, [](int result) { SystemLog::Info("IPD set failure, error code {0}", result); });
    ForceConnectWiFi();
}

void PicoEnterpriseService::ForceConnectWiFi() const {
    PicoApiBridge::EnableWiFi();
    // Looks among the networks the headset already knows, so a headset that was never given the
    // show's network stops here.
    const auto ssid = PicoApiBridge::GetConfiguredWifi(NetworkConstants::WiFiSsidComparer);
    if (!ssid) return SystemLog::Info("No SSID containing {0} found.", NetworkConstants::WiFiSsidComparer);
    // An empty pass phrase would replace the one with which the headset can still join by itself.
    if (wiFiPassword.empty()) return SystemLog::Info("No Wi-Fi pass phrase is set; {0} is left as it is.", *ssid);

    // Stores the pass phrase for the network first, then joins with the same one.
    PicoApiBridge::ConfigWifi(*ssid, wiFiPassword);
    PicoApiBridge::ConnectWifi(*ssid, wiFiPassword,
                               [](int result) { SystemLog::Info("Force WiFi connection result code: {0}", result); });
}

}  // namespace corvane
