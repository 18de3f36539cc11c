/*
 * Builds the key under which choices on a vehicle variant are counted, and sorts triggers into the
 * metric types they count for.
 */
#include "diagnostics/metrics/metrics_constants.h"

#include "engine/text/format.h"

namespace corvane::MetricsConstants {

std::string VariantKey(const std::string& vehicleId, const std::string& variantId) {
    return variantId.empty() ? vehicleId : Format(KeyFormat, vehicleId, variantId);
}

std::optional<MetricType> GetTriggerMetricType(const TriggerInfo& trigger) {
    if (trigger.TriggerType != TrackedTriggerType || trigger.DisabledInUI || trigger.HiddenInUI) return std::nullopt;

    using enum MetricType;
    // Icon and group must both match, as the two interior kinds share icon 10: with group 31 the
    // trigger is a modification, with 30 a configuration.
    const auto is = [&](int icon, int group) { return trigger.IconIndex == icon && trigger.GroupIndex == group; };
    if (is(RimsTriggerIconIndex, RimsTriggerGroupIndex)) return VehicleRims;
    if (is(InteriorTriggerIconIndex, InteriorConfigurationsTriggerGroupIndex)) return VehicleInteriorConfiguration;
    if (is(InteriorTriggerIconIndex, InteriorModificationsTriggerGroupIndex)) return VehicleInteriorModification;
    return std::nullopt;
}

}  // namespace corvane::MetricsConstants
