#include "diagnostics/telemetry/vadedod_iot_hub_client.h"

#include <cmath>

#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "core/utilities/string_extensions.h"
#include "core/utilities/time_utilities.h"
#include "platform/http/url.h"

namespace corvane {
namespace {

namespace Keys = PreferenceKeyConstants;
using Payload = nlohmann::ordered_json;

constexpr std::string_view ProvisionEndpoint = "provision";
constexpr std::string_view AttributesEndpoint = "attributes";
constexpr std::string_view TelemetryEndpoint = "telemetry";
constexpr std::string_view SessionKey = "usageDurationSeconds";
constexpr std::string_view SuccessStatus = "SUCCESS";

bool IsUsableToken(std::string_view token) {
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7f; };
    return !StringExtensions::IsBlank(token) && std::ranges::none_of(token, isControl);
}

Payload TelemetryPayload(const MetricRawEntry& session) {
    const auto seconds = session.SessionDuration();
    if (!seconds) throw TelemetryClientException("The session has no valid duration: " + session.ToString());
    const bool isWhole = *seconds == std::trunc(*seconds) && std::abs(*seconds) < 1e15;
    const Payload duration = isWhole ? Payload(static_cast<std::int64_t>(*seconds)) : Payload(*seconds);
    return {{"ts", DateTimeExtensions::ToUnixTimeMilliseconds(session.DateTime)}, {"values", {{SessionKey, duration}}}};
}

}  // namespace

void ProvisionDeviceResponse::Read(JsonFields& fields) {
    fields.IgnoreUnknown();
    fields.Optional("credentialsValue", CredentialsValue);
    fields.Optional("status", Status);
    fields.Optional("errorMsg", ErrorMsg);
}

VadedodIotHubClient::VadedodIotHubClient(IHttpClient& httpClient, const ServiceSettings& settings)
    : httpClient(httpClient),
      baseUrl(settings.TelemetryUrl),
      deviceKey(settings.TelemetryDeviceKey),
      deviceSecret(settings.TelemetryDeviceSecret) {
    if (baseUrl.ends_with('/')) baseUrl.pop_back();
}

Task<> VadedodIotHubClient::InitializeDeviceAsync(std::string deviceId, CancellationToken token) {
    currentDeviceId = Tessel::GetString(Keys::TelemetryDeviceId, "");
    currentAccessToken = Tessel::GetString(Keys::TelemetryAccessToken, "");
    if (currentDeviceId == deviceId && IsUsableToken(currentAccessToken)) co_return;

    currentAccessToken = co_await Provision(deviceId, token);
    currentDeviceId = deviceId;
    Tessel::SetString(Keys::TelemetryDeviceId, currentDeviceId);
    Tessel::SetString(Keys::TelemetryAccessToken, currentAccessToken);
}

Task<std::string> VadedodIotHubClient::Provision(std::string deviceId, CancellationToken token) {
    const auto response = co_await httpClient.PostAsync<ProvisionDeviceResponse>(
        {.Url = Format("{0}/{1}", baseUrl, ProvisionEndpoint), .HasSecretAnswer = true, .Token = token},
        {{"deviceName", deviceId}, {"provisionDeviceKey", deviceKey}, {"provisionDeviceSecret", deviceSecret}});
    const auto answer = response.Data.value_or(ProvisionDeviceResponse());

    if (answer.Status != SuccessStatus) {
        // The hub's text may repeat what it was sent.
        std::string reason = Format("{0} Error: {1}", answer.Status, answer.ErrorMsg);
        for (const std::string& secret : {deviceKey, deviceSecret, answer.CredentialsValue}) {
            reason = StringExtensions::Replace(reason, secret, "***");
        }
        throw ProvisionDeviceException("Provision device error. Status: " + reason);
    }
    if (!IsUsableToken(answer.CredentialsValue)) {
        throw ProvisionDeviceException("Provision device error. The answer holds no usable access token.");
    }
    co_return answer.CredentialsValue;
}

Task<> VadedodIotHubClient::UpdateDeviceAttributesAsync(DeviceAttributes attributes, CancellationToken token) {
    const Payload payload{{"deviceId", currentDeviceId},         {"deviceName", attributes.DeviceName},
                          {"deviceType", attributes.DeviceType}, {"deviceModel", attributes.DeviceModel},
                          {"appVersion", attributes.AppVersion}, {"activeDomains", attributes.ActiveDomains}};
    co_await httpClient.PostAsync<HttpEmptyResponse>(DeviceCall(AttributesEndpoint, token), payload);
}

Task<> VadedodIotHubClient::UpdateDeviceSessionTelemetryBatch(std::vector<MetricRawEntry> entries,
                                                              CancellationToken token) {
    Payload payload = Payload::array();
    for (const MetricRawEntry& entry : entries) payload.push_back(TelemetryPayload(entry));
    co_await httpClient.PostAsync<HttpEmptyResponse>(DeviceCall(TelemetryEndpoint, token), payload);
}

HttpCall VadedodIotHubClient::DeviceCall(std::string_view endpoint, CancellationToken token) const {
    const std::string segment = Url::PercentEncode(currentAccessToken);
    return {.Url = Format("{0}/{1}/{2}", baseUrl, segment, endpoint),
            .Secret = segment,
            .HasSecretAnswer = true,
            .Token = std::move(token)};
}

}  // namespace corvane
