/*
 * Narrows a folder of ZIP files down to the archives worth importing and checks whether an
 * archive's files are already hosted. FindLatestCopies reduces numbered copies to one path per
 * name, SelectValid takes such paths and keeps those whose version entry is new enough, and
 * IsHosted compares an archive's entries with the files on the disk. An archive that cannot be
 * read is logged and counts as having no version or as not hosted, so one damaged download does
 * not stop the others.
 */
#include "content/import/domain_archives.h"

#include <algorithm>
#include <charconv>

#include "content/asset_host_constants.h"
#include "content/domains/content_helper.h"
#include "core/archives/zip_archive.h"
#include "core/archives/zip_utility.h"
#include "core/files/file_io_utility.h"
#include "core/logging/debug_console.h"
#include "core/utilities/time_utilities.h"
#include "engine/io/files.h"
#include "engine/text/format.h"

namespace corvane::DomainArchives {
namespace {
namespace fs = std::filesystem;

struct CopyName {
    std::string Original;
    std::uint64_t Number = 0;
};

// Splits a stem such as "videos (12)" into "videos" and 12. The digits must fill the space between
// " (" and the final ")": "videos ()", "videos (1a)" and a number too large for 64 bits all keep
// their whole name with number 0, and so count as originals of their own.
CopyName ParseCopyName(const fs::path& archive) {
    const std::string name = archive.stem();
    const auto opening = name.rfind(" (");
    if (opening == name.npos || !name.ends_with(')')) return {name};
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(name.data() + opening + 2, &name.back(), number);
    if (error != std::errc{} || end != &name.back()) return {name};
    return {name.substr(0, opening), number};
}

std::optional<Version> ReadVersion(const fs::path& archive) {
    // The version is read from the entry at the archive's root that is named after its domain ID.
    // An empty text and a failed read both end in nullopt.
    const std::string entry = ContentHelper::ExtractDomainId(archive).append(AssetHostConstants::JsonExtension);
    try {
        const std::string text = ZipUtility::ReadTextFromArchive(archive, entry);
        if (!text.empty()) return Version::FromJson(text);
    } catch (const std::exception& error) {
        DebugConsole::LogError(LogScope::Assets, Format("Cannot read archive '{0}': {1}", archive, error));
    }
    return std::nullopt;
}

}  // namespace

std::vector<fs::path> FindLatestCopies(const fs::path& folder) {
    std::vector<fs::path> latest;
    if (!is_directory(folder)) return latest;
    for (const fs::path& archive : FileIoUtility::GetFiles(folder, ZipUtility::ZipFilesSearchPattern)) {
        const CopyName name = ParseCopyName(archive);
        // At most one path per original name is in the list, so the first match is the only rival.
        // With "a.zip", "a (2).zip" and "a (1).zip" in that order, 2 beats 0 and 1 then loses to
        // 2. On equal numbers the path found first stays.
        const auto rival =
            std::ranges::find(latest, name.Original, [](const auto& other) { return ParseCopyName(other).Original; });
        if (rival == latest.end()) {
            latest.push_back(archive);
        } else if (name.Number > ParseCopyName(*rival).Number) {
            *rival = archive;
        }
    }
    return latest;
}

std::vector<DomainArchive> SelectValid(const std::vector<fs::path>& archives, const Version& applicationVersion) {
    std::vector<DomainArchive> valid;
    for (const fs::path& archive : archives) {
        const auto version = ReadVersion(archive);
        if (!version) {
            DebugConsole::LogWarning(LogScope::Assets,
                                     Format("No version info found for archive '{0}' skipping its import", archive));
        } else if (version->BuildUnixMillis < applicationVersion.BuildUnixMillis) {
            // Only a strictly older build is skipped; one with the same build time as the
            // application is kept.
            DebugConsole::LogInfo(
                LogScope::Assets,
                Format("Skipping import of archive '{0}' ({1}) - it's older than the running application ({2}) ",
                       archive, TimeUtil::FormatUnixMillis(version->BuildUnixMillis),
                       TimeUtil::FormatUnixMillis(applicationVersion.BuildUnixMillis)));
        } else {
            valid.push_back({archive, ContentHelper::ExtractDomainId(archive), version->BuildUnixMillis});
        }
    }
    return valid;
}

bool IsHosted(const DomainArchive& archive, const fs::path& hostingFolder) {
    try {
        for (const ZipArchive::Entry& entry : ZipArchive(archive.Path, ZipArchive::Mode::Read).Entries()) {
            // An entry without a file name, as a folder has, leaves no file to look for.
            if (entry.FileName().empty()) continue;
            // An entry that does not resolve inside the hosting folder counts as missing too. Only
            // the presence of a regular file is checked, not its size or content.
            const auto hosted = ResolveInside(hostingFolder, entry.Path);
            if (!hosted || !fs::is_regular_file(*hosted)) {
                DebugConsole::LogWarning(
                    LogScope::Assets,
                    Format("ContentImporter: '{0}' of archive '{1}' is missing from the hosting folder, importing it "
                           "again",
                           entry.Path, archive.Path));
                return false;
            }
        }
        return true;
    } catch (const std::exception& error) {
        DebugConsole::LogError(LogScope::Assets, Format("Cannot read archive '{0}': {1}", archive.Path, error));
        return false;
    }
}

}  // namespace corvane::DomainArchives
