// The process's one log, and the one that carries its lines: DebugConsole, NetworkLog and SystemLog are thin names
// over it. Any thread may write; each line goes to standard error and to every listener.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log/log_level.h"

namespace corvane {

namespace EngineLog {

// Writes one line at its level; what throws is logged as an error.
void Write(LogLevel level, std::string_view message, std::string_view stackTrace = {});
void WriteException(const std::exception_ptr& error);
void SetConsoleOutput(bool enabled);

// Hears every line for as long as it exists, on the thread that writes, one line at a time.
class Listener final {
public:
    using Callback = std::function<void(LogLevel level, std::string_view message, std::string_view stackTrace)>;

    explicit Listener(Callback callback);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    Callback callback;
};

// While it exists, the lines that this thread writes are marked as caused by the device at that address, so that the
// log can make them wait or leave them out before any line of the application's own. The address must outlive it.
class OutsideCause final {
public:
    explicit OutsideCause(std::string_view address);
    OutsideCause(const OutsideCause&) = delete;
    OutsideCause& operator=(const OutsideCause&) = delete;
    ~OutsideCause();

    // Whether the line being written on this thread was caused by another device.
    static bool IsActive() { return Address().has_value(); }
    // The address of the device that caused it, if another did.
    static std::optional<std::string_view> Address();

private:
    std::optional<std::string_view> outer;
};

}  // namespace EngineLog

std::string DescribeError(const std::exception_ptr& error);

// Calls code whose failure must not stop its caller, and logs what it throws.
template <class Action>
void RunGuarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        EngineLog::WriteException(std::current_exception());
    }
}

}  // namespace corvane
