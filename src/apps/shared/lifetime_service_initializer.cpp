#include "apps/shared/lifetime_service_initializer.h"

#include "core/context/corvane_application_context.h"

namespace corvane {

LifetimeServiceInitializer::LifetimeServiceInitializer(ApplicationSettings& settings) : settings(settings) {
    std::apply([this](auto&... records) { (AddAssetService(records), ...); }, ApplicationSettings::Records(settings));
}

void LifetimeServiceInitializer::RegisterCustomServices() {
    Provide<CorvaneApplicationContext>(GetRuntimeVersion());

    // -> AudioMixer

    // -> LocalizationService

    // -> SystemInfoLogger

    // -> VideoMediaSyncer
}

}  // namespace corvane
