#include "diagnostics/system/system_info_logger.h"

#include "core/device/device_info.h"
#include "core/logging/debug_console.h"
#include "platform/render/renderer.h"

namespace corvane {

SystemInfoLogger::SystemInfoLogger() {
    const SystemInformation system = Device::Current().System();
    const auto* renderer = dynamic_cast<Renderer*>(RenderDevice::Current());
    const std::string lines[] = {
        "Operating System: " + system.OperatingSystem,
        Format("System Memory Size: {0} MB", system.MemoryMegabytes),
        "Processor Type: " + system.ProcessorType,
        Format("Processor Count: {0}", system.ProcessorCount),
        "Graphics Device Name: " + (renderer ? renderer->DeviceName() : "None"),
        // The graphics processor of a tablet or headset draws on the system's memory.
        Format("Graphics Memory Size: {0} MB", renderer ? system.MemoryMegabytes : 0),
        "Graphics Device Version: " + (renderer ? renderer->DeviceVersion() : "None"),
        "Device Model: " + DeviceInfo::Model(),
        "Device Name: " + DeviceInfo::Name(),
        Format("Device Type: {0}", DeviceInfo::Type()),
        "Device Unique Identifier: " + DeviceInfo::UniqueId(),
    };
    for (const auto& line : lines) DebugConsole::LogInfo(LogScope::System, line);

    Device::Current().Application().LowMemory.Subscribe(
        Lifetime(), [] { DebugConsole::LogWarning(LogScope::System, "System reports low memory!"); });
}

}  // namespace corvane
