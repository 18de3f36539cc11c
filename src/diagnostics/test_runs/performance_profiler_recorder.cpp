#include "diagnostics/test_runs/performance_profiler_recorder.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/tasks/timers.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "platform/device/used_memory.h"

namespace corvane {
namespace {

constexpr double Bytes2MegaBytes = 1.0 / (1024 * 1024);

}  // namespace

std::string ProfilingResult::ToString() const {
    std::string text;
    for (const auto& [name, value] : Stats) text += Format("{0}'{1}': {2}", text.empty() ? "" : ", ", name, value);
    return text;
}

PerformanceProfilerRecorder::PerformanceProfilerRecorder() {
    Timers::EveryFrame(recording.Get(), [this] {
        const auto* camera = Camera::Main();
        samples[Clock::FrameCount() % ProfilerSamples] = camera ? camera->Counters() : RenderCounters();
    });
}

ProfilingResult PerformanceProfilerRecorder::Stop() {
    recording.End();
    const auto drawCalls = std::to_string(Largest(&RenderCounters::DrawCalls));
    return {{
        {"Triangles Count", std::to_string(Largest(&RenderCounters::Triangles))},
        {"Batches Count", drawCalls},  // The renderer merges no meshes: each draw call is a batch.
        {"Draw Calls Count", drawCalls},
        {"System Used Memory", Format("{0,6:0} MB", static_cast<double>(UsedMemory()) * Bytes2MegaBytes)},
    }};
}

int PerformanceProfilerRecorder::Largest(int RenderCounters::* counter) const {
    return std::ranges::max(samples, {}, counter).*counter;
}

}  // namespace corvane
