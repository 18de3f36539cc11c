/*
 * Writes the archives, catalogues and bundles that the content tests feed to the importer. It uses
 * the program's own zip, encryption and hash code, so the results have the form that code works
 * with.
 */
#include "content/content_files.h"

#include "content/domains/content_helper.h"
#include "core/archives/zip_utility.h"
#include "platform/bundles/bundle.h"
#include "platform/bundles/catalog.h"
#include "platform/bundles/crypto.h"
#include "platform/bundles/installer.h"
#include "support/files.h"

namespace corvane {
namespace fs = std::filesystem;

void WriteArchive(const fs::path& archive, const Version& version, const FileSet& files, const std::string& key) {
    const TempFolder plain;
    const fs::path versionFile = plain / (ContentHelper::ExtractDomainId(archive) + ".json");
    PutFile(versionFile, version.ToJson());
    fs::create_directories(archive.parent_path());
    // The version file goes in first and without a key; the loop then adds the encrypted entries
    // to this archive.
    ZipUtility::ZipFiles(archive, {versionFile}, true);
    for (const auto& [path, content] : files) {
        PutFile(plain / path, content);
        // The entry keeps its folder: "Videos/film.mp4" goes under "Videos", "a.bundle" at the
        // top.
        ZipUtility::AddEncryptedEntries(archive, {plain / path}, fs::path(path).parent_path().string(),
                                        *ContentKey::FromHex(key));
    }
}

void WriteCatalog(const fs::path& folder, const FileSet& files) {
    Catalog catalog;
    for (const auto& [name, content] : files) {
        // Other files, such as videos, are left out of the catalogue.
        if (name.ends_with(".bundle")) catalog.Bundles.push_back({name, Crypto::Hash(content), std::ssize(content)});
    }
    PutFile(folder / "catalog_remote.json", catalog.ToJson());
    PutFile(folder / "catalog_remote.hash", Crypto::Hash(catalog.ToJson()));
}

std::string InstallerBundle(const std::string& installer) {
    BundleWriter bundle;
    bundle.Add(std::string(Installer::ContainerAssetName), AssetKind::File, installer);
    return bundle.Finish();
}

}  // namespace corvane
