/*
 * Fills the hosting folder at start and publishes which domains it then holds. StartImport
 * launches RunImport, which wraps Import and turns its exceptions into a failed status. Import
 * undoes leftovers, cleans the folder if the stored records do not fit this application, copies
 * the bundled files, and then either names the package's own domain or unpacks domain archives.
 * File work runs on a worker, and the stored preferences are changed in such an order that an
 * interrupted run is repeated at the next start.
 */
#include "content/import/content_importer.h"

#include "content/asset_host_constants.h"
#include "content/domains/i_content_manager.h"
#include "content/import/bundled_files.h"
#include "content/import/domain_archives.h"
#include "content/import/imported_content.h"
#include "content/import/staging_folder.h"
#include "core/archives/zip_utility.h"
#include "core/files/file_io_utility.h"
#include "core/logging/debug_console.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "core/services/service_locator.h"
#include "core/utilities/string_extensions.h"
#include "engine/io/files.h"
#include "engine/lifetime/scope_exit.h"
#include "engine/tasks/worker.h"
#include "engine/text/format.h"
#include "model/settings/content_settings.h"
#include "platform/bundles/catalog.h"
#include "platform/bundles/crypto.h"
#include "platform/device/device.h"
#include "state/i_action_map.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using AssetHostConstants::HostingPath;
using PreferenceKeyConstants::ImportedBundledContentId;
using PreferenceKeyConstants::ImportedContentVersion;

fs::path GetBundledFileDirectory() {
    const fs::path folder = Device::Current().Folders().Package / AssetHostConstants::HostingSubDirectory;
    DebugConsole::LogInfo(LogScope::Assets, Format("ContentImporter.GetBundledFileDirectory: {0}", folder));
    return folder;
}

// Compared with the name in lower case, so that 'A.BUNDLE' is checked as well.
constexpr std::string_view BundleExtension = ".bundle";

// The bundles that the hosting folder's catalogues describe, by name.
std::map<std::string, CatalogBundle> DescribedBundles(const fs::path& hosting,
                                                      const std::vector<std::string>& catalogs) {
    std::map<std::string, CatalogBundle> bundles;
    for (const std::string& name : catalogs) {
        // Catalogues in other formats, or not hosted yet, contribute nothing. If two describe the
        // same name, the first one in the list wins.
        if (fs::path(name).extension() != ".json" || !exists(hosting / name)) continue;
        for (CatalogBundle& bundle : Catalog::Parse(ReadFile(hosting / name), name).Bundles)
            bundles.try_emplace(bundle.Name, std::move(bundle));
    }
    return bundles;
}

// Why the unpacked archive is not to be trusted, empty if it is: a bundle that no catalogue describes as it is, or a
// file that only the package brings: a catalogue, which would describe whatever else the archive carries, or the
// headsets' installer, which is exported only while it is missing.
std::string FindUndescribedBundle(const fs::path& unpacked, const fs::path& hosting,
                                  const std::vector<std::string>& catalogs) {
    const auto described = DescribedBundles(hosting, catalogs);
    for (const auto& file : fs::recursive_directory_iterator(unpacked)) {
        // The path is taken relative to the unpacked root with forward slashes, so a file
        // 'b.bundle' in folder 'a' has to be described as 'a/b.bundle'.
        const std::string name = file.path().lexically_relative(unpacked).generic_string();
        // Comes before the test for regular files, so a folder that bears such a name is refused
        // too.
        if (std::ranges::count(catalogs, name) > 0 || name == AssetHostConstants::HeadsetApkFileName)
            return Format("'{0}' would replace a file of the package", name);
        if (!file.is_regular_file() || !StringExtensions::ToLower(name).ends_with(BundleExtension)) continue;
        const auto bundle = described.find(name);
        // The order matters: the entry must exist before it is read, and the costly hash is
        // computed only when the size already fits. The comparison is by value, so a negative size
        // in the catalogue cannot match through sign conversion.
        if (bundle == described.end() || std::cmp_not_equal(file.file_size(), bundle->second.Size) ||
            Crypto::HashFile(file.path()) != bundle->second.Hash) {
            return Format("'{0}' is not the bundle that the catalogue describes", name);
        }
    }
    return "";
}

