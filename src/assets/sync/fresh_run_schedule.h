// Decides when a synchroniser whose run failed tries afresh. While the host could not be reached it may be back any
// moment, so soon; while it answers with a fault, later and later, as the same answer is likely again; and when this
// device could not keep what came, only once its free space has grown by what the file needed. A run that something
// else starts, at a new list or a new connection, comes at its own time and begins the delays anew.
#pragma once

#include <functional>

#include "engine/lifetime/lifetime.h"
#include "engine/streams/subscription.h"
#include "engine/time/seconds.h"
#include "platform/bundles/fetch_error.h"

namespace corvane {

class FreshRunSchedule final {
public:
    // Also the delay while the host could not be reached: a host that is down for a while is asked no more than one
    // run's worth every few seconds, and a device is whole again soon after the host is.
    static constexpr Seconds FirstDelay{5};
    static constexpr Seconds LongestDelay{120};
    // How often the free space is looked at after a failure of the storage.
    static constexpr Seconds FreeSpacePeriod{5};

    // Calls `run` once, when a fresh run may do better than the one that failed.
    void AfterFailure(Lifetime lifetime, const FetchFailure& failure, std::function<void()> run);
    // Drops the fresh run that is due, as a run is beginning.
    void Cancel() { pending.Dispose(); }
    // After a run that succeeded, or before one that came from elsewhere.
    void Restart();

private:
    Subscription pending;
    Seconds answeredDelay = FirstDelay;
};

}  // namespace corvane
