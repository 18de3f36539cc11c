// Imports a 1 GiB archive of one file and one of 64 files, and has unzip and openssl unpack the first, once as they are
// and once with a sync at the end as the import has. The floor is what this disk takes to keep as many bytes written
// from memory, measured in the same run.

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "content/asset_host_constants.h"
#include "content/domains/content_manager.h"
#include "content/import/content_importer.h"
#include "core/archives/zip_utility.h"
#include "core/services/service_locator.h"
#include "engine/engine.h"
#include "engine/io/atomic_file.h"
#include "engine/log/engine_log.h"
#include "engine/scene/scene.h"
#include "model/settings/content_settings.h"
#include "platform/device/simulator/simulated_device.h"
#include "state/orin_redux.h"
#include "state/server_action_map.h"
#include "support/bench.h"

using namespace corvane;
namespace fs = std::filesystem;

namespace {

constexpr int VideoMiB = 1024;
constexpr int Parts = 64;
constexpr int Rounds = 3;
constexpr char Key[] = "000102030405060708090a0b0c0d0e0f";

// One archive of the whole film in `one/`, and one of the film in 64 parts in `many/`.
void WriteArchives(const fs::path& folder) {
    Bench::Shell(folder, fmt::format(R"(
        head -c {}M /dev/urandom > film.mp4
        mkdir -p one many/parts
        split --bytes={}M --numeric-suffixes --suffix-length=2 --additional-suffix=.mp4 film.mp4 many/parts/part-)",
                                     VideoMiB, VideoMiB / Parts));
    WriteFileAtomically(folder / "domain.json", Version{.BuildUnixMillis = 1}.ToJson());
    const auto key = *ContentKey::FromHex(Key);
    std::vector<fs::path> parts;
    for (int part = 0; part < Parts; ++part) parts.push_back(folder / fmt::format("many/parts/part-{:02}.mp4", part));
    for (const auto& [archive, videos] : {std::pair{folder / "one/domain.zip", std::vector{folder / "film.mp4"}},
                                          std::pair{folder / "many/domain.zip", parts}}) {
        ZipUtility::ZipFiles(archive, {folder / "domain.json"}, true);
        ZipUtility::AddEncryptedEntries(archive, videos, "Videos", key);
    }
}

// An entry opens with four bytes of magic and the initialisation vector.
void UnpackWithTools(const fs::path& folder, bool sync) {
    Bench::Shell(folder, fmt::format(R"(
        unzip -p one/domain.zip Videos/film.mp4 | {{
            vector=$(head -c 20 | tail -c 16 | od -An -v -tx1 | tr -d ' \n')
            openssl enc -d -aes-128-cbc -K {} -iv "$vector" -out reference.mp4
        }}
        {})",
                                     Key, sync ? "sync --data reference.mp4" : ""));
}

// As many random bytes as the film, written from memory and synced with the disk kept busy all along: as fast as this
// disk keeps them. Nothing is read, so a page cache that lost the film does not slow it down.
class DurableCopy {
public:
    static constexpr size_t Piece = 64 << 20;

    DurableCopy() : bytes(std::make_unique_for_overwrite<char[]>(Piece)) {
        const int random = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
        for (size_t filled = 0; filled < Piece;) {
            const ssize_t count = ::read(random, bytes.get() + filled, Piece - filled);
            if (count <= 0) throw std::runtime_error("Cannot read random bytes");
            filled += static_cast<size_t>(count);
        }
        ::close(random);
    }

    void WriteTo(const fs::path& file) const {
        const int output = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (output < 0) throw std::runtime_error("Cannot open the floor's file");
        for (off_t written = 0; written < off_t{VideoMiB} << 20; written += Piece) {
            if (::write(output, bytes.get(), Piece) != static_cast<ssize_t>(Piece))
                throw std::runtime_error("Cannot write the floor's file");
            ::sync_file_range(output, written, Piece, SYNC_FILE_RANGE_WRITE);
        }
        if (::fsync(output) != 0) throw std::runtime_error("Cannot sync the floor's file");
        ::close(output);
        fs::remove(file);
    }

private:
    std::unique_ptr<char[]> bytes;
};

