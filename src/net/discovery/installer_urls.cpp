/*
 * Builds both installer URLs from the device's private address at the moment of the call, so a URL
 * kept across a change of network may name an address the device no longer has.
 */
#include "net/discovery/installer_urls.h"

#include "core/network/network_constants.h"
#include "core/network/network_utils.h"
#include "engine/text/format.h"
#include "platform/bundles/installer.h"

namespace corvane::NetworkConstants {
namespace {

std::string HostedFileUrl(std::string_view fileName) {
    return Format("http://{0}:{1}/{2}", NetworkUtils::GetPrivateIpAddress(""), AssetHostPort, fileName);
}

}  // namespace

std::string HeadsetApkUrl() {
    return HostedFileUrl("headset-apk.apk");
}

std::string HeadsetApkAssetBundleUrl() {
    return HostedFileUrl(Installer::ContainerBundleName);
}

}  // namespace corvane::NetworkConstants
