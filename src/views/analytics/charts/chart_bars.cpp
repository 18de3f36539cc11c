/*
 * Keeps the target of each bar or slice apart from the fill that is drawn. Updates set the target,
 * texts and colours, and a later PlayAnimation or MoveToValue tweens the fill towards that target,
 * so an update has to come before the move. Percentages from 0 to 100 come in, while fills run
 * from 0 to 1.
 */
#include "views/analytics/charts/chart_bars.h"

#include "core/services/service_locator.h"
#include "core/utilities/string_extensions.h"
#include "engine/text/format.h"
#include "ui/controls/control_tweens.h"
#include "ui/localization/localization_service.h"
#include "views/analytics/analytics_constants.h"

namespace corvane {

void ChartBar::PlayAnimation(Seconds duration) {
    StopAnimation();
    MoveToValue(duration);
}

void ChartBar::MoveToValue(Seconds duration) {
    // Otherwise an earlier tween would go on writing the fill alongside the new one.
    Tweens::Kill(*this);
    TweenTo(*this, fill, currentValue, duration).SetEase(animationEase);
}

void ChartBar::StopAnimation() {
    Tweens::Kill(*this);
    fill.Set(0);
}

void RectangleChartBar::UpdateBar(std::string value, float fillIn) {
    // Limits the fill to 0 to 1. NaN fails the comparison and becomes 0 as well.
    currentValue = fillIn > 0 ? std::min(fillIn, 1.0f) : 0;
    valueText.SetText(std::move(value));
}

void RectangleChartBar::ShowShare(float percentage) {
    // 37.5 percent is shown as text and fills 0.375 of the bar.
    UpdateBar(Format(AnalyticsConstants::ValueFormat, percentage), percentage / 100);
}

void SessionsChartBar::UpdateBar(std::string localizedLabelKey, std::string value, float fillIn, bool highlighted) {
    RectangleChartBar::UpdateBar(std::move(value), fillIn);
    color.Set(highlighted ? HighlightedColor : NormalColor);
    labelText.SetLocalizationKey(std::move(localizedLabelKey));
}

void SelectedVehicleChartBar::UpdateBar(const VehicleSettings* vehicle, float percentage) {
    ShowShare(percentage);
    nameText.SetText(vehicle ? vehicle->DisplayName : "");
}

void VehicleTriggerChartBar::UpdateBar(const TriggerInfo* trigger, float percentage) {
    ShowShare(percentage);
    if (trigger && !trigger->LocalizedNameKey.empty()) {
        localizedNameText.SetLocalizationKey(trigger->LocalizedNameKey, trigger->LocalizedNameStoreType);
    } else {
        // The key goes first, so that one from an earlier update does not stay behind the plain
        // name.
        localizedNameText.SetLocalizationKey({});
        localizedNameText.SetText(trigger ? trigger->DisplayName : "");
    }
}

VehicleExteriorColorChartBar::VehicleExteriorColorChartBar() {
    // The name is put together from two resolved texts, so it has to be built again when the texts
    // change.
    ServiceLocator::Get<LocalizationService>().TextsChanged().Subscribe(Lifetime(), [this] { ShowName(); });
}

void VehicleExteriorColorChartBar::UpdateBar(const VehicleExteriorMaterial* newMaterial, Color paint,
                                             float percentage) {
    ShowShare(percentage);
    color.Set(paint);
    material = newMaterial;
    ShowName();
}

void VehicleExteriorColorChartBar::ShowName() {
    // Null until the first UpdateBar too, and the texts may change before that.
    if (!material) return nameText.SetText("");
    const auto resolve = [&](const std::string& key) {
        if (key.empty()) return key;
        return ServiceLocator::Get<LocalizationService>().ResolveTextKey(key, material->LocalizationStoreType);
    };
    std::string name = resolve(material->LocalizedName);
    const std::string type = resolve(material->LocalizedTypeName);
    // A name "Red" of type "Metallic" reads "Red [Metallic]"; with a blank type it stays "Red".
    if (!StringExtensions::IsBlank(type)) name = Format(ColorNameFormat, name, type);
    nameText.SetText(TextComponentExtensions::WithoutFormatting(name));
}

void VehicleExteriorColorPieChartSlice::UpdateValue(float offsetValue, float fillInValue, Color paint) {
    currentOffset = offsetValue;
    currentValue = fillInValue;
    color.Set(paint);
}

void VehicleExteriorColorPieChartSlice::MoveToValue(Seconds duration) {
    // Comes first because it kills this control's tweens, which would include an offset tween
    // started before it.
    ChartBar::MoveToValue(duration);
    // A slice of which nothing is drawn jumps to its place and grows there, instead of sweeping
    // across the ring from its old offset. PlayAnimation empties the slice first, so it takes this
    // path.
    if (Fill() == 0) offset.Set(currentOffset);
    TweenTo(*this, offset, currentOffset, duration).SetEase(Ease::Linear);
}

}  // namespace corvane
