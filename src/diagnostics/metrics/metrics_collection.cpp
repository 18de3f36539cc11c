/*
 * Turns stored entries into counts and keeps them up to date as new ones arrive. A list starts
 * with a zero row for each thing on offer in the domain, and the entries are tallied into these
 * rows, so ids that the domain does not offer are left out. Sessions go into day and month buckets
 * as well as into the average. After construction, a new choice only raises an existing row and
 * re-sorts its list, while session buckets may be opened and dropped.
 */
#include "diagnostics/metrics/metrics_collection.h"

#include "core/logging/debug_console.h"
#include "core/utilities/find_first.h"
#include "core/utilities/stable_sort.h"
#include "diagnostics/metrics/metrics_constants.h"
#include "engine/time/clock.h"
#include "model/domain/i_domain.h"

namespace corvane {
namespace {

constexpr int DaysInWeek = 7;
constexpr int MonthsInYear = 12;

using Counts = MetricsCollection::Counts;
using VariantCounts = MetricsCollection::VariantCounts;
using Entries = std::span<const MetricRawEntry>;
// The colours or triggers that a model variant offers.
using Choices = std::function<Counts(const VehicleSettings&, const std::string& variantId)>;

// The first day stands for the whole month: 17 May becomes 1 May, the key of that month's bucket.
DateTime MonthOf(DateTime date) {
    return {date.Year(), date.Month(), 1};
}

// The date must already be cut to its day or month, since a bucket is found by the equal date. A
// date without a bucket gets a new one.
void AddUsage(std::vector<DateTimeValue>& usages, DateTime date, double seconds) {
    auto* usage = FindFirst(usages, &DateTimeValue::DateTime, date);
    if (!usage) usage = &usages.emplace_back(date);
    usage->Value += static_cast<float>(seconds);
}

Counts Uncounted(const auto& records, auto id) {
    Counts counts;
    for (const auto& record : records) {
        const std::string& key = std::invoke(id, record);
        // Two domains may each bring a record with the same id.
        if (!FindFirst(counts, &KeyIntegerValue::Key, key)) counts.push_back({key});
    }
    return counts;
}

// Counts the entries by key, then copies the tallies to the offered ids. With records a and b, the
// entries a, a, x give a 2 and b 0; x is dropped.
Counts GetEntityMetrics(Entries entries, const auto& records, auto id) {
    std::map<std::string_view, int> tally;
    for (const auto& entry : entries) ++tally[entry.Key];

    Counts counts = Uncounted(records, id);
    for (auto& count : counts) count.Value = tally[count.Key];
    return counts;
}

std::vector<std::string> VariantIds(const VehicleSettings& vehicle) {
    std::vector<std::string> ids;
    ids.reserve(vehicle.AvailableModelVariants.size());
    for (const auto& variant : vehicle.AvailableModelVariants) ids.push_back(variant.VehicleModelVariantId);
    // Without variants, one empty id stands in, so that the vehicle can still get a list, under
    // its own id.
    if (ids.empty()) ids.emplace_back();
    return ids;
}

// An entry's Key names the vehicle and variant, its Value the choice. Two entries {v/a, red} with
// red and blue on offer give the list v/a with red 2 and blue 0.
VariantCounts GetVariantMetrics(Entries entries, const IDomain& domain, const Choices& choicesOf) {
    std::map<std::pair<std::string_view, std::string_view>, int> tally;
    for (const auto& entry : entries) ++tally[{entry.Key, entry.Value}];

    VariantCounts lists;
    for (const auto& vehicle : domain.AvailableVehicles()) {
        for (const std::string& variantId : VariantIds(*vehicle)) {
            KeyIntegerValueList list{MetricsConstants::VariantKey(vehicle->VehicleId, variantId),
                                     choicesOf(*vehicle, variantId)};
            if (list.KeyValueData.size() < 2) continue;  // There is nothing to choose.
            for (auto& count : list.KeyValueData) {
                if (const auto found = tally.find({list.Key, count.Key}); found != tally.end())
                    count.Value = found->second;
            }
            lists.push_back(std::move(list));
        }
    }
    return lists;
}

Counts ColorsOf(const VehicleSettings& vehicle, const std::string& variantId) {
    return Uncounted(vehicle.GetVehicleVariantExteriorMaterials(variantId, /*sort=*/true),
                     &VehicleExteriorMaterial::ColorId);
}

Counts TriggersOf(MetricType type, const VehicleSettings& vehicle, const std::string& variantId) {
    Counts counts;
    for (const TriggerInfo& trigger : vehicle.AvailableTriggers) {
        const auto& variants = trigger.AvailableInModelVariants;
        // An empty variant list means that the trigger is offered in all variants.
        const bool isOffered = variants.empty() || std::ranges::count(variants, variantId) > 0;
        if (isOffered && MetricsConstants::GetTriggerMetricType(trigger) == type) counts.push_back({trigger.Id});
    }
    return counts;
}

}  // namespace

MetricsCollection::MetricsCollection(const MetricsRawData& data, const IDomain& domain) {
    using enum MetricType;
    const auto triggers = [&](MetricType type) {
        return GetVariantMetrics(data.Of(type), domain, std::bind_front(TriggersOf, type));
    };

    AppStartCount = static_cast<int>(data.Of(AppLaunch).size());
    LoadSessions(data.Of(Session));
    SelectedVehicleModels =
        GetEntityMetrics(data.Of(VehicleModel), domain.AvailableVehicles(), &VehicleSettings::VehicleId);
    SelectedVehicleColors = GetVariantMetrics(data.Of(VehicleColor), domain, ColorsOf);
    SelectedVehicleRims = triggers(VehicleRims);
    SelectedVehicleInteriorConfigurations = triggers(VehicleInteriorConfiguration);
    SelectedVehicleInteriorModifications = triggers(VehicleInteriorModification);
    SelectedBackgroundMusic = GetEntityMetrics(data.Of(BackgroundMusic), domain.BackgroundMusicInfos(),
                                               &BackgroundMusicInfo::BackgroundMusicId);
    SelectedSkybox = GetEntityMetrics(data.Of(EnvironmentSkybox), domain.Skyboxes(), &SkyboxInfo::SkyboxId);
    SelectedGround = GetEntityMetrics(data.Of(EnvironmentGround), domain.Grounds(), &GroundInfo::GroundId);
    SelectedVirtualDisplay = GetEntityMetrics(data.Of(EnvironmentVirtualDisplay), domain.VirtualDisplays(),
                                              &VirtualDisplayInfo::VirtualDisplayId);
}

void MetricsCollection::LoadSessions(Entries sessions) {
    const DateTime today = Clock::LocalNow().Date();
    // Today is the last of the seven days, hence 1 - 7: on 10 May the week starts on 4 May.
    const DateTime weekStart = today.AddDays(1 - DaysInWeek);
    const DateTime yearStart = today.AddMonths(1 - MonthsInYear);
    for (int day = 0; day < DaysInWeek; ++day) SessionsLastWeek.push_back({weekStart.AddDays(day)});
    // Stepping from the first of a month gives twelve distinct months; on 10 May they run from
    // June of last year to May.
    for (int month = 0; month < MonthsInYear; ++month)
        SessionsLastYear.push_back({MonthOf(yearStart).AddMonths(month)});

    for (const auto& session : sessions) {
        // Counting comes before the date check, so older sessions enter the average though they
        // get no bucket.
        const auto seconds = CountSession(session);
        const DateTime date = session.DateTime.Date();
        if (!seconds || date > today) continue;
        if (date >= weekStart) AddUsage(SessionsLastWeek, date, *seconds);
        if (date >= yearStart) AddUsage(SessionsLastYear, MonthOf(date), *seconds);
    }
}

std::optional<double> MetricsCollection::CountSession(const MetricRawEntry& session) {
    const auto seconds = session.SessionDuration();
    if (seconds) {
        // Sum and count change together, as the average divides one by the other.
        ++SessionCount;
        sessionDurationsSum += *seconds;
    } else {
        DebugConsole::LogWarning(LogScope::System, "Skipped a session without a valid duration: " + session.ToString());
    }
    return seconds;
}

float MetricsCollection::AverageSessionDuration() const {
    // No sessions give 0 rather than a division by zero.
    return SessionCount > 0 ? static_cast<float>(sessionDurationsSum / SessionCount) : 0;
}

void MetricsCollection::AddKeyEntry(Counts& counts, const std::string& key) {
    auto* count = FindFirst(counts, &KeyIntegerValue::Key, key);
    if (!count) return;
    ++count->Value;
    // Negating sorts the largest first, and equal counts keep their order: from a 3, b 2, c 2,
    // choosing c gives a 3, c 3, b 2. The sort moves rows, so `count` may then point to another
    // one.
    StableSort(counts, [](const KeyIntegerValue& each) { return -each.Value; });
}

void MetricsCollection::AddSelectedVehicleMetric(const std::string& variantKey, const std::string& id,
                                                 VariantCounts& lists) {
    if (auto* list = FindFirst(lists, &KeyIntegerValueList::Key, variantKey)) AddKeyEntry(list->KeyValueData, id);
}

void MetricsCollection::AddSession(const MetricRawEntry& session) {
    const auto seconds = CountSession(session);
    if (!seconds) return;
    AddUsage(SessionsLastWeek, session.DateTime.Date(), *seconds);
    AddUsage(SessionsLastYear, MonthOf(session.DateTime), *seconds);
    // AddUsage may have opened a new day or month, so old buckets go afterwards.
    ClearOldUsages();
}

void MetricsCollection::ClearOldUsages() {
    const DateTime today = Clock::LocalNow().Date();
    std::erase_if(SessionsLastWeek, [&](const auto& day) { return day.DateTime < today.AddDays(-DaysInWeek); });
    std::erase_if(SessionsLastYear, [&](const auto& month) { return month.DateTime < today.AddMonths(-MonthsInYear); });
}

void MetricsCollection::ResetAll() {
    // Values are zeroed in place. Removing rows would stop the counting, since AddKeyEntry ignores
    // a key without a row.
    const auto reset = [](auto& values) {
        for (auto& value : values) value.Value = 0;
    };
    AppStartCount = 0;
    SessionCount = 0;
    // Left standing, the old sum would distort the average of the sessions that follow.
    sessionDurationsSum = 0;
    reset(SessionsLastWeek);
    reset(SessionsLastYear);
    for (Counts* counts : {&SelectedVehicleModels, &SelectedBackgroundMusic, &SelectedSkybox, &SelectedGround,
                           &SelectedVirtualDisplay}) {
        reset(*counts);
    }
    for (VariantCounts* lists : {&SelectedVehicleColors, &SelectedVehicleRims, &SelectedVehicleInteriorConfigurations,
                                 &SelectedVehicleInteriorModifications}) {
        for (auto& list : *lists) reset(list.KeyValueData);
    }
}

}  // namespace corvane
