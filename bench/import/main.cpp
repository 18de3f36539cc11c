// Imports a 1 GiB archive, and has unzip and openssl unpack the same.

#include <fmt/format.h>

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
constexpr int Rounds = 3;
constexpr char Key[] = "000102030405060708090a0b0c0d0e0f";

void WriteArchive(const fs::path& folder) {
    Bench::Shell(folder, fmt::format("head -c {}M /dev/urandom > film.mp4", VideoMiB));
    WriteFileAtomically(folder / "domain.json", Version{.BuildUnixMillis = 1}.ToJson());
    ZipUtility::ZipFiles(folder / "domain.zip", {folder / "domain.json"}, true);
    ZipUtility::AddEncryptedEntries(folder / "domain.zip", {folder / "film.mp4"}, "Videos", *ContentKey::FromHex(Key));
}

// An entry opens with four bytes of magic and the initialisation vector.
void UnpackWithTools(const fs::path& folder) {
    Bench::Shell(folder, fmt::format(R"(
        unzip -p domain.zip Videos/film.mp4 | {{
            vector=$(head -c 20 | tail -c 16 | od -An -v -tx1 | tr -d ' \n')
            openssl enc -d -aes-128-cbc -K {} -iv "$vector" -out reference.mp4
        }})",
                                     Key));
}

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
    WriteArchive(folder.Path());
    WriteFileAtomically(device.Folders().Package / "CorvaneAssets/headset-apk.apk", "installer");

    Engine engine;
    engine.Scene().Root().CreateChild("Store").AddComponent<OrinRedux>();
    ServerActionMap actions;
    ContentManager manager({std::make_shared<DomainSettings>(DomainDefinition{.DomainId = "domain"})});
    AssetBundleFileRegister fileRegister{.BundledFiles = {"headset-apk.apk"}, .CatalogNames = {}};
    ServiceLocator::Register<IContentManager>(&manager);
    ServiceLocator::Register<AssetBundleFileRegister>(&fileRegister);

    const Bench::MemoryGrowth memory;
    double ownSeconds = 0, toolSeconds = 0;
    for (int round = 0; round < Rounds; ++round) {
        toolSeconds += Bench::SecondsOf([&] { UnpackWithTools(folder.Path()); });
        Bench::Shell(folder.Path(), "cmp film.mp4 reference.mp4; rm reference.mp4");
        ownSeconds += Bench::SecondsOf([&] { Import(engine, actions, folder.Path(), round); });
        Bench::Shell(AssetHostConstants::HostingPath(), "cmp ../../film.mp4 Videos/film.mp4; rm Videos/film.mp4");
    }

    fmt::print("import {:.2f} s, unzip | openssl {:.2f} s\n", ownSeconds / Rounds, toolSeconds / Rounds);
    Bench::Report report;
    report.AtLeast("speed, as a share of unzip | openssl's", toolSeconds / ownSeconds, 1);
    report.Below("memory growth (MiB)", memory.PeakMiB(), 64);
    return report.ExitStatus();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
