/*
 * Extracts archives through one Extraction object per run, and builds or extends them through
 * ZipArchive. On the way out, an entry is streamed piece by piece into an atomic file, decrypted
 * if the run asks for it and the name calls for it, and committed only when complete. An entry
 * that fails is logged and counted while the loop goes on; cancellation ends the run. On the way
 * in, files are queued first and read only when the archive commits, so they must exist until
 * then.
 */
#include "core/archives/zip_utility.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <list>

#include "core/archives/zip_archive.h"
#include "core/files/file_io_utility.h"
#include "core/logging/debug_console.h"
#include "core/utilities/string_extensions.h"
#include "engine/io/atomic_file.h"
#include "engine/io/files.h"

namespace corvane::ZipUtility {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view EncryptedEntryPrefix = "videos/";
constexpr std::string_view EncryptedEntrySuffix = ".bundle";

class Stopwatch {
public:
    double ElapsedSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

// Holds an entry to its declared length: CopyExact throws if bytes are missing, and the probe for
// the end finds surplus ones. For 10 declared bytes, the entry passes only if an eleventh is asked
// for in vain. That last read is also what lets libzip verify the checksum.
void CopyPlainEntry(const ByteSource& stream, const ZipArchive::Entry& entry, const ByteSink& destination,
                    std::span<char> buffer) {
    ContentEncryption::CopyExact(stream, entry.Length, destination, buffer);
    if (!ContentEncryption::IsAtEnd(stream)) {
        throw InvalidDataException(Format("Entry '{0}' is longer than declared", entry.Path));
    }
}

// One run over an archive's files.
struct Extraction {
    std::string_view Operation;
    bool Overwrite = true;
    bool Decrypt = false;
    std::optional<ContentKey> Key;
    CancellationToken Token;
    corvane::Durability Durability = corvane::Durability::AtCommit;

    int Written = 0;
    int Failed = 0;

    void Run(const fs::path& archivePath, const fs::path& targetPath) {
        const ZipArchive archive(archivePath, ZipArchive::Mode::Read);
        const auto buffer = std::make_unique_for_overwrite<char[]>(BufferSize);
        for (const ZipArchive::Entry& entry : archive.Entries()) {
            // A path that ends in "/" has no data to write, and counts as neither written nor
            // failed.
            if (entry.FileName().empty()) continue;
            try {
                Extract(archive, entry, targetPath, {buffer.get(), BufferSize});
            } catch (const std::exception& error) {
                // An exception caused by cancellation can land here too. Asking the token again
                // lets it leave the loop instead of being counted as one more failed entry.
                Token.ThrowIfCancelled();
                ++Failed;
                DebugConsole::LogError(LogScope::Assets,
                                       Format("Error writing file '{0}' during {1} archive '{2}': {3}",
                                              (targetPath / entry.Path).lexically_normal().string(), Operation,
                                              archivePath.string(), error.what()));
            }
        }
    }

    void Extract(const ZipArchive& archive, const ZipArchive::Entry& entry, const fs::path& targetPath,
                 std::span<char> buffer) {
        // The path comes from the archive, so one such as "../x" has to be resolved against the
        // target folder before any file is opened.
        const std::optional<fs::path> target = ResolveInside(targetPath, entry.Path);
        if (!target) throw InvalidDataException("The entry lies outside the target folder");
        if (!Overwrite && fs::exists(*target)) return;
        const bool isEncrypted = Decrypt && ShouldEncryptEntry(entry.Path);
        if (isEncrypted && !Key) throw std::runtime_error("No content key is set");

        const ByteSource stream = archive.Open(entry);
        AtomicFile file(*target, FileAccess::Everyone, Durability);
        const ByteSink write = [&](std::string_view bytes) {
            Token.ThrowIfCancelled();
            file.Write(bytes);
        };
        if (isEncrypted) {
            ContentEncryption::DecryptEntry(stream, entry.Length, write, entry.Path, buffer, *Key);
        } else {
            CopyPlainEntry(stream, entry, write, buffer);
        }
        // Decryption may find a wrong key or a malformed entry only after bytes have been written,
        // so the file is published only once the copy has returned without an exception.
        file.Commit();
        ++Written;
    }
};

std::string EntryPath(std::string_view directory, const fs::path& file) {
    // Only the file name survives: "videos" and "in/a.mp4" give "videos/a.mp4", and an empty
    // directory gives "a.mp4". Files of the same name from different folders share an entry, and
    // the last one added wins.
    return (fs::path(directory) / file.filename()).generic_string();
}

// Owns the archive by value, so if an Add throws, it is destroyed uncommitted and the archive on
// the disk stays as it was.
void AddCompressed(ZipArchive archive, const std::vector<fs::path>& filePaths, std::string_view directory) {
    for (const fs::path& file : filePaths) {
        archive.Add(EntryPath(directory, file), file, ZipArchive::Compression::Deflate);
    }
    archive.Commit();
}

// An encrypted copy of a file, kept on disk until the archive has taken it.
class EncryptedCopy {
public:
    EncryptedCopy(const fs::path& plainFile, fs::path copyPath, const ContentKey& key) : path(std::move(copyPath)) {
        std::ifstream input(plainFile, std::ios::binary);
        if (!input) ThrowFileError("Cannot open", plainFile);
        // Only badbit may throw. The last read usually comes up short and sets failbit and eofbit;
        // gcount then gives the bytes that remained, and 0 on the next call, which marks the end
        // for a ByteSource.
        input.exceptions(std::ios::badbit);
        AtomicFile output(path);
        ContentEncryption::EncryptEntry(
            [&](std::span<char> buffer) {
                return static_cast<size_t>(input.read(buffer.data(), std::ssize(buffer)).gcount());
            },
            [&](std::string_view bytes) { output.Write(bytes); }, key);
        output.Commit();
    }
    EncryptedCopy(const EncryptedCopy&) = delete;
    ~EncryptedCopy() { ::unlink(path.c_str()); }

