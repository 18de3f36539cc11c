// Log lines of the scope System. The pattern is that of Format; outside text goes into the arguments.
#pragma once

#include "core/logging/debug_console.h"

namespace corvane::SystemLog {

void Info(std::string_view pattern, const auto&... arguments) {
    DebugConsole::LogInfo(LogScope::System, Format(pattern, arguments...));
}

void Warning(std::string_view pattern, const auto&... arguments) {
    DebugConsole::LogWarning(LogScope::System, Format(pattern, arguments...));
}

void Error(std::string_view pattern, const auto&... arguments) {
    DebugConsole::LogError(LogScope::System, Format(pattern, arguments...));
}

}  // namespace corvane::SystemLog
