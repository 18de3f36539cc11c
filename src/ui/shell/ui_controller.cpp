/*
 * Builds the rail of tabs from the settings, keeps one tab current and slides the menu away for
 * the full-screen viewer. Selection runs from a toggle or from Select into ActivateTab, which does
 * the switching. Full screen goes round through the state: the buttons send requests to the action
 * map, and the followed state calls SetUiHidden, whose tween moves offsetMinX and with it the
 * panels.
 */
#include "ui/shell/ui_controller.h"

#include "core/services/service_locator.h"
#include "engine/tweens/tweens.h"
#include "model/settings/interface_settings.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"
#include "ui/controls/control_tweens.h"

namespace corvane {

UIController::UIController(Control* parent, std::string name, const TabFactory& createTab, bool isQuitButtonAvailable)
    : Control(parent, std::move(name)) {
    for (const auto& data : ServiceLocator::Get<UISettings>().TabsData) {
        // A template for which the factory returns nothing is left out of the rail.
        if (auto tab = createTab(data.TabTemplate)) AddTab(data, std::move(tab));
    }
    ShowHiddenTabs(false);
    if (const auto* first = FirstAvailableTab()) Select(*first);
    // Subscribed before the corner is first set below, so that the first placement is not missed.
    PropertyChanged().Subscribe(Lifetime(), [this](const PropertyBase* changed) {
        if (changed == &offsetMinX) PlacePanels();
    });
    offsetMinX.Set(ShownUiOffsetMin.x);
    offsetMinY.Set(ShownUiOffsetMin.y);

    quitButton.SetActive(isQuitButtonAvailable);
    toggleHiddenTabsButton.OnClicked.Subscribe(Lifetime(), [this] { ToggleHiddenTabs(); });
    auto& actionMap = ServiceLocator::Get<IActionMap>();
    maximizeButton.OnClick.Subscribe(Lifetime(), [&] { actionMap.RequestSetEnableFullscreenVehicleViewer(false); });
    minimizeButton.OnClick.Subscribe(Lifetime(), [&] { actionMap.RequestSetEnableFullscreenVehicleViewer(true); });
    Follow(Lifetime(), &VeloraState::UiState, &UiState::FullScreenVehicleViewerEnabled,
           [this](bool isFullScreen) { SetUiHidden(isFullScreen); });
}

void UIController::AddTab(const TabData& data, std::unique_ptr<Tab> created) {
    created->SetName(data.TabTemplate);
    created->SetActive(false);
    // The parents own the tab and its toggle; an entry only points to them. The callbacks below
    // copy the entry, because the vectors may move their elements as they grow.
    const Entry entry{&tabsParent.Insert(tabsParent.Size(), std::move(created)),
                      &tabTogglesParent.Add(nullptr, data.TabTemplate + "Toggle")};
    entry.Tab->Initialize();
    entry.Tab->OnAvailabilityChanged.Subscribe(
        Lifetime(), [this, entry](bool isAvailable) { OnAvailabilityChanged(entry, isAvailable); });

    // The rail's last toggle has no divider.
    if (tabTogglesParent.Size() > 1) tabTogglesParent[tabTogglesParent.Size() - 2].ToggleDivider(true);
    entry.Toggle->Initialize(data.ToggleOnSprite, data.ToggleOffSprite, false, entry.Tab->LocalizedName());
    entry.Toggle->SetToggleGroup(&toggleGroup);
    entry.Toggle->SetInteractable(entry.Tab->IsAvailable());
    entry.Toggle->OnValueChanged.Subscribe(Lifetime(), [this, entry](bool isOn) {
        if (isOn) ActivateTab(*entry.Tab);
    });
    (data.IsHidden ? hiddenTabs : tabs).push_back(entry);
}

const UIController::Entry* UIController::FirstAvailableTab() const {
    const auto found = std::ranges::find_if(tabs, [](const Entry& entry) { return entry.Tab->IsAvailable(); });
    return found == tabs.end() ? nullptr : &*found;
}

void UIController::Select(const Entry& entry) {
    // The toggle changes without its event, so the tab is activated directly.
    entry.Toggle->SetIsOnSilently(true);
    ActivateTab(*entry.Tab);
}

void UIController::ActivateTab(Tab& tab) {
    // Choosing the current tab again must not deactivate and restart it.
    if (currentActiveTab == &tab) return;
    if (currentActiveTab) currentActiveTab->Deactivate();
    currentActiveTab = &tab;
    tab.Activate();
}

void UIController::OnAvailabilityChanged(const Entry& entry, bool isAvailable) {
    entry.Toggle->SetInteractable(isAvailable);
    // A current tab that is still available is left alone. Otherwise the first available ordinary
    // tab takes over, which also covers a start at which none was available. If there is none now,
    // the current tab stays.
    if (currentActiveTab && currentActiveTab->IsAvailable()) return;
    if (const auto* first = FirstAvailableTab()) Select(*first);
}

void UIController::ToggleHiddenTabs() {
    if (!currentActiveTab || isUiHidden || hiddenTabs.empty()) return;
    ShowHiddenTabs(!hiddenTabShown);
    if (hiddenTabShown) {
        Select(hiddenTabs.front());
    } else if (std::ranges::none_of(tabs, [](const Entry& entry) { return entry.Tab->IsActive(); })) {
        if (const auto* first = FirstAvailableTab()) Select(*first);
    }
}

void UIController::ShowHiddenTabs(bool shown) {
    hiddenTabShown = shown;
    if (!tabs.empty()) tabs.back().Toggle->ToggleDivider(shown);
    for (const auto& entry : hiddenTabs) entry.Toggle->SetActive(shown);
    // The way into full screen is closed while hidden tabs are shown, just as ToggleHiddenTabs
    // refuses while the menu is away.
    minimizeButton.SetActive(!shown);
}

void UIController::SetUiHidden(bool hidden) {
    isUiHidden = hidden;
    maximizeButton.SetActive(hidden);
    // The menu must be active before it slides in, but when it leaves it is switched off only
    // after the slide.
    if (!hidden) menuContainer.SetActive(true);
    // Ends a slide still under way, so that two do not write the same offsets when the state flips
    // quickly.
    Tweens::Kill(*this);
    RectTweenExtensions::TweenOffsetMin(*this, offsetMinX, offsetMinY, hidden ? HiddenUiOffsetMin : ShownUiOffsetMin,
                                        UiAnimationDuration)
        .SetEase(UiAnimationEase)
        .OnComplete(Lifetime(), [this] { menuContainer.SetActive(!isUiHidden); });
}

// The menu and the panels go with the viewer's corner. Every tab is placed, so that one that comes up while the menu is
// away, or on its way, is where it belongs.
void UIController::PlacePanels() {
    // Runs from 0 with the menu shown to 1 with it hidden. If the corner went from 200 to 0, then
    // at 50 the slide would be 0.75 and the menu would stand at -150.
    const float slide = InverseLerp(ShownUiOffsetMin.x, HiddenUiOffsetMin.x, offsetMinX.Get());
    menuX.Set(-ShownUiOffsetMin.x * slide);
    for (auto& tab : tabsParent.Items()) tab.SetSlide(slide);
}

}  // namespace corvane
