/*
 * Builds the groups and views from the category data and shows at most one view at a time. Groups
 * report clicks by view name and views report changes by events; both can end in ActivateView,
 * which hides the old view before it shows the new one. Initialize must run before a view can be
 * selected, since it fills the groups that are searched.
 */
#include "ui/tabs/views_tab.h"

#include "core/logging/debug_console.h"
#include "engine/log/engine_log.h"

namespace corvane {

ViewsTab::ViewsTab(std::string localizedName, std::vector<ViewCategoryData> categoriesData, std::string layout)
    : Tab(std::move(localizedName), std::move(layout)), categoriesData(std::move(categoriesData)) {}

// Reads the category data and not the groups, so it can be asked before Initialize.
bool ViewsTab::HasViews() const {
    return std::ranges::any_of(categoriesData, [](const auto& category) { return !category.ViewTemplates.empty(); });
}

void ViewsTab::Initialize() {
    for (const auto& category : categoriesData) {
        std::vector<View*> groupViews;
        groupViews.reserve(category.ViewTemplates.size());
        for (const auto& viewTemplate : category.ViewTemplates) groupViews.push_back(&CreateView(viewTemplate));
        auto& group = groups.Add(category, std::move(groupViews));
        group.SetScrollView(scrollView);
        group.OnViewSelected.Subscribe(Lifetime(), [this](const std::string& viewName) { SelectView(viewName); });
        groupedViews.push_back(&group);
    }
    UpdateVisibility();
    UpdateCounts();
}

View& ViewsTab::CreateView(const ViewTemplate& viewTemplate) {
    auto created = viewTemplate.Create();
    created->SetLayout(viewTemplate.Layout);
    // The list owns the view from here on, while the groups keep plain pointers to it.
    auto& view = views.Insert(views.Size(), std::move(created));
    // One view that fails must not take the whole screen with it.
    RunGuarded([&] { view.Initialize(); });
    // Subscribed after the view's Initialize, so changes made in there raise no update while the
    // groups are still being built. The two updates at the end of the tab's Initialize pick them
    // up.
    view.OnVisibilityChanged.Subscribe(Lifetime(), [this] { UpdateVisibility(); });
    view.OnActiveItemsAmountChanged.Subscribe(Lifetime(), [this] { UpdateCounts(); });
    view.SetActive(false);
    return view;
}

void ViewsTab::UpdateVisibility() {
    for (auto* group : groupedViews) group->UpdateButtonsVisibility();
    UpdateDividerVisibility();
    SetAvailability(std::ranges::any_of(groupedViews, &Control::IsActiveSelf));
    // If the chosen view is withdrawn, the first visible one replaces it. With none left the tab
    // becomes unavailable and the choice stays as it is.
    if (IsAvailable() && current && !current->GetView().IsVisible()) ActivateFirst(&View::IsVisible);
}

void ViewsTab::UpdateDividerVisibility() {
    // Walking from the end, this tells whether an active group comes later. With three groups of
    // which the last is hidden, only the first gets a divider.
    bool isFollowed = false;
    for (auto& group : groups.Items() | std::views::reverse) {
        group.SetDividerActive(isFollowed);
        isFollowed |= group.IsActiveSelf();
    }
}

void ViewsTab::UpdateCounts() {
    for (auto* group : groupedViews) group->UpdateActiveItemsAmounts();
}

void ViewsTab::OnActivation() {
    // Returns to the view that was open last, unless it has been hidden since.
    if (current && current->GetView().IsVisible()) {
        ActivateView(*current);
    } else {
        ActivateFirst(&View::IsVisible);
    }
}

void ViewsTab::OnDeactivation() {
    DeactivateCurrentView();
}

void ViewsTab::SelectView(const std::string& viewName) {
    // An inactive tab ignores the request silently; only a name that an active tab cannot find
    // reaches the error.
    if (!IsActive() || ActivateFirst([&](const View& view) { return view.LocalizedName() == viewName; })) return;
    DebugConsole::LogError(LogScope::UI, "Unable to find view with name: " + viewName);
}

// Searches in the order of groupedViews and stops at the first match. False means that nothing
// matched and the current view was left alone.
bool ViewsTab::ActivateFirst(const std::function<bool(const View&)>& matches) {
    for (auto* group : groupedViews) {
        for (std::size_t i = 0; i < group->Views().size(); ++i) {
            if (!matches(*group->Views()[i])) continue;
            ActivateView({group, i});
            return true;
        }
    }
    return false;
}

void ViewsTab::ActivateView(Selection selection) {
    // Must run before current is overwritten, because it finds the old view and its button there.
    // Choosing the current view again therefore closes and reopens it, and both its hooks run.
    DeactivateCurrentView();
    current = selection;
    selection.Group->SetVisuallyActiveViewItem(selection.Index, true);
    selection.GetView().Activate();
}

void ViewsTab::DeactivateCurrentView() {
    // Empty until the first view is activated. It is not cleared below, which is how OnActivation
    // can find the last view again.
    if (!current) return;
    current->GetView().Deactivate();
    current->Group->SetVisuallyActiveViewItem(current->Index, false);
}

}  // namespace corvane
