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
// Where an archive is unpacked and checked before its files move into place.
inline constexpr std::string_view StagingSubDirectory = ".import";

// The folder that the import fills and the asset host serves.
std::filesystem::path HostingPath();
// This device's own copies of the hosted videos.
std::filesystem::path VideoClipsPath();

// Whether a path below the hosting folder or the video folder names a finished file. Names that begin with a dot are
// work under way, which neither a kill nor a power cut may turn into content: the import's staging folder, whose
// archive may not have passed its checks, and the files that a save or a download is still writing.
bool IsFinished(const std::filesystem::path& relativePath);

}  // namespace corvane::AssetHostConstants
