#include "views/triggers/vehicle_trigger_item.h"

#include "core/services/service_locator.h"
#include "model/settings/interface_settings.h"
#include "ui/controls/control_tweens.h"
#include "ui/localization/key_or_text.h"

namespace corvane {
namespace {

IconName IconOf(const TriggerInfo& trigger) {
    const auto* iconSettings = ServiceLocator::TryGet<TriggerIconSettings>();
    const bool isKnown = iconSettings && trigger.IconIndex >= 0 && trigger.IconIndex < std::ssize(iconSettings->Icons);
    return isKnown ? iconSettings->Icons[trigger.IconIndex] : "";
}

}  // namespace

VehicleTriggerDurationBar::VehicleTriggerDurationBar(Control* parent, std::string name)
    : Control(parent, std::move(name)) {
    SetActive(false);
}

void VehicleTriggerDurationBar::UpdateBar(bool active, float duration) {
    // An inactive trigger counts as having none, so that its next run starts from an empty bar.
    if (!active) duration = 0;
    SetActive(duration > 0);
    if (Approximately(duration, currentDuration)) return;
    currentDuration = duration;
    Tweens::Kill(*this);
    fill.Set(0);
    if (duration > 0) TweenTo(*this, fill, 1.0f, Seconds(duration)).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

VehicleTriggerItem::VehicleTriggerItem() {
    toggle.OnValueChanged.Subscribe(Lifetime(), [this](bool isOn) {
        // A cycle trigger goes off because another comes on, and that one's call does it all.
        if (isOn || !toggle.ToggleGroup()) selectionValueChangedAction(triggerId);
    });
}

void VehicleTriggerItem::Setup(const TriggerInfo& info, InteractiveToggleGroup& group,
                               TriggerAction onSelectionValueChanged) {
    triggerId = info.Id;
    selectionValueChangedAction = std::move(onSelectionValueChanged);
    SetName(triggerId);
    ShowKeyOrText(localizedLabel, info.LocalizationEnabled ? info.LocalizedNameKey : "", info.LocalizedNameStoreType,
                  info.DisplayName);
    iconImage.SetSprite(IconOf(info));
    // Outside the group first: what this item showed before must not switch another one off.
    toggle.SetToggleGroup(nullptr);
    toggle.SetIsOnSilently(info.Active);
    if (info.TriggerType == TriggerInfo::Type::Cycle) toggle.SetToggleGroup(&group);
    durationBar.UpdateBar(info.Active, info.Duration);
}

}  // namespace corvane
