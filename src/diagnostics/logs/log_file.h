// A text file that grows line by line. Each line goes straight to the file, so that a crash loses none, and a full
// storage keeps it free of half lines.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/io/file_descriptor.h"

namespace corvane {

class LogFile final {
public:
    explicit LogFile(std::filesystem::path path) : path(std::move(path)) {}

    const std::filesystem::path& Path() const { return path; }

    // Both throw std::system_error. Writing opens a file that is closed, and a failed write closes it, so that it
    // recovers when the storage does.
    void Open();
    // Whatever the text holds, it makes exactly one line. Returns the bytes written.
    std::size_t WriteLine(std::string_view line);
    void Close() { file = {}; }

private:
    std::filesystem::path path;
    FileDescriptor file;
};

}  // namespace corvane
