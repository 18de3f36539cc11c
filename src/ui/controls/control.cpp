/*
 * Links controls into a tree, reports property changes to listeners, and looks controls up by
 * name. The links are raw pointers, which destruction clears in both directions. Shown and hidden
 * notices travel down the tree, while the checks for visibility and input travel up.
 */
#include "ui/controls/control.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace corvane {

std::string ToLayoutColor(const Color& color) {
    // Clamping keeps each channel to two hex digits; 0.5 becomes 127.5, is rounded to 128 and
    // prints as "80".
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.A), byte(color.R), byte(color.G), byte(color.B));
}

LayoutValue ToLayoutValue(const Color& color) {
    return ToLayoutValue(ToLayoutColor(color));
}

LayoutValue ToLayoutValue(const std::optional<Color>& color) {
    return ToLayoutValue(color ? ToLayoutColor(*color) : "");
}

LayoutValue ToLayoutValue(const std::shared_ptr<RenderTexture>& texture) {
    return LayoutValue(std::in_place_index<1>, texture);
}

PropertyBase::PropertyBase(Control* owner, const char* name) : owner(owner), name(name) {
    // Nothing takes the entry out again, so a property must live as long as its owner.
    owner->properties.push_back(this);
}

void PropertyBase::NotifyChanged() const {
    owner->propertyChanged.Emit(this);
}

Control::Control(Control* parent, std::string name) : parent(parent), name(this, "name", std::move(name)) {
    if (parent) parent->children.push_back(this);
}

Control::~Control() {
    // The call is virtual, which lets a parent that is a ControlList announce the removal.
    if (parent) parent->RemoveChild(*this);
    // Children that outlive this control become roots; otherwise their destructors would call into
    // a destroyed parent.
    for (auto* child : children) child->parent = nullptr;
}

void Control::RemoveChild(Control& child) {
    std::erase(children, &child);
}

bool Control::IsActiveInHierarchy() const {
    return IsActiveSelf() && (!parent || parent->IsActiveInHierarchy());
}

void Control::SetActive(bool value) {
    // Both are worked out before the property changes, since they compare the old value with the
    // new.
    const bool hides = IsActiveSelf() && !value;
    const bool shows = !IsActiveSelf() && value;
    active.Set(value);
    if (hides) NotifyHidden();
    if (shows && IsActiveInHierarchy()) NotifyShown();
}

void Control::NotifyShown() {
    OnShown();
    for (auto* child : children) {
        // A child that is itself inactive stays hidden, so its whole branch is skipped.
        if (child->IsActiveSelf()) child->NotifyShown();
    }
}

void Control::NotifyHidden() {
    OnHidden();
    for (auto* child : children) child->NotifyHidden();
}

bool Control::AcceptsInput() const {
    // One ancestor that is greyed out or receives no input is enough to block everything inside
    // it.
    for (const auto* control = this; control; control = control->parent) {
        if (!control->IsInteractable() || !control->ReceivesInput()) return false;
    }
    return IsActiveSelf();
}

void Control::Receive(std::string_view command, const Json&) {
    throw std::invalid_argument(fmt::format("The control '{}' has no command '{}'", Name(), command));
}

Control* Control::FindPath(std::string_view path) {
    const auto slash = path.find('/');
    for (auto* child : children) {
        // Without a slash the substring is the whole path. For "a/b", a child "a" with no "b"
        // below it does not end the search, as a later "a" may have one.
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        if (auto* found = child->FindPath(path.substr(slash + 1))) return found;
    }
    // Only when no direct child leads to a match is the whole path tried deeper, so the nearer
    // match wins.
    for (auto* child : children) {
        if (auto* found = child->FindPath(path)) return found;
    }
    return nullptr;
}

}  // namespace corvane
