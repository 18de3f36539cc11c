/*
 * Builds a file beside its target and puts it in place with a rename. The constructor opens the
 * temporary, Write appends to it as often as needed, and Commit, called once at the end, brings
 * the bytes to the disk as the durability asks and renames. If a step before the rename throws,
 * the target is untouched and the destructor removes the temporary.
 */
#include "engine/io/atomic_file.h"

#include <fcntl.h>

#include <cerrno>

#include "engine/io/file_system_calls.h"
#include "engine/io/files.h"

namespace corvane {
AtomicFile::AtomicFile(std::filesystem::path targetPath, FileAccess access, Durability durability)
    : target(std::move(targetPath)), temporary(TemporaryPathFor(target)), durability(durability) {
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path());
    ::unlink(temporary.c_str());
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    // O_EXCL insists on a new file, which is why an old temporary is unlinked first. The process's
    // umask still narrows the mode.
    file = FileDescriptor(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!file) ThrowFileError("Cannot create", target);
}

AtomicFile::~AtomicFile() {
    if (!isCommitted) ::unlink(temporary.c_str());
}

// Turns "save.json" into ".save.json.partial" in the same folder, as a rename cannot cross file
// systems.
std::filesystem::path AtomicFile::TemporaryPathFor(const std::filesystem::path& target) {
    constexpr size_t LongestStem = 240;  // Leaves room for the affixes within the 255 bytes of a file name.
    return target.parent_path() / ("." + target.filename().string().substr(0, LongestStem) + ".partial");
}

bool AtomicFile::IsTemporary(const std::filesystem::path& file) {
    return file.filename().native().starts_with('.') && file.extension() == ".partial";
}

void AtomicFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // The system may take fewer bytes than offered, or be interrupted by a signal, so the loop
        // goes on with the rest.
        const ssize_t written = FileSystemCalls::Current().Write(file.Get(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<size_t>(written));
            size += written;
        } else if (errno != EINTR) {
            ThrowFileError("Cannot write", target);
        }
    }
    writeback.Advance(file.Get(), size, target);
}

// The bytes reach the disk before the rename publishes them, and the folder after it: otherwise a power cut could
// keep the new name with none of its bytes.
void AtomicFile::Commit() {
    if (durability == Durability::AtCommit) {
        if (FileSystemCalls::Current().Sync(file.Get()) != 0) ThrowFileError("Cannot write", target);
    } else {
        writeback.Finish(file.Get(), size, target);
    }
    // Release comes first, so that the descriptor is not closed a second time by its owner.
    // Closing can still report a failed write, and that must stop the rename.
    if (::close(file.Release()) != 0) ThrowFileError("Cannot write", target);
    if (FileSystemCalls::Current().Rename(temporary.c_str(), target.c_str()) != 0)
        ThrowFileError("Cannot replace", target);
    // Set before the folder is synced: if that throws, the target has already been replaced and
    // the temporary name is gone.
    isCommitted = true;
    if (durability == Durability::AtCommit) SyncFolderOf(target);
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, FileAccess access) {
    AtomicFile file(target, access);
    file.Write(bytes);
    file.Commit();
}

}  // namespace corvane
