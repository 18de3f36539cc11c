/*
 * Brings the package's files into the hosting folder and exports the headset installer from its
 * bundle. The calls build on one another: RemoveIfOfAnotherCatalog compares the packaged
 * catalogues with the hosted ones and so has to run before Copy overwrites them, and it deletes
 * the installer so that a later ExportHeadsetApk writes it anew. Copy goes on after a file error
 * and reports it in the tally.
 */
#include "content/import/bundled_files.h"

#include <algorithm>
#include <fstream>

#include "content/asset_host_constants.h"
#include "core/logging/debug_console.h"
#include "engine/io/atomic_file.h"
#include "engine/io/files.h"
#include "engine/text/format.h"
#include "platform/bundles/bundle.h"
#include "platform/bundles/installer.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

constexpr std::size_t CopyBufferBytes = 1 << 20;

void CopyWhole(const fs::path& source, const fs::path& target, const CancellationToken& token) {
    std::ifstream input(source, std::ios::binary);
    if (!input) ThrowFileError("Cannot open", source);
    // A read error now throws instead of looking like the end of the file, which would commit a
    // shortened copy. The exception is a std::system_error, so CopyOne catches it.
    input.exceptions(std::ios::badbit);
    AtomicFile output(target);
    // The last read is usually short and sets the stream's fail state, so the loop goes by the
    // bytes received: a file of 2.5 MiB gives 1 MiB, 1 MiB, 0.5 MiB and then 0, which ends it.
    for (std::vector<char> buffer(CopyBufferBytes); input.read(buffer.data(), std::ssize(buffer)).gcount() > 0;) {
        token.ThrowIfCancelled();
        output.Write({buffer.data(), static_cast<std::size_t>(input.gcount())});
    }
    // Leaving earlier through an exception or a cancellation skips this, and the target does not
    // get the partial copy.
    output.Commit();
}

// Compared piece by piece, so that neither file is ever held whole.
bool HoldsSameBytes(const fs::path& source, const fs::path& target, const CancellationToken& token) {
    std::error_code error;
    const auto size = fs::file_size(target, error);
    // A missing target or a different size settles the matter without reading any content.
    if (error || size != fs::file_size(source, error) || error) return false;
    std::ifstream first(source, std::ios::binary), second(target, std::ios::binary);
    std::vector<char> left(CopyBufferBytes), right(CopyBufferBytes);
    while (first && second) {
        token.ThrowIfCancelled();
        first.read(left.data(), std::ssize(left));
        second.read(right.data(), std::ssize(right));
        if (first.gcount() != second.gcount() ||
            !std::equal(left.begin(), left.begin() + first.gcount(), right.begin()))
            return false;
    }
    // Both streams must have ended properly. One that could not be opened or broke off has not
    // reached its end, so the files count as different and are copied.
    return first.eof() && second.eof();
}

void CopyOne(const fs::path& source, const fs::path& target, bool overwrite, CopyTally& tally,
             const CancellationToken& token) {
    // A file skipped here is neither counted as written nor as a failure.
    if (!overwrite && exists(target)) {
        DebugConsole::LogInfo(LogScope::Assets,
                              Format("ContentImporter file '{0}' already exists, skipping copy", source));
        return;
    }
    try {
        // A copy that holds those bytes already is as good as a new one, and costs no room: a full storage must not
        // stop a start that brings nothing new.
        if (!HoldsSameBytes(source, target, token)) CopyWhole(source, target, token);
        // Also counts a file whose bytes were already in place.
        ++tally.WrittenFiles;
    } catch (const std::system_error& error) {
        // One failed file does not keep the others from being copied.
        tally.Success = false;
        DebugConsole::LogError(LogScope::Assets, Format("Failed to GET file '{0}': {1}", source, error));
    }
}

}  // namespace

void BundledFiles::RemoveIfOfAnotherCatalog() const {
    const auto differs = [&](const fs::path& name) {
        const fs::path packaged = SourceFolder / name, hosted = HostingFolder / name;
        // A catalogue present on one side only does not count as changed. The hosted catalogues
        // are left in place, so if the removal is interrupted, the difference is found again next
        // time.
        return exists(packaged) && exists(hosted) && ReadFile(packaged) != ReadFile(hosted);
    };
    if (std::ranges::none_of(Catalogs, differs)) return;
    DebugConsole::LogInfo(LogScope::Assets, "ContentImporter catalog changed, replacing the bundled files");
    for (const fs::path& name : Others) fs::remove(HostingFolder / name);
    fs::remove(HostingFolder / AssetHostConstants::HeadsetApkFileName);
}

CopyTally BundledFiles::Copy(bool overwrite, const CancellationToken& token) const {
    CopyTally tally;
    for (const fs::path& name : Catalogs) CopyOne(SourceFolder / name, HostingFolder / name, true, tally, token);
    // With two catalogues and three other files that are all hosted already, a call without
    // overwrite logs 2/5 and still succeeds.
    for (const fs::path& name : Others) CopyOne(SourceFolder / name, HostingFolder / name, overwrite, tally, token);
    if (Others.empty()) {
        DebugConsole::LogWarning(LogScope::Assets, "ContentImporter.HandleBundledFiles: No bundled files");
        tally.Success = false;
    }
    DebugConsole::LogInfo(LogScope::Assets, Format("{0}: {1}/{2} bundled files copied", "ContentImporter",
                                                   tally.WrittenFiles, Catalogs.size() + Others.size()));
    return tally;
}

void BundledFiles::ExportHeadsetApk() const {
    DebugConsole::LogInfo(LogScope::Assets, "ContentImporter Exporting headset APK.");
    const auto container = std::ranges::find_if(
        Others, [](const fs::path& name) { return name.native().find(HeadsetAssetBundleName) != std::string::npos; });
    if (container == Others.end()) {
        DebugConsole::LogError(LogScope::Assets, "ContentImporter Headset APK asset bundle not found!");
        return;
    }
    // The text is exchanged before each stage, so that the single handler below can tell which one
    // failed.
    std::string_view failure = "{0} Failed to load headset asset bundle. Error: {1}";
    try {
        const Bundle bundle = Bundle::Open(SourceFolder / *container);
        failure = "{0} Failed to load ApkAsset from the bundle. Error: {1}";
        const std::string_view installer = bundle.Get(Installer::ContainerAssetName, AssetKind::File);
        // No file is written here, so a caller that exports only while the installer is missing
        // will try again.
        if (installer.empty()) {
            DebugConsole::LogWarning(LogScope::Assets, "ContentImporter ApkAsset is empty. Skipping export!");
            return;
        }
        failure = "{0} Failed to extract headset APK. Error: {1}";
        WriteFileAtomically(HostingFolder / AssetHostConstants::HeadsetApkFileName, installer);
        DebugConsole::LogSuccess(LogScope::Assets, "ContentImporter Successfully exported headset APK.");
    } catch (const std::exception& error) {
        DebugConsole::LogError(LogScope::Assets, Format(failure, "ContentImporter", error));
    }
}

}  // namespace corvane
