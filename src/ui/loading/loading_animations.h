// What shows that the loading screen is alive.
#pragma once

#include "engine/time/seconds.h"
#include "ui/controls/control.h"

namespace corvane {

// Pulses for as long as it exists.
class GlowAnimation final : public Control {
public:
    static constexpr Seconds Duration{1.2};
    static constexpr float StartAlpha = 0;
    static constexpr float FadeInAlpha = 1;
    static constexpr float FadeOutAlpha = 0.2f;

    GlowAnimation(Control* parent, std::string name);

private:
    void Pulse(float alpha);
};

// One dot, two, three, none, and so on.
class PeriodsAnimation final : public LifetimeOwner {
public:
    static constexpr Seconds AnimationDuration{0.4};
    static constexpr std::string_view TextContent = "...";

    PeriodsAnimation();

    std::string_view Text() const { return TextContent.substr(0, currentIndex); }

    Event<> OnStep;

private:
    std::size_t currentIndex = 1;
};

}  // namespace corvane
