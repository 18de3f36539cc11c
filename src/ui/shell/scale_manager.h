// The zoom of the operator screen. It is a reference resolution in the preferences: a smaller one shows all larger.
// Each size is a whole number of steps of ScaleFactor from the default, worked out from that number, so that going
// back and forth comes back to exactly the size it left.
#pragma once

#include "engine/math/math.h"
#include "ui/controls/control.h"

namespace corvane {

class ScaleManager final {
public:
    static constexpr float ScaleFactor = 0.9f;
    static constexpr float MinXResolution = 1728;
    static constexpr float MaxXResolution = 3240.6f;
    static constexpr Vector2 DefaultScaleReferenceResolution{1920, 1080};
    // The steps that reach the limits: 1728 wide, and the first that MaxXResolution clamps.
    static constexpr int LargestStep = 1;
    static constexpr int SmallestStep = -5;

    // The default, if what is stored is not finite and positive.
    static Vector2 ReferenceResolution();

    void IncreaseUi() { SetStep(CurrentStep() + 1); }
    void DecreaseUi() { SetStep(CurrentStep() - 1); }
    void ResetUiScale() { SetStep(0); }

    // The reference resolution that many steps from the default; larger steps show the screen larger.
    static Vector2 SizeOfStep(int step);

private:
    // The step nearest to what is stored, so that a size left by an older version joins the steps again.
    static int CurrentStep();
    void SetStep(int step);
};

// Works out how many pixels a canvas unit has, from the window's size and the stored zoom.
class GlobalCanvasScaler final : public Control {
public:
    static constexpr float DefaultMatchWidthOrHeight = 0.5f;

    GlobalCanvasScaler(Control* parent, std::string name);

    float ScaleFactor() const { return scaleFactor.Get(); }
    void SetWindowSize(Vector2 pixels);

    void Receive(std::string_view command, const Json& argument) override;

private:
    void Apply();

    Property<float> scaleFactor{this, "scaleFactor", 1};
    Vector2 windowSize = ScaleManager::DefaultScaleReferenceResolution;
};

}  // namespace corvane
