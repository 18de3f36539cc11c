// Reads the laid-out screen for what a person would call broken: text cut short, text over other text, and touch
// targets smaller than a fingertip. It looks at the items as Qt placed them, in window pixels.
#pragma once

#include <string>
#include <vector>

class QQuickWindow;

namespace corvane {

class LayoutInspector final {
public:
    static constexpr double MinTargetPixels = 48;

    explicit LayoutInspector(QQuickWindow& window) : window(window) {}

    // One line for each fault, naming the item by its chain of objectNames and quoting its text.
    std::vector<std::string> Faults() const;

private:
    QQuickWindow& window;
};

}  // namespace corvane
