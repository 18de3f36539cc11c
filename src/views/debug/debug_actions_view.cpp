/*
 * Static calls edit one shared list, and OnActivation builds a fresh set of buttons from it, each
 * passing its click to the registered callback.
 */
#include "views/debug/debug_actions_view.h"

namespace corvane {
namespace {

// Created on first use, so code that registers during static initialization finds the list ready.
std::vector<DebugElementInfo>& DebugElements() {
    static std::vector<DebugElementInfo> elements;
    return elements;
}

}  // namespace

void DebugActionsView::AddButton(std::string text, std::function<void()> callback) {
    AddElement(DebugElementType::Button, std::move(text), std::move(callback));
}

void DebugActionsView::AddElement(DebugElementType elementType, std::string text, std::function<void()> callback) {
    DebugElements().push_back({elementType, std::move(text), std::move(callback)});
}

void DebugActionsView::RemoveElement(std::string_view text) {
    // Matches by text whatever the element type. The check is needed because erase must not be
    // given end().
    const auto found = std::ranges::find(DebugElements(), text, &DebugElementInfo::Text);
    if (found != DebugElements().end()) DebugElements().erase(found);
}

void DebugActionsView::OnActivation() {
    buttons.Clear();
    for (const auto& element : DebugElements()) {
        if (element.ElementType != DebugElementType::Button) continue;
        auto& button = buttons.Add();
        button.Caption.SetText(element.Text);
        button.OnClick.Subscribe(button.Lifetime(), element.Callback);
    }
}

}  // namespace corvane
