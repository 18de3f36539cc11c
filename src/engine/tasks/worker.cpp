/*
 * Sends two functions to a worker as one shared pair. The worker runs the first, then posts the
 * pair to the engine's mailbox, where the second runs.
 */
#include "engine/tasks/worker.h"

#include "engine/engine.h"
#include "engine/log/engine_log.h"
#include "engine/tasks/worker_pool.h"

namespace corvane {

void SubmitToWorker(std::function<void()> work, std::function<void()> onFrameLoop) {
    auto& engine = Engine::Current();
    auto steps = std::make_shared<std::pair<std::function<void()>, std::function<void()>>>(std::move(work),
                                                                                           std::move(onFrameLoop));
    engine.Workers().Submit([steps = std::move(steps), mailbox = engine.Mailbox()]() mutable {
        RunGuarded(steps->first);
        // Moving the share out, which needs the mutable lambda, leaves the worker none to drop
        // last.
        mailbox.Post([steps = std::move(steps)] { steps->second(); });
    });
}

}  // namespace corvane
