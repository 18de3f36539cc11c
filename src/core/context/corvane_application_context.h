// Which role this process plays, on which device and in which version, and where its assets come from.
#pragma once

#include <string>
#include <string_view>

#include "core/context/version.h"

namespace corvane {

class CorvaneApplicationContext final {
public:
    static constexpr std::string_view HeadsetFirmwareVersion = "5.15.5";

    // Logs the version.
    explicit CorvaneApplicationContext(Version runtimeVersion);

    const Version& RuntimeVersion() const { return runtimeVersion; }
    const std::string& QualifiedVersion() const { return qualifiedVersion; }

    // The rest is process-wide and may be read on any thread.
    static bool IsServer();
    static void SetServerFlag(bool isServer);

    static std::string AssetHostUri();
    static void SetAssetHostUri(std::string uri);
    static std::string DefaultAssetHostUri();

    static const std::string& DeviceId();
    static const std::string& GetClientId() { return DeviceId(); }
    static const std::string& AppBuildVersion();
    static const std::string& GetBuildVersion() { return AppBuildVersion(); }
    // The name of this device's network video stream.
    static std::string VideoStreamId();

private:
    Version runtimeVersion;
    std::string qualifiedVersion;
};

}  // namespace corvane
