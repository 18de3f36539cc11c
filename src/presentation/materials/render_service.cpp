/*
 * Chooses HDR and the MSAA sample count by whether the application is the server, which here means
 * the tablet.
 */
#include "presentation/materials/render_service.h"

#include "core/context/corvane_application_context.h"
#include "core/device/device_info.h"
#include "core/logging/debug_console.h"
#include "engine/graphics/render_settings.h"
#include "engine/text/format.h"

namespace corvane {

RenderService::RenderService(const SupportedDevices& supportedDevices) {
    const bool isServer = CorvaneApplicationContext::IsServer();
    RenderSettings& settings = RenderSettings::Current();
    // A headset stops at the first operand, so its model is not looked up and HDR stays off; a
    // tablet gets HDR only if its device setting uses the upscaler.
    settings.SupportsHdr = isServer && supportedDevices.GetDeviceSetting(DeviceInfo::Model()).UseUpscaler;
    // The tablet's viewer smooths its edges over several frames instead.
    settings.MsaaSampleCount = isServer ? MinMsaaSampleCount : MaxMsaaSampleCount;
    DebugConsole::LogSuccess(LogScope::System, Format("MSAA sample count set to {0} ({1})", settings.MsaaSampleCount,
                                                      isServer ? "Tablet" : "Headset"));
}

}  // namespace corvane
