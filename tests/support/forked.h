// Runs a part of a test in a process of its own, for what must not touch the test's own process, such as its limits.
#pragma once

#include <functional>

namespace corvane {

// Runs `part` in a child process, and returns whether it ended without a failed expectation. The child's failures
// are printed as they happen.
bool PassesInChild(const std::function<void()>& part);

// A child process that runs `part` and then waits, until it is destroyed. The part must not allocate: the process
// that forks it may have other threads.
class ForkedHelper final {
public:
    explicit ForkedHelper(void (*part)(const void* context), const void* context);
    ForkedHelper(const ForkedHelper&) = delete;
    ForkedHelper& operator=(const ForkedHelper&) = delete;
    ~ForkedHelper();

private:
    int id = -1;
};

}  // namespace corvane
