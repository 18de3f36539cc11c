#include "show/show.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>

#include "engine/io/file_descriptor.h"
#include "engine/io/files.h"
#include "engine/text/format.h"
#include "state/orin_redux.h"

namespace corvane::Bench {

namespace fs = std::filesystem;

Show::Show(int headsets) {
    // A device in this process must not play on the machine's speakers either.
    setenv("ALSOFT_DRIVERS", "null", true);
    setenv("XDG_RUNTIME_DIR", Folder().c_str(), true);
    Shell(Folder(), Format("'{0}/scripts/lay-out-devices' '{1}/sample/packed' . --headsets {2}", CORVANE_SOURCE_DIR,
                           CORVANE_BUILD_DIR, headsets));
}

fs::path Show::Headset(int number) const {
    return Folder() / Format("headset-{0}", number);
}

std::unique_ptr<ChildProcess> Show::Start(const fs::path& device, const std::vector<std::string>& commandLine,
                                          const std::string& display) {
    return std::make_unique<ChildProcess>(commandLine, device / "output.log",
                                          ChildProcess::Environment{{"DISPLAY", display}});
}

std::string Show::Program(const std::string& name) {
    return fs::path(CORVANE_BUILD_DIR) / "bin" / name;
}

std::string Show::ThisProgram() {
    return fs::read_symlink("/proc/self/exe");
}

Probe& Probe::Of(const fs::path& device) {
    const auto path = device / "probe";
    const FileDescriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!file || ::ftruncate(file.Get(), sizeof(Probe)) != 0) ThrowFileError("Cannot create", path);
    void* const memory = ::mmap(nullptr, sizeof(Probe), PROT_READ | PROT_WRITE, MAP_SHARED, file.Get(), 0);
    if (memory == MAP_FAILED) ThrowFileError("Cannot map", path);
    return *static_cast<Probe*>(memory);
}

void Probe::Mark(int marker) {
    if (Marker == marker) return;
    MarkedAt = Clock::RealTime().count();
    Marker = marker;
}

int RunDevice(const fs::path& device, const Application::SceneBuilder& buildScene,
              const std::function<void()>& eachFrame) {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGTERM, [](int) { Application::RequestTermination(); });
    Application application(device);
    application.Start(buildScene);
    application.Engine().On(FramePhase::Draw).Subscribe(application.Engine().Lifetime(), eachFrame);
    application.Run();
    return 0;
}

bool AreHeadsetsReady(int count) {
    return std::ranges::count_if(OrinRedux::State().NetworkClientInfoListState.NetworkClientInfos,
                                 [](const auto& headset) {
                                     return headset.ConnectionStatus == ConnectionStatus::Connected &&
                                            headset.AssetSyncStatus == AssetSyncStatus::Done;
                                 }) == count;
}

void RunUntil(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = Clock::RealTime() + std::chrono::minutes(5);
    Engine::Current().RunUntil([&] {
        if (Clock::RealTime() > deadline) throw std::runtime_error("Waited in vain for " + what);
        return condition();
    });
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

}  // namespace corvane::Bench
