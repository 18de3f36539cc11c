// Sends each of the eight shared sub-states to all headsets whenever a publication of the store flags it as changed.
#pragma once

#include "engine/lifetime/service.h"
#include "state/network/server_contracts.h"
#include "state/velora_state.h"

namespace corvane {

class StateSharingProxy final : public Service {
public:
    explicit StateSharingProxy(IStateTransmitter& transmitter);
};

// All eight at once, for a headset that has just connected.
VeloraStateMsg SharedStateOf(const VeloraState& state);

}  // namespace corvane
