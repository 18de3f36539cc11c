// Controls that come and go. A layout repeats over `list.entries`; its delegate has `required property var entry`.
#pragma once

#include <algorithm>
#include <memory>
#include <ranges>

#include "ui/controls/control.h"

namespace corvane {

// An ordered list of controls that others own. One that is destroyed leaves the list.
class ControlList : public Control {
public:
    using Control::Control;

    std::size_t Size() const { return Children().size(); }
    bool IsEmpty() const { return Children().empty(); }
    std::size_t IndexOf(const Control& entry) const;

    // An entry without a name is called after its layout, or else after the list and its place: "colors0", "colors1".
    void Attach(Control& entry, std::size_t index);
    void Attach(Control& entry) { Attach(entry, Size()); }
    // An index beyond the end means the last place.
    void Move(const Control& entry, std::size_t index);

    Event<std::size_t> Inserted;
    Event<std::size_t> Removed;
    Event<std::size_t, std::size_t> Moved;

private:
    void RemoveChild(Control& child) override;
};

// A list that owns its items.
template <class T>
class ItemList : public ControlList {
public:
    using ControlList::ControlList;

    T& operator[](std::size_t index) const { return static_cast<T&>(*Children().at(index)); }
    // For a range-based loop during which the list does not change.
    auto Items() const {
        return Children() | std::views::transform([](Control* item) -> T& { return static_cast<T&>(*item); });
    }

    template <class U>
    U& Insert(std::size_t index, std::unique_ptr<U> item) {
        auto& inserted = *item;
        owned.push_back(std::move(item));
        Attach(inserted, index);
        return inserted;
    }

    template <class U = T, class... Arguments>
    U& Add(Arguments&&... arguments) {
        return Insert(Size(), std::make_unique<U>(std::forward<Arguments>(arguments)...));
    }

    // Destroys the item, which may be done from within one of its own events.
    void Remove(const T& item) {
        const auto found = std::ranges::find(owned, &item, &std::unique_ptr<T>::get);
        if (found == owned.end()) return;
        const auto removed = std::move(*found);
        owned.erase(found);
    }

    void Clear() {
        while (!owned.empty()) Remove(*owned.back());
    }

    // Makes the list hold exactly that many items: it keeps the first ones, and adds or destroys the last.
    template <class... Arguments>
    void InstantiateChildren(std::size_t count, Arguments&&... arguments) {
        while (Size() > count) Remove((*this)[Size() - 1]);
        while (Size() < count) Add(arguments...);
    }

private:
    std::vector<std::unique_ptr<T>> owned;
};

// Controls of any kind on top of each other, each shown by the layout that it names.
using ControlLayer = ItemList<Control>;

}  // namespace corvane
