// The threads behind RunOnWorker. They are started as needed, since jobs may block on files for long.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace corvane {

class WorkerPool final {
public:
    ~WorkerPool() { Finish(); }

    void Submit(std::function<void()> job);

    // Waits for every job submitted so far, and ends the threads.
    void Finish();

private:
    static constexpr std::size_t MaxThreads = 16;

    void Work();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::size_t idleThreads = 0;
    bool isFinishing = false;
    std::vector<std::jthread> threads;
};

}  // namespace corvane
