// Writes every log line of the system, in the one form that the log collector reads back. A thin name over EngineLog,
// which carries the lines; NetworkLog and SystemLog are thinner names over this one. Safe on any thread.
#pragma once

#include <string>
#include <string_view>

#include "engine/log/log_level.h"
#include "engine/text/format.h"

namespace corvane::DebugConsole {

inline constexpr std::string_view SuccessLogHexColor = "#C9F29B";
inline constexpr std::string_view InfoLogHexColor = "#FFFFFF";
inline constexpr std::string_view WarningLogHexColor = "#FFFF00";
inline constexpr std::string_view ErrorLogHexColor = "#FF0000";

void LogSuccess(LogScope scope, std::string_view message);
void LogInfo(LogScope scope, std::string_view message);
void LogWarning(LogScope scope, std::string_view message);
void LogError(LogScope scope, std::string_view message);
// Any level but Success, Warning and Error is logged as Info.
void Log(LogLevel level, LogScope scope, std::string_view message);

std::string FormatMessage(std::string_view hexColor, LogLevel level, LogScope scope, std::string_view message);

// The lines of one scope. The pattern is that of Format; outside text goes into the arguments.
template <LogScope Scope>
struct ScopedLog {
    static void Info(std::string_view pattern, const auto&... arguments) {
        LogInfo(Scope, Format(pattern, arguments...));
    }
    static void Warning(std::string_view pattern, const auto&... arguments) {
        LogWarning(Scope, Format(pattern, arguments...));
    }
    static void Error(std::string_view pattern, const auto&... arguments) {
        LogError(Scope, Format(pattern, arguments...));
    }
};

}  // namespace corvane::DebugConsole
