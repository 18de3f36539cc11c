// Turns the state that the tablet sent into actions on the headset's own store. A message that lacks one of its
// sub-states is logged as an error, and nothing of it is applied.
#pragma once

#include "state/network/client_contracts.h"

namespace corvane {

class StateUpdateHandler final : public IStateUpdateHandler {
public:
    void DispatchVeloraState(const VeloraStateMsg& message) override;
    void DispatchStateUpdate(const AssetHostStateUpdateMsg& message) override;
    void DispatchStateUpdate(const DomainStateUpdateMsg& message) override;
    void DispatchStateUpdate(const AudioStateUpdateMsg& message) override;
    void DispatchStateUpdate(const HeadsetStateUpdateMsg& message) override;
    void DispatchStateUpdate(const VehicleStateUpdateMsg& message) override;
    void DispatchStateUpdate(const EnvironmentStateUpdateMsg& message) override;
    void DispatchStateUpdate(const LocalizationStateUpdateMsg& message) override;
    void DispatchStateUpdate(const TriggerStateUpdateMsg& message) override;
};

}  // namespace corvane
