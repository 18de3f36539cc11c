// A preference file as it is found on the device. Whatever it holds, a value written and saved reads back from the
// file, and the other entries of its section stay as they were.
#include "core/preferences/ini_file.h"
#include "engine/io/atomic_file.h"
#include "engine/log/engine_log.h"
#include "fuzz/fuzzer.h"

namespace corvane {

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
    return {};
}

void Fuzz(std::span<const std::uint8_t> input) {
    EngineLog::SetConsoleOutput(false);
    const auto path = ScratchFolder() / "config.ini";
    WriteFileAtomically(path, {reinterpret_cast<const char*>(input.data()), input.size()});
    IniFile file(path);
    file.Save();
    const auto other = file.Read("Fuzz", "other");
    file.Write("Fuzz", "key", "written");
    file.Delete("Fuzz", "gone");
    file.Save();

    IniFile again(path);
    again.Save();
    if (again.Read("Fuzz", "key") != "written") throw std::logic_error("The value written is lost");
    if (again.Read("Fuzz", "other") != other) throw std::logic_error("Another entry changed");
    if (again.Read("Fuzz", "gone")) throw std::logic_error("The entry deleted is still there");
}

}  // namespace corvane
