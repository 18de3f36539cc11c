// A content archive as it comes from the download folder, with its encrypted entries. Every damage is a failed entry
// or a std::runtime_error, and the extraction writes only inside its target folder.
#include "core/archives/zip_utility.h"
#include "engine/io/atomic_file.h"
#include "engine/io/files.h"
#include "engine/log/engine_log.h"
#include "fuzz/fuzzer.h"

namespace corvane {
namespace {

// Shared by the seeds and the fuzzed extraction, so an unchanged seed decrypts and mutations start
// from an archive that works.
const ContentKey Key = *ContentKey::FromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");

}  // namespace

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
    EngineLog::SetConsoleOutput(false);
    const auto folder = ScratchFolder();
    const auto archive = folder / "11111111-1111-4111-8111-111111111111.zip";
    WriteFileAtomically(folder / "11111111-1111-4111-8111-111111111111.json",
                        R"({"major": 1, "minor": 2, "patch": 3, "buildUnixMillis": 1767000000000})");
    WriteFileAtomically(folder / "car.bundle", std::string(300, 'b'));
    WriteFileAtomically(folder / "film.mp4", "not much of a film");
    // Creates the archive with its one plain entry; the encrypted ones are then added to it.
    ZipUtility::ZipFiles(archive, {folder / "11111111-1111-4111-8111-111111111111.json"}, true);
    ZipUtility::AddEncryptedEntries(archive, {folder / "car.bundle", folder / "film.mp4"}, "CorvaneAssets", Key);
    return {SeedFile(archive)};
}

void Fuzz(std::span<const std::uint8_t> input) {
    EngineLog::SetConsoleOutput(false);
    const auto folder = ScratchFolder();
    const auto archive = folder / "archive.zip";
    const auto target = folder / "content";
    WriteFileAtomically(archive, {reinterpret_cast<const char*>(input.data()), input.size()});
    // Has a try block of its own, so that a failure to read this entry does not keep the
    // extraction below from running.
    try {
        ZipUtility::ReadTextFromArchive(archive, "11111111-1111-4111-8111-111111111111.json");
    } catch (const std::runtime_error&) {
    }
    try {
        (void)ZipUtility::UnzipEncrypted(archive, target, Key);
        (void)ZipUtility::Unzip(archive, target, true);
    } catch (const std::runtime_error&) {
    }
    // Walks the whole scratch folder, not just the target, to find files that landed beside it.
    // This relies on the folder holding nothing but the archive and the target, since any other
    // entry counts as an escape.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path() != archive && entry.path() != target && !IsInside(target, entry.path())) {
            // A std::logic_error is no std::runtime_error and is thrown outside the try blocks, so
            // it leaves Fuzz as a finding instead of passing for a damaged archive.
            throw std::logic_error("The archive wrote outside its folder: " + entry.path().string());
        }
    }
}

}  // namespace corvane
