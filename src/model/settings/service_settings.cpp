/*
 * Fills the addresses and secrets of the outside services from one JSON object. Every key is
 * optional, so an installation that uses only some of the services can leave the others out, and
 * their members then stay empty.
 */
#include "model/settings/service_settings.h"

#include "engine/json/json_reader.h"

namespace corvane {

void ServiceSettings::Read(JsonFields& fields) {
    // Each key is its member's name with a small first letter. Whoever writes the JSON relies on
    // that spelling, so rename both together.
    fields.Optional("contentServiceUrl", ContentServiceUrl);
    fields.Optional("contentToken", ContentToken);
    fields.Optional("contentKey", ContentKey);
    fields.Optional("trustedAuthorityFile", TrustedAuthorityFile);
    fields.Optional("connectivityProbeUrl", ConnectivityProbeUrl);
    fields.Optional("installerPublicKey", InstallerPublicKey);
    fields.Optional("wiFiPassword", WiFiPassword);
    fields.Optional("telemetryUrl", TelemetryUrl);
    fields.Optional("telemetryDeviceKey", TelemetryDeviceKey);
    fields.Optional("telemetryDeviceSecret", TelemetryDeviceSecret);
    fields.Optional("telemetryEditionWords", TelemetryEditionWords);
    fields.Optional("telemetryBrandWord", TelemetryBrandWord);
    fields.Optional("telemetryBrandReplacement", TelemetryBrandReplacement);
}

}  // namespace corvane
