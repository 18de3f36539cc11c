// Writes a file under a temporary name and renames it when it is whole and on the disk, so that neither a reader, a
// crash nor a power cut ever finds half of it. Failures are thrown as std::system_error.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/io/file_descriptor.h"
#include "engine/io/writeback.h"

namespace corvane {

enum class FileAccess { Everyone, OwnerOnly };

// Who brings the bytes to the disk. A caller that publishes many files at once syncs them together (SyncFilesAt), as
// one by one each would wait for the disk on its own.
enum class Durability { AtCommit, LeftToCaller };

// One writer per target at a time. The temporary name is fixed, so the next writer clears what a crash left behind.
class AtomicFile {
public:
    // Creates the target's folder if need be.
    // With Durability::LeftToCaller, Commit only starts the writeback and renames: a crash may then leave the target
    // with any part of its bytes, so it must lie where nothing takes it for whole until the caller has synced it.
    explicit AtomicFile(std::filesystem::path target, FileAccess access = FileAccess::Everyone,
                        Durability durability = Durability::AtCommit);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    // Without a Commit, leaves the target as it was.
    ~AtomicFile();

    // The fixed temporary name of a target.
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);
    // Whether the file is one of those temporaries.
    static bool IsTemporary(const std::filesystem::path& file);

    void Write(std::string_view bytes);
    void Commit();

private:
    std::filesystem::path target;
    std::filesystem::path temporary;
    FileDescriptor file;
    Durability durability;
    off_t size = 0;
    Writeback writeback;
    bool isCommitted = false;
};

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         FileAccess access = FileAccess::Everyone);

}  // namespace corvane
