// Every test program runs in namespaces of its own: it can reach nothing but its own loopback, and its ports and
// virtual displays cannot collide with those of the tests that run beside it.

#include <gmock/gmock.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

bool WriteProcFile(const char* path, const std::string& text) {
    return static_cast<bool>(std::ofstream(path) << text << std::flush);
}

bool BringLoopbackUp() {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    ifreq request{};
    std::strcpy(request.ifr_name, "lo");
    request.ifr_flags = IFF_UP;
    const bool isUp = ioctl(socket, SIOCSIFFLAGS, &request) == 0;
    close(socket);
    return isUp;
}

bool HideDisplays() {
    constexpr auto Sockets = "/tmp/.X11-unix";
    if (mkdir(Sockets, 0) == 0) chmod(Sockets, 01777);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    return mount("tmpfs", Sockets, "tmpfs", 0, "mode=1777") == 0;
}

// Inside the namespace the user is root, whose home Mesa would take for its shader cache: it keeps the user's own.
void KeepCacheHome() {
    const char* home = std::getenv("HOME");
    if (std::getenv("XDG_CACHE_HOME") == nullptr && home != nullptr && *home != '\0') {
        setenv("XDG_CACHE_HOME", (std::string(home) + "/.cache").c_str(), 0);
    }
}

bool Isolate() {
    KeepCacheHome();
    const auto user = std::to_string(getuid());
    const auto group = std::to_string(getgid());
    return unshare(CLONE_NEWUSER | CLONE_NEWNET | CLONE_NEWNS) == 0 && WriteProcFile("/proc/self/setgroups", "deny") &&
           WriteProcFile("/proc/self/uid_map", "0 " + user + " 1") &&
           WriteProcFile("/proc/self/gid_map", "0 " + group + " 1") && BringLoopbackUp() && HideDisplays();
}

}  // namespace

int main(int argc, char** argv) {
    if (!Isolate()) {
        std::perror("The tests need user namespaces, as 'unshare -rn true' does");
        return 1;
    }
    std::signal(SIGPIPE, SIG_IGN);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
