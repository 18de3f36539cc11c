// What the composition roots of both applications have in common.
#pragma once

#include "core/services/service_initializer_base.h"
#include "model/settings/application_settings.h"
#include "platform/audio/audio_output.h"

namespace corvane {

class LifetimeServiceInitializer : public ServiceInitializerBase {
public:
    // Each record of the settings becomes a service under its own type.
    explicit LifetimeServiceInitializer(ApplicationSettings& settings);

    const Version& GetRuntimeVersion() const { return settings.CorvaneVersion.RuntimeVersion; }

protected:
    // The shared registrations, which each role calls at its own point.
    void RegisterCustomServices() override;

    ApplicationSettings& settings;

private:
    // Null on a machine without a sound device.
    std::unique_ptr<AudioOutput> audioOutput;
};

}  // namespace corvane
