// The parts that charts are made of: bars, which grow to their share of the available length, and pie slices.
#pragma once

#include "engine/tweens/tween.h"
#include "model/vehicle/vehicle_settings.h"
#include "ui/localization/localized_text_reference.h"

namespace corvane {

class ChartBar : public Control {
public:
    // How much of it is drawn at the moment, from 0 to 1.
    float Fill() const { return fill.Get(); }
    const Color& GetColor() const { return color.Get(); }

    // Grows from nothing.
    void PlayAnimation(Seconds duration);
    // Goes on from where it is.
    virtual void MoveToValue(Seconds duration);
    // Leaves it empty.
    void StopAnimation();

protected:
    explicit ChartBar(Ease animationEase) : animationEase(animationEase) {}

    float currentValue = 0;
    Property<Color> color{this, "color", Color::White()};

private:
    void OnHidden() override { StopAnimation(); }

    Ease animationEase;
    Property<float> fill{this, "fill"};
};

// Its layout decides in which direction it grows.
class RectangleChartBar : public ChartBar {
public:
    RectangleChartBar() : ChartBar(Ease::OutCubic) {}

protected:
    void UpdateBar(std::string value, float fillIn);
    void ShowShare(float percentage);

private:
    Label valueText{this, "valueText"};
};

class SessionsChartBar final : public RectangleChartBar {
public:
    static inline const Color NormalColor = Color::White().WithAlpha(64 / 255.0f);
    static inline const Color HighlightedColor = Color::White();

    void UpdateBar(std::string localizedLabelKey, std::string value, float fillIn, bool highlighted);

private:
    LocalizedTextReference labelText{this, "labelText"};
};

class SelectedVehicleChartBar final : public RectangleChartBar {
public:
    // The vehicle, trigger or colour of these three bars is null if the content lacks it.
    void UpdateBar(const VehicleSettings* vehicle, float percentage);

private:
    Label nameText{this, "nameText"};
};

class VehicleTriggerChartBar final : public RectangleChartBar {
public:
    void UpdateBar(const TriggerInfo* trigger, float percentage);

private:
    LocalizedTextReference localizedNameText{this, "localizedNameText"};
};

class VehicleExteriorColorChartBar final : public RectangleChartBar {
public:
    static constexpr std::string_view ColorNameFormat = "{0} [{1}]";

    VehicleExteriorColorChartBar();

    void UpdateBar(const VehicleExteriorMaterial* newMaterial, Color paint, float percentage);

private:
    void ShowName();

    const VehicleExteriorMaterial* material = nullptr;
    Label nameText{this, "nameText"};
};

class VehicleExteriorColorPieChartSlice final : public ChartBar {
public:
    VehicleExteriorColorPieChartSlice() : ChartBar(Ease::Linear) {}

    // Where it begins, as a share of the circle, clockwise from the top.
    float Offset() const { return offset.Get(); }
    float Value() const { return currentValue; }

    void UpdateValue(float offsetValue, float fillInValue, Color paint);
    void MoveToValue(Seconds duration) override;

private:
    float currentOffset = 0;
    Property<float> offset{this, "offset"};
};

}  // namespace corvane
