/*
 * Tests the condition before the clock, so it runs at least once, and then pauses 20 ms between
 * tries.
 */
#include "driver/waiting.h"

#include <thread>

namespace corvane {

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace corvane
