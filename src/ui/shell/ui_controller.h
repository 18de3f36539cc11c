// The shell of the operator screen: it builds the tabs, switches between them, reveals the hidden ones and slides the
// menu away while the viewer fills the screen.
#pragma once

#include <functional>

#include "engine/math/math.h"
#include "engine/tweens/ease.h"
#include "ui/controls/control_list.h"
#include "ui/controls/tab_toggle.h"
#include "ui/shell/shell_buttons.h"
#include "ui/tabs/tab.h"

namespace corvane {

struct TabData;

// Makes the tab that an entry of the settings names as its template. Null leaves the entry out.
using TabFactory = std::function<std::unique_ptr<Tab>(std::string_view tabTemplate)>;

class UIController final : public Control {
public:
    // The viewer's lower left corner.
    static constexpr Vector2 ShownUiOffsetMin{Tab::MenuWidth, Tab::PanelHeight};
    static constexpr Vector2 HiddenUiOffsetMin{50, 0};
    static constexpr Seconds UiAnimationDuration{0.5};
    static constexpr Ease UiAnimationEase = Ease::OutQuart;

    UIController(Control* parent, std::string name, const TabFactory& createTab, bool isQuitButtonAvailable);

    Vector2 OffsetMin() const { return {offsetMinX.Get(), offsetMinY.Get()}; }

private:
    struct Entry {
        corvane::Tab* Tab;
        TabToggle* Toggle;
    };

    void AddTab(const TabData& data, std::unique_ptr<Tab> created);
    const Entry* FirstAvailableTab() const;
    void Select(const Entry& entry);
    void ActivateTab(Tab& tab);
    void OnAvailabilityChanged(const Entry& entry, bool isAvailable);
    void ToggleHiddenTabs();
    void ShowHiddenTabs(bool shown);
    void SetUiHidden(bool hidden);
    void PlacePanels();

    InteractiveToggleGroup toggleGroup{false};
    Panel menuContainer{this, "menuContainer"};
    ItemList<TabToggle> tabTogglesParent{&menuContainer, "tabTogglesParent"};
    ItemList<Tab> tabsParent{&menuContainer, "tabsParent"};
    ToggleHiddenTabsButton toggleHiddenTabsButton{this, "toggleHiddenTabsButton"};
    Button maximizeButton{this, "maximizeButton"};
    Button minimizeButton{this, "minimizeButton"};
    HideUiToggle hideUiToggle{this, "hideUiToggle"};
    QuitButton quitButton{this, "quitButton"};
    Property<float> menuX{this, "menuX"};
    Property<float> offsetMinX{this, "offsetMinX"};
    Property<float> offsetMinY{this, "offsetMinY"};
    Property<float> hiddenOffsetMinX{this, "hiddenOffsetMinX", HiddenUiOffsetMin.x};

    std::vector<Entry> tabs;
    std::vector<Entry> hiddenTabs;
    Tab* currentActiveTab = nullptr;
    bool hiddenTabShown = false;
    bool isUiHidden = false;
};

}  // namespace corvane
