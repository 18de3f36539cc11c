// Log lines of the scope Networking. The pattern is that of Format; outside text goes into the arguments.
#pragma once

#include "core/logging/debug_console.h"
#include "engine/text/format.h"

namespace corvane::NetworkLog {

void Info(std::string_view pattern, const auto&... arguments) {
    DebugConsole::LogInfo(LogScope::Networking, Format(pattern, arguments...));
}

void Warning(std::string_view pattern, const auto&... arguments) {
    DebugConsole::LogWarning(LogScope::Networking, Format(pattern, arguments...));
}

void Error(std::string_view pattern, const auto&... arguments) {
    DebugConsole::LogError(LogScope::Networking, Format(pattern, arguments...));
}

}  // namespace corvane::NetworkLog
