// Talks to the IoT hub's device API. The device is provisioned once; its access token is then kept in the preferences,
// and appears in no log line and no error.
#pragma once

#include "content/http/i_http_client.h"
#include "diagnostics/telemetry/i_telemetry_client.h"
#include "model/settings/service_settings.h"

namespace corvane {

class ProvisionDeviceException final : public TelemetryClientException {
public:
    using TelemetryClientException::TelemetryClientException;
};

// The hub's answer to a provisioning.
struct ProvisionDeviceResponse {
    std::string CredentialsValue;
    std::string Status;
    std::string ErrorMsg;

    void Read(JsonFields& fields);
};

class VadedodIotHubClient final : public ITelemetryClient {
public:
    VadedodIotHubClient(IHttpClient& httpClient, const ServiceSettings& settings);

    bool IsConfigured() const override { return !baseUrl.empty(); }
    Task<> InitializeDeviceAsync(std::string deviceId, CancellationToken token) override;
    Task<> UpdateDeviceAttributesAsync(DeviceAttributes attributes, CancellationToken token) override;
    Task<> UpdateDeviceSessionTelemetryBatch(std::vector<MetricRawEntry> entries, CancellationToken token) override;

private:
    // Gives the access token.
    Task<std::string> Provision(std::string deviceId, CancellationToken token);
    HttpCall DeviceCall(std::string_view endpoint, CancellationToken token) const;

    IHttpClient& httpClient;
    std::string baseUrl;
    std::string deviceKey;
    std::string deviceSecret;
    std::string currentDeviceId;
    std::string currentAccessToken;
};

}  // namespace corvane
