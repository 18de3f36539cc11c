// Log lines of the scope System: a thin name over DebugConsole.
#pragma once

#include "core/logging/debug_console.h"

namespace corvane {

using SystemLog = DebugConsole::ScopedLog<LogScope::System>;

}  // namespace corvane
