#include "headset/system/pico_enterprise_service.h"

#include "core/network/network_constants.h"
#include "engine/lifetime/while_alive.h"
#include "headset/system_log.h"
#include "headset/vendor/pico_api_bridge.h"
#include "model/settings/service_settings.h"

namespace corvane {

PicoEnterpriseService::PicoEnterpriseService(const ServiceSettings& settings) : settings(settings) {
    const bool isInitialized = PicoApiBridge::InitEnterpriseService();
    SystemLog::Info("Initialize Pico Enterprise API: {0}.", isInitialized ? "success" : "error");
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
    PicoApiBridge::ToggleSafeguard(SafeguardDefaultState);
    PicoApiBridge::SetInteractionControllerOnly();
    PicoApiBridge::InitializePicoCast([](int result) { SystemLog::Info("Pico Cast Init Result {0}", result); });
    PicoApiBridge::SetIpd(DefaultIpd, [](int result) { SystemLog::Info("IPD set failure, error code {0}", result); });
    ForceConnectWiFi();
}

void PicoEnterpriseService::ForceConnectWiFi() const {
    PicoApiBridge::EnableWiFi();
    const auto ssid = PicoApiBridge::GetConfiguredWifi(NetworkConstants::WiFiSsidComparer);
    if (!ssid) return SystemLog::Info("No SSID containing {0} found.", NetworkConstants::WiFiSsidComparer);
    // An empty pass phrase would replace the one with which the headset can still join by itself.
    if (settings.WiFiPassword.empty())
        return SystemLog::Info("No Wi-Fi pass phrase is set; {0} is left as it is.", *ssid);

    PicoApiBridge::ConfigWifi(*ssid, settings.WiFiPassword);
    PicoApiBridge::ConnectWifi(*ssid, settings.WiFiPassword,
                               [](int result) { SystemLog::Info("Force WiFi connection result code: {0}", result); });
}

}  // namespace corvane
