// The folder and file names that the import, the asset host, the synchronisers and the video players share.
#pragma once

#include <filesystem>
#include <string_view>

namespace corvane::AssetHostConstants {

inline constexpr std::string_view HostingSubDirectory = "CorvaneAssets";
inline constexpr std::string_view VideoClipsDirectory = "Videos";
inline constexpr std::string_view HeadsetApkFileName = "headset-apk.apk";
inline constexpr std::string_view AssetCatalogJsonSuffix = ".json";
inline constexpr std::string_view AssetCatalogHashSuffix = ".hash";
inline constexpr std::string_view JsonExtension = ".json";

// The folder that the import fills and the asset host serves.
std::filesystem::path HostingPath();
// This device's own copies of the hosted videos.
std::filesystem::path VideoClipsPath();

}  // namespace corvane::AssetHostConstants
