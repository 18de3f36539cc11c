/*
 * Shows a message and its stack trace in a panel of two heights, starting at the lower one; each
 * resize leaves only the button for the other height.
 */
#include "views/logs/log_stack_trace_display.h"

#include "views/logs/log_text.h"

namespace corvane {
namespace {

constexpr std::size_t MaxShownBytes = 16 << 10;

}  // namespace

LogStackTraceDisplay::LogStackTraceDisplay(Control* parent, std::string name) : Control(parent, std::move(name)) {
    minimizeButton.OnClick.Subscribe(Lifetime(), [this] { ResizeDisplay(true); });
    maximizeButton.OnClick.Subscribe(Lifetime(), [this] { ResizeDisplay(false); });
    ResizeDisplay(true);
}

void LogStackTraceDisplay::UpdateDisplay(const std::string& condition, const std::string& stackTrace) {
    // Each part is cut by itself, at 16384 bytes, so a huge message cannot crowd out the trace.
    stackTraceText.SetText(Excerpt(condition, MaxShownBytes) + "\n\n" + Excerpt(stackTrace, MaxShownBytes));
    scrollView.ScrollToTop();
}

void LogStackTraceDisplay::ResizeDisplay(bool minimized) {
    height.Set(minimized ? MinimizedHeight : MaximizedHeight);
    minimizeButton.SetActive(!minimized);
    maximizeButton.SetActive(minimized);
}

}  // namespace corvane
