// The files in which content travels, as small as a test can make them.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "core/context/version.h"

namespace corvane {

// Contents by path.
using FileSet = std::map<std::string, std::string>;

inline const std::string FirstDomainId = "11111111-1111-4111-8111-111111111111";
inline const std::string SecondDomainId = "22222222-2222-4222-8222-222222222222";
inline const std::string TestContentKey = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

// A domain's archive: its version file, and the files, encrypted. Creates the folders on the way.
void WriteArchive(const std::filesystem::path& archive, const Version& version, const FileSet& files,
                  const std::string& key = TestContentKey);

// The catalogue of the bundles among the files, with its hash.
void WriteCatalog(const std::filesystem::path& folder, const FileSet& files);

// The bundle in which the tablet carries these bytes as the headsets' installer.
std::string InstallerBundle(const std::string& installer);

}  // namespace corvane
