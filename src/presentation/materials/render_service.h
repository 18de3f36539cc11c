// Applies the render settings of this application's role, once, when it is constructed.
#pragma once

#include "engine/lifetime/service.h"
#include "model/settings/device_settings.h"

namespace corvane {

class RenderService final : public Service {
public:
    static constexpr int MinMsaaSampleCount = 1;
    static constexpr int MaxMsaaSampleCount = 4;

    explicit RenderService(const SupportedDevices& supportedDevices);
};

}  // namespace corvane
