// Writes the device's hardware and system to the log at every start, and each of the system's low-memory warnings.
#pragma once

#include "engine/lifetime/service.h"

namespace corvane {

class SystemInfoLogger final : public Service {
public:
    SystemInfoLogger();
};

}  // namespace corvane
