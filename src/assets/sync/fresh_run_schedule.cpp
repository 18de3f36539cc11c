/*
 * Turns a failed run into a single pending timer for the next one, with the wait chosen by the
 * kind of fault.
 */
#include "assets/sync/fresh_run_schedule.h"

#include <algorithm>
#include <memory>

#include "engine/tasks/timers.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// What cannot be read counts as no room, so that only room that is really there starts a run.
std::uintmax_t FreeSpaceOf(const fs::path& folder) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    return error ? 0 : space.available;
}

}  // namespace

void FreshRunSchedule::AfterFailure(Lifetime lifetime, const FetchFailure& failure, std::function<void()> run) {
    pending.Dispose();
    if (failure.Fault == FetchFault::HostUnreachable) {
        pending = Timers::After(std::move(lifetime), FirstDelay, std::move(run));
    } else if (failure.Fault == FetchFault::HostAnswered) {
        // Successive waits are 5, 10, 20, 40, 80 and then 120 s, as twice 80 is capped. Failures
        // to reach the host leave this delay alone; only Restart sets it back to 5.
        pending = Timers::After(std::move(lifetime), answeredDelay, std::move(run));
        answeredDelay = std::min(answeredDelay * 2, LongestDelay);
    } else {
        // With 100 MB free and 40 MB needed, the run waits until 140 MB are free. A need of zero
        // counts as 1 byte, so that some space has to be gained in any case.
        const std::uintmax_t needed = FreeSpaceOf(failure.Folder) + std::max<std::int64_t>(failure.NeededBytes, 1);
        // Shared, because the callback has to dispose the very subscription that Every is only
        // about to return.
        const auto done = std::make_shared<Subscription>();
        *done = Timers::Every(std::move(lifetime), FreeSpacePeriod, [folder = failure.Folder, needed, done, run] {
            if (FreeSpaceOf(folder) < needed) return;
            done->Dispose();
            run();
        });
        pending = *done;
    }
}

void FreshRunSchedule::Restart() {
    pending.Dispose();
    answeredDelay = FirstDelay;
}

}  // namespace corvane
