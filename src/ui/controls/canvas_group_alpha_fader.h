// A panel that fades. Each fade stops the one before.
#pragma once

#include <functional>

#include "engine/time/seconds.h"
#include "ui/controls/control.h"

namespace corvane {

class CanvasGroupAlphaFader final : public Control {
public:
    static constexpr Seconds DefaultDuration{0.4};

    CanvasGroupAlphaFader(Control* parent, std::string name, float initialAlpha = 0);

    // Does nothing if this is what the last such call asked for.
    void FadeCanvasGroup(float targetAlpha);
    void FadeCanvasGroup(float targetAlpha, Seconds duration, Seconds delay = {},
                         std::function<void()> completion = {});
    void KillFadeAnimation(float toAlpha);

private:
    float currentTarget;
};

}  // namespace corvane
