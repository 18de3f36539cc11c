/*
 * Turns the requests that a headset may make into messages for the tablet, handing each to the
 * IStateRequester without waiting for an answer. The languages take another path, as an action
 * dispatched to the headset's own store. The two refusal helpers at the end write a log line and
 * do nothing else.
 */
#include "state/client_action_map.h"

#include <stdexcept>

#include "core/logging/debug_console.h"
#include "state/actions/localization_state_actions.h"
#include "state/network/client_contracts.h"
#include "state/orin_redux.h"

namespace corvane {

// The check has to stand in the initializer, because a reference member must be bound before the
// body runs and a null pointer must not be dereferenced.
ClientActionMap::ClientActionMap(IStateRequester* requester)
    : stateRequester(requester ? *requester : throw std::invalid_argument("No IStateRequester given")) {}

void ClientActionMap::RequestSetVehicleExteriorColor(const NullableString& colorId) {
    // The empty braces fill the first part of the message with its defaults, so that colorId lands
    // in the field after it.
    stateRequester.SendStateRequest(SetVehicleExteriorColorRequestMsg{{}, colorId});
}

void ClientActionMap::RequestLocalizationSetAll(const std::vector<VeloraLocale>& availableLocales,
                                                const VeloraLocale& currentLocale) {
    // Bypasses stateRequester, so this does not depend on a connection.
    OrinRedux::Dispatch(LocalizationStateActions::SetAll(availableLocales, currentLocale));
}

void ClientActionMap::RequestSetClientBatteryData(const std::string& clientId, int batteryLevel,
                                                  bool isBatteryCharging) {
    stateRequester.SendStateRequest(SetClientBatteryDataRequestMsg{{}, clientId, batteryLevel, isBatteryCharging});
}

void ClientActionMap::RequestSetClientPose(const std::string& clientId, Vector3 position,
                                           SerializableQuaternion rotation) {
    stateRequester.SendStateRequest(SetClientPoseRequestMsg{{}, clientId, position, rotation});
}

void ClientActionMap::RequestSetClientAssetSyncStatus(const std::string& clientId, AssetSyncStatus status) {
    stateRequester.SendStateRequest(SetClientAssetSyncStateMsg{{}, clientId, status});
}

void ClientActionMap::RequestSetClientAssetSyncProgress(const std::string& clientId, float progress) {
    stateRequester.SendStateRequest(SetClientAssetSyncProgressMsg{{}, clientId, progress});
}

void ClientActionMap::RequestSetTriggerDuration(const std::string& id, float duration) {
    stateRequester.SendStateRequest(SetTriggerDurationRequestMsg{{}, id, duration});
}

void ClientActionMap::RequestSetTriggerActive(const std::string& id, bool active) {
    stateRequester.SendStateRequest(SetTriggerActiveRequestMsg{{}, id, active});
}

// Returns normally, so the caller gets no sign of the refusal.
void ClientActionMap::Refuse(std::string_view reason) {
    DebugConsole::LogError(LogScope::Networking, reason);
}

void ClientActionMap::RefuseQuietly(std::string_view reason) {
    DebugConsole::LogInfo(LogScope::Networking, reason);
}

}  // namespace corvane
