/*
 * Keeps the order of entries that it does not own. Each change is made first and then announced
 * with its index, so listeners find the list already updated. An entry's destructor reaches
 * RemoveChild through its parent pointer.
 */
#include "ui/controls/control_list.h"

namespace corvane {

std::size_t ControlList::IndexOf(const Control& entry) const {
    const auto found = std::ranges::find(children, &entry);
    if (found == children.end()) throw std::out_of_range("The control '" + entry.Name() + "' is not in the list");
    return found - children.begin();
}

void ControlList::Attach(Control& entry, std::size_t index) {
    // An entry can leave only the one parent it points to, so a second list would be left with a
    // dangling pointer.
    if (entry.parent) throw std::logic_error("The control '" + entry.Name() + "' already has a parent");
    index = std::min(index, Size());
    if (entry.Name().empty()) {
        // Named after its layout's file, whichever module that is in.
        const std::string& layout = entry.Layout();
        // "Views/VehicleView" gives "VehicleView". With no slash, npos + 1 wraps to 0 and the
        // whole layout name is used.
        entry.SetName(layout.empty() ? Name() + std::to_string(Size()) : layout.substr(layout.rfind('/') + 1));
    }
    entry.parent = this;
    children.insert(children.begin() + index, &entry);
    Inserted.Emit(index);
}

void ControlList::Move(const Control& entry, std::size_t index) {
    const auto from = IndexOf(entry);
    // The size is at least 1 here, because IndexOf throws on an empty list.
    const auto to = std::min(index, Size() - 1);
    if (from == to) return;
    auto* moved = children[from];
    children.erase(children.begin() + from);
    // The target counts places after the erase: moving A to 2 in A, B, C gives B, C, A.
    children.insert(children.begin() + to, moved);
    Moved.Emit(from, to);
}

void ControlList::RemoveChild(Control& child) {
    const auto index = IndexOf(child);
    children.erase(children.begin() + index);
    Removed.Emit(index);
}

}  // namespace corvane
