/*
 * Feeds queued jobs to threads, and Submit adds a thread only when fewer are idle than jobs are
 * waiting.
 */
#include "engine/tasks/worker_pool.h"

#include "engine/log/engine_log.h"

namespace corvane {

void WorkerPool::Submit(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    if (idleThreads < jobs.size() && threads.size() < MaxThreads) threads.emplace_back([this] { Work(); });
    wake.notify_one();
}

void WorkerPool::Finish() {
    {
        const std::scoped_lock lock(mutex);
        isFinishing = true;
    }
    wake.notify_all();
    // Joins the threads, without the mutex, which they need to drain the queue.
    threads.clear();
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        ++idleThreads;
        wake.wait(lock, [this] { return isFinishing || !jobs.empty(); });
        --idleThreads;
        // Empty here means finishing, so a thread leaves only once no job is queued.
        if (jobs.empty()) return;

        auto job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        // The job is destroyed within this statement, so its captures are not torn down under the
        // lock.
        RunGuarded(std::exchange(job, nullptr));
        lock.lock();
    }
}

}  // namespace corvane
