// The model of a scrolling area, and of the items that it can scroll to. Lengths are canvas units along its axis.
#pragma once

#include "engine/time/seconds.h"
#include "ui/controls/control.h"

namespace corvane {

enum class Orientation { Vertical, Horizontal };

// An item that knows its place in the content: from its list, or from its layout, which sends "place".
class ScrollItem : public Control {
public:
    using Control::Control;

    float Offset() const { return offset.Get(); }
    void Place(float newOffset, float newExtent);

    void Receive(std::string_view command, const Json& argument) override;

private:
    Property<float> offset{this, "offset"};
    Property<float> extent{this, "extent"};
};

class ScrollRect : public Control {
public:
    static constexpr Seconds ScrollDuration{0.2};

    ScrollRect(Control* parent, std::string name, Orientation orientation = Orientation::Vertical);

    // The layout measures these two; a test without a window sets them.
    float ViewportExtent() const { return viewportExtent; }
    void SetViewportExtent(float extent);
    float ContentSize() const { return contentSize.Get(); }
    void SetContentSize(float size);

    bool CanScroll() const { return MaxOffset() > 0; }
    // From the start of the content. It never leaves the content.
    float Offset() const { return offset.Get(); }
    void SetOffset(float value);
    // Vertically 1 is the top and 0 the bottom; horizontally 0 is the left end. 0 while there is nothing to scroll.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    // Glides until the item is `padding` from the start, or as near as the content allows.
    void ScrollToItem(const ScrollItem& item, float padding);
    void ScrollToTop();

    void Receive(std::string_view command, const Json& argument) override;

protected:
    // The offset, the viewport or the content has changed.
    virtual void OnViewChanged() {}

private:
    float MaxOffset() const;

    Property<bool> horizontal;
    Property<float> contentSize{this, "contentSize"};
    Property<float> offset{this, "offset"};
    float viewportExtent = 0;
};

}  // namespace corvane