// Empties both records of archive content: the version that CleanDirectoryIfRequired compares, and
// the list of imported builds by which ImportArchives skips archives.
void ForgetDownloadedContent() {
    Tessel::SetString(ImportedContentVersion, "");
    ImportedContent().Save();
}

}  // namespace

// Both services are looked up here, so they have to be registered before an importer is made.
ContentImporter::ContentImporter(Version applicationVersion, IActionMap& actionMap,
                                 std::optional<ContentKey> contentKey)
    : applicationVersion(std::move(applicationVersion)),
      actionMap(actionMap),
      contentKey(contentKey),
      contentManager(ServiceLocator::Get<IContentManager>()),
      assetBundleFileRegister(ServiceLocator::Get<AssetBundleFileRegister>()) {}

void ContentImporter::OnDisposed() {
    // Empty as long as no import has been started.
    if (cancellation) cancellation->Cancel();
}

void ContentImporter::StartImport(fs::path importSourceDirectory, const CancellationToken& token) {
    // The new source is built on the caller's token, so that the import can be stopped by the
    // caller as well as by OnDisposed.
    RunImport(std::move(importSourceDirectory), cancellation.emplace(token).Token()).Forget(Lifetime());
}

void ContentImporter::PublishResult(ContentImportStatus importStatus, const std::vector<std::string>& domainIds) {
    actionMap.RequestSetContentImportStatus(importStatus);
    actionMap.RequestSetDomains(domainIds);
}

Task<> ContentImporter::RunImport(fs::path source, CancellationToken token) {
    actionMap.RequestSetContentImportStatus(ContentImportStatus::Importing);
    DebugConsole::LogInfo(LogScope::Assets, "ContentImporter starting import using AssetBundleFileRegister: " +
                                                assetBundleFileRegister.ToSummary());
    try {
        co_await Import(std::move(source), token);
    } catch (const std::exception& error) {
        // A cancelled import ends quietly: it is not a failure, and no result is published for it.
        if (token.IsCancelled()) co_return;
        DebugConsole::LogError(LogScope::Assets, Format("ContentImporter: Import failed. Error: {0}", error));
        PublishResult(ContentImportStatus::Failed, {});
    }
}

Task<> ContentImporter::Import(fs::path source, CancellationToken token) {
    const BundledFiles bundled = ListBundledFiles();
    std::optional<std::string> bundledDomainId;
    // The domain's id is the name of the first matching file without its extension, so
    // 'arena.bundle' gives 'arena'.
    if (const auto files = contentManager.FilterByKnownDomains(bundled.Others); !files.empty()) {
        bundledDomainId = files.front().stem();
    }

    // Before anything is served: what a kill left in the staging folder is undone, so that no file of an archive
    // that was never checked, nor a half of one, stays among the hosted files.
    co_await RunOnWorker([folder = HostingPath()] { StagingFolder(folder).Clear(); });
    const bool cleared = co_await CleanDirectoryIfRequired(bundledDomainId);
    // The order is needed: the removal compares catalogues that the copy then overwrites, and the
    // installer is looked for last, so that one removed as outdated is exported again. After a
    // cleaning, the copy overwrites whatever is still there.
    const CopyTally tally = co_await RunOnWorker([bundled, cleared, token] {
        bundled.RemoveIfOfAnotherCatalog();
        const CopyTally copied = bundled.Copy(cleared, token);
        if (!exists(bundled.HostingFolder / AssetHostConstants::HeadsetApkFileName)) bundled.ExportHeadsetApk();
        return copied;
    });
    // Keeps a cancelled import from recording or publishing anything below.
    token.ThrowIfCancelled();

    // The status speaks for the bundled files alone. An archive that is refused does not change
    // it, but its domain is absent from the published list.
    const auto status = tally.Success ? ContentImportStatus::Done : ContentImportStatus::Failed;
    if (!assetBundleFileRegister.HasBundledDomain) {
        PublishResult(status, co_await ImportArchives(source, token));
    } else if (bundledDomainId) {
        // Recorded only after the copy. After a failed copy the empty value matches no id, so the
        // next start cleans the folder and copies everything again.
        Tessel::SetString(ImportedBundledContentId, tally.Success ? BundledContentId(*bundledDomainId) : "");
        PublishResult(status, {*bundledDomainId});
    } else {
        // Ends in RunImport's handler, which publishes a failure without domains.
        throw std::runtime_error("The package should carry a domain, but none of its files names a known one");
    }
}

