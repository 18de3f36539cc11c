// What the reporters and the aggregation agree on: how a model variant is named, and which triggers are counted.
#pragma once

#include "diagnostics/metrics/metric_raw_entry.h"
#include "model/triggers/trigger_info.h"

namespace corvane::MetricsConstants {

inline constexpr char KeySeparator[] = "/";
// Of a choice made on a vehicle in one of its model variants: the vehicle and the variant.
inline constexpr char KeyFormat[] = "{0}/{1}";

inline constexpr TriggerInfo::Type TrackedTriggerType = TriggerInfo::Type::Cycle;
inline constexpr int RimsTriggerIconIndex = 4;
inline constexpr int RimsTriggerGroupIndex = 24;
inline constexpr int InteriorTriggerIconIndex = 10;
inline constexpr int InteriorConfigurationsTriggerGroupIndex = 30;
inline constexpr int InteriorModificationsTriggerGroupIndex = 31;

// "vehicle/variant", or the vehicle's id alone if it has no variants.
std::string VariantKey(const std::string& vehicleId, const std::string& variantId);

// None for a trigger that is not counted.
std::optional<MetricType> GetTriggerMetricType(const TriggerInfo& trigger);

}  // namespace corvane::MetricsConstants
