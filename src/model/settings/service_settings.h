// The addresses of outside services and all secrets. None has a built-in value: the packer fills them in. A service
// without an address is not contacted. Never log these.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace corvane {

struct ServiceSettings {
    std::string ContentServiceUrl;
    std::string ContentToken;
    std::string ContentKey;          // 32 hexadecimal digits; decrypts the content archives.
    AssetFile TrustedAuthorityFile;  // PEM; for services whose certificate the system does not trust.
    std::string ConnectivityProbeUrl;
    std::string InstallerPublicKey;  // Checks the signature of a headset installer.
    std::string WiFiPassword;
    std::string TelemetryUrl;
    std::string TelemetryDeviceKey;
    std::string TelemetryDeviceSecret;
    // The hub is told the domains' names without the edition words, and with the brand word replaced.
    std::vector<std::string> TelemetryEditionWords;
    std::string TelemetryBrandWord;
    std::string TelemetryBrandReplacement;

    void Read(JsonFields& fields);
};

}  // namespace corvane
