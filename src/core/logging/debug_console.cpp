#include "core/logging/debug_console.h"

#include "engine/log/engine_log.h"

namespace corvane::DebugConsole {

void LogSuccess(LogScope scope, std::string_view message) {
    EngineLog::Write(LogType::Message, FormatMessage(SuccessLogHexColor, LogLevel::Success, scope, message));
}

void LogInfo(LogScope scope, std::string_view message) {
    EngineLog::Write(LogType::Message, FormatMessage(InfoLogHexColor, LogLevel::Info, scope, message));
}

void LogWarning(LogScope scope, std::string_view message) {
    EngineLog::Write(LogType::Warning, FormatMessage(WarningLogHexColor, LogLevel::Warning, scope, message));
}

void LogError(LogScope scope, std::string_view message) {
    EngineLog::Write(LogType::Error, FormatMessage(ErrorLogHexColor, LogLevel::Error, scope, message));
}

void Log(LogLevel level, LogScope scope, std::string_view message) {
    switch (level) {
        case LogLevel::Success: return LogSuccess(scope, message);
        case LogLevel::Warning: return LogWarning(scope, message);
        case LogLevel::Error: return LogError(scope, message);
        default: return LogInfo(scope, message);
    }
}

std::string FormatMessage(std::string_view hexColor, LogLevel level, LogScope scope, std::string_view message) {
    return Format("<color={0}>{1} <b>({2})</b>: {3}</color>", hexColor, level, scope, message);
}

}  // namespace corvane::DebugConsole
