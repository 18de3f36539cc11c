/*
 * Collects frame times in two rings, of 100 and of 1000 slots, and turns them into frame rates.
 * Update stores each measured frame, then derives the average and the extremes from the short ring
 * and the lows from the long one; LateUpdate writes the results to the labels. The average and the
 * extremes stay in seconds until they are shown, whereas the lows are kept as frames per second.
 */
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
    // Not moved on later: once the period has passed, the lows are computed anew with each
    // measured frame.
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
    // A frame that took no time, as a frame run twice in one instant, has not been measured.
    if (duration <= 0) return;
    // The index moves before the write, so the first sample lands in slot 1 and slot 0 is filled
    // last, by the 100th. MeasureRecentFrames relies on this.
    i = (i + 1) % frames.size();
    frames[i] = duration;
    measuredFrames = std::min(measuredFrames + 1, frames.size());
    percentileI = (percentileI + 1) % percentileFrames.size();
    percentileFrames[percentileI] = duration;
    measuredPercentileFrames = std::min(measuredPercentileFrames + 1, percentileFrames.size());
    if (CalculateAverageFPS || CalculateMinFPS || CalculateMaxFPS) MeasureRecentFrames();
    if (CalculatePercentileFPS && Clock::RealTime() > fpsNextPeriod) MeasureLows();
}

void FrameRateOverlay::MeasureRecentFrames() {
    avgDeltaTime = 0;
    minDeltaTime = std::numeric_limits<float>::max();
    maxDeltaTime = -std::numeric_limits<float>::max();
    // Only the slots written so far: they run from the first slot after the start.
    for (std::size_t slot = 1; slot <= measuredFrames; ++slot) {
        // After 3 frames this reads slots 1 to 3; with the ring full, slot 100 wraps round to 0.
        const float sample = frames[slot % frames.size()];
        if (CalculateAverageFPS) avgDeltaTime += sample;
        // The lowest frame rate comes from the longest frame, the highest from the shortest.
        if (CalculateMinFPS) maxDeltaTime = std::max(maxDeltaTime, sample);
        if (CalculateMaxFPS) minDeltaTime = std::min(minDeltaTime, sample);
    }
    // Update counts the frame before it calls this method, so the divisor is at least 1.
    if (CalculateAverageFPS) avgDeltaTime /= static_cast<float>(measuredFrames);
}

void FrameRateOverlay::MeasureLows() {
    // Of the frames measured so far, and at least the longest one.
    const std::size_t onePercentCount = std::max<std::size_t>(measuredPercentileFrames / 100, 1);
    // With 1000 frames measured the counts are 10 and 1, with 250 they are 2 and 1.
    const std::size_t pointOnePercentCount = std::max<std::size_t>(measuredPercentileFrames / 1000, 1);
    // Sorts a copy, because the ring must keep its order for the oldest sample to be overwritten
    // next. Slots not yet written hold 0 and sort behind the measured ones, out of reach of both
    // counts.
    sortedFrames = percentileFrames;
    std::ranges::sort(sortedFrames, std::greater());
    const auto sumOfLongest = [this](std::size_t count) {
        return std::reduce(sortedFrames.begin(), sortedFrames.begin() + static_cast<std::ptrdiff_t>(count));
    };
    // The number of frames divided by the time they took: 10 frames of 0.05 s last 0.5 s, which
    // gives 20.
    onePercentLowFps = static_cast<float>(onePercentCount) / sumOfLongest(onePercentCount);
    pointOnePercentLowFps = static_cast<float>(pointOnePercentCount) / sumOfLongest(pointOnePercentCount);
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
    // The overlay must be registered before this service is built. The callback tests the handle
    // at each change of state instead of counting on the object to be there.
    const Handle<SceneObject> overlay(ServiceLocator::Get<FrameRateOverlay>().Object());
    Follow(Lifetime(), &VeloraState::UiState, [overlay](const UiState& state) {
        if (overlay) overlay->SetActive(state.DisplayFrameRateOverlay);
    });
}

}  // namespace corvane
