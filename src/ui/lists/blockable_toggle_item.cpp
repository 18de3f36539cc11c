/*
 * Ties an item's toggle to an id of the state. A tap goes out through OnToggleValueChangedAction,
 * and the changed id comes back through OnActiveItemChanged, which sets the toggle silently so
 * that it sends no further request.
 */
#include "ui/lists/blockable_toggle_item.h"

#include "core/services/service_locator.h"
#include "state/i_action_map.h"
#include "ui/controls/control_tweens.h"

namespace corvane {

BlockableToggleItem::BlockableToggleItem(bool isBlockedOnValueChanged)
    : isBlockedOnValueChanged(isBlockedOnValueChanged) {
    toggle.OnValueChanged.Subscribe(Lifetime(), [this](bool value) { OnToggleValueChangedAction(value); });
}

IActionMap& BlockableToggleItem::ActionMap() {
    return ServiceLocator::Get<IActionMap>();
}

void BlockableToggleItem::SetItemId(std::string id) {
    SetName(id);
    itemId = std::move(id);
}

void BlockableToggleItem::OnActiveItemChanged(const NullableString& newId) {
    toggle.SetIsOnSilently(newId == itemId);
    if (isBlockedOnValueChanged) Block();
}

void BlockableToggleItem::Block() {
    // An earlier fade that is still running would otherwise let input back in too soon.
    Tweens::Kill(*this);
    SetReceivesInput(false);
    SetAlpha(BlockedAlpha);
    // Input returns after the delay and the fade together, 0.1 + 0.4 = 0.5 seconds.
    FadeTo(*this, 1.0f, UnblockDuration).SetDelay(UnblockDelay).OnComplete(Lifetime(), [this] {
        SetReceivesInput(true);
    });
}

}  // namespace corvane
