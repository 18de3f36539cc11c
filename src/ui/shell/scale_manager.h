// The zoom of the operator screen. It is a reference resolution in the preferences: a smaller one shows all larger.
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

    // The default, if what is stored is not finite and positive.
    static Vector2 ReferenceResolution();

    void IncreaseUi() { SetScaleSize(ReferenceResolution() * ScaleFactor); }
    void DecreaseUi() { SetScaleSize(ReferenceResolution() / ScaleFactor); }
    void ResetUiScale() { SetScaleSize(DefaultScaleReferenceResolution); }

private:
    void SetScaleSize(Vector2 size);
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
