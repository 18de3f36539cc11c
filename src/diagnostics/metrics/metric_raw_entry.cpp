/*
 * Parses a session's stored length and groups loaded entries by type, so that each type can be
 * read back on its own.
 */
#include "diagnostics/metrics/metric_raw_entry.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/utilities/string_extensions.h"
#include "engine/text/format.h"

namespace corvane {

// The whole trimmed text must be a number: " 12.5 " gives 12.5, "12s" gives none. The range check
// also turns away infinities and NaN.
std::optional<double> MetricRawEntry::SessionDuration() const {
    const std::string_view text = StringExtensions::Trim(Value);
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seconds);
    const bool isNumber = error == std::errc() && end == text.end();
    return isNumber && std::abs(seconds) <= std::numeric_limits<float>::max() ? std::optional(seconds) : std::nullopt;
}

std::string MetricRawEntry::ToString() const {
    return Format("Type: {0}, Key: {1}, Value: {2}", Type, Key, Value);
}

void MetricsRawData::Add(MetricRawEntry entry) {
    Entries[entry.Type].push_back(std::move(entry));
    ++EntriesCount;
}

// The span points into the map; adding an entry of that type may invalidate it.
std::span<const MetricRawEntry> MetricsRawData::Of(MetricType type) const {
    const auto found = Entries.find(type);
    if (found == Entries.end()) return {};
    return found->second;
}

}  // namespace corvane
