// One trigger in a list: its toggle, icon and name, and a bar for the time that its effect runs.
#pragma once

#include <functional>

#include "engine/time/seconds.h"
#include "model/triggers/trigger_info.h"
#include "ui/controls/picture.h"
#include "ui/controls/toggle.h"
#include "ui/localization/localized_text_reference.h"

namespace corvane {

using TriggerAction = std::function<void(const std::string& triggerId)>;

class VehicleTriggerDurationBar final : public Control {
public:
    VehicleTriggerDurationBar(Control* parent, std::string name);

    // While the trigger is active, it fills again and again, each time over the duration.
    void UpdateBar(bool active, float duration);
    float Fill() const { return fill.Get(); }

private:
    Property<float> fill{this, "fill"};
    float currentDuration = 0;
};

class VehicleTriggerItem final : public Control {
public:
    VehicleTriggerItem();

    // The trigger's id becomes the item's name. Only cycle triggers join the group.
    void Setup(const TriggerInfo& info, InteractiveToggleGroup& group, TriggerAction onSelectionValueChanged);

private:
    std::string triggerId;
    TriggerAction selectionValueChangedAction;

    Toggle toggle{this, "toggle"};
    Picture iconImage{this, "iconImage"};
    LocalizedTextReference localizedLabel{this, "localizedLabel"};
    VehicleTriggerDurationBar durationBar{this, "durationBar"};
};

}  // namespace corvane
