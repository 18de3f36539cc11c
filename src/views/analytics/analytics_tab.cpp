/*
 * Switches the tab between loading and showing, and keeps one selection across the general button
 * and the vehicle buttons. Each metrics change enters through OnMetricsStateChanged, which builds
 * the groups when the metrics become ready and afterwards only refreshes them. Every selection
 * passes through OnVehicleAnalyticsSelected, where the empty id stands for the general page.
 */
#include "views/analytics/analytics_tab.h"

#include "content/domains/i_content_manager.h"
#include "core/services/service_locator.h"
#include "core/utilities/find_first.h"
#include "state/orin_redux.h"
#include "ui/controls/control_tweens.h"

namespace corvane {

void AnalyticsTab::Initialize() {
    generalAnalyticsButton.SetLocalizedName("Analytics/General");
    generalAnalyticsButton.SetIcon("insights");
    generalAnalyticsButton.SetActiveItemsAmount(0);
    generalAnalyticsButton.OnClick.Subscribe(Lifetime(), [this] { OnGeneralAnalyticsSelected(); });
    Follow(Lifetime(), &VeloraState::MetricsState, [this](const MetricsState& state) { OnMetricsStateChanged(state); });
}

void AnalyticsTab::OnMetricsStateChanged(const MetricsState& state) {
    // No selection means that the groups are not built yet. Once one is made, further metrics skip
    // this step, so the page stays open and does not fade in again.
    if (!state.Initialized || !currentVehicleId) OnMetricsStateInitializationChanged(state.Initialized);
    if (!state.Initialized) return;

    UpdateVehicleAnalyticsGroups(state);
    const auto offersSelection = [&](const auto& group) { return group.Offers(currentVehicleId.value_or("")); };
    // Falls back to the general page when no group offers the selected vehicle. If that page is
    // already selected, the call changes nothing.
    if (std::ranges::none_of(vehicleAnalyticsGroups.Items(), offersSelection)) OnGeneralAnalyticsSelected();
}

void AnalyticsTab::OnMetricsStateInitializationChanged(bool initialized) {
    // A fade that is still running would go on changing the alpha that is set below.
    Tweens::Kill(bookmarksCanvasGroup);
    // With no value, even the empty id counts as a new selection, so the general page can be
    // opened again after a reload.
    currentVehicleId.reset();
    vehicleAnalyticsBookmark.Deactivate();
    generalAnalyticsBookmark.Deactivate();
    vehicleAnalyticsGroups.Clear();
    generalAnalyticsGroup.SetActive(initialized);
    bookmarksCanvasGroup.SetActive(initialized);
    loadingText.SetActive(!initialized);
    if (!initialized) return;

    CreateVehicleAnalyticsGroups();
    bookmarksCanvasGroup.SetAlpha(0);
    FadeTo(bookmarksCanvasGroup, 1, FadeDuration).SetEase(Ease::Linear);
}

void AnalyticsTab::CreateVehicleAnalyticsGroups() {
    struct Brand {
        std::string Name;
        SharedList<VehicleSettings> Vehicles;
    };
    std::vector<Brand> brands;
    for (const auto& vehicle : ServiceLocator::Get<IContentManager>().GetSortedAvailableVehicles()) {
        // Looked up anew for each vehicle, since emplace_back can move the brands and leave an
        // older pointer dangling.
        auto* brand = FindFirst(brands, &Brand::Name, vehicle->Brand);
        if (!brand) brand = &brands.emplace_back(vehicle->Brand);
        brand->Vehicles.push_back(vehicle);
    }
    for (const Brand& brand : brands) {
        auto& group = vehicleAnalyticsGroups.Add(brand.Name, brand.Vehicles);
        group.SetScrollView(scrollView);
        group.OnVehicleSelected.Subscribe(Lifetime(),
                                          [this](const std::string& id) { OnVehicleAnalyticsSelected(id); });
    }
}

void AnalyticsTab::UpdateVehicleAnalyticsGroups(const MetricsState& state) {
    bool isFollowed = false;
    // Runs from the last group to the first, so isFollowed tells whether a visible group comes
    // below. If the last of three is hidden, the second gets no divider, but the first and the
    // general group do.
    for (auto& group : vehicleAnalyticsGroups.Items() | std::views::reverse) {
        group.SetAnalyticsButtonsVisibility(state);
        group.SetDividerActive(isFollowed);
        isFollowed |= group.IsActiveSelf();
    }
    generalAnalyticsGroupDivider.SetActive(isFollowed);
}

void AnalyticsTab::OnVehicleAnalyticsSelected(const std::string& vehicleId) {
    if (std::exchange(currentVehicleId, vehicleId) == vehicleId) return;
    generalAnalyticsButton.SetVisuallyActive(vehicleId.empty());
    for (auto& group : vehicleAnalyticsGroups.Items()) group.SetVisuallyAnalyticsButtonActive(vehicleId);

    if (vehicleId.empty()) {
        vehicleAnalyticsBookmark.Deactivate();
        generalAnalyticsBookmark.Activate(vehicleId);
    } else {
        // The old page goes before the new one comes, so the two are not active together.
        generalAnalyticsBookmark.Deactivate();
        vehicleAnalyticsBookmark.Activate(vehicleId);
    }
}

}  // namespace corvane
