// Flat pictures and texts in the world. A canvas draws the elements on its own object and beneath it in the order of
// the tree, each at its object; they are read from -Z. Give the canvas a scale of 0.001 to lay it out in millimetres.
#pragma once

#include <array>

#include "engine/graphics/drawable.h"
#include "engine/tweens/tween.h"

namespace corvane {

// A rectangle in its object's XY plane.
struct CanvasRect {
    Vector2 Size{100, 100};
    // The place of the object within it, from (0, 0) at the bottom left to (1, 1).
    Vector2 Pivot{0.5f, 0.5f};

    Vector2 Min() const { return -Pivot * Size; }
    Vector2 Max() const { return Min() + Size; }
    // Bottom left, top left, top right and bottom right, in the world.
    std::array<Vector3, 4> Corners(const Transform& transform) const;

    void Read(JsonFields& fields);
    bool operator==(const CanvasRect&) const = default;
};

class Canvas final : public Drawable {
public:
    void Read(JsonFields& fields) override { Rect.Read(fields); }
    void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

    CanvasRect Rect;

private:
    void CollectFrom(const SceneObject& object, float opacity, std::vector<DrawItem>& items) const;
};

// Fades the elements on its object and beneath it.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    Tween FadeTo(float to, Seconds duration);

    void Read(JsonFields& fields) override;

private:
    float alpha = 1;
};

// Base of what a canvas shows.
class CanvasElement : public Component {
public:
    // Tweens the alpha of its colour.
    Tween FadeTo(float alpha, Seconds duration);

    void Read(JsonFields& fields) override;
    // Its mesh and material, and its place relative to its object.
    virtual DrawItem Describe() = 0;

    CanvasRect Rect;
    corvane::Color Color = corvane::Color::White();
};

}  // namespace corvane
