/*
 * Turns a message with its level and scope into one coloured line of markup and hands that to the
 * engine's log. The four functions named for a level lead to Log, which picks the table row for
 * the level and has FormatMessage build the text from it.
 */
#include "core/logging/debug_console.h"

#include <algorithm>

#include "engine/log/engine_log.h"

namespace corvane::DebugConsole {
namespace {

// The levels that have a colour of their own; any other goes out as Info.
struct LevelForm {
    LogLevel Level;
    std::string_view HexColor;
};
constexpr LevelForm LevelForms[] = {
    {LogLevel::Success, SuccessLogHexColor},
    {LogLevel::Info, InfoLogHexColor},
    {LogLevel::Warning, WarningLogHexColor},
    {LogLevel::Error, ErrorLogHexColor},
};

// Info must keep its row in the table: the fallback looks it up by calling this function again,
// and without the row that would never end.
const LevelForm& FormOf(LogLevel level) {
    const auto* form = std::ranges::find(LevelForms, level, &LevelForm::Level);
    return form != std::end(LevelForms) ? *form : FormOf(LogLevel::Info);
}

}  // namespace

void LogSuccess(LogScope scope, std::string_view message) {
    Log(LogLevel::Success, scope, message);
}

void LogInfo(LogScope scope, std::string_view message) {
    Log(LogLevel::Info, scope, message);
}

void LogWarning(LogScope scope, std::string_view message) {
    Log(LogLevel::Warning, scope, message);
}

void LogError(LogScope scope, std::string_view message) {
    Log(LogLevel::Error, scope, message);
}

void Log(LogLevel level, LogScope scope, std::string_view message) {
    const LevelForm& form = FormOf(level);
    // Takes the level from the row, not from the caller, so that the colour, the printed level and
    // the level of the written line agree.
    EngineLog::Write(form.Level, FormatMessage(form.HexColor, form.Level, scope, message));
}

std::string FormatMessage(std::string_view hexColor, LogLevel level, LogScope scope, std::string_view message) {
    return Format("<color={0}>{1} <b>({2})</b>: {3}</color>", hexColor, level, scope, message);
}

}  // namespace corvane::DebugConsole
