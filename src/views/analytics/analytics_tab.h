// The tab that shows how the show is used: in general, and vehicle by vehicle.
#pragma once

#include "ui/tabs/tab.h"
#include "views/analytics/analytics_bookmarks.h"
#include "views/analytics/vehicle_analytics_group_collapsable.h"

namespace corvane {

// Holds the selection and the controls of both pages. Members are constructed in the order of
// their declaration, so a panel has to stand before the controls that take it as their parent.
class AnalyticsTab final : public Tab {
public:
    static constexpr Seconds FadeDuration{0.4};

    AnalyticsTab() : Tab("Tabs/Analytics", "Views/AnalyticsTab") {}

    void Initialize() override;

private:
    void OnMetricsStateChanged(const MetricsState& state);
    // Resets the tab in either case, and builds the groups and starts the fade only if the metrics
    // are ready.
    void OnMetricsStateInitializationChanged(bool initialized);
    void CreateVehicleAnalyticsGroups();
    // Sets which vehicle buttons are visible, and then the dividers, which depend on that.
    void UpdateVehicleAnalyticsGroups(const MetricsState& state);
    void OnGeneralAnalyticsSelected() { OnVehicleAnalyticsSelected(""); }
    // Does nothing if the id is already selected.
    void OnVehicleAnalyticsSelected(const std::string& vehicleId);

    // Empty for the general bookmark; none while the metrics are loading.
    NullableString currentVehicleId;

    ScrollRect scrollView{this, "scrollView"};
    Panel generalAnalyticsGroup{this, "generalAnalyticsGroup"};
    TabGroupItemButton generalAnalyticsButton{&generalAnalyticsGroup, "generalAnalyticsButton"};
    Panel generalAnalyticsGroupDivider{&generalAnalyticsGroup, "generalAnalyticsGroupDivider"};
    ItemList<VehicleAnalyticsGroupCollapsable> vehicleAnalyticsGroups{this, "vehicleAnalyticsGroups"};
    // Shown exactly when the bookmarks and the general group are not.
    Panel loadingText{this, "loadingText"};
    // Parent of both pages, so a single fade covers whichever is open.
    Panel bookmarksCanvasGroup{this, "bookmarksCanvasGroup"};
    GeneralAnalyticsBookmark generalAnalyticsBookmark{&bookmarksCanvasGroup, "generalAnalyticsBookmark"};
    VehicleAnalyticsBookmark vehicleAnalyticsBookmark{&bookmarksCanvasGroup, "vehicleAnalyticsBookmark"};
};

}  // namespace corvane
