#include "ui/overlays/frame_rate_overlay.h"

#include <numeric>
#include <span>

#include "core/services/service_locator.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

float Mean(std::span<const float> values) {
    return std::reduce(values.begin(), values.end()) / static_cast<float>(values.size());
}

}  // namespace

FrameRateOverlay::FrameRateOverlay(ControlLayer& layer) {
    frames.reserve(PercentileFrameCount);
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
    if (frames.size() == PercentileFrameCount) frames.erase(frames.begin());
    frames.push_back(static_cast<float>(Clock::DeltaTime().count()));
    MeasureRecentFrames();
    if (CalculatePercentileFPS && Clock::RealTime() > fpsNextPeriod) MeasureLows();
}

void FrameRateOverlay::MeasureRecentFrames() {
    const auto recent = std::span(frames).last(std::min(frames.size(), FPSStatisticsFrameCount));
    if (CalculateAverageFPS) avgDeltaTime = Mean(recent);
    if (CalculateMinFPS) fpsData.MaxFrameDt = std::ranges::max(recent);
    if (CalculateMaxFPS) fpsData.MinFrameDt = std::ranges::min(recent);
}

void FrameRateOverlay::MeasureLows() {
    sortedFrames.resize(std::max<std::size_t>(1, frames.size() / 100));
    std::ranges::partial_sort_copy(frames, sortedFrames, std::greater());
    fpsData.OnePercentLowFps = FramesPerSecond(Mean(sortedFrames));
    fpsData.PointOnePercentLowFps = FramesPerSecond(sortedFrames.front());
}

void FrameRateOverlay::LateUpdate() {
    avgFPSText.SetText(Format("{0:0}", FramesPerSecond(avgDeltaTime)));
    minFPSText.SetText(Format("Min\n{0:0}", FramesPerSecond(fpsData.MaxFrameDt)));
    maxFPSText.SetText(Format("Max\n{0:0}", FramesPerSecond(fpsData.MinFrameDt)));
    onePercentLowFPSText.SetText(Format("{0:0}", fpsData.OnePercentLowFps));
    pointOnePercentLowFPSText.SetText(Format("{0:0}", fpsData.PointOnePercentLowFps));
}

FrameRateOverlayEnabler::FrameRateOverlayEnabler() {
    const Handle<SceneObject> overlay(ServiceLocator::Get<FrameRateOverlay>().Object());
    Follow(Lifetime(), &VeloraState::UiState, [overlay](const UiState& state) {
        if (overlay) overlay->SetActive(state.DisplayFrameRateOverlay);
    });
}

}  // namespace corvane
