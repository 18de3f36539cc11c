// What a headset broadcasts to find a tablet, and what a tablet answers. Their integers travel at a fixed width.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "model/headset/update_status.h"
#include "model/nullable_string.h"
#include "platform/transport/ip_end_point.h"

namespace corvane {

struct DiscoveryRequest {
    std::string ClientId;
    std::string ClientName;
    std::string IpAddress;
    std::string BuildVersion;
    std::string ActiveDomain;
    std::int64_t ReqNumber = 0;
    corvane::UpdateStatus UpdateStatus = UpdateStatus::None;
    NullableString UpdateError;  // None until an update has failed.
    bool SupportsNewUpdateSystem = false;
    bool SupportsRawApkUpdate = false;

    const std::string& QualifiedVersion() const { return BuildVersion; }

    static auto Fields(auto& self) {
        return std::tie(self.ClientId, self.ClientName, self.IpAddress, self.BuildVersion, self.ActiveDomain,
                        self.ReqNumber, self.UpdateStatus, self.UpdateError, self.SupportsNewUpdateSystem,
                        self.SupportsRawApkUpdate);
    }

    // The same request of the same headset, whatever it says about updates.
    bool operator==(const DiscoveryRequest& other) const {
        return ClientId == other.ClientId && ClientName == other.ClientName && IpAddress == other.IpAddress &&
               BuildVersion == other.BuildVersion && ActiveDomain == other.ActiveDomain && ReqNumber == other.ReqNumber;
    }
};

struct DiscoveryResponse {
    IpEndPoint EndPoint;  // Where it came from. Set by the receiver; it neither travels nor counts in a comparison.
    std::optional<std::string> Uri;
    std::int64_t ServerId = 0;
    std::string AppName;
    std::string DeviceName;
    std::string QualifiedApplicationVersion;
    bool DoAutoConnectPlease = false;
    bool DoUpdatePlease = false;
    std::string ApkUpdateUrl;

    static auto Fields(auto& self) {
        return std::tie(self.Uri, self.ServerId, self.AppName, self.DeviceName, self.QualifiedApplicationVersion,
                        self.DoAutoConnectPlease, self.DoUpdatePlease, self.ApkUpdateUrl);
    }

    bool operator==(const DiscoveryResponse& other) const { return Fields(*this) == Fields(other); }
};

}  // namespace corvane
