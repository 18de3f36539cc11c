/*
 * Packs a show into a headset package, a control package and one archive per domain. Pack builds
 * everything in a staging folder beside the output and moves it into place only once PackInto has
 * succeeded. PackInto builds the show in the headset folder, copies it to the control folder, and
 * then lets the two differ; the headset folder becomes an installer that the control package
 * carries. The order of its steps decides what ends up in which package.
 */
#include "pack/packer.h"

#include "core/archives/zip_utility.h"
#include "engine/io/atomic_file.h"
#include "engine/io/files.h"
#include "engine/lifetime/scope_exit.h"
#include "model/settings/application_settings.h"
#include "pack/secrets.h"
#include "platform/bundles/bundle.h"
#include "platform/bundles/crypto.h"
#include "platform/bundles/installer.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view VideoFolder = "Videos";

void CopyApplication(const PackOptions& options, const fs::path& package) {
    const fs::path version = options.VersionFile.empty() ? options.Application / "version.json" : options.VersionFile;
    // Parsed only so that a malformed version file fails here; the file itself is copied
    // unchanged.
    ReadJsonFile<Version>(version);
    WriteFileAtomically(package / "version.json", ReadFile(version));
    for (const char* folder : {"settings", "texts", "assets"}) {
        if (exists(options.Application / folder))
            fs::copy(options.Application / folder, package / folder, fs::copy_options::recursive);
    }
}

// The tablet imports an archive only if it is newer than the one before, and no older than the application.
Json ContentVersion(const fs::path& package) {
    Json version = LoadJson(package / "version.json");
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    // With a build stamp of 2000 and a clock at 1500 the result is 2000; with a missing stamp,
    // which counts as 0, it is the clock's time.
    version["buildUnixMillis"] = std::max<std::int64_t>(version.value<std::int64_t>("buildUnixMillis", 0), now.count());
    return version;
}

void WriteArchive(const BuiltDomain& domain, const fs::path& versionFile, const ContentKey& key,
                  const fs::path& folder) {
    const fs::path archive = folder / (domain.Id + ".zip");
    create_directories(folder);
    ZipUtility::ZipFiles(archive, {versionFile}, true);
    // The version file went in through the plain call above; bundles and videos are added as
    // encrypted entries, the videos under their own folder.
    ZipUtility::AddEncryptedEntries(archive, domain.Bundles, "", key);
    ZipUtility::AddEncryptedEntries(archive, domain.Videos, VideoFolder, key);
}

// Returns the names of the copies. The version file comes first: its name tells the tablet which domain this is.
std::vector<std::string> CopyBuiltInDomain(const BuiltDomain& domain, const fs::path& versionFile,
                                           const fs::path& content) {
    std::vector<std::string> names;
    const auto copy = [&](const fs::path& file, const fs::path& folder) {
        create_directories(content / folder);
        // Fails if the target exists, so two files with the same name cannot silently replace each
        // other.
        copy_file(file, content / folder / file.filename());
        names.push_back(folder / file.filename());
    };
    copy(versionFile, "");
    for (const fs::path& bundle : domain.Bundles) copy(bundle, "");
    for (const fs::path& video : domain.Videos) copy(video, VideoFolder);
    return names;
}

void InjectInstaller(const std::string& installer, const fs::path& control, const fs::path& content, Catalog& catalog) {
    const std::string key(Installer::ContainerAssetName);
    BundleWriter container;
    container.Add(key, AssetKind::File, installer);
    // Adds to the catalog, so WriteCatalog has to run after this.
    catalog.Bundles.push_back(WriteBundle(content / Installer::ContainerBundleName, container.Finish(), key));
    WriteFileAtomically(control / "settings/apk_injection.json",
                        Json{{"apkAssetReference", key}, {"apkByteLength", installer.size()}}.dump(2));
}

void WriteCatalog(const Catalog& catalog, const fs::path& content) {
    // Serialized once, so that the hash files match the JSON files byte for byte.
    const std::string text = catalog.ToJson();
    for (const std::string& name : AssetBundleFileRegister().CatalogNames)
        WriteFileAtomically(content / name, name.ends_with(".json") ? text : Crypto::Hash(text));
}

