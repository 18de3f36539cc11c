// The process's one log. Any thread may write; each line goes to standard error and to every listener.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace corvane {

enum class LogType { Message, Warning, Error, Exception };

namespace EngineLog {

void Write(LogType type, std::string_view message, std::string_view stackTrace = {});
void WriteException(const std::exception_ptr& error);
void SetConsoleOutput(bool enabled);

// Hears every line for as long as it exists, on the thread that writes, one line at a time.
class Listener final {
public:
    using Callback = std::function<void(LogType type, std::string_view message, std::string_view stackTrace)>;

    explicit Listener(Callback callback);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    Callback callback;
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
