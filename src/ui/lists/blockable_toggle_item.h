// The base of a selection list's items. It follows one id of the state and, after each change of it, takes no input
// for a moment, so that a second tap cannot overtake the first.
#pragma once

#include "engine/time/seconds.h"
#include "model/nullable_string.h"
#include "ui/controls/picture.h"
#include "ui/controls/toggle.h"
#include "ui/localization/localized_text_reference.h"

namespace corvane {

class IActionMap;

class BlockableToggleItem : public Control {
public:
    static constexpr float BlockedAlpha = 0.7f;
    static constexpr Seconds UnblockDelay{0.1};
    static constexpr Seconds UnblockDuration{0.4};

    const std::string& ItemId() const { return itemId; }

protected:
    explicit BlockableToggleItem(bool isBlockedOnValueChanged = true);

    // The id is also the item's name.
    void SetItemId(std::string id);
    // Call it with the state's id whenever that changes, and after SetItemId.
    void OnActiveItemChanged(const NullableString& newId);
    // The toggle has been switched, by a tap on it or on another of its group: send the request.
    virtual void OnToggleValueChangedAction(bool value) = 0;

    static IActionMap& ActionMap();

    Toggle toggle{this, "toggle"};
    Picture icon{this, "icon"};
    LocalizedTextReference label{this, "label"};

private:
    void Block();

    bool isBlockedOnValueChanged;
    std::string itemId;
};

}  // namespace corvane
