/*
 * Wraps an import status in an action and puts it into the state.
 */
#include "state/actions/content_import_state_actions.h"

namespace corvane::ContentImportStateActions {

Action SetStatus(ContentImportStatus status) {
    return {ModType::SetState, {.ContentImportStatus = status}};
}

void Reduce(VeloraState& state, const Action& action) {
    ContentImportState& live = state.ContentImportState;
    const ContentImportState& given = action.Payload;
    switch (action.Type) {
        // Takes over the whole payload, not just the status, so a further field in
        // ContentImportState would have to be filled in by SetStatus too.
        case ModType::SetState: live = given; break;
        default: return WarnOfUnhandledAction("ContentImportStateActions", static_cast<int>(action.Type));
    }
    state.MarkChanged(live);
}

}  // namespace corvane::ContentImportStateActions
