#include "content/import/staging_folder.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/asset_host_constants.h"
#include "core/logging/debug_console.h"
#include "engine/io/atomic_file.h"
#include "engine/io/file_system_calls.h"
#include "engine/io/files.h"
#include "engine/text/format.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

// What a move is about to do, kept on the disk for as long as it is under way: the files that it brings and the
// folders that it creates for them, parents first. No file name holds a NUL, so one ends each path.
struct Move {
    std::vector<fs::path> Files;
    std::vector<fs::path> NewFolders;

    std::string Encode() const {
        std::string bytes;
        for (const fs::path& folder : NewFolders) bytes += 'D' + folder.native() + '\0';
        for (const fs::path& file : Files) bytes += 'F' + file.native() + '\0';
        return bytes;
    }

    // Only what stays inside the hosting folder counts.
    static Move Decode(std::string_view bytes, const fs::path& hosting) {
        Move move;
        for (std::size_t end; (end = bytes.find('\0')) != std::string_view::npos; bytes.remove_prefix(end + 1)) {
            const std::string_view entry = bytes.substr(0, end);
            if (entry.size() < 2 || !ResolveInside(hosting, entry.substr(1))) continue;
            (entry.front() == 'D' ? move.NewFolders : move.Files).emplace_back(entry.substr(1));
        }
        return move;
    }
};

bool Exists(const fs::path& path) {
    std::error_code missing;
    return fs::exists(fs::symlink_status(path, missing));
}

// Also brings the entry to the disk, so that after a power cut the file is found where the next step expects it.
void Rename(const fs::path& from, const fs::path& to) {
    if (FileSystemCalls::Current().Rename(from.c_str(), to.c_str()) != 0) ThrowFileError("Cannot move", from);
    SyncFolderOf(to);
}

}  // namespace

StagingFolder::StagingFolder(fs::path hostingFolder)
    : hosting(std::move(hostingFolder)),
      folder(hosting / AssetHostConstants::StagingSubDirectory),
      unpacked(folder / "archive"),
      replaced(folder / "replaced"),
      record(folder / "moving") {}

// Every file is in one of the states that the move passes through, so undoing it once more after a kill is sound:
// a new file that is in place goes back to where it was unpacked, then the file that it had replaced comes back.
void StagingFolder::Undo() const {
    if (!Exists(record)) return;  // Nothing has moved yet.
    const Move move = Move::Decode(ReadFile(record), hosting);
    for (auto file = move.Files.rbegin(); file != move.Files.rend(); ++file) {
        const fs::path target = hosting / *file, source = unpacked / *file, kept = replaced / *file;
        if (!Exists(source) && Exists(target)) {
            fs::create_directories(source.parent_path());
            Rename(target, source);
        }
        if (Exists(kept)) Rename(kept, target);
    }
    for (auto newFolder = move.NewFolders.rbegin(); newFolder != move.NewFolders.rend(); ++newFolder) {
        std::error_code notEmpty;
        fs::remove(hosting / *newFolder, notEmpty);
    }
    fs::remove(record);
    SyncFolderOf(record);
}

void StagingFolder::Clear() const {
    if (Exists(record)) {
        DebugConsole::LogWarning(
            LogScope::Assets, Format("StagingFolder: Undoing an import that was stopped half way in '{0}'", hosting));
    }
    Undo();
    fs::remove_all(folder);
}

void StagingFolder::MoveIn(const CancellationToken& token) const {
    Move move;
    std::set<fs::path> newFolders;
    for (const auto& entry : fs::recursive_directory_iterator(unpacked)) {
        if (!entry.is_regular_file()) continue;
        fs::path file = entry.path().lexically_relative(unpacked);
        for (fs::path parent = file.parent_path(); !parent.empty() && !Exists(hosting / parent);
             parent = parent.parent_path()) {
            newFolders.insert(parent);
        }
        move.Files.push_back(std::move(file));
    }
    move.NewFolders.assign(newFolders.begin(), newFolders.end());

    // All bytes reach the disk together before anything moves, so that each rename only publishes.
    std::vector<fs::path> unpackedFiles;
    for (const fs::path& file : move.Files) unpackedFiles.push_back(unpacked / file);
    SyncFilesAt(unpackedFiles);
    token.ThrowIfCancelled();

    WriteFileAtomically(record, move.Encode());
    try {
        for (const fs::path& newFolder : move.NewFolders) {
            fs::create_directory(hosting / newFolder);
            SyncFolderOf(hosting / newFolder);
        }
        std::set<fs::path> changedFolders;
        const auto rename = [&](const fs::path& from, const fs::path& to) {
            if (FileSystemCalls::Current().Rename(from.c_str(), to.c_str()) != 0) ThrowFileError("Cannot move", from);
            changedFolders.insert(to.parent_path());
        };
        for (const fs::path& file : move.Files) {
            token.ThrowIfCancelled();
            if (Exists(hosting / file)) {
                // A file never takes the place of a whole folder, such as that of the videos.
                if (fs::is_directory(fs::symlink_status(hosting / file)))
                    throw std::runtime_error(Format("'{0}' would replace a folder", file));
                fs::create_directories((replaced / file).parent_path());
                rename(hosting / file, replaced / file);
            }
            rename(unpacked / file, hosting / file);
        }
        // Each folder once, however many files came into it. The record stays until all of them are on the disk,
        // and whichever of the renames a power cut keeps, the next start's undoing finds each file in a state it knows.
        for (const fs::path& changed : changedFolders) {
            if (FileSystemCalls::Current().SyncFolder(changed.c_str()) != 0) ThrowFileError("Cannot write", changed);
        }
    } catch (...) {
        try {
            Undo();
        } catch (const std::exception& error) {
            DebugConsole::LogError(LogScope::Assets,
                                   Format("StagingFolder: Cannot yet undo the import in '{0}': {1}", hosting, error));
        }
        throw;
    }
    // Only now is the move final.
    fs::remove(record);
    SyncFolderOf(record);
}

}  // namespace corvane
