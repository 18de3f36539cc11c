// Toggles that bring canvases in and out.
#pragma once

#include "presentation/canvases/ruler_canvas.h"
#include "presentation/toggles/animator_toggle.h"

namespace corvane {

// Fades canvas groups. While the info boxes are switched off it only switches their objects.
class CanvasGroupAnimatorToggle final : public BaseAnimatorToggle {
public:
    void Read(JsonFields& fields) override;

private:
    void PlayInAnimation() override;
    void PlayOutAnimation() override;

    std::vector<Handle<CanvasGroup>> groups;
    Seconds animationDuration = DefaultDuration;
};

// Draws a ruler out from its start while its numbers appear one after another, and fades it away.
class RulerAnimatorToggle final : public BaseAnimatorToggle {
public:
    void Read(JsonFields& fields) override;

private:
    void PlayInAnimation() override;
    void PlayOutAnimation() override;

    void ShowShare(float share) const;

    Handle<RulerCanvas> rulerToAnimate;
    Handle<CanvasGroup> canvasGroupToAnimate;
    Seconds rulerAnimationDuration{4};
    Seconds fadeAnimationDuration = DefaultDuration;
};

}  // namespace corvane
