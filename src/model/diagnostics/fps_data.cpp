#include "model/diagnostics/fps_data.h"

#include <algorithm>
#include <limits>

#include "engine/text/format.h"

namespace corvane {

FpsData FpsData::InstantiateCumulative() {
    constexpr float Largest = std::numeric_limits<float>::max();
    return {Largest, -Largest, Largest, Largest};
}

void FpsData::Cumulate(const FpsData& other) {
    MinFrameDt = std::min(MinFrameDt, other.MinFrameDt);
    MaxFrameDt = std::max(MaxFrameDt, other.MaxFrameDt);
    OnePercentLowFps = std::min(OnePercentLowFps, other.OnePercentLowFps);
    PointOnePercentLowFps = std::min(PointOnePercentLowFps, other.PointOnePercentLowFps);
}

std::string FpsData::ToString() const {
    return Format(
        "'Min FPS': {0,5:##0.0},'Max FPS': {1,5:##0.0}, '1% Low FPS': {2,5:##0.0}, '0.1% Low FPS': {3,5:##0.0}",
        FramesPerSecond(MaxFrameDt), FramesPerSecond(MinFrameDt), OnePercentLowFps, PointOnePercentLowFps);
}

}  // namespace corvane
