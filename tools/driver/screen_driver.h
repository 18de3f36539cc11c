// Uses the operator screen as a person would, with real mouse and key events, from inside the application's process.
// It runs the frame loop itself while it waits. For tests and for the demo's tour.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/time/seconds.h"

class QQuickItem;
class QQuickWindow;

namespace corvane {

// A path is a chain of objectNames, each at any depth within the one before: "DialogBox/denyButton". Only what is
// visible counts. Whatever acts on a path first waits for it, and throws std::runtime_error if it does not come.
class ScreenDriver final {
public:
    static constexpr Seconds Patience{120};

    explicit ScreenDriver(QQuickWindow& window) : window(window) {}

    // Qt's events, then one frame.
    void Step();
    // For that much frame time.
    void Run(Seconds duration);
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);
    void WaitFor(const std::string& path);
    void WaitUntilGone(const std::string& path);
    // Until Qt has laid out and painted the screen that many times more.
    void WaitForPaint(int times = 1);
    // Until two paintings in a row show every item in the same place with the same text.
    void WaitUntilStill();
    // Until a text within the item, or anywhere for an empty path, contains this.
    void WaitForText(const std::string& text, const std::string& path = {});

    bool IsShown(const std::string& path) const { return Find(path) != nullptr; }
    // The visible texts within the item, or anywhere for an empty path, a line each.
    std::string TextOf(const std::string& path = {}) const;
    // The visible texts that are cut short.
    std::vector<std::string> TruncatedTexts() const;
    // Left, top, width and height, in window pixels.
    Vector4 BoundsOf(const std::string& path);

    // These wait until the item takes input and stands still, and scroll it into view. Points within an item run from
    // (0, 0) at its upper left to (1, 1).
    void Click(const std::string& path, int times = 1) { ClickAt(path, {0.5f, 0.5f}, times); }
    void ClickAt(const std::string& path, Vector2 point, int times = 1);
    void Drag(const std::string& path, Vector2 from, Vector2 to);
    // Two fingers side by side about the item's centre, from one gap in pixels to another.
    void Pinch(const std::string& path, float fromGap, float toGap);
    void TurnWheel(const std::string& path, int notches);
    // Opens a dropdown and taps an option.
    void Choose(const std::string& path, int option);
    // As Qt writes keys: "L", "Left", "Ctrl++".
    void PressKey(const std::string& key);

    void Resize(int width, int height);
    // Lets the last fades end, and creates the folders on the way.
    void SaveScreenshot(const std::filesystem::path& file);

    // Null if there is none.
    QQuickItem* Find(const std::string& path) const;

private:
    void Require(const std::function<bool()>& condition, const std::string& what);
    QQuickItem& Reach(const std::string& path);

    QQuickWindow& window;
};

// Collects Qt's warnings, those of QML among them, for as long as it exists.
class QtWarnings final {
public:
    QtWarnings();
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;
    ~QtWarnings();

    std::vector<std::string> Lines() const;
};

}  // namespace corvane
