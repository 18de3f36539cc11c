/*
 * Keeps the version in the object, while the server flag and the asset host are state of the whole
 * process. The flag is atomic and the host is guarded by a mutex, so both can be set and read on
 * different threads.
 */
#include "core/context/corvane_application_context.h"

#include <atomic>
#include <mutex>

#include "core/logging/debug_console.h"
#include "core/network/network_constants.h"
#include "core/network/network_utils.h"
#include "core/utilities/string_extensions.h"
#include "platform/device/device.h"

namespace corvane {
namespace {

std::atomic<bool> serverFlag = false;
std::mutex assetHostMutex;
std::optional<std::string> assetHostUri;

}  // namespace

// `runtimeVersion` must stay declared before `qualifiedVersion`, which is computed from it; the
// parameter has been moved from by then.
CorvaneApplicationContext::CorvaneApplicationContext(Version version)
    : runtimeVersion(std::move(version)), qualifiedVersion(runtimeVersion.VersionString(true)) {
    DebugConsole::LogInfo(LogScope::System, "Corvane version: " + runtimeVersion.ToString());
}

bool CorvaneApplicationContext::IsServer() {
    return serverFlag;
}

void CorvaneApplicationContext::SetServerFlag(bool isServer) {
    serverFlag = isServer;
}

std::string CorvaneApplicationContext::AssetHostUri() {
    const std::scoped_lock lock(assetHostMutex);
    // Returns a copy, so no reference escapes the lock. The default is worked out on each call,
    // even when a host is set. An empty string that was set counts as set.
    return assetHostUri.value_or(DefaultAssetHostUri());
}

void CorvaneApplicationContext::SetAssetHostUri(std::string uri) {
    const std::scoped_lock lock(assetHostMutex);
    assetHostUri = std::move(uri);
}

std::string CorvaneApplicationContext::DefaultAssetHostUri() {
    // A tablet with an address of its own serves only there.
    const auto& address = Device::Current().Network().FixedAddress();
    return NetworkUtils::GetHttpUrl(address.value_or("localhost"), NetworkConstants::AssetHostPort);
}

const std::string& CorvaneApplicationContext::DeviceId() {
    return Device::Current().Identity().Id;
}

const std::string& CorvaneApplicationContext::AppBuildVersion() {
    return Device::Current().Application().PackageVersionName();
}

std::string CorvaneApplicationContext::VideoStreamId() {
    // A private address that ends in ".42" gives "Corvane#42".
    return "Corvane#" + StringExtensions::LastFromSplit(NetworkUtils::GetPrivateIpAddress(), ".");
}

}  // namespace corvane
