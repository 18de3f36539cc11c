// The items of the lists of grounds and virtual displays, and what they share with those of the skies.
#pragma once

#include "model/environment/environment_records.h"
#include "ui/lists/blockable_toggle_item.h"

namespace corvane {

struct EnvironmentState;

// Is on while one id of the environment is its own. Switching it on asks for that id, switching it off for none.
class EnvironmentItem : public BlockableToggleItem {
protected:
    using ActiveId = NullableString EnvironmentState::*;
    using Request = void (IActionMap::*)(const NullableString&);

    EnvironmentItem(ActiveId activeId, Request request);

    void Represent(const std::string& id, InteractiveToggleGroup& group);

private:
    void OnToggleValueChangedAction(bool value) override;
    void Mark(const EnvironmentState& state);

    ActiveId activeId;
    Request request;
    NullableString markedFor;
};

class GroundItem final : public EnvironmentItem {
public:
    GroundItem();

    void Setup(const GroundInfo& ground, InteractiveToggleGroup& group);
};

class VirtualDisplayItem final : public EnvironmentItem {
public:
    VirtualDisplayItem();

    void Setup(const VirtualDisplayInfo& display, InteractiveToggleGroup& group);
};

}  // namespace corvane
