/*
 * Gives tests temporary folders, small tmpfs disks that can be filled and freed, and short ways to
 * write and read whole files. The folder and the disk are undone by their destructors.
 */
#include "support/files.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace corvane {

TempFolder::TempFolder() {
    // mkdtemp writes the chosen name over the X's, so the string must be modifiable.
    auto pattern = (std::filesystem::temp_directory_path() / "corvane-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    remove_all(path, ignored);
}

SmallDisk::SmallDisk(std::filesystem::path mountPoint, std::size_t bytes) : folder(std::move(mountPoint)) {
    create_directories(folder);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot mount a small disk on " + folder.string());
    }
}

// Detaching works even while files on the disk are still open.
SmallDisk::~SmallDisk() {
    ::umount2(folder.c_str(), MNT_DETACH);
}

std::unique_ptr<SmallDisk> SmallDisk::TakingOver(const std::filesystem::path& folder, std::size_t room) {
    namespace fs = std::filesystem;
    constexpr std::size_t Page = 4096;
    const fs::path aside = folder.string() + ".aside";
    // The content must move away first, since the mount would hide it from the copy below.
    fs::rename(folder, aside);
    std::size_t used = 0;
    for (const auto& file : fs::recursive_directory_iterator(aside)) {
        // Sizes are rounded up to whole pages, as tmpfs stores them: 5000 bytes count as 8192.
        // Anything else, such as a folder, counts as one page.
        used += file.is_regular_file() ? (file.file_size() + Page - 1) / Page * Page : Page;
    }
    auto disk = std::make_unique<SmallDisk>(folder, used + room);
    fs::copy(aside, folder, fs::copy_options::recursive);
    fs::remove_all(aside);
    return disk;
}

void SmallDisk::Fill() {
    const int file = ::open((folder / ".filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) throw std::system_error(errno, std::generic_category(), "Cannot fill " + folder.string());
    const std::string page(4096, 'f');
    // Ends at the first write that fails, normally because the disk is full.
    while (::write(file, page.data(), page.size()) > 0) {
    }
    ::close(file);
}

void SmallDisk::Free() {
    std::filesystem::remove(folder / ".filler");
}

void PutFile(const std::filesystem::path& file, std::string_view content) {
    create_directories(file.parent_path());
    // The flush brings a write error to light while the stream can still be tested.
    if (!(std::ofstream(file, std::ios::binary) << content << std::flush)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

std::string ContentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    // A file that cannot be opened inserts nothing, which leaves the text empty.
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
