// Finding out which archives of the download folder are worth importing.
#pragma once

#include <filesystem>
#include <vector>

#include "core/context/version.h"

namespace corvane {

struct DomainArchive {
    std::filesystem::path Path;
    std::string DomainId;
    std::int64_t BuildUnixMillis = 0;
};

namespace DomainArchives {

// The ZIP files of the folder; of "name.zip", "name (1).zip" and so on only the copy with the highest number.
std::vector<std::filesystem::path> FindLatestCopies(const std::filesystem::path& folder);

// Those that state a version no older than the application. The log says why another is left out.
std::vector<DomainArchive> SelectValid(const std::vector<std::filesystem::path>& archives,
                                       const Version& applicationVersion);

// Whether every file that the archive lists lies in the hosting folder. What the preferences say was imported counts
// only as long as that holds: a cleaner, a full card or a person can empty the folder behind the importer's back.
bool IsHosted(const DomainArchive& archive, const std::filesystem::path& hostingFolder);

}  // namespace DomainArchives
}  // namespace corvane
