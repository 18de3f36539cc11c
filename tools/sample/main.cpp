// corvane-sample: generates the art of the sample show, which corvane-pack lays over its description in data/sample.
#include <fmt/format.h>

#include <future>

#include "sample/art.h"
#include "sample/audio/music.h"
#include "sample/designs/designs.h"
#include "sample/features/media.h"
#include "sample/features/props.h"
#include "sample/scenery/grounds.h"
#include "sample/scenery/panoramas.h"

// Launches an asynchronous job for each vehicle and for most other writers, makes the skies and
// logos on this thread, then waits. Returns 2 for wrong usage and 1 when a writer throws a
// standard exception.
int main(int argc, char** argv) {
    using namespace corvane::sample;
    // A leading dash is taken as an option, so `--help` prints the usage too.
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "Usage: corvane-sample OUT_DIR\nWrites the sample show's models, pictures and skies.\n");
        return 2;
    }
    try {
        const std::filesystem::path show = argv[1];
        std::vector<std::future<void>> jobs;
        for (const Design& design : AllDesigns())
            jobs.push_back(std::async(std::launch::async, WriteVehicle, show, design));
        for (const auto write :
             {WriteMusic, WriteGrounds, WritePanoramas, WriteProps, WriteSounds, WriteDashboardVideo, WriteDesignFilm})
            jobs.push_back(std::async(std::launch::async, write, show));
        WriteSkies(show);
        WriteLogos(show);
        // `get` rethrows what a job threw. The futures left over then wait for their jobs as the
        // vector is destroyed, before the message is printed.
        for (auto& job : jobs) job.get();
    } catch (const std::exception& error) {
        fmt::print(stderr, "corvane-sample: {}\n", error.what());
        return 1;
    }
}
