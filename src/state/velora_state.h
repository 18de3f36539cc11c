// The whole show state of one application.
#pragma once

#include <string>
#include <tuple>

#include "state/sub_states/local_states.h"
#include "state/sub_states/metrics_state.h"
#include "state/sub_states/shared_states.h"

namespace corvane {

struct VeloraState {
    bool Changed = false;  // Set together with the flag of any sub-state.

    corvane::DomainState DomainState;
    corvane::ContentImportState ContentImportState;
    corvane::AssetHostState AssetHostState;
    corvane::AudioState AudioState;
    corvane::VehicleState VehicleState;
    corvane::HeadsetState HeadsetState;
    corvane::EnvironmentState EnvironmentState;
    corvane::LocalizationState LocalizationState;
    corvane::NetworkClientInfoListState NetworkClientInfoListState;
    corvane::TriggerState TriggerState;
    corvane::VehicleCameraState VehicleCameraState;
    corvane::HeadsetPosesState HeadsetPosesState;
    corvane::UiState UiState;
    corvane::VehicleInfoListState VehicleInfoListState;
    corvane::MetricsState MetricsState;
    corvane::VideoStreamState VideoStreamState;

    static auto SubStates(auto& self) {
        return std::tie(self.DomainState, self.ContentImportState, self.AssetHostState, self.AudioState,
                        self.VehicleState, self.HeadsetState, self.EnvironmentState, self.LocalizationState,
                        self.NetworkClientInfoListState, self.TriggerState, self.VehicleCameraState,
                        self.HeadsetPosesState, self.UiState, self.VehicleInfoListState, self.MetricsState,
                        self.VideoStreamState);
    }

    // The one sub-state of that type.
    template <class Sub>
    const Sub& SubStateOf() const {
        return std::get<const Sub&>(SubStates(*this));
    }

    // Unlike a plain copy, this one has a trigger list of its own.
    VeloraState DeepCopy() const;

    void MarkChanged(SubState& subState) { Changed = subState.Changed = true; }
    void ClearChangedFlags();

    std::string ToString() const;
};

}  // namespace corvane
