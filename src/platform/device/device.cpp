#include "platform/device/device.h"

#include <atomic>
#include <stdexcept>

#include "platform/http/http.h"

namespace corvane::Device {
namespace {

std::atomic<IDevice*> current = nullptr;

}  // namespace

IDevice& Current() {
    IDevice* device = current;
    if (!device) throw std::logic_error("There is no device");
    return *device;
}

// Every socket of a device with an address uses it, also those of its HTTP requests.
Scope::Scope(IDevice& device) : previous(current.exchange(&device)) {
    Http::SetLocalAddressSource([]() -> std::optional<std::string> {
        IDevice* device = current;
        return device ? device->Network().FixedAddress() : std::nullopt;
    });
}

Scope::~Scope() {
    current = previous;
}

}  // namespace corvane::Device
