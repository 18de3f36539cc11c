/*
 * Lays the slices end to end around the ring and gives each a legend bar in the same order and
 * colour. When the chart plays, a sequence grows the slices one after another and then fades in
 * the circles. Later data moves all slices and bars at the same time instead. Hiding the chart
 * stops the sequence and makes the circles transparent again.
 */
#include "views/analytics/charts/vehicle_exterior_color_pie_chart.h"

#include "core/utilities/find_first.h"
#include "ui/controls/control_tweens.h"

namespace corvane {

using AnimationConstants::ChartAnimationDuration;

void VehicleExteriorColorPieChart::UpdateChart(const std::vector<KeyFloatValue>& barData,
                                               const VehicleSettings& vehicleSettings) {
    currentVehicleSettings = &vehicleSettings;
    sequence.Kill();  // It names slices that may be about to go.
    Chart::UpdateChart(barData);
}

void VehicleExteriorColorPieChart::UpdateChartValues(const std::vector<KeyFloatValue>& barData) {
    exteriorColorBars.InstantiateChildren(barData.size());
    float offset = 0;
    for (std::size_t i = 0; i < barData.size(); ++i) {
        const auto& [colorId, percentage] = barData[i];
        const auto* material =
            FindFirst(currentVehicleSettings->VehicleExteriorMaterials, &VehicleExteriorMaterial::ColorId, colorId);
        // White stands in for a colour that the vehicle lacks. A material that is found must have
        // at least one setting, as front() needs one.
        const Color paint = material ? material->MaterialSettingsList.front().BaseColor.WithAlpha(1) : Color::White();
        bars[i].UpdateValue(offset, percentage / 100, paint);
        exteriorColorBars[i].UpdateBar(material, paint, percentage);
        // Each slice begins where the one before it ends: 50, 30 and 20 percent begin at 0, 0.5
        // and 0.8.
        offset += percentage / 100;
    }
    circles.SetActive(!barData.empty());
    // Goes by the sum, so records that are all 0 percent bring up the empty background too.
    emptyBackground.SetActive(offset <= 0);
}

void VehicleExteriorColorPieChart::PlayAnimationDelayed() {
    ResetCircles();
    sequence = Sequence(*this);
    for (auto& slice : bars.Items()) {
        // The time is in proportion to the share, so the ring closes at an even speed: a slice of
        // 0.25 takes a quarter of the full duration.
        const Seconds duration = ChartAnimationDuration * slice.Value();
        // Empties every slice at once, since the later ones wait for their turn and would show
        // their old fill until then.
        slice.StopAnimation();
        sequence.AppendCallback([&slice, duration] { slice.PlayAnimation(duration); }).AppendInterval(duration);
    }
    sequence.OnComplete(Lifetime(), [this] { FadeInCircles(); });

    scrollView.ScrollToTop();
    for (auto& bar : exteriorColorBars.Items()) bar.PlayAnimation(ChartAnimationDuration);
}

void VehicleExteriorColorPieChart::MoveToValues() {
    Chart::MoveToValues();
    for (auto& bar : exteriorColorBars.Items()) bar.MoveToValue(ChartAnimationDuration);
    // UpdateChart has killed the sequence that might still have had to fade them in, so the fade
    // is started here.
    FadeInCircles();
}

void VehicleExteriorColorPieChart::OnHidden() {
    Chart::OnHidden();
    ResetCircles();
}

void VehicleExteriorColorPieChart::ResetCircles() {
    sequence.Kill();
    Tweens::Kill(circles);
    circles.SetAlpha(0);
}

void VehicleExteriorColorPieChart::FadeInCircles() {
    Tweens::Kill(circles);
    FadeTo(circles, 1, ChartAnimationDuration).SetEase(Ease::OutCubic);
}

}  // namespace corvane
