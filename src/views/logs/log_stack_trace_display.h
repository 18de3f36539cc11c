// The panel under a log view's list: the selected entry's whole message and its stack trace.
#pragma once

#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/lists/scroll_rect.h"

namespace corvane {

class LogStackTraceDisplay final : public Control {
public:
    static constexpr float MinimizedHeight = 70;
    static constexpr float MaximizedHeight = 300;

    LogStackTraceDisplay(Control* parent, std::string name);

    void UpdateDisplay(const std::string& condition, const std::string& stackTrace);
    void ClearDisplay() { stackTraceText.SetText(""); }
    void ResizeDisplay(bool minimized);

private:
    Property<float> height{this, "height"};
    Label stackTraceText{this, "stackTraceText"};
    ScrollRect scrollView{this, "scrollView"};
    Button minimizeButton{this, "minimizeButton"};
    Button maximizeButton{this, "maximizeButton"};
};

}  // namespace corvane
