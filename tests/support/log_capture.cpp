/*
 * Collects log messages through a listener, under a mutex because they may come from several
 * threads, and keeps the console quiet meanwhile.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace corvane {

// The listener is the last member, so the mutex and the lists exist before it and outlive it.
LogCapture::LogCapture()
    : listener([this](LogLevel level, std::string_view message, std::string_view) {
          const std::scoped_lock lock(mutex);
          lines.emplace_back(message);
          if (level == LogLevel::Error) errors.emplace_back(message);
      }) {
    EngineLog::SetConsoleOutput(false);
}

LogCapture::~LogCapture() {
    EngineLog::SetConsoleOutput(true);
    if (!testing::Test::HasFailure()) return;
    for (const auto& line : Lines()) std::cerr << "log: " << line.substr(0, 500) << '\n';
}

int LogCapture::Count(std::string_view text) const {
    const std::scoped_lock lock(mutex);
    // Counts lines, not occurrences: a line that holds the text twice counts once.
    return static_cast<int>(std::ranges::count_if(lines, [&](auto& line) { return line.find(text) != line.npos; }));
}

std::vector<std::string> LogCapture::Errors() const {
    const std::scoped_lock lock(mutex);
    return errors;
}

std::vector<std::string> LogCapture::Lines() const {
    const std::scoped_lock lock(mutex);
    return lines;
}

void LogCapture::Clear() {
    const std::scoped_lock lock(mutex);
    lines.clear();
    errors.clear();
}

}  // namespace corvane
