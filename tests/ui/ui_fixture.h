// For tests of controls and views without a window: the store and the action map, a device with preferences, the
// authored settings and texts (in English), the real dialogs and a content manager.
#pragma once

#include <gmock/gmock.h>

#include "content/domains/content_manager.h"
#include "core/context/corvane_application_context.h"
#include "model/settings/application_settings.h"
#include "platform/device/test_device.h"
#include "state/show_fixture.h"
#include "ui/feedback/dialog_box_controller.h"
#include "ui/localization/localization_service.h"

namespace corvane {

class UiTest : public ShowTest {
protected:
    UiTest();

    // Makes these the known and the active domains. Call it before creating whatever follows the content.
    void UseDomains(const SharedList<DomainSettings>& domains);
    void SetLanguage(VeloraLocaleType type);

    // The description's key of the dialog that is open; empty if none is.
    std::string OpenDialog();
    void AcceptDialog() { TopDialog().Find<Button>("acceptButton").Click(); }
    void DenyDialog() { TopDialog().Find<Button>("denyButton").Click(); }
    Control& TopDialog() { return dialogLayer[dialogLayer.Size() - 1]; }

    TestDevice device;
    ApplicationSettings settings;
    CorvaneApplicationContext context;
    LocalizationService localization;
    ControlLayer dialogLayer;
    DialogBoxController dialogs{dialogLayer};
    std::unique_ptr<ContentManager> content;
};

}  // namespace corvane
