#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace corvane {

// A fresh folder that is removed, with all in it, when the test is over.
class TempFolder final {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path / relative; }

private:
    std::filesystem::path path;
};

// A file system that holds only `bytes`, in whole pages, mounted over `folder` until the end of the test: each test
// program has a mount namespace of its own. What the folder held is hidden meanwhile.
class SmallDisk final {
public:
    SmallDisk(std::filesystem::path folder, std::size_t bytes);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    // Takes over what the folder holds, with `room` to spare.
    static std::unique_ptr<SmallDisk> TakingOver(const std::filesystem::path& folder, std::size_t room);

    // Takes up all the room that is left, until Free. Files that end within a page can still grow to its end.
    void Fill();
    void Free();

private:
    std::filesystem::path folder;
};

// Creates the folders on the way.
void PutFile(const std::filesystem::path& file, std::string_view content);
// Empty for a file that is not there.
std::string ContentOf(const std::filesystem::path& file);

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

}  // namespace corvane
