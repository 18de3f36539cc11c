#include "platform/device/device.h"

#include <atomic>
#include <stdexcept>

namespace corvane::Device {
namespace {

std::atomic<IDevice*> current = nullptr;

}  // namespace

IDevice& Current() {
    IDevice* device = current;
    if (!device) throw std::logic_error("There is no device");
    return *device;
}

Scope::Scope(IDevice& device) : previous(current.exchange(&device)) {}

Scope::~Scope() {
    current = previous;
}

}  // namespace corvane::Device