    const fs::path& Path() const { return path; }

private:
    fs::path path;
};

}  // namespace

// Case and kind of separator don't matter, but the folder must come first: "Videos\a.mp4" matches,
// "media/videos/a.mp4" does not. UnzipEncrypted relies on this test alone to choose what to
// decrypt. AddEncryptedEntries does not apply it, so its callers must choose entry names that
// pass, or the entry is later extracted as ciphertext.
bool ShouldEncryptEntry(std::string_view entryName) {
    std::string name = StringExtensions::ToLower(entryName);
    std::ranges::replace(name, '\\', '/');
    return name.starts_with(EncryptedEntryPrefix) || name.ends_with(EncryptedEntrySuffix);
}

int UnzipEncrypted(const fs::path& archivePath, const fs::path& targetPath, const std::optional<ContentKey>& key,
                   const CancellationToken& token, Durability durability) {
    const Stopwatch stopwatch;
    Extraction extraction{
        .Operation = "UnzipEncrypted", .Decrypt = true, .Key = key, .Token = token, .Durability = durability};
    extraction.Run(archivePath, targetPath);

    const double megabytes = static_cast<double>(FileIoUtility::GetFileSize(archivePath)) / (1024 * 1024);
    DebugConsole::LogInfo(
        LogScope::Assets,
        Format("ZipUtility.Unzip: {0:F1} MB, {1} files in {2:F2}s (standard ZIP + AES-only CryptoStream) ", megabytes,
               extraction.Written, stopwatch.ElapsedSeconds()));
    return extraction.Failed;
}

int Unzip(const fs::path& archivePath, const fs::path& targetPath, bool overwrite) {
    Extraction extraction{.Operation = "Unzip", .Overwrite = overwrite};
    extraction.Run(archivePath, targetPath);
    return extraction.Failed;
}

// The archives share one target folder, so for a path found in several, the last archive wins with
// `overwrite` and the first without it. A failed entry only adds to the sum, but an archive that
// cannot be opened throws and ends the loop.
int UnzipAllFromDirectory(const fs::path& sourcePath, const fs::path& targetPath, bool overwrite) {
    int failed = 0;
    for (const fs::path& archive : FileIoUtility::GetFiles(sourcePath, ZipFilesSearchPattern)) {
        failed += Unzip(archive, targetPath, overwrite);
    }
    return failed;
}

std::string ReadTextFromArchive(const fs::path& archiveFilePath, std::string_view textFileName) {
    if (archiveFilePath.empty()) {
        DebugConsole::LogError(LogScope::Assets, "No archive path provided.");
        return "";
    }
    if (!fs::is_regular_file(archiveFilePath)) {
        DebugConsole::LogError(LogScope::Assets, Format("File not found '{0}'", archiveFilePath.string()));
        return "";
    }

    const Stopwatch stopwatch;
    const ZipArchive archive(archiveFilePath, ZipArchive::Mode::Read);
    const std::vector<ZipArchive::Entry> entries = archive.Entries();
    const auto entry = std::ranges::find(entries, textFileName, &ZipArchive::Entry::FileName);
    if (entry == entries.end()) {
        DebugConsole::LogWarning(
            LogScope::Assets,
            Format("ReadJsonFromArchive: '{0}' not found in archive '{1}'. Time elapsed {2:F3}s - total", textFileName,
                   archiveFilePath.string(), stopwatch.ElapsedSeconds()));
        return "";
    }
    // Checked before any data is read. CopyPlainEntry then holds the entry to this length, so
    // `bytes` cannot outgrow the limit; a text of exactly MaxTextSize passes.
    if (entry->Length > MaxTextSize) {
        throw InvalidDataException(Format("Entry '{0}' is too large for a text", entry->Path));
    }

    std::string bytes;
    std::array<char, 4096> buffer;
    CopyPlainEntry(archive.Open(*entry), *entry, [&](std::string_view piece) { bytes += piece; }, buffer);
    return StringExtensions::DecodeText(bytes);
}

void ZipFiles(const fs::path& archivePath, const std::vector<fs::path>& filePaths, bool overwrite) {
    if (!overwrite && fs::exists(archivePath)) {
        throw std::runtime_error(Format("Archive '{0}' already exists", archivePath.string()));
    }
    AddCompressed(ZipArchive(archivePath, ZipArchive::Mode::Create), filePaths, "");
}

void UpdateZip(const fs::path& archivePath, const std::vector<fs::path>& filePaths, std::string_view directory) {
    AddCompressed(ZipArchive(archivePath, ZipArchive::Mode::Update), filePaths, directory);
}

void AddEncryptedEntries(const fs::path& archivePath, const std::vector<fs::path>& filePaths,
                         std::string_view directory, const ContentKey& key) {
    // Declared before the archive so that the copies are deleted after it is gone, since libzip
    // reads them only in Commit. A list builds its elements in place, which suits a type that can
    // be neither copied nor moved.
    std::list<EncryptedCopy> copies;
    ZipArchive archive(archivePath, ZipArchive::Mode::Update);
    for (const fs::path& file : filePaths) {
        // All copies exist at once and need names of their own: for "c.zip" they are
        // "c.zip.entry-0", "c.zip.entry-1" and so on.
        copies.emplace_back(file, Format("{0}.entry-{1}", archivePath.string(), copies.size()), key);
        archive.Add(EntryPath(directory, file), copies.back().Path(), ZipArchive::Compression::None);
    }
    archive.Commit();
}

}  // namespace corvane::ZipUtility
