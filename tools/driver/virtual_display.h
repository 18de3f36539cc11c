// An X server of the test's own, for applications that open a window.
#pragma once

#include <optional>

#include "driver/child_process.h"

namespace corvane {

class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::filesystem::path& outputFile);

    // The value for DISPLAY.
    const std::string& Name() const { return name; }

private:
    std::optional<ChildProcess> server;
    std::string name;
};

}  // namespace corvane
