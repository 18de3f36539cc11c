#include "apps/control/show_headset_log_standing.h"

#include "state/orin_redux.h"

namespace corvane {

ShowHeadsetLogStanding::ShowHeadsetLogStanding() {
    Follow(Lifetime(), &VeloraState::NetworkClientInfoListState, [this](const NetworkClientInfoListState& state) {
        headsets.Update(state);
        ++version;
    });
    ApplicationLogCollector::SetShowHeadsets(this);
}

}  // namespace corvane
