// The base of the text panels over the vehicle. A panel fades in and out, and shrinks into a button in its corner.
#pragma once

#include <functional>

#include "engine/tweens/tween.h"
#include "ui/controls/button.h"

namespace corvane {

class InfoTextOverlay : public Control {
public:
    static constexpr Seconds FadeDuration{0.4};
    static constexpr Seconds ResizeBackgroundDuration{0.3};

    bool IsMinimized() const { return isMinimized; }

protected:
    // It starts unseen.
    InfoTextOverlay(std::string layout, bool startsMinimized);

    // Brings a running minimise or maximise to its end first. The action does not run if another fade comes between.
    void FadeOverlay(float targetAlpha, std::function<void()> onComplete = [] {});
    // It has become minimised or maximised.
    virtual void OnAnimationFinished() = 0;

private:
    void Minimize();
    void Maximize();
    Sequence BeginResize(bool minimizes);
    void FinishResize();
    void UpdateInput();

    bool isMinimized;
    bool isShown = false;
    Sequence resizing;

    // From 0 for the whole panel to 1 for the button.
    Property<float> shrinkage{this, "shrinkage"};
    Panel backgroundCanvasGroup{this, "backgroundCanvasGroup"};
    Panel mainCanvasGroup{this, "mainCanvasGroup"};
    Button minimizeButton{this, "minimizeButton"};
    Button maximizeButton{this, "maximizeButton"};
};

// Fades a text out, has it changed, and fades it in again. It takes the place of a change that is under way.
void FadeThrough(Control& text, std::function<void()> change);
// Changes it at once, likewise.
void ChangeAtOnce(Control& text, const std::function<void()>& change);

}  // namespace corvane
