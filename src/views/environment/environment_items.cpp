/*
 * Keeps the toggle of a list item in step with one id of the environment state. The base class
 * holds two member pointers, one to the state field it watches and one to the request it sends, so
 * a subclass supplies just these and its looks.
 */
#include "views/environment/environment_items.h"

#include "state/i_action_map.h"
#include "state/orin_redux.h"
#include "ui/localization/key_or_text.h"

namespace corvane {

EnvironmentItem::EnvironmentItem(ActiveId activeId, Request request) : activeId(activeId), request(request) {
    Observe(&VeloraState::EnvironmentState).Subscribe(Lifetime(), [this](const auto& state) { Mark(state); });
}

void EnvironmentItem::Represent(const std::string& id, InteractiveToggleGroup& group) {
    SetItemId(id);
    toggle.SetToggleGroup(&group);
    // An unset markedFor differs from any id, so the next comparison reports a change. Without
    // this, an item reused for B while A stays active would find A unchanged and keep the look it
    // had for A.
    markedFor.reset();
    Mark(OrinRedux::State().EnvironmentState);
}

void EnvironmentItem::OnToggleValueChangedAction(bool value) {
    (ActionMap().*request)(value ? ItemId() : "");
}

void EnvironmentItem::Mark(const EnvironmentState& state) {
    // The skies that a capture of thumbnails runs through are nobody's choice.
    if (state.IsUpdatingReflectionThumbnails && activeId == &EnvironmentState::ActiveSkyboxId) return;
    const std::string id = (state.*activeId).value_or("");
    // State changes that leave the watched id alone stop here.
    if (std::exchange(markedFor, id) != id) OnActiveItemChanged(id);
}

GroundItem::GroundItem() : EnvironmentItem(&EnvironmentState::ActiveGroundId, &IActionMap::RequestSetActiveGround) {}

void GroundItem::Setup(const GroundInfo& ground, InteractiveToggleGroup& group) {
    icon.SetSprite(ground.Icon);
    ShowKeyOrText(label, ground.LocalizedNameKey, ground.LocalizedStoreType, ground.Name);
    Represent(ground.GroundId, group);
}

VirtualDisplayItem::VirtualDisplayItem()
    : EnvironmentItem(&EnvironmentState::ActiveVirtualDisplayId, &IActionMap::RequestSetActiveVirtualDisplay) {}

void VirtualDisplayItem::Setup(const VirtualDisplayInfo& display, InteractiveToggleGroup& group) {
    icon.SetSprite(display.Icon);
    ShowKeyOrText(label, display.LocalizedNameKey, display.LocalizedStoreType, display.Name);
    Represent(display.VirtualDisplayId, group);
}

}  // namespace corvane
