#include "apps/bare_package.h"

#include "core/context/version.h"
#include "engine/io/atomic_file.h"
#include "support/files.h"

namespace corvane {
namespace fs = std::filesystem;

void InstallBarePackage(const fs::path& deviceFolder) {
    const fs::path package = deviceFolder / "package";
    PutFile(package / "version.json", Version{"1", "0", "0", "", "test", 1'700'000'000'000}.ToJson());
    for (const char* name : {"settings", "texts", "assets"}) {
        const fs::path authored = SourceFolder() / "data" / name;
        if (fs::exists(authored)) fs::copy(authored, package / name, fs::copy_options::recursive);
    }
}

void PatchPackageFile(const fs::path& deviceFolder, const fs::path& file, const Json& patch) {
    const fs::path path = deviceFolder / "package" / file;
    Json content = LoadJson(path);
    content.merge_patch(patch);
    // Replaced, not overwritten, in case it is a link to a file that other devices share.
    WriteFileAtomically(path, content.dump(2));
}

}  // namespace corvane
