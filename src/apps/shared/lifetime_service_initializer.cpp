#include "apps/shared/lifetime_service_initializer.h"

#include "core/context/corvane_application_context.h"
#include "platform/bundles/bundle_system.h"
#include "platform/device/device.h"

namespace corvane {

LifetimeServiceInitializer::LifetimeServiceInitializer(ApplicationSettings& settings) : settings(settings) {
    std::apply([this](auto&... records) { (AddAssetService(records), ...); }, ApplicationSettings::Records(settings));
}

void LifetimeServiceInitializer::RegisterCustomServices() {
    Provide<CorvaneApplicationContext>(GetRuntimeVersion());
    Provide<BundleSystem>(Device::Current().Folders().Persistent);

    // -> AudioMixer

    // -> LocalizationService

    // -> SystemInfoLogger

    // -> VideoMediaSyncer
}

}  // namespace corvane
