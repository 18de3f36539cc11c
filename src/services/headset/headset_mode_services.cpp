/*
 * Each constructor first requests the stored mode, or a default if nothing was stored, and then
 * writes every later value from the state back under the same key. Reading has to come first,
 * because the subscription could otherwise overwrite the stored choice before it was read.
 */
#include "services/headset/headset_mode_services.h"

#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {

namespace Keys = PreferenceKeyConstants;

HeadsetTrackingModeService::HeadsetTrackingModeService(IActionMap& actionMap) {
    actionMap.RequestSetHeadsetTrackingMode(
        Tessel::GetEnum(Keys::HeadsetTrackingMode, HeadsetTrackingMode::SpatialAnchor));
    Observe(&VeloraState::HeadsetState, &HeadsetState::TrackingMode).Subscribe(Lifetime(), [](auto mode) {
        Tessel::SetEnum(Keys::HeadsetTrackingMode, mode);
    });
}

HeadsetMeshingModeService::HeadsetMeshingModeService(IActionMap& actionMap) {
    actionMap.RequestSetHeadsetMeshingMode(Tessel::GetEnum(Keys::HeadsetMeshingMode, HeadsetMeshingMode::Medium));
    // Whether meshing is on is kept apart from its mode, so switching it off and on again does not
    // lose the chosen mode. Without a stored value it starts off.
    actionMap.RequestSetHeadsetMeshingEnabled(Tessel::GetBool(Keys::HeadsetMeshingEnabled, false));
    Observe(&VeloraState::HeadsetState, &HeadsetState::MeshingMode).Subscribe(Lifetime(), [](auto mode) {
        Tessel::SetEnum(Keys::HeadsetMeshingMode, mode);
    });
    Observe(&VeloraState::HeadsetState, &HeadsetState::MeshingEnabled).Subscribe(Lifetime(), [](bool enabled) {
        Tessel::SetBool(Keys::HeadsetMeshingEnabled, enabled);
    });
}

}  // namespace corvane
