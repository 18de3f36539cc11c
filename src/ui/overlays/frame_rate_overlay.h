// Measures frame times while its object is active, and shows the average, the extremes and the lows.
#pragma once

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

    const FpsData& GetFpsData() const { return fpsData; }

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

    // In seconds, oldest first. It holds only frames that were measured.
    std::vector<float> frames;
    std::vector<float> sortedFrames;
    Seconds fpsNextPeriod{0};
    float avgDeltaTime = 0;
    FpsData fpsData;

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
