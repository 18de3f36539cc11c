// The extremes of the frame rate over some span of time.
#pragma once

#include <string>

namespace corvane {

struct FpsData {
    // Seconds.
    float MinFrameDt = 0;
    float MaxFrameDt = 0;
    float OnePercentLowFps = 0;
    float PointOnePercentLowFps = 0;

    void SetFpsData(float minFrameDt, float maxFrameDt, float onePercentLowFps, float pointOnePercentLowFps) {
        MinFrameDt = minFrameDt;
        MaxFrameDt = maxFrameDt;
        OnePercentLowFps = onePercentLowFps;
        PointOnePercentLowFps = pointOnePercentLowFps;
    }

    // A record that any other replaces when it is cumulated.
    static FpsData InstantiateCumulative();
    // Keeps the more extreme of each figure.
    void Cumulate(const FpsData& other);

    std::string ToString() const;
};

// 1 for a frame time that has not been measured.
inline float FramesPerSecond(float frameTime) {
    return frameTime > 0 ? 1 / frameTime : 1;
}

}  // namespace corvane
