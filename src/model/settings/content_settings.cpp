/*
 * Reads the packer's account of the bundled files and of the headset installer. Names reach the
 * list of bundled files through AddBundledFile, both on reading and when added later, which keeps
 * repeats out.
 */
#include "model/settings/content_settings.h"

#include "core/utilities/collections.h"
#include "core/utilities/string_extensions.h"
#include "engine/json/json_reader.h"
#include "engine/text/format.h"

namespace corvane {

void AssetBundleFileRegister::AddBundledFile(const std::string& fileName) {
    // Searching the vector keeps the files in the order in which they were added, which a sorted
    // set would not.
    if (std::ranges::find(BundledFiles, fileName) == BundledFiles.end()) BundledFiles.push_back(fileName);
}

bool AssetBundleFileRegister::IsSyncExcluded(std::string_view internalId) const {
    // The id is lowered first, to suit entries in lower case such as the default "apk". An empty
    // id is not excluded, and index 0 counts as a hit.
    return !internalId.empty() && ArrayExtensions::GetIndexOfElementContainedIn(
                                      BundleSyncExclusion, StringExtensions::ToLower(internalId)) >= 0;
}

std::string AssetBundleFileRegister::ToSummary() const {
    std::string summary =
        Format("{0}; {1} bundled files:", HasBundledDomain ? "[Has bundled domain]" : "[No bundled domain]",
               BundledFiles.size());
    for (const std::string& file : BundledFiles) summary += "\t- " + file + "\n";
    return summary;
}

std::string AssetBundleFileRegister::CatalogName(std::string_view extension) {
    // The extension brings its own dot: ".json" gives "catalog_remote.json".
    return Format("catalog_{0}{1}", RemoteCatalogPlayerVersion, extension);
}

void AssetBundleFileRegister::Read(JsonFields& fields) {
    fields.Optional("hasBundledDomain", HasBundledDomain);
    fields.Optional("catalogNames", CatalogNames);
    fields.Optional("bundleSyncExclusion", BundleSyncExclusion);
    // Read into a local list first, so that a name that the JSON repeats is still kept once.
    std::vector<std::string> files;
    fields.Optional("bundledFiles", files);
    for (const std::string& file : files) AddBundledFile(file);
    // An empty list fails too, since none_of is true for it, and so does a list with only a
    // ".hash" name.
    if (std::ranges::none_of(CatalogNames, [](const std::string& name) { return name.ends_with(".json"); })) {
        fields.Fail("catalogNames", "must name a .json catalogue");
    }
}

void ApkInjectionSettings::Read(JsonFields& fields) {
    fields.Optional("apkAssetReference", ApkAssetReference);
    fields.Optional("apkByteLength", ApkByteLength);
}

}  // namespace corvane
