// Records what the main camera drew in the last few frames.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/render_device.h"
#include "engine/lifetime/lifetime.h"

namespace corvane {

struct ProfilingResult {
    // Each counter's name and value.
    std::vector<std::pair<std::string, std::string>> Stats;

    std::string ToString() const;
};

// Records from its creation until it is stopped or destroyed.
class PerformanceProfilerRecorder final {
public:
    static constexpr std::size_t ProfilerSamples = 16;

    PerformanceProfilerRecorder();

    // The largest of each render counter, and the memory in use now.
    ProfilingResult Stop();

private:
    int Largest(int RenderCounters::* counter) const;

    std::array<RenderCounters, ProfilerSamples> samples;
    LifetimeSource recording;
};

}  // namespace corvane
