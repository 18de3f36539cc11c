/*
 * Turns a folder with a description file into a running device: it locks the folder, creates
 * directories in it, reads the description and registers the commands that arrive on the socket.
 * The handlers change the same application, network, power, storage and journal objects that the
 * device hands out, so the program sees a command's effect at its next read. Commands are tied to
 * the device's lifetime and run only while it polls the socket.
 */
#include "platform/device/simulator/simulated_device.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/file.h>

#include "engine/io/files.h"
#include "engine/json/json_reader.h"
#include "engine/text/format.h"
#include "platform/device/simulator/headset/simulated_headset.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view DescriptionName = "device.json";

// Two processes on one device would overwrite each other's preferences and logs.
FileDescriptor Claim(const fs::path& root) {
    // Tested before anything is created, so a mistyped path is refused instead of being filled
    // with new directories.
    if (!fs::exists(root / DescriptionName)) {
        throw std::runtime_error(Format("'{0}' is not a device folder: it has no {1}", root, DescriptionName));
    }
    // The lock belongs to this open descriptor, so it has to be kept for as long as the device
    // exists: closing it, or the end of the process, frees the folder. O_CLOEXEC keeps programs
    // started from here from holding the lock on.
    FileDescriptor folder(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) ThrowFileError("Cannot open", root);
    // LOCK_NB makes a second process fail at once instead of waiting for the first to end.
    if (::flock(folder.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(Format("An application is already running on the device '{0}'", root));
    }
    return folder;
}

DeviceFolders CreateFolders(const fs::path& root) {
    const DeviceFolders folders{root / "package", root / "persistent", root / "sdcard/Download", root / "usb"};
    fs::create_directories(folders.Persistent);
    fs::create_directories(folders.Download);
    return folders;
}

// A broken package has no version name. Saying what is wrong with it is left to the application.
std::string ReadVersionName(const fs::path& package) {
    try {
        const Json version = LoadJson(package / "version.json");
        const std::string tag = version.value("tag", "");
        // Major "1", minor "4", build "2" and tag "beta" give "1.4.2-beta"; without a tag the dash
        // goes too. The parts have to be JSON strings: a number throws and leads to the empty name
        // below.
        return Format("{0}.{1}.{2}{3}", version.value("major", "0"), version.value("minor", "0"),
                      version.value("build", "0"), tag.empty() ? "" : "-" + tag);
    } catch (const std::exception&) {
        return "";
    }
}

// An absent address stays unset, which later means that the host's own addresses are listed. One
// that is present has to parse, or the description is refused.
void ReadAddress(JsonFields& fields, std::string_view name, std::optional<std::string>& address) {
    fields.Optional(name, address);
    in_addr parsed;
    if (address && ::inet_pton(AF_INET, address->c_str(), &parsed) != 1) fields.Fail(name, "is not an IPv4 address");
}

}  // namespace

// The root comes first because the lock, the folders and the socket are all derived from it; being
// absolute, it survives a change of the working directory. Members are built in the order of their
// declaration, not of this list, so the lock is held before any directory is created, and the
// commands exist before the socket whose callback uses them.
SimulatedDevice::SimulatedDevice(const fs::path& folder)
    : root(fs::weakly_canonical(fs::absolute(folder))),
      lock(Claim(root)),
      folders(CreateFolders(root)),
      application(ReadVersionName(folders.Package)),
      socket(root / SocketName, [this](std::string_view line) { return commands.ExecuteLine(line); }) {
    ReadDescription();
    AddLifeCycleCommands();
    AddHardwareCommands();
    AddJournalCommands();
}

// Defined here because the header only declares SimulatedHeadset, and the unique_ptr needs the
// complete type to delete it.
SimulatedDevice::~SimulatedDevice() = default;

IHeadset& SimulatedDevice::Headset() {
    return HeadsetSimulator();
}

