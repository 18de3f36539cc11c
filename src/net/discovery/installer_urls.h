// Where a headset of another version finds its installer on the tablet's asset host.
#pragma once

#include <string>

namespace corvane::NetworkConstants {

std::string HeadsetApkUrl();
// For headsets that can take the installer only from a bundle.
std::string HeadsetApkAssetBundleUrl();

}  // namespace corvane::NetworkConstants
