#include "driver/virtual_display.h"

#include <sstream>

#include "driver/waiting.h"

namespace corvane {
namespace {

// The server prints its number on a line of its own once it accepts clients.
std::string AnnouncedDisplay(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return ":" + line;
    }
    return "";
}

}  // namespace

VirtualDisplay::VirtualDisplay(const std::filesystem::path& outputFile)
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1200x24", "-nolisten", "tcp", "-noreset"}, outputFile) {
    const bool settled = Eventually([this] {
        name = AnnouncedDisplay(server.Output());
        return !name.empty() || !server.IsRunning();
    });
    if (!settled || name.empty()) throw std::runtime_error("Xvfb did not start:\n" + server.Output());
}

}  // namespace corvane
