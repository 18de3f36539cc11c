// One run of the content build: from the authored show to both applications' packages and the domains' archives.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/show_builder.h"

namespace corvane {

struct PackOptions {
    std::vector<std::filesystem::path> Sources;
    // Holds the application's own version.json, settings/, texts/ and assets/.
    std::filesystem::path Application;
    std::filesystem::path Secrets;
    std::filesystem::path Output;
    // Takes the place of the application's version.json.
    std::filesystem::path VersionFile;
    // The domain that the tablet's package carries, if any.
    std::string BuiltInDomain;
};

// Needs an Engine that knows the content's component types. When it throws, the output is as it was before. Returns
// one line for each change that it made to what the show wrote.
std::vector<std::string> Pack(const PackOptions& options, const Progress& progress);

}  // namespace corvane
