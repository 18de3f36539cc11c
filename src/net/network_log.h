// Log lines of the scope Networking: a thin name over DebugConsole.
#pragma once

#include "core/logging/debug_console.h"

namespace corvane {

using NetworkLog = DebugConsole::ScopedLog<LogScope::Networking>;

}  // namespace corvane
