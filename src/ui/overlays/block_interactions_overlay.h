// Keeps the operator's hands off the screen during a test run, and offers to cancel it.
#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button.h"
#include "ui/controls/control_list.h"
#include "ui/localization/localized_text_reference.h"

namespace corvane {

struct BlockInteractionsOverlay final : Control {
    LocalizedTextReference LocalizedHeaderText{this, "localizedHeaderText"};
    Button CancelButton{this, "cancelButton"};
};

class BlockInteractionsOverlayEnabler final : public Component {
public:
    explicit BlockInteractionsOverlayEnabler(ControlLayer& layer);

    const Event<>& OnCancelButtonPressed() const { return blockInteractionsOverlay.CancelButton.OnClick; }

private:
    void Start() override;

    BlockInteractionsOverlay blockInteractionsOverlay;
};

}  // namespace corvane
