// A recycling list: however long its data, it has only as many item views as fill its viewport, and a few more.
#pragma once

#include <deque>
#include <map>

#include "ui/controls/control_list.h"
#include "ui/lists/scroll_rect.h"

namespace corvane {

// An item view whose size can change. The size then belongs to the data it shows, until the list gets new data.
class IDynamicScrollViewItem {
public:
    virtual ~IDynamicScrollViewItem() = default;

    Event<float> OnSizeChanged;
};

struct LoopScrollLayout {
    float ItemSize = 56;
    float StartSpacing = 2;
    float EndSpacing = 2;
    float ItemsSpacing = 2;
    int ItemsCountBuffer = 2;
    corvane::Orientation Orientation = Orientation::Vertical;
};

// All of a LoopScrollView that does not depend on its types. It binds items once per frame, at its end.
class LoopScrollViewBase : public ScrollRect {
public:
    std::size_t PoolSize() const { return items.Size(); }

    // Items of the authored size grow to this, in canvas units: the layout asks for a fingertip at the present zoom.
    void SetMinimumItemSize(float size);
    void Receive(std::string_view command, const Json& argument) override;

protected:
    LoopScrollViewBase(Control* parent, std::string name, LoopScrollLayout layout);

    void SetItemCount(std::size_t count);
    float ItemSize() const { return layout.ItemSize; }
    // Every item, and the authored size, grow by the same amount: for items that all hold one part that grew.
    void GrowItems(float by);

    ItemList<ScrollItem> items{this, "items"};

private:
    virtual ScrollItem& CreateItem() = 0;
    virtual void BindItem(ScrollItem& item, std::size_t dataIndex) = 0;

    void OnViewChanged() override { isUpdatePending = true; }
    void GrowPool();
    void Rebuild();
    void ReleaseOutside(std::size_t first, std::size_t end);
    void OnItemResized(const ScrollItem& item, float size);
    void LayOutFrom(std::size_t dataIndex);

    LoopScrollLayout layout;
    float authoredItemSize;
    std::vector<float> sizes;
    std::vector<float> offsets;
    std::map<std::size_t, ScrollItem*> bound;  // By data index.
    std::deque<ScrollItem*> free;
    bool isUpdatePending = false;
};

// TItem is a ScrollItem with a default constructor.
template <class TItem, class TData>
class LoopScrollView : public LoopScrollViewBase {
public:
    const std::vector<TData>& Data() const { return data; }

protected:
    using LoopScrollViewBase::LoopScrollViewBase;

    // Keeps the scroll offset where the new content allows.
    void SetItemsData(std::vector<TData> newData) {
        data = std::move(newData);
        SetItemCount(data.size());
    }

    // Once for each item view.
    virtual void SetupItem(TItem&) {}
    // Whenever an item view is given other data.
    virtual void Bind(TItem& item, const TData& itemData, std::size_t dataIndex) = 0;

private:
    ScrollItem& CreateItem() final {
        auto& item = items.template Add<TItem>();
        SetupItem(item);
        return item;
    }

    void BindItem(ScrollItem& item, std::size_t dataIndex) final {
        Bind(static_cast<TItem&>(item), data[dataIndex], dataIndex);
    }

    std::vector<TData> data;
};

}  // namespace corvane
