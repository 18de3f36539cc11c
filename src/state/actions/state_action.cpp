/*
 * Logs a warning with the family's name and the number of a modification that its reducer did not
 * handle.
 */
#include "state/actions/state_action.h"

#include "core/logging/debug_console.h"
#include "engine/text/format.h"

namespace corvane {

void WarnOfUnhandledAction(std::string_view family, int modType) {
    DebugConsole::LogWarning(LogScope::System,
                             Format("{0}: Unhandled reducer action: {1} - AppState unchanged.", family, modType));
}

}  // namespace corvane
