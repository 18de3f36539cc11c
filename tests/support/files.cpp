#include "support/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace corvane {

TempFolder::TempFolder() {
    auto pattern = (std::filesystem::temp_directory_path() / "corvane-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    remove_all(path, ignored);
}

void PutFile(const std::filesystem::path& file, std::string_view content) {
    create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << content << std::flush)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

std::string ContentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(content).str();
}

std::filesystem::path SourceFolder() {
    return CORVANE_SOURCE_DIR;
}

std::filesystem::path BuildFolder() {
    return CORVANE_BUILD_DIR;
}

}  // namespace corvane
