#include "ui/overlays/frame_rate_overlay.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "core/services/service_locator.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "state/orin_redux.h"

namespace corvane {

FrameRateOverlay::FrameRateOverlay(ControlLayer& layer) {
    panel.SetLayout("FrameRateOverlay");
    panel.SetActive(false);
    layer.Attach(panel);
}

void FrameRateOverlay::OnCreated() {
    fpsNextPeriod = Clock::RealTime() + FPSMeasurePeriod;
}

void FrameRateOverlay::Start() {
    avgFPSText.SetActive(CalculateAverageFPS);
    minFPSText.SetActive(CalculateMinFPS);
    maxFPSText.SetActive(CalculateMaxFPS);
    onePercentLowFPSText.SetActive(CalculatePercentileFPS);
    pointOnePercentLowFPSText.SetActive(CalculatePercentileFPS);
}

void FrameRateOverlay::Update() {
    const auto duration = static_cast<float>(Clock::DeltaTime().count());
    i = (i + 1) % frames.size();
    frames[i] = duration;
    percentileI = (percentileI + 1) % percentileFrames.size();
    percentileFrames[percentileI] = duration;
    if (CalculateAverageFPS || CalculateMinFPS || CalculateMaxFPS) MeasureRecentFrames();
    if (CalculatePercentileFPS && Clock::RealTime() > fpsNextPeriod) MeasureLows();
}

void FrameRateOverlay::MeasureRecentFrames() {
    avgDeltaTime = 0;
    minDeltaTime = std::numeric_limits<float>::max();
    maxDeltaTime = -std::numeric_limits<float>::max();
    for (const float sample : frames) {
        if (CalculateAverageFPS) avgDeltaTime += sample;
        // The lowest frame rate comes from the longest frame, the highest from the shortest.
        if (CalculateMinFPS) maxDeltaTime = std::max(maxDeltaTime, sample);
        if (CalculateMaxFPS) minDeltaTime = std::min(minDeltaTime, sample);
    }
    if (CalculateAverageFPS) avgDeltaTime /= static_cast<float>(frames.size());
}

void FrameRateOverlay::MeasureLows() {
    constexpr std::size_t OnePercentCount = PercentileFrameCount / 100;
    constexpr std::size_t PointOnePercentCount = PercentileFrameCount / 1000;
    sortedFrames = percentileFrames;
    std::ranges::sort(sortedFrames, std::greater());
    const auto sumOfLongest = [this](std::size_t count) {
        return std::reduce(sortedFrames.begin(), sortedFrames.begin() + static_cast<std::ptrdiff_t>(count));
    };
    onePercentLowFps = 1 / (sumOfLongest(OnePercentCount) / OnePercentCount);
    pointOnePercentLowFps = 1 / (sumOfLongest(PointOnePercentCount) / PointOnePercentCount);
}

const FpsData& FrameRateOverlay::GetFpsData() {
    fpsDataCache.SetFpsData(minDeltaTime, maxDeltaTime, onePercentLowFps, pointOnePercentLowFps);
    return fpsDataCache;
}

void FrameRateOverlay::LateUpdate() {
    if (CalculateAverageFPS) avgFPSText.SetText(Format("{0:0}", FramesPerSecond(avgDeltaTime)));
    if (CalculateMinFPS) minFPSText.SetText(Format("Min\n{0:0}", FramesPerSecond(maxDeltaTime)));
    if (CalculateMaxFPS) maxFPSText.SetText(Format("Max\n{0:0}", FramesPerSecond(minDeltaTime)));
    if (CalculatePercentileFPS) {
        onePercentLowFPSText.SetText(Format("{0:0}", onePercentLowFps));
        pointOnePercentLowFPSText.SetText(Format("{0:0}", pointOnePercentLowFps));
    }
}

FrameRateOverlayEnabler::FrameRateOverlayEnabler() {
    const Handle<SceneObject> overlay(ServiceLocator::Get<FrameRateOverlay>().Object());
    Follow(Lifetime(), &VeloraState::UiState, [overlay](const UiState& state) {
        if (overlay) overlay->SetActive(state.DisplayFrameRateOverlay);
    });
}

}  // namespace corvane