void Import(Engine& engine, IActionMap& actions, const fs::path& folder, int round) {
    const Version newVersion{.Major = std::to_string(round)};  // Or the archive would count as imported already.
    ContentImporter importer(newVersion, actions, ContentKey::FromHex(Key));
    importer.StartImport(folder);
    engine.RunUntil(
        [] { return OrinRedux::State().ContentImportState.ContentImportStatus != ContentImportStatus::Importing; });
}

}  // namespace

int main() try {
    EngineLog::SetConsoleOutput(false);
    const Bench::DeviceFolder folder;
    SimulatedDevice device(folder.Path());
    WriteArchives(folder.Path());
    WriteFileAtomically(device.Folders().Package / "CorvaneAssets/headset-apk.apk", "installer");

    Engine engine;
    engine.Scene().Root().CreateChild("Store").AddComponent<OrinRedux>();
    ServerActionMap actions;
    ContentManager manager({std::make_shared<DomainSettings>(DomainDefinition{.DomainId = "domain"})});
    AssetBundleFileRegister fileRegister{.BundledFiles = {"headset-apk.apk"}, .CatalogNames = {}};
    ServiceLocator::Register<IContentManager>(&manager);
    ServiceLocator::Register<AssetBundleFileRegister>(&fileRegister);

    const DurableCopy floor;
    const Bench::MemoryGrowth memory;
    double floorSeconds = 0, oneSeconds = 0, manySeconds = 0, toolSeconds = 0, durableToolSeconds = 0;
    const fs::path hosting = AssetHostConstants::HostingPath();
    for (int round = 0; round < Rounds; ++round) {
        floorSeconds += Bench::SecondsOf([&] { floor.WriteTo(folder.Path() / "floor.mp4"); });
        toolSeconds += Bench::SecondsOf([&] { UnpackWithTools(folder.Path(), false); });
        Bench::Shell(folder.Path(), "cmp film.mp4 reference.mp4; rm reference.mp4");
        durableToolSeconds += Bench::SecondsOf([&] { UnpackWithTools(folder.Path(), true); });
        Bench::Shell(folder.Path(), "cmp film.mp4 reference.mp4; rm reference.mp4");
        oneSeconds += Bench::SecondsOf([&] { Import(engine, actions, folder.Path() / "one", 2 * round); });
        Bench::Shell(hosting, "cmp ../../film.mp4 Videos/film.mp4; rm Videos/film.mp4");
        manySeconds += Bench::SecondsOf([&] { Import(engine, actions, folder.Path() / "many", 2 * round + 1); });
        Bench::Shell(hosting, "cat Videos/part-*.mp4 | cmp ../../film.mp4; rm Videos/part-*.mp4");
    }

    fmt::print(
        "import of one file {:.2f} s, of {} files {:.2f} s; the disk's floor {:.2f} s\n"
        "unzip | openssl {:.2f} s, with a sync at the end {:.2f} s\n",
        oneSeconds / Rounds, Parts, manySeconds / Rounds, floorSeconds / Rounds, toolSeconds / Rounds,
        durableToolSeconds / Rounds);
    Bench::Report report;
    report.Below("time of one file, in floors of this disk", oneSeconds / floorSeconds, 1.5);
    report.Below(fmt::format("time of {} files, in floors of this disk", Parts), manySeconds / floorSeconds, 1.5);
    report.AtLeast("speed, as a share of unzip | openssl | sync's", durableToolSeconds / oneSeconds, 1);
    report.AtLeast("speed, as a share of unzip | openssl's, which leaves the disk for later", toolSeconds / oneSeconds,
                   1);
    report.Below("memory growth (MiB)", memory.PeakMiB(), 64);
    return report.ExitStatus();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
