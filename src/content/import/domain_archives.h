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

}  // namespace DomainArchives
}  // namespace corvane