SimulatedHeadset& SimulatedDevice::HeadsetSimulator() {
    // The pointer is set only once the constructor has returned, so a headset that throws while it
    // is built leaves it null and the next call tries again.
    if (!headset) headset = std::make_unique<SimulatedHeadset>(*this);
    return *headset;
}

void SimulatedDevice::ReadDescription() {
    const JsonDocument description = JsonDocument::Load(root / DescriptionName);
    // Other fields are left to whoever simulates further hardware.
    JsonFields fields(description.Root());
    fields.Required("id", identity.Id);
    if (identity.Id.empty()) fields.Fail("id", "must not be empty");
    fields.Required("name", identity.Name);
    fields.Required("model", identity.Model);
    ReadAddress(fields, "address", network.Address);
    ReadAddress(fields, "broadcast", network.Broadcast);
    fields.Optional("storagePermission", storage.IsGranted);
}

void SimulatedDevice::AddLifeCycleCommands() {
    commands.Add(Lifetime(), "pause", [this](auto&, auto&) { application.SetPaused(true); });
    commands.Add(Lifetime(), "resume", [this](auto&, auto&) { application.SetPaused(false); });
    commands.Add(Lifetime(), "low-memory", [this](auto&, auto&) { application.LowMemory.Emit(); });
    commands.Add(Lifetime(), "quit", [this](auto&, auto&) { application.Quit(); });
    commands.Add(Lifetime(), "status", [this](auto&, Json& answer) {
        answer["id"] = identity.Id;
        answer["version"] = application.PackageVersionName();
        answer["paused"] = application.IsPaused();
        answer["screenSleep"] = EnumName(power.ScreenSleep);
    });
}

// Each of these sets what the request names, and answers with the whole state of its piece of hardware.
void SimulatedDevice::AddHardwareCommands() {
    commands.Add(Lifetime(), "battery", [this](JsonFields& request, Json& answer) {
        request.Optional("level", power.Level);
        request.Optional("status", power.Status);
        // A requested level of 1.5 is stored as 1, and the answer shows the stored value.
        power.Level = std::min(power.Level, 1.0f);
        answer.update({{"level", power.Level}, {"status", EnumName(power.Status)}});
    });
    commands.Add(Lifetime(), "network", [this](JsonFields& request, Json& answer) {
        // The pairs hold references, so reading a field writes straight into the network object.
        // The answer is filled for all four flags, whether or not the request names them.
        const std::pair<const char*, bool&> flags[] = {{"wifi", network.Wifi},
                                                       {"hotspot", network.Hotspot},
                                                       {"mobileData", network.MobileData},
                                                       {"sim", network.Sim}};
        for (const auto& [name, flag] : flags) {
            request.Optional(name, flag);
            answer[name] = flag;
        }
    });
    commands.Add(Lifetime(), "storage", [this](JsonFields& request, Json& answer) {
        request.Optional("granted", storage.IsGranted);
        answer["granted"] = storage.IsGranted;
    });
}

void SimulatedDevice::AddJournalCommands() {
    commands.Add(Lifetime(), "fail", [this](JsonFields& request, auto&) {
        int times = 1;
        int code = 1;
        request.Optional("times", times);
        request.Optional("code", code);
        // A request that names only the call passes 1 for both the number of times and the code.
        journal.Fail(request.Get("call").As<std::string>(), times, code);
    });
    commands.Add(Lifetime(), "journal", [this](JsonFields& request, Json& answer) {
        std::optional<std::string> only;
        bool clear = false;
        request.Optional("call", only);
        request.Optional("clear", clear);
        Json& calls = answer["calls"] = Json::array();
        for (const CallJournal::Call& call : journal.Calls()) {
            if (only && call.Name != *only) continue;
            calls.push_back({{"call", call.Name}, {"arguments", call.Arguments}, {"failed", call.Failed}});
        }
        // Clearing comes after the copy, so the answer still holds the calls that are being
        // dropped. The filter by name does not narrow it: the whole journal is cleared.
        if (clear) journal.Clear();
    });
}

}  // namespace corvane
