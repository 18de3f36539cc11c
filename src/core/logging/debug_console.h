// Writes every log line of the system, in the one form that the log collector reads back. Safe on any thread.
#pragma once

#include <string>
#include <string_view>

#include "core/logging/log_level.h"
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

}  // namespace corvane::DebugConsole
