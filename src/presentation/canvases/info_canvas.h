// A headline and a description that float beside a part of the vehicle.
#pragma once

#include "engine/graphics/canvas/canvas_text.h"
#include "engine/streams/subscription.h"
#include "model/vehicle/vehicle_presentation.h"

namespace corvane {

// Shows the layout that the operator chose for the tablet; a headset always shows the full one.
class InfoCanvas final : public Component {
public:
    void Read(JsonFields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override;

    void ApplyType(VehicleInfoCanvasType type);
    void CopyHeadlineToCompactLayout();

    Handle<CanvasText> fullHeadlineText;
    Handle<CanvasText> fullDescriptionText;
    Handle<CanvasText> compactHeadlineText;
    // One for each VehicleInfoCanvasType, in its order. That for None is an empty object.
    std::vector<Handle<SceneObject>> infoCanvasOptions;
};

// Fades the CanvasGroup of its object by its distance: away when too near to read, and dim when far.
class VehicleInfoCanvasAlphaControl final : public Component {
public:
    static constexpr float NotVisibleDistance = 0.4f;
    static constexpr float FullVisibleDistanceServer = 5.5f;
    static constexpr float FullVisibleDistanceClient = 2.5f;
    static constexpr float DefaultAlpha = 0.2f;
    static constexpr Seconds CheckDistanceInterval{0.2};
    static constexpr Seconds AnimationDuration{0.4};

    void Read(JsonFields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void CheckDistance();
    void FadeTo(float alpha);

    Handle<CanvasGroup> canvasGroup;
    Subscription checking;
    float currentTargetAlpha = 0;
};

}  // namespace corvane
