/*
 * Copies, resets and prints the whole state. Clearing walks the tuple of references that SubStates
 * builds, so a sub-state missing from that tuple would keep its flag.
 */
#include "state/velora_state.h"

#include "engine/text/format.h"

namespace corvane {

VeloraState VeloraState::DeepCopy() const {
    VeloraState copy = *this;
    // The member-wise copy above still shares this list, so an edit through one state would show
    // in the other.
    copy.TriggerState.AvailableHeroTriggers = TriggerState.AvailableHeroTriggers.Clone();
    return copy;
}

void VeloraState::ClearChangedFlags() {
    Changed = false;
    std::apply([](auto&... subStates) { ((subStates.Changed = false), ...); }, SubStates(*this));
}

std::string VeloraState::ToString() const {
    // Two lists and the metrics appear as bare names, so the numbers count only the arguments
    // passed below.
    return Format(
        "domainState: {0}, assetHostState: {1}, audioState: {2}, vehicleState: {3}, environmentState: {4}, "
        "localizationState: {5}, networkClientInfoListState: NetworkClientInfoListState, headsetState: {6}, "
        "headsetPosesState: {7}, triggerState: {8}, uiState: {9}, vehicleInfoListState: VehicleInfoListState, "
        "metricsState: MetricsState, videoStreamState: {10}",
        DomainState, AssetHostState, AudioState, VehicleState, EnvironmentState, LocalizationState, HeadsetState,
        HeadsetPosesState, TriggerState, UiState, VideoStreamState);
}

}  // namespace corvane