std::vector<std::string> PackInto(const fs::path& output, const PackOptions& options, const Progress& progress) {
    const fs::path headset = output / "headset";
    const fs::path control = output / "control";
    const fs::path content = control / "CorvaneAssets";
    const fs::path scratch = output / "scratch";
    const Secrets secrets(options.Secrets);
    SourceTree source(options.Sources);

    CopyApplication(options, headset);
    BuiltShow show = BuildShow(source, headset, scratch, progress);
    // Copied before either package gets its own settings, so neither receives the other's.
    fs::copy(headset, control, fs::copy_options::recursive);
    secrets.WriteInstallerSettings(headset);
    secrets.WriteControlSettings(control);

    progress("Headset installer");
    // Created before AddHeadsetSecrets runs, so the installer is made from a folder without what
    // that call adds.
    InjectInstaller(Installer::Create(headset, Installer::HeadsetApplicationId, secrets.SigningKey()), control, content,
                    show.Catalog);
    secrets.AddHeadsetSecrets(headset);
    WriteCatalog(show.Catalog, content);

    std::vector<std::string> bundledFiles;
    for (const BuiltDomain& domain : show.Domains) {
        progress("Archive " + domain.Id + ".zip");
        const fs::path versionFile = scratch / (domain.Id + ".json");
        WriteFileAtomically(versionFile, ContentVersion(control).dump(2));
        WriteArchive(domain, versionFile, secrets.ContentKey(), output / "archives");
        // Uses the same version file as the archive, so both carry the same time stamp.
        if (domain.Id == options.BuiltInDomain) bundledFiles = CopyBuiltInDomain(domain, versionFile, content);
    }
    const bool hasBundledDomain = !options.BuiltInDomain.empty();
    // A domain that was found has at least its version file in the list, so an empty list means
    // that none matched. The container's name is added only afterwards, as it would hide this.
    if (hasBundledDomain && bundledFiles.empty())
        throw std::runtime_error("The show has no domain '" + options.BuiltInDomain + "'");
    bundledFiles.emplace_back(Installer::ContainerBundleName);
    WriteFileAtomically(control / "settings/file_register.json",
                        Json{{"hasBundledDomain", hasBundledDomain}, {"bundledFiles", bundledFiles}}.dump(2));

    remove_all(scratch);
    // Loads the finished package only to check it: an error here stops Pack before it touches the
    // earlier output.
    LoadApplicationSettings(control);
    return std::move(show.Notes);
}

// Packing replaces the whole folder, so it must hold nothing that somebody else put there.
void CheckIsReplaceable(const fs::path& output) {
    if (!exists(output)) return;
    for (const fs::path& entry : fs::directory_iterator(output)) {
        const bool isPackage = entry.filename() == "control" || entry.filename() == "headset";
        // A package folder must be empty or hold a version.json, while "archives" is accepted by
        // its name. Any other entry stops the packing.
        const bool isOurs =
            isPackage ? is_empty(entry) || exists(entry / "version.json") : entry.filename() == "archives";
        if (!isOurs)
            throw std::runtime_error(output.string() +
                                     ": holds other files than an earlier output, and would be replaced");
    }
}

}  // namespace

std::vector<std::string> Pack(const PackOptions& options, const Progress& progress) {
    // Appending an empty name and taking the parent drops a trailing slash: both "out" and "out/"
    // end in "out". Otherwise the staging folder of "out/" would be "out/.packing", inside the
    // folder to be replaced.
    const fs::path output = (weakly_canonical(absolute(options.Output)) / "").parent_path();
    CheckIsReplaceable(output);

    const fs::path staging = output.string() + ".packing";
    // Clears what an interrupted run may have left behind.
    remove_all(staging);
    const ScopeExit tidyUp([&] { remove_all(staging); });
    std::vector<std::string> notes = PackInto(staging / "new", options, progress);
    // The earlier output moves aside because a folder cannot be renamed onto one that still has
    // content. It is deleted along with the staging folder on return.
    if (exists(output)) rename(output, staging / "old");
    rename(staging / "new", output);
    return notes;
}

}  // namespace corvane
