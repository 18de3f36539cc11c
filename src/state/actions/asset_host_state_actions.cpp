/*
 * Replaces the whole asset host state with the one an action carries, logging both the payload and
 * the result.
 */
#include "state/actions/asset_host_state_actions.h"

#include "core/logging/debug_console.h"
#include "engine/text/format.h"

namespace corvane::AssetHostStateActions {

Action SetState(const AssetHostState& state) {
    return {ModType::SetState, state};
}

void Reduce(VeloraState& state, const Action& action) {
    AssetHostState& live = state.AssetHostState;
    const AssetHostState& given = action.Payload;
    DebugConsole::LogInfo(LogScope::Assets,
                          Format("AssetHostStateAction.Reduce: {0} - {1}", action.Type, given.ToString()));
    switch (action.Type) {
        case ModType::SetState:
            live = given;
            // Logged from live rather than given, so it shows what the state holds after the copy.
            DebugConsole::LogInfo(LogScope::Assets,
                                  Format("Reduction result state.AssetHostState: {0}", live.ToString()));
            break;
        // Returns before MarkChanged, so an unknown type leaves the state neither altered nor
        // marked.
        default: return WarnOfUnhandledAction("AssetHostStateActions", static_cast<int>(action.Type));
    }
    state.MarkChanged(live);
}

}  // namespace corvane::AssetHostStateActions
