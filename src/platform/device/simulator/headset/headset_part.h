// Base of the parts of a simulated headset: what they share, and the ways in which they answer.
#pragma once

#include "engine/tasks/timers.h"
#include "platform/device/simulator/headset/headset_memory.h"
#include "platform/device/simulator/simulated_device.h"

namespace corvane {

class HeadsetPart : public LifetimeOwner {
public:
    HeadsetPart(SimulatedDevice& device, HeadsetMemory& memory) : device(device), memory(memory) {}

protected:
    // Journals a call. If it is to fail, returns the error code.
    std::optional<int> Record(const std::string& call, Json arguments = Json::object()) {
        return device.Journal().Record(call, std::move(arguments));
    }

    // Like the real system, the simulator never answers within the call.
    void Answer(ResultCallback callback, int result, Seconds delay = Seconds(0)) {
        if (callback) Timers::After(Lifetime(), delay, [callback = std::move(callback), result] { callback(result); });
    }

    void AddCommand(const std::string& name, SimulatorCommands::Handler handler) {
        device.Commands().Add(Lifetime(), name, std::move(handler));
    }

    SimulatedDevice& device;
    HeadsetMemory& memory;
};

}  // namespace corvane
