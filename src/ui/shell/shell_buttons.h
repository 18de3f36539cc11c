// The buttons of the rail that are not tabs.
#pragma once

#include "engine/time/seconds.h"
#include "ui/controls/button.h"
#include "ui/controls/toggle.h"

namespace corvane {

// The unmarked button over the logo, which counts quick clicks.
class ToggleHiddenTabsButton final : public Button {
public:
    static constexpr int ClickCountLimit = 3;
    static constexpr Seconds ClickTimeLimit{0.5};

    ToggleHiddenTabsButton(Control* parent, std::string name);

    // On the third quick click.
    Event<> OnClicked;

private:
    Seconds lastClickTime{0};
    int clickCount = 0;
};

// On while the viewer fills the screen; it gives the minimise and maximise buttons their look.
class HideUiToggle final : public Toggle {
public:
    HideUiToggle(Control* parent, std::string name);
};

// Ends the application, after asking.
class QuitButton final : public Button {
public:
    QuitButton(Control* parent, std::string name);
};

}  // namespace corvane
