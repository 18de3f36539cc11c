/*
 * Gives each simulated device a folder and starts the real applications on it. Control and Headset
 * choose the id, name and address, LayOut fills the folder, and Start turns folder and options
 * into a command line and an environment.
 */
#include "end_to_end/harness/show_floor.h"

#include "engine/text/format.h"
#include "platform/device/test_device.h"

namespace corvane {
namespace fs = std::filesystem;

fs::path ShowFloor::Control() {
    return LayOut("control", "Tablet", 1);
}

fs::path ShowFloor::Headset(int number) {
    return LayOut(Format("headset-{0}", number), Format("Headset {0}", number), 10 + number);
}

std::unique_ptr<RunningApp> ShowFloor::StartControl() {
    return Start("corvane-control", Control(), Window::Shown);
}

std::unique_ptr<RunningApp> ShowFloor::StartHeadset(int number, Window window) {
    return Start("corvane-headset", Headset(number), window);
}

void ShowFloor::RecordSoundOf(const fs::path& device, const fs::path& file) {
    PutFile(device / "sound.conf",
            "[general]\nchannels=stereo\nsample-type=int16\nfrequency=48000\ndither=false\n[wave]\nfile=" +
                file.string() + "\n");
}

const std::string& ShowFloor::Display() {
    if (!display) display.emplace(folder / "display.log");
    return display->Name();
}

fs::path ShowFloor::LayOut(const std::string& id, const std::string& name, int host) {
    const fs::path device = folder / id;
    // An existing folder is returned untouched, so a test's changes and an earlier run's files are
    // there at the next start.
    if (fs::exists(device)) return device;
    if (content == Content::SampleShow) {
        const std::string command = Format("'{0}' '{1}' '{2}' --only {3}", SourceFolder() / "scripts/lay-out-devices",
                                           BuildFolder() / "sample/packed", folder.Path(), id);
        if (std::system(command.c_str()) != 0) throw std::runtime_error("Failed: " + command);
        return device;
    }
    // Without the sample show, the device gets only a description, empty folders and a bare
    // package. Headset 2 passes host 12 and so has 127.0.0.12.
    DescribeDevice(device, {{"id", id}, {"name", name}, {"address", Format("127.0.0.{0}", host)}});
    fs::create_directories(device / "persistent");
    fs::create_directories(device / "sdcard/Download");
    InstallBarePackage(device);
    return device;
}

std::unique_ptr<RunningApp> ShowFloor::Start(std::string_view program, const fs::path& device, Window window) {
    std::vector<std::string> commandLine{BuildFolder() / "bin" / program, "--device", device};
    if (window == Window::None) commandLine.push_back("--no-window");
    // Display() is called only for a shown window, so other runs start no virtual display, and the
    // empty value hides the one that the test itself inherited. The presence of sound.conf decides
    // between recording and silence.
    ChildProcess::Environment environment{
        {"DISPLAY", window == Window::Shown ? Display() : ""},
        {"XDG_RUNTIME_DIR", folder.Path()},
        {"ALSOFT_CONF", device / "sound.conf"},
        {"ALSOFT_DRIVERS", exists(device / "sound.conf") ? "wave" : "null"},
        {"UBSAN_OPTIONS", "print_stacktrace=1"},
    };
    if (reusesFreedMemory) environment["ASAN_OPTIONS"] = "quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
    // The counter runs across all devices, so a restarted application gets a log of its own and
    // does not mix with its earlier output.
    return std::make_unique<RunningApp>(commandLine, device, folder / Format("run-{0}.log", ++runs), environment);
}

}  // namespace corvane
