#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/log/engine_log.h"

namespace corvane {

// Collects the log during a test, and prints it only if the test fails.
class LogCapture final {
public:
    LogCapture();
    ~LogCapture();

    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    // The lines of the level Error, among them what was thrown.
    std::vector<std::string> Errors() const;
    std::vector<std::string> Lines() const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    EngineLog::Listener listener;
};

}  // namespace corvane
