/*
 * When started, logs one line: an error if the installer's settings are not registered or give a
 * length of zero, and otherwise its size.
 */
#include "apps/control/apk_debug_logger.h"

#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "model/settings/content_settings.h"

namespace corvane {

void ApkDebugLogger::Start() {
    const auto* installer = ServiceLocator::TryGet<ApkInjectionSettings>();
    if (!installer || installer->ApkByteLength == 0) {
        DebugConsole::LogError(LogScope::Deployment, "Pico APK not found!!!");
        return;
    }
    // Decimal megabytes: 52,300,000 bytes come to 52.3.
    const float megabytes = static_cast<float>(installer->ApkByteLength) * 0.000001f;
    DebugConsole::LogSuccess(LogScope::Deployment, Format("Pico APK found!!! File Size: {0:00.0} MB", megabytes));
}

}  // namespace corvane
