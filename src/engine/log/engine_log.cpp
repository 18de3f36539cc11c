/*
 * Sends log messages to stderr and to the registered listeners, under one process-wide mutex that
 * keeps messages from different threads apart. A Listener is registered from its construction to
 * its destruction. Apart from these sinks, each thread has its own current outside cause, which
 * nested OutsideCause scopes replace and restore.
 */
#include "engine/log/engine_log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/text/printable_line.h"

namespace corvane {
namespace {

struct Sinks {
    // Recursive, so that a listener which logs in turn re-enters Write on its own thread and does
    // not deadlock.
    std::recursive_mutex Mutex;
    std::vector<const EngineLog::Listener::Callback*> Listeners;
    bool ConsoleOutput = true;
};

// Never destroyed, so that static destructors may still log.
Sinks& TheSinks() {
    static auto* const sinks = new Sinks;
    return *sinks;
}

void EraseFirst(std::string& text, std::string_view tag) {
    if (const auto at = text.find(tag); at != std::string::npos) text.erase(at, tag.size());
}

// A terminal gets the line without the markup that frames it, and outside text cannot start a line of its own.
std::string ForTerminal(std::string_view message) {
    constexpr std::string_view ColorEnd = "</color>";
    const bool isFramed = message.starts_with("<color=") && message.ends_with(ColorEnd);
    if (isFramed) {
        // "<color=red><b>Hi</b></color>" becomes "Hi". The end tag goes first, so that its '>'
        // cannot be taken for the end of the opening tag.
        message.remove_suffix(ColorEnd.size());
        message.remove_prefix(message.find('>') + 1);
    }
    std::string line(message);
    if (isFramed) {
        EraseFirst(line, "<b>");
        EraseFirst(line, "</b>");
    }
    return PrintableLine(line) + '\n';
}

thread_local std::optional<std::string_view> outsideCause;

}  // namespace

// Keeps only a view, so the address text must outlive this scope. The previous value is saved for
// the destructor, which makes nested scopes on one thread unwind in order.
EngineLog::OutsideCause::OutsideCause(std::string_view address) : outer(std::exchange(outsideCause, address)) {}

EngineLog::OutsideCause::~OutsideCause() {
    outsideCause = outer;
}

std::optional<std::string_view> EngineLog::OutsideCause::Address() {
    return outsideCause;
}

void EngineLog::Write(LogLevel level, std::string_view message, std::string_view stackTrace) {
    auto& sinks = TheSinks();
    const std::scoped_lock lock(sinks.Mutex);
    if (sinks.ConsoleOutput) std::fputs(ForTerminal(message).c_str(), stderr);
    // Listeners get the message with its markup, and the level and stack trace that the console
    // leaves out.
    for (const auto* listener : sinks.Listeners) (*listener)(level, message, stackTrace);
}

void EngineLog::WriteException(const std::exception_ptr& error) {
    Write(LogLevel::Error, "Exception: " + DescribeError(error));
}

void EngineLog::SetConsoleOutput(bool enabled) {
    const std::scoped_lock lock(TheSinks().Mutex);
    TheSinks().ConsoleOutput = enabled;
}

EngineLog::Listener::Listener(Callback callback) : callback(std::move(callback)) {
    const std::scoped_lock lock(TheSinks().Mutex);
    // Registers the address of the member, not of the parameter, which is gone after the
    // constructor.
    TheSinks().Listeners.push_back(&this->callback);
}

EngineLog::Listener::~Listener() {
    // Waits for a Write on another thread to finish, so the callback is not destroyed while it
    // runs there.
    const std::scoped_lock lock(TheSinks().Mutex);
    std::erase(TheSinks().Listeners, &callback);
}

std::string DescribeError(const std::exception_ptr& error) {
    // Rethrowing needs an actual exception, so a null pointer yields an empty text.
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error";
    }
}

}  // namespace corvane