BundledFiles ContentImporter::ListBundledFiles() const {
    const auto& catalogs = assetBundleFileRegister.CatalogNames;
    BundledFiles files{GetBundledFileDirectory(), HostingPath(), {catalogs.begin(), catalogs.end()}};
    for (const std::string& name : assetBundleFileRegister.BundledFiles) {
        // Archives are left out, and so are the catalogues, which have their own list and would
        // otherwise be copied twice.
        if (!name.ends_with(ZipUtility::ZipFileExtension) && std::ranges::count(catalogs, name) == 0)
            files.Others.emplace_back(name);
    }
    return files;
}

// The record goes before the files do, so that a crash in between cleans again.
Task<bool> ContentImporter::CleanDirectoryIfRequired(std::optional<std::string> bundledDomainId) {
    std::string_view reason;
    // Each branch empties the other kind's record. A change from a bundled domain to archives, or
    // back, therefore never finds a matching record and always cleans.
    if (bundledDomainId) {
        ForgetDownloadedContent();
        // The id includes the build, so a new build of the application cleans the folder even if
        // the domain is the same.
        if (Tessel::GetString(ImportedBundledContentId, "") == BundledContentId(*bundledDomainId)) co_return false;
        reason = "ImportedBundledContentId mismatch: clearing bundledId";
        Tessel::SetString(ImportedBundledContentId, "");
    } else {
        Tessel::SetString(ImportedBundledContentId, "");
        // This version is written only at the end of ImportArchives, so an import that was broken
        // off after a cleaning leads to another one.
        if (Tessel::GetString(ImportedContentVersion, "") == applicationVersion.VersionString(true)) co_return false;
        reason = "ImportedContentVersion mismatch: clearing content version";
        ForgetDownloadedContent();
    }
    DebugConsole::LogInfo(LogScope::Assets,
                          Format("ContentImporter {0}, deleting files in '{1}'", reason, HostingPath()));
    co_await RunOnWorker([folder = HostingPath()] { FileIoUtility::DeleteFilesFromDirectory(folder, "*", true); });
    // The caller hands this on as the overwrite flag of the copy.
    co_return true;
}

