/*
 * Registers the services shared by both applications: the settings records on construction, and
 * the rest when RegisterCustomServices is called.
 */
#include "apps/shared/lifetime_service_initializer.h"

#include "assets/video/video_media_syncer.h"
#include "core/context/corvane_application_context.h"
#include "diagnostics/system/system_info_logger.h"
#include "platform/audio/audio_mixer.h"
#include "platform/bundles/bundle_system.h"
#include "platform/device/device.h"
#include "ui/localization/localization_service.h"

namespace corvane {

LifetimeServiceInitializer::LifetimeServiceInitializer(ApplicationSettings& settings) : settings(settings) {
    // Unpacks the tuple of records and registers them in its order, with one call for each.
    std::apply([this](auto&... records) { (AddAssetService(records), ...); }, ApplicationSettings::Records(settings));
}

void LifetimeServiceInitializer::RegisterCustomServices() {
    Provide<CorvaneApplicationContext>(GetRuntimeVersion());
    Provide<BundleSystem>(Device::Current().Folders().Persistent);

    // Kept as a member and not provided as a service, so the output belongs to this object.
    audioOutput = AudioOutput::OpenDefault();
    Provide<AudioMixer>();

    Provide<LocalizationService>(settings.LocalizationSettings, Device::Current().Folders().Package / "texts");

    Provide<SystemInfoLogger>();

    Provide<VideoMediaSyncer>();
}

}  // namespace corvane
