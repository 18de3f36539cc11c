// Waiting for other processes in real time, on a machine that may be busy with much else.
#pragma once

#include <chrono>
#include <functional>

namespace corvane {

inline constexpr std::chrono::seconds Patience{120};

// Polls until the condition holds; false if it still does not after `limit`.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = Patience);

}  // namespace corvane
