// The ports and ageing times of the show network.
#pragma once

#include <cstdint>
#include <string_view>

namespace corvane::NetworkConstants {

inline constexpr uint16_t MinTransportPort = 1024;
inline constexpr uint16_t DefaultTransportPort = 7777;
inline constexpr uint16_t AssetHostPort = 16187;

inline constexpr int MinBroadcastPort = 1024;
inline constexpr int MaxBroadcastPort = 65536;
inline constexpr int DefaultBroadcastPort = 47777;

inline constexpr float SecondsToRemoveClientAfterLastDiscoveryRequest = 20;
inline constexpr float SecondsUntilClientDiscoveryInactive = 7;

// The show's Wi-Fi is the configured network whose name contains this. Its pass phrase is a setting.
inline constexpr std::string_view WiFiSsidComparer = "ZEVR-HS";
inline constexpr std::string_view EmptyIp = "0.0.0.0";

}  // namespace corvane::NetworkConstants
