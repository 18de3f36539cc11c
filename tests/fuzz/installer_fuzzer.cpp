// The headset's installer as it arrives from the tablet: a file is refused with a BundleError (or a file error while
// it is written out), or its signature is checked and its files land inside the package folder, nowhere else.
#include "engine/io/atomic_file.h"
#include "engine/log/engine_log.h"
#include "fuzz/fuzzer.h"
#include "platform/bundles/bundle.h"
#include "platform/bundles/bundle_error.h"
#include "platform/bundles/byte_codec.h"
#include "platform/bundles/crypto.h"
#include "platform/bundles/installer.h"

namespace corvane {
namespace {

// Hexadecimal, as the configuration holds it.
const std::string SigningKey = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

}  // namespace

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
    const auto package = ScratchFolder();
    std::filesystem::create_directories(package / "lib");
    WriteFileAtomically(package / "corvane-headset", "#!/bin/sh\n");
    WriteFileAtomically(package / "lib" / "settings.json", R"({"domains": []})");
    const std::string installer = Installer::Create(package, Installer::HeadsetApplicationId, SigningKey);
    // Unsigned, with names that lead out of the package: the writer would never make them.
    BundleWriter files;
    files.Add("../escape", AssetKind::File, "out");
    files.Add("/absolute", AssetKind::File, "out");
    files.Add("lib/../../escape", AssetKind::File, "out");
    ByteEncoder body;
    body.WriteBlock(Installer::HeadsetApplicationId);
    body.WriteRaw(files.Finish());
    const std::string escaping = "CVINSTL1" + std::string(Crypto::SignatureSize, '\0') + body.Take();
    return {{installer.begin(), installer.end()}, {escaping.begin(), escaping.end()}};
}

void Fuzz(std::span<const std::uint8_t> input) {
    EngineLog::SetConsoleOutput(false);
    const std::string_view bytes(reinterpret_cast<const char*>(input.data()), input.size());
    try {
        Installer::VerifyBytes(bytes, Installer::HeadsetApplicationId, Crypto::PublicKeyOf(SigningKey));
    } catch (const BundleError&) {
    }
    const auto scratch = ScratchFolder();
    const auto package = scratch / "package";
    try {
        Installer::ExtractBytes(bytes, package);
    } catch (const BundleError&) {
    } catch (const std::system_error&) {
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch)) {
        const auto relative = entry.path().lexically_relative(package);
        if (entry.path() != package && (relative.empty() || *relative.begin() == "..")) {
            throw std::logic_error("The installer wrote outside its package: " + entry.path().string());
        }
    }
}

}  // namespace corvane
