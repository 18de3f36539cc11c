// How grave a log line is, and which area of the system wrote it: the one pair of enumerations of every log of the
// system, from the engine's log up. Both are bit values so that views can filter by mask.
#pragma once

#include <cstdint>

#include "engine/text/enum_names.h"

namespace corvane {

enum class LogLevel : int32_t { None = 1, Success = 2, Info = 4, Warning = 8, Error = 16 };
CORVANE_ENUM_NAMES(LogLevel, None, Success, Info, Warning, Error)

enum class LogScope : int32_t {
    Assets = 1,
    BuildPipeline = 2,
    Deployment = 4,
    Localization = 8,
    Multimedia = 16,
    Networking = 32,
    System = 64,
    Testing = 128,
    UI = 256,
    Unknown = 512,
    Vehicle = 1024,
};
CORVANE_ENUM_NAMES(LogScope, Assets, BuildPipeline, Deployment, Localization, Multimedia, Networking, System, Testing,
                   UI, Unknown, Vehicle)

}  // namespace corvane
