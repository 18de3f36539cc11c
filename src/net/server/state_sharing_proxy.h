// Sends each of the eight shared sub-states to all headsets whenever a publication of the store flags it as changed.
#pragma once

#include "engine/lifetime/service.h"
#include "state/network/server_contracts.h"

namespace corvane {

class StateSharingProxy final : public Service {
public:
    explicit StateSharingProxy(IStateTransmitter& transmitter);
};

}  // namespace corvane
