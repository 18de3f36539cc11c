// Measures frame times while its object is active, and shows the average, the extremes and the lows.
#pragma once

#include <array>

#include "engine/lifetime/service.h"
#include "engine/scene/component.h"
#include "engine/time/seconds.h"
#include "model/diagnostics/fps_data.h"
#include "ui/controls/control_list.h"
#include "ui/controls/label.h"

namespace corvane {

class FrameRateOverlay final : public Component {
public:
    static constexpr std::size_t PercentileFrameCount = 1000;
    static constexpr std::size_t FPSStatisticsFrameCount = 100;
    // The lows say nothing before that much time has passed.
    static constexpr Seconds FPSMeasurePeriod{1};

    explicit FrameRateOverlay(ControlLayer& layer);

    // The same record at every call: callers copy what they keep.
    const FpsData& GetFpsData();

    // Which figures are measured and shown. Set them before the component starts.
    bool CalculateAverageFPS = true;
    bool CalculateMinFPS = true;
    bool CalculateMaxFPS = true;
    bool CalculatePercentileFPS = true;

private:
    void OnCreated() override;
    void OnEnabled() override { panel.SetActive(true); }
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisabled() override { panel.SetActive(false); }

    void MeasureRecentFrames();
    void MeasureLows();

    // Frame times in seconds, and how many slots hold one. Slots not yet written count for nothing.
    std::array<float, FPSStatisticsFrameCount> frames{};
    std::size_t i = 0;
    std::size_t measuredFrames = 0;
    std::array<float, PercentileFrameCount> percentileFrames{};
    std::size_t percentileI = 0;
    std::size_t measuredPercentileFrames = 0;
    std::array<float, PercentileFrameCount> sortedFrames{};
    Seconds fpsNextPeriod{0};
    float minDeltaTime = 0;
    float maxDeltaTime = 0;
    float avgDeltaTime = 0;
    float onePercentLowFps = 0;
    float pointOnePercentLowFps = 0;
    FpsData fpsDataCache;

    Panel panel;
    Label avgFPSText{&panel, "avgFPSText"};
    Label minFPSText{&panel, "minFPSText"};
    Label maxFPSText{&panel, "maxFPSText"};
    Label onePercentLowFPSText{&panel, "onePercentLowFPSText"};
    Label pointOnePercentLowFPSText{&panel, "pointOnePercentLowFPSText"};
};

// Shows the frame-rate overlay while the state asks for it.
class FrameRateOverlayEnabler final : public Service {
public:
    FrameRateOverlayEnabler();
};

}  // namespace corvane
