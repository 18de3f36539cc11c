// Reads and writes the ZIP archives in which content travels. Entries are streamed, and everything is safe on a worker.
// An archive that cannot be opened or written throws std::runtime_error.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/archives/content_encryption.h"
#include "engine/io/atomic_file.h"
#include "engine/tasks/cancellation.h"

namespace corvane::ZipUtility {

inline constexpr size_t BufferSize = 4 * 1024 * 1024;
inline constexpr size_t MaxTextSize = 1024 * 1024;
inline constexpr std::string_view ZipFileExtension = ".zip";
inline constexpr std::string_view ZipFilesSearchPattern = "*.zip";

// Videos and bundles are stored encrypted, all else plain.
bool ShouldEncryptEntry(std::string_view entryName);

// The extractors return the number of entries that failed. Each of those is logged, leaves an earlier file of its name
// as it was and does not stop the others. Without a key, every encrypted entry fails. A cancelled token throws
// OperationCancelled, also in the middle of an entry. With Durability::LeftToCaller the files are not yet on the disk.
[[nodiscard]] int UnzipEncrypted(const std::filesystem::path& archivePath, const std::filesystem::path& targetPath,
                                 const std::optional<ContentKey>& key, const CancellationToken& token = {},
                                 Durability durability = Durability::AtCommit);
[[nodiscard]] int Unzip(const std::filesystem::path& archivePath, const std::filesystem::path& targetPath,
                        bool overwrite);
[[nodiscard]] int UnzipAllFromDirectory(const std::filesystem::path& sourcePath,
                                        const std::filesystem::path& targetPath, bool overwrite);

// The text of the first entry of that file name, in whichever folder; empty if the archive or the entry is missing.
// Throws InvalidDataException for one longer than MaxTextSize.
std::string ReadTextFromArchive(const std::filesystem::path& archiveFilePath, std::string_view textFileName);

// The writers name each entry after its file. An archive changes as a whole or not at all.
void ZipFiles(const std::filesystem::path& archivePath, const std::vector<std::filesystem::path>& filePaths,
              bool overwrite);
void UpdateZip(const std::filesystem::path& archivePath, const std::vector<std::filesystem::path>& filePaths,
               std::string_view directory);
void AddEncryptedEntries(const std::filesystem::path& archivePath, const std::vector<std::filesystem::path>& filePaths,
                         std::string_view directory, const ContentKey& key);

}  // namespace corvane::ZipUtility
