// The headset's installer: its package folder in one signed file.
//
//     "CVINSTL1", Ed25519 signature (64 bytes) of all that follows, block application id, a bundle of the files
//
// Every function throws when it fails, and is safe on a worker.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane::Installer {

inline constexpr std::string_view HeadsetApplicationId = "corvane-headset";

// The bundle in which the tablet carries the installer, and the installer's entry in it (of kind File).
inline constexpr std::string_view ContainerBundleName = "headset-apk-container_assets_apkasset.bundle";
inline constexpr std::string_view ContainerAssetName = "Assets/ApkInjection/ApkAsset.asset";

std::string Create(const std::filesystem::path& packageFolder, std::string_view applicationId,
                   std::string_view signingKey);

// Throws BundleError unless the file is that application's installer, signed by the owner of `publicKey`.
void Verify(const std::filesystem::path& file, std::string_view applicationId, std::string_view publicKey);
// The same for the bytes of the file.
void VerifyBytes(std::string_view installer, std::string_view applicationId, std::string_view publicKey);

// Writes the package's files into `folder`. It does not look at the signature: verify a downloaded file first.
void Extract(const std::filesystem::path& file, const std::filesystem::path& folder);
void ExtractBytes(std::string_view installer, const std::filesystem::path& folder);

}  // namespace corvane::Installer
