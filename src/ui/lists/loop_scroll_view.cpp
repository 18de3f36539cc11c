/*
 * Keeps a long list on screen with a small pool of views. Changes of data, size or scroll offset
 * only update numbers and set isUpdatePending; one Rebuild at the end of the frame turns them into
 * views. sizes and offsets run in parallel, one entry per data index, and LayOutFrom brings the
 * offsets back in step after a size changes. A pooled view is either in bound, under its data
 * index, or waiting in free.
 */
#include "ui/lists/loop_scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"

namespace corvane {

LoopScrollViewBase::LoopScrollViewBase(Control* parent, std::string name, LoopScrollLayout layout)
    : ScrollRect(parent, std::move(name), layout.Orientation), layout(layout), authoredItemSize(layout.ItemSize) {
    Engine::Current().On(FramePhase::EndOfFrame).Subscribe(Lifetime(), [this] {
        // The flag is cleared before Rebuild, so a change made while items are being bound sets it
        // again and is handled in the next frame.
        if (std::exchange(isUpdatePending, false)) Rebuild();
    });
}

// Going backwards with push_front leaves the views in free in data order, ahead of the spare ones.
// If rows 3, 4 and 5 were shown and the offset stays, they get the same views again.
void LoopScrollViewBase::SetItemCount(std::size_t count) {
    // The items stay on screen until the rebuild, so that new data does not make the list flicker.
    for (const auto& [dataIndex, item] : std::exchange(bound, {}) | std::views::reverse) free.push_front(item);
    sizes.assign(count, layout.ItemSize);
    offsets.assign(count, 0);
    LayOutFrom(0);
}

void LoopScrollViewBase::SetMinimumItemSize(float size) {
    // With an authored size of 56, a request for 80 gives 80, and a later request for 40 gives 56
    // again.
    const float itemSize = std::max(authoredItemSize, size);
    if (!std::isfinite(itemSize) || itemSize == layout.ItemSize) return;
    // Items that took a size of their own keep it.
    for (auto& each : sizes) {
        if (each == layout.ItemSize) each = itemSize;
    }
    layout.ItemSize = itemSize;
    LayOutFrom(0);
    isUpdatePending = true;
}

void LoopScrollViewBase::GrowItems(float by) {
    for (auto& each : sizes) each += by;
    // Growing the common size too keeps untouched entries equal to it, which is how
    // SetMinimumItemSize recognises them.
    layout.ItemSize += by;
    LayOutFrom(0);
    isUpdatePending = true;
}

void LoopScrollViewBase::Receive(std::string_view command, const Json& argument) {
    if (command == "minimumItemSize") return SetMinimumItemSize(argument.get<float>());
    ScrollRect::Receive(command, argument);
}

// Offsets leave out StartSpacing: three items of 56 with a spacing of 2 lie at 0, 58 and 116. The
// offset at dataIndex must already be right, as only those after it depend on its size.
void LoopScrollViewBase::LayOutFrom(std::size_t dataIndex) {
    float next = dataIndex < offsets.size() ? offsets[dataIndex] : 0;
    for (auto i = dataIndex; i < offsets.size(); ++i) {
        offsets[i] = next;
        next += sizes[i] + layout.ItemsSpacing;
    }
    SetContentSize(next + layout.EndSpacing);
}

void LoopScrollViewBase::GrowPool() {
    // A viewport of 300 with items of 56 and a spacing of 2 gives 300 / 58, rounded up to 6, and a
    // buffer of 2 makes 8 views. The pool never shrinks.
    const float visible = std::max(1.0f, std::ceil(ViewportExtent() / (layout.ItemSize + layout.ItemsSpacing)));
    while (items.Size() < static_cast<std::size_t>(visible) + layout.ItemsCountBuffer) {
        auto& item = CreateItem();
        free.push_back(&item);
        if (const auto* dynamic = dynamic_cast<IDynamicScrollViewItem*>(&item)) {
            dynamic->OnSizeChanged.Subscribe(Lifetime(), [this, &item](float size) { OnItemResized(item, size); });
        }
    }
}

void LoopScrollViewBase::Rebuild() {
    if (!sizes.empty()) GrowPool();

    const float start = Offset() - layout.StartSpacing;
    const auto indices = std::views::iota(std::size_t(0), sizes.size());
    const auto endsBeforeViewport = [&](std::size_t i) { return offsets[i] + sizes[i] <= start; };
    // Both searches need ascending offsets. Scrolled to 60 with a StartSpacing of 2, start is 58:
    // item 0 ends at 56 and is skipped, item 1 ends at 114 and is the first. The range excludes
    // end.
    const std::size_t first = std::ranges::partition_point(indices, endsBeforeViewport) - indices.begin();
    const std::size_t end = std::ranges::lower_bound(offsets, start + ViewportExtent()) - offsets.begin();
    ReleaseOutside(first, end);

    for (auto i = first; i < end && !free.empty(); ++i) {
        // A row that already has a view keeps it and is not bound again.
        if (!bound.try_emplace(i, free.front()).second) continue;
        free.pop_front();
        bound[i]->SetActive(true);
        // The row is in bound by now, so a size that the view reports while binding finds its data
        // index in OnItemResized.
        BindItem(*bound[i], i);
    }
    // Views are hidden only after binding, so one that is reused at once is not switched off in
    // between.
    for (auto* item : free) item->SetActive(false);
    for (const auto& [i, item] : bound) item->Place(layout.StartSpacing + offsets[i], sizes[i]);
}

void LoopScrollViewBase::ReleaseOutside(std::size_t first, std::size_t end) {
    std::erase_if(bound, [&](const auto& binding) {
        const bool isOutside = binding.first < first || binding.first >= end;
        if (isOutside) free.push_back(binding.second);
        return isOutside;
    });
}

void LoopScrollViewBase::OnItemResized(const ScrollItem& item, float size) {
    const auto binding = std::ranges::find(bound, &item, [](const auto& entry) { return entry.second; });
    // A view waiting in free shows no data, so its size belongs to no row.
    if (binding == bound.end()) return;
    sizes[binding->first] = size;
    LayOutFrom(binding->first);
}

}  // namespace corvane