// Imports only what is needed: archives are narrowed to the latest copies of known domains, then
// to the valid ones, and those both recorded and still hosted are skipped. Returns the ids of the
// domains that are recorded afterwards.
Task<std::vector<std::string>> ContentImporter::ImportArchives(fs::path source, CancellationToken token) {
    const auto onDisk = contentManager.FilterByKnownDomains(DomainArchives::FindLatestCopies(source));
    const auto valid = co_await RunOnWorker(
        [onDisk, version = applicationVersion] { return DomainArchives::SelectValid(onDisk, version); });

    ImportedContent imported = ImportedContent::Load();
    std::vector<DomainArchive> upToDate;
    for (const DomainArchive& archive : valid) {
        // The record alone is not enough, since hosted files may have vanished; the worker below
        // checks the disk for the archives that pass here.
        if (imported.IsUpToDate(archive.DomainId, archive.BuildUnixMillis)) upToDate.push_back(archive);
    }
    const auto hosted = co_await RunOnWorker([upToDate, folder = HostingPath()] {
        std::vector<fs::path> paths;
        for (const DomainArchive& archive : upToDate) {
            if (DomainArchives::IsHosted(archive, folder)) paths.push_back(archive.Path);
        }
        return paths;
    });

    int importedCount = 0;
    for (const DomainArchive& archive : valid) {
        if (std::ranges::count(hosted, archive.Path) > 0) continue;
        if (co_await Unpack(archive, token)) {
            imported.Set(archive.DomainId, archive.BuildUnixMillis);
            ++importedCount;
        } else {
            // Forgetting the domain keeps it out of the published list and makes the next start
            // try its archive again.
            imported.Remove(archive.DomainId);
        }
    }
    // Changes to the record are only in memory so far. Stopping here leaves the stored one as it
    // was, so archives unpacked in this run are not yet taken as done.
    token.ThrowIfCancelled();
    // Archives already hosted are not counted: of three on disk with two hosted, a successful run
    // logs 1/3.
    DebugConsole::LogInfo(LogScope::Assets,
                          Format("{0}: {1}/{2} archives imported", "ContentImporter", importedCount, onDisk.size()));

    // Works on a copy of the ids, because removing changes the list being walked. A domain without
    // a valid archive is no longer offered.
    for (const std::string& id : std::vector(imported.Ids())) {
        if (std::ranges::count(valid, id, &DomainArchive::DomainId) == 0) imported.Remove(id);
    }
    imported.Save();
    // Written last, as the mark that the import ran to its end. Set before the record is saved, it
    // could vouch for a run that was cut short.
    Tessel::SetString(ImportedContentVersion, applicationVersion.VersionString(true));
    co_return imported.Ids();
}

// The archive is unpacked aside and checked there. Only an archive that is whole and whose bundles are those that the
// catalogue describes reaches the hosting folder; any other leaves nothing behind. The cipher proves nothing of
// itself, so the catalogue's hashes are what tells a bundle from a damaged or foreign one.
Task<bool> ContentImporter::Unpack(DomainArchive archive, CancellationToken token) {
    std::string problem;
    try {
        // The result is the reason for refusal, and an empty text means success. The lambda
        // captures copies, so the worker does not touch the importer's members.
        problem = co_await RunOnWorker([archive, folder = HostingPath(),
                                        catalogs = assetBundleFileRegister.CatalogNames, key = contentKey, token] {
            const StagingFolder staging(folder);
            // Runs on every way out, exceptions included, and is declared after the staging folder
            // because it refers to it. The call that follows removes what an earlier run may have
            // left, which would otherwise be checked and moved in together with this archive.
            const ScopeExit clear([&] { staging.Clear(); });
            staging.Clear();
            // The move brings the files to the disk, all together.
            if (const int failed =
                    ZipUtility::UnzipEncrypted(archive.Path, staging.Unpacked(), key, token, Durability::LeftToCaller);
                failed != 0) {
                return Format("{0} of its files could not be written", failed);
            }
            // Has to come before the move, as the hosted files are what gets served.
            if (std::string mismatch = FindUndescribedBundle(staging.Unpacked(), folder, catalogs); !mismatch.empty())
                return mismatch;
            staging.MoveIn(token);
            return std::string();
        });
        if (problem.empty()) co_return true;
    } catch (const std::exception& error) {
        // A cancellation is passed on, so that it is not taken for a broken archive. Any other
        // exception becomes the reason in the log, and the remaining archives still get their
        // turn.
        token.ThrowIfCancelled();
        problem = error.what();
    }
    DebugConsole::LogError(LogScope::Assets,
                           Format("ContentImporter: Archive '{0}' is not imported: {1}", archive.Path, problem));
    co_return false;
}

std::string ContentImporter::BundledContentId(const std::string& domainId) const {
    // For domain 'arena' and build '417' this gives 'arena_417'.
    return domainId + "_" + applicationVersion.BuildId;
}

}  // namespace corvane
