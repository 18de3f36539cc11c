/*
 * Wraps a libzip handle so that an archive is read entry by entry or changed in one step. Adding
 * only queues work: libzip reads the files and writes the archive during Commit, and an object
 * destroyed before that discards its changes. A new archive goes to a working name that Commit
 * publishes, while an update is put in place by libzip itself. Commit gives up the handle, so it
 * must be the last call on an object.
 */
#include "core/archives/zip_archive.h"

#include <zip.h>

#include <algorithm>

#include "engine/io/atomic_file.h"
#include "engine/io/files.h"
#include "engine/text/format.h"

namespace corvane {
namespace {

int OpenFlags(ZipArchive::Mode mode) {
    switch (mode) {
        case ZipArchive::Mode::Read: return ZIP_RDONLY;
        case ZipArchive::Mode::Create: return ZIP_CREATE | ZIP_TRUNCATE;
        default: return 0;
    }
}

// A failed zip_open returns no archive to ask, so the text comes from the bare code. It is copied
// before zip_error_fini frees what libzip holds.
std::string DescribeError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Only the record that ends a central directory. libzip would delete an archive without entries instead.
std::string EmptyArchive() {
    // After the 4-byte signature, the 18 zeros state no entries, no directory and no comment,
    // which makes 22 bytes.
    return "PK\x05\x06" + std::string(18, '\0');
}

}  // namespace

std::string_view ZipArchive::Entry::FileName() const {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so "a.json" is returned whole.
    return std::string_view(Path).substr(Path.rfind('/') + 1);
}

ZipArchive::ZipArchive(std::filesystem::path archivePath, Mode mode)
    : path(std::move(archivePath)), archive(nullptr, zip_discard) {
    // A new archive is written under a name of its own, and renamed once it is whole and on the disk.
    if (mode == Mode::Create) working = AtomicFile::TemporaryPathFor(path);
    int code = 0;
    archive.reset(zip_open(WorkingPath().c_str(), OpenFlags(mode), &code));
    if (!archive) {
        throw std::runtime_error(Format("Cannot open archive '{0}': {1}", path.string(), DescribeError(code)));
    }
}

std::vector<ZipArchive::Entry> ZipArchive::Entries() const {
    std::vector<Entry> entries(static_cast<size_t>(zip_get_num_entries(archive.get(), 0)));
    for (uint64_t index = 0; index < entries.size(); ++index) {
        zip_stat_t status;
        if (zip_stat_index(archive.get(), index, 0, &status) != 0) Fail("list");
        entries[index] = {index, status.name, status.size};
        std::ranges::replace(entries[index].Path, '\\', '/');
    }
    return entries;
}

ByteSource ZipArchive::Open(const Entry& entry) const {
    zip_file_t* opened = zip_fopen_index(archive.get(), entry.Index, 0);
    if (!opened) Fail("read");
    // std::function needs a copyable target, hence the shared pointer; the last copy of the lambda
    // closes the entry.
    return [file = std::shared_ptr<zip_file_t>(opened, zip_fclose)](std::span<char> buffer) {
        const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size());
        if (count < 0) throw InvalidDataException(zip_file_strerror(file.get()));
        return static_cast<size_t>(count);
    };
}

void ZipArchive::Add(const std::string& entryPath, const std::filesystem::path& file, Compression compression) {
    const std::string action = Format("add '{0}' to", file.string());
    zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, 0);
    if (!source) Fail(action);
    const zip_int64_t index =
        zip_file_add(archive.get(), entryPath.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        // libzip takes over the source only if the call succeeds, so after a failure it must be
        // freed here.
        zip_source_free(source);
        Fail(action);
    }
    // libzip's default is the highest level, several times slower for a percent or two.
    constexpr zip_uint32_t DeflateLevel = 6;
    const bool deflate = compression == Compression::Deflate;
    if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index),
                                 deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, deflate ? DeflateLevel : 0) != 0) {
        Fail(action);
    }
}

void ZipArchive::Commit() {
    if (zip_get_num_entries(archive.get(), 0) == 0) {
        // Discards the handle without writing, so the working name stays unused and the record
        // goes straight to the final path.
        archive.reset();
        WriteFileAtomically(path, EmptyArchive());
        return;
    }
    // A failed close leaves the handle valid and still owned, so Fail can read its error and the
    // destructor can discard it.
    if (zip_close(archive.get()) != 0) Fail("write");
    std::ignore = archive.release();  // zip_close has freed it.
    if (working.empty()) {
        // libzip has renamed its own copy into place; only the disk is left to catch up.
        SyncFileAt(path);
        SyncFolderOf(path);
    } else {
        try {
            PublishFile(working, path);
        } catch (...) {
            ::unlink(working.c_str());
            throw;
        }
    }
}

const std::filesystem::path& ZipArchive::WorkingPath() const {
    return working.empty() ? path : working;
}

void ZipArchive::Fail(std::string_view action) const {
    throw std::runtime_error(
        Format("Cannot {0} archive '{1}': {2}", action, path.string(), zip_strerror(archive.get())));
}

}  // namespace corvane
