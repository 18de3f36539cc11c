// The folder inside the hosting folder, and so on its file system, in which an archive is unpacked and checked, and
// from which its files move into place by renaming, all together or not at all. What they replace is kept aside until
// the last one has moved, so that a move that fails half way, or that a kill or a power cut stops, can be undone: at
// once, or at the next start.
#pragma once

#include <filesystem>

#include "engine/tasks/cancellation.h"

namespace corvane {

class StagingFolder {
public:
    explicit StagingFolder(std::filesystem::path hosting);

    // Where the archive is unpacked.
    const std::filesystem::path& Unpacked() const { return unpacked; }

    // Undoes a move that was stopped half way, then removes the folder with whatever an import left in it. Throws
    // when the move cannot be undone; its record stays, and the next clearing tries again.
    void Clear() const;

    // Brings every unpacked file to the disk, whoever wrote it, then renames each into its place below the hosting
    // folder. When any of it fails, also by cancellation, it puts back what was there, removes what had come, and
    // throws.
    void MoveIn(const CancellationToken& token) const;

private:
    void Undo() const;

    std::filesystem::path hosting;
    std::filesystem::path folder;
    std::filesystem::path unpacked;
    std::filesystem::path replaced;
    std::filesystem::path record;
};

}  // namespace corvane
