/*
 * Turns the tree beneath a canvas into draw items: it walks down from the canvas, multiplies the
 * alphas of the groups on the way and has each enabled element describe itself. It also loads and
 * fades groups and elements.
 */
#include "engine/graphics/canvas/canvas.h"

#include <algorithm>

#include "engine/json/json_reader.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"

namespace corvane {
namespace {

float AlphaOf(const SceneObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    return group && group->IsEnabled() ? group->Alpha() : 1;
}

}  // namespace

std::array<Vector3, 4> CanvasRect::Corners(const Transform& transform) const {
    const auto at = [&](float x, float y) { return transform.TransformPoint({x, y, 0}); };
    return {at(Min().x, Min().y), at(Min().x, Max().y), at(Max().x, Max().y), at(Max().x, Min().y)};
}

void CanvasRect::Read(JsonFields& fields) {
    fields.Optional("size", Size);
    fields.Optional("pivot", Pivot);
}

void Canvas::Collect(const Camera&, std::vector<DrawItem>& items) {
    float opacity = 1;
    // Groups above the canvas count too: 0.5 there and 0.5 on the canvas make 0.25. The canvas's
    // own group is left to CollectFrom, or it would count twice.
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) opacity *= AlphaOf(*above);
    CollectFrom(Object(), opacity, items);
}

void Canvas::CollectFrom(const SceneObject& object, float opacity, std::vector<DrawItem>& items) const {
    opacity *= AlphaOf(object);
    // Alphas lie between 0 and 1, so nothing further down could become visible again and the whole
    // branch can be skipped.
    if (opacity <= 0) return;
    for (CanvasElement* element : object.GetComponents<CanvasElement>()) {
        if (!element->IsEnabled()) continue;
        DrawItem& item = items.emplace_back(element->Describe());
        // Describe places the item relative to its object; multiplying from the left carries that
        // into the world.
        item.Model = object.Transform().LocalToWorld() * item.Model;
        // All items share the canvas's position, so sorting by this point cannot tell them apart
        // by depth.
        item.SortPoint = Transform().Position();
        item.Opacity = opacity;
    }
    for (const SceneObject* child : object.Children()) {
        // A nested canvas is a Drawable that collects its own elements; descending into it would
        // draw them twice.
        if (child->IsActiveSelf() && !child->GetComponent<Canvas>()) CollectFrom(*child, opacity, items);
    }
}

void CanvasGroup::SetAlpha(float value) {
    alpha = std::clamp(value, 0.f, 1.f);
}

Tween CanvasGroup::FadeTo(float to, Seconds duration) {
    return Tweens::Property(*this, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, duration);
}

void CanvasGroup::Read(JsonFields& fields) {
    fields.Optional("alpha", alpha);
    // The field is read unchecked, so it goes through the setter to be clamped: 1.5 becomes 1.
    SetAlpha(alpha);
}

Tween CanvasElement::FadeTo(float alpha, Seconds duration) {
    return Tweens::To(*this, [this] { return Color.A; }, [this](float value) { Color.A = value; }, alpha, duration);
}

void CanvasElement::Read(JsonFields& fields) {
    Rect.Read(fields);
    fields.Optional("color", Color);
}

}  // namespace corvane
