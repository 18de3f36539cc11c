#include "model/diagnostics/fps_data.h"

#include <algorithm>
#include <limits>

#include "engine/text/format.h"

namespace corvane {

namespace {

constexpr float Largest = std::numeric_limits<float>::max();

}  // namespace

FpsData FpsData::InstantiateCumulative() {
    return {Largest, -Largest, Largest, Largest};
}

void FpsData::Cumulate(const FpsData& other) {
    // A figure of no time or no rate has not been measured yet, and says nothing about the extremes.
    if (other.MinFrameDt > 0) MinFrameDt = std::min(MinFrameDt, other.MinFrameDt);
    if (other.MaxFrameDt > 0) MaxFrameDt = std::max(MaxFrameDt, other.MaxFrameDt);
    if (other.OnePercentLowFps > 0) OnePercentLowFps = std::min(OnePercentLowFps, other.OnePercentLowFps);
    if (other.PointOnePercentLowFps > 0) {
        PointOnePercentLowFps = std::min(PointOnePercentLowFps, other.PointOnePercentLowFps);
    }
}

std::string FpsData::ToString() const {
    // What a cumulative record has not taken in from any measurement is still at the largest float.
    const auto measured = [](float figure, float otherwise) { return figure < Largest ? figure : otherwise; };
    return Format(
        "'Min FPS': {0,5:##0.0},'Max FPS': {1,5:##0.0}, '1% Low FPS': {2,5:##0.0}, '0.1% Low FPS': {3,5:##0.0}",
        FramesPerSecond(MaxFrameDt), FramesPerSecond(measured(MinFrameDt, 0)), measured(OnePercentLowFps, 0),
        measured(PointOnePercentLowFps, 0));
}

}  // namespace corvane
