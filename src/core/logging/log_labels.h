// The label keys under which the log views name the levels and scopes of the log.
#pragma once

#include <string>

#include "engine/log/log_level.h"

namespace corvane {

namespace LogLevelExtensions {
std::string ToLocalizationKey(LogLevel level);
}

namespace LogScopeExtensions {
std::string ToLocalizationKey(LogScope scope);
}

}  // namespace corvane
