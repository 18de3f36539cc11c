/*
 * Holds the scroll offset between 0 and MaxOffset. Scrolling, gliding and new measurements all end
 * in SetOffset, which clamps the value and then calls OnViewChanged, the hook for derived lists. A
 * glide is a tween owned by this control, and a direct scroll kills it first so that the two do
 * not fight over the offset.
 */
#include "ui/lists/scroll_rect.h"

#include <algorithm>

#include "engine/tweens/tweens.h"

namespace corvane {

void ScrollItem::Place(float newOffset, float newExtent) {
    offset.Set(newOffset);
    extent.Set(newExtent);
}

void ScrollItem::Receive(std::string_view command, const Json& argument) {
    command == "place" ? offset.Set(argument.get<float>()) : Control::Receive(command, argument);
}

ScrollRect::ScrollRect(Control* parent, std::string name, Orientation orientation)
    : Control(parent, std::move(name)), horizontal(this, "horizontal", orientation == Orientation::Horizontal) {}

void ScrollRect::SetViewportExtent(float extent) {
    viewportExtent = std::max(0.0f, extent);
    SetOffset(Offset());
}

void ScrollRect::SetContentSize(float size) {
    contentSize.Set(size);
    // Setting the same offset again clamps it to the new range: with a viewport of 200 and an
    // offset of 300, content that shrinks from 500 to 400 moves the offset to 200. It also reports
    // the change when the offset stays.
    SetOffset(Offset());
}

void ScrollRect::SetOffset(float value) {
    offset.Set(std::clamp(value, 0.0f, MaxOffset()));
    OnViewChanged();
}

float ScrollRect::NormalizedPosition() const {
    // Without this, content that fits would divide by zero.
    if (!CanScroll()) return 0;
    const float progress = Offset() / MaxOffset();
    // An offset of 50 out of 200 is 0.25 horizontally and 0.75 vertically.
    return horizontal.Get() ? progress : 1 - progress;
}

void ScrollRect::SetNormalizedPosition(float position) {
    Tweens::Kill(*this);
    SetOffset((horizontal.Get() ? position : 1 - position) * MaxOffset());
}

// The glide holds a reference to the item, so it ends with the item's lifetime.
void ScrollRect::ScrollToItem(const ScrollItem& item, float padding) {
    Tweens::Kill(*this);
    // The target is taken anew at each step, since the layout may still be making room for the item.
    Tweens::Run(*this, ScrollDuration, [this, &item, padding, from = Offset()](float progress) {
        SetOffset(Lerp(from, std::clamp(item.Offset() - padding, 0.0f, MaxOffset()), progress));
    }).EndWith(item.Lifetime());
}

void ScrollRect::ScrollToTop() {
    SetNormalizedPosition(horizontal.Get() ? 0 : 1);
}

void ScrollRect::Receive(std::string_view command, const Json& argument) {
    if (command == "measureViewport") return SetViewportExtent(argument.get<float>());
    if (command == "measureContent") return SetContentSize(argument.get<float>());
    if (command != "scroll") return Control::Receive(command, argument);
    // Only a scroll command stops a glide; the measurements above let it run on.
    Tweens::Kill(*this);
    SetOffset(argument.get<float>());
}

float ScrollRect::MaxOffset() const {
    return std::max(0.0f, ContentSize() - viewportExtent);
}

}  // namespace corvane
