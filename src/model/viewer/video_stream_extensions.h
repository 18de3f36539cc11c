// The text keys of the network video output's options. An unknown value logs a warning and gives its own name.
#pragma once

#include <string>

#include "model/viewer/video_stream.h"

namespace corvane {

namespace VideoStreamModeExtensions {
std::string ToLocalizationKey(VideoStreamMode mode);
}

namespace VideoStreamQualityStateExtensions {
std::string ToLocalizationKey(VideoStreamQualityState quality);
}

}  // namespace corvane
