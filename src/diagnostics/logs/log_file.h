// A text file that grows line by line. Each line is flushed, so that a crash loses none.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace corvane {

class LogFile final {
public:
    explicit LogFile(std::filesystem::path path) : path(std::move(path)) {}

    const std::filesystem::path& Path() const { return path; }

    // Both throw std::system_error. Writing opens a file that is closed, so it recovers when the storage does.
    void Open();
    void WriteLine(std::string_view line);
    void Close() { stream.close(); }

private:
    std::filesystem::path path;
    std::ofstream stream;
};

}  // namespace corvane
