// An open ZIP archive: the thin layer over libzip on which ZipUtility stands. Failures throw std::runtime_error.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/archives/content_encryption.h"

struct zip;

namespace corvane {

class ZipArchive {
public:
    // Create replaces an existing archive, but like Update only at Commit.
    enum class Mode { Read, Update, Create };
    enum class Compression { None, Deflate };

    struct Entry {
        uint64_t Index = 0;
        std::string Path;     // With "/" as separator, whatever the archive uses.
        uint64_t Length = 0;  // As declared; the data may disagree.

        // Empty for a folder.
        std::string_view FileName() const;
    };

    ZipArchive(std::filesystem::path path, Mode mode);

    std::vector<Entry> Entries() const;
    // The stream must not outlive the archive. Reading to its end verifies the checksum.
    ByteSource Open(const Entry& entry) const;

    // The file is read at Commit. An entry of the same path is replaced.
    void Add(const std::string& entryPath, const std::filesystem::path& file, Compression compression);
    void Commit();

private:
    [[noreturn]] void Fail(std::string_view action) const;
    const std::filesystem::path& WorkingPath() const;

    std::filesystem::path path;
    // Where a new archive is written until it is whole.
    std::filesystem::path working;
    std::unique_ptr<zip, void (*)(zip*)> archive;
};

}  // namespace corvane
