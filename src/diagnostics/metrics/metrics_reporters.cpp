/*
 * Watches the application's state, input and pauses, and hands what the operator does to
 * AppMetrics through Record. Reporters of choices remember the last value they saw, so that a
 * starting or restored state is not taken for a choice. Music and environment are watched afresh
 * after a change of domain, vehicles by one reporter per active domain. While the screensaver
 * runs, the vehicle reporter records nothing but still follows the active vehicle and variant.
 */
#include "diagnostics/metrics/metrics_reporters.h"

#include <cmath>

#include "content/domains/i_content_manager.h"
#include "core/utilities/find_first.h"
#include "diagnostics/metrics/app_metrics.h"
#include "diagnostics/metrics/metrics_constants.h"
#include "engine/input/input.h"
#include "engine/tasks/timers.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "platform/device/device.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

bool IsScreensaverOn() {
    return OrinRedux::State().UiState.ScreensaverModeEnabled;
}

}  // namespace

void MetricsReporter::Record(MetricType type, std::string key, std::string value) {
    appMetrics.AddMetric(type, contextId, std::move(key), std::move(value));
}

AppStatusReporter::AppStatusReporter(AppMetrics& appMetrics, std::string contextId)
    : MetricsReporter(appMetrics, std::move(contextId)) {
    Record(MetricType::AppLaunch, AppLaunchKey);
}

ChoiceReporter::ChoiceReporter(AppMetrics& appMetrics, std::string contextId, const IContentManager& contentManager)
    : MetricsReporter(appMetrics, std::move(contextId)) {
    // The first value is passed over; from the second on, each change of domain starts the
    // watching afresh.
    contentManager.DomainSubject().DistinctUntilChanged().Skip(1).Subscribe(Lifetime(), [this](const DomainView&) {
        // Ends the former domain's subscriptions; left alive, they would record the same change a
        // second time.
        untilNextDomain.RestartWithin(Lifetime());
        SubscribeStates();
    });
}

void ChoiceReporter::RecordChanges(MetricType type, NullableString current, const Stream<NullableString>& ids) {
    ids.Subscribe(untilNextDomain.Get(), [this, type, current](const NullableString& id) mutable {
        // Starting from a, the ids a, b, none, b record b twice: an empty id is remembered but not
        // recorded.
        if (std::exchange(current, id) != id && !IsNullOrEmpty(id)) Record(type, *id);
    });
}

void AudioMetricsReporter::SubscribeStates() {
    RecordChanges(MetricType::BackgroundMusic, OrinRedux::State().AudioState.ActiveBackgroundMusicId,
                  Observe(&VeloraState::AudioState, &AudioState::ActiveBackgroundMusicId));
}

void EnvironmentMetricsReporter::SubscribeStates() {
    const EnvironmentState& live = OrinRedux::State().EnvironmentState;
    const auto states = Observe(&VeloraState::EnvironmentState);
    // Skies shown while the thumbnails are updated are held back from RecordChanges. If the former
    // sky then returns, its id equals the last one seen and nothing is recorded.
    const auto isOperatorsSky = [](const EnvironmentState& state) { return !state.IsUpdatingReflectionThumbnails; };
    RecordChanges(MetricType::EnvironmentSkybox, live.ActiveSkyboxId,
                  states.Where(isOperatorsSky).Select(&EnvironmentState::ActiveSkyboxId));
    RecordChanges(MetricType::EnvironmentGround, live.ActiveGroundId, states.Select(&EnvironmentState::ActiveGroundId));
    RecordChanges(MetricType::EnvironmentVirtualDisplay, live.ActiveVirtualDisplayId,
                  states.Select(&EnvironmentState::ActiveVirtualDisplayId));
}

SessionMetricsReporter::SessionMetricsReporter(AppMetrics& appMetrics, std::string contextId)
    : MetricsReporter(appMetrics, std::move(contextId)) {
    // The first notification only says that the application has started.
    Device::Current().Application().PauseChanged.AsStream().Skip(1).Subscribe(
        Lifetime(), [this](bool) { OnNoActivityDetected(/*forceSave=*/true); });
    Timers::EveryFrame(Lifetime(), [this] {
        if (Input::WasPressedThisFrame()) OnActivityDetected();
    });
    OnActivityDetected();
}

void SessionMetricsReporter::OnActivityDetected() {
    // Later presses keep the start of a running session. UTC keeps a change of the local time zone
    // out of the length.
    if (!sessionStartDateTime) sessionStartDateTime = Clock::UtcNow();
    // Each press replaces the timer, so the timeout runs from the last one.
    noActivityTimer.Dispose();
    noActivityTimer =
        Timers::After(Lifetime(), NoActivityTimeoutSeconds, [this] { OnNoActivityDetected(/*forceSave=*/false); });
}

void SessionMetricsReporter::OnNoActivityDetected(bool forceSave) {
    // Taking the start out ends the session, so if a pause and the timer both arrive, the second
    // records nothing.
    const auto start = std::exchange(sessionStartDateTime, std::nullopt);
    if (!start) return;
    // The timer fires a full timeout after the last press, and that idle time is taken off: a last
    // press at 40 s gives about 40 s. A pause ends the session at once and nothing is taken off.
    const Seconds duration = Seconds(Clock::UtcNow() - *start) - (forceSave ? Seconds(0) : NoActivityTimeoutSeconds);
    // Lengths that round to zero hundredths are dropped, such as 0.004 s, and so are negative ones
    // after the clock was set back.
    if (std::nearbyint(duration.count() * 100) > 0)
        Record(MetricType::Session, SessionKey, Format(SessionLengthFormat, duration));
}

VehicleMetricsReporter::VehicleMetricsReporter(AppMetrics& appMetrics, std::shared_ptr<const IDomain> domain)
    : MetricsReporter(appMetrics, domain->DisplayName()), domainSettings(std::move(domain)) {
    const NullableString initialVehicleId = OrinRedux::State().VehicleState.ActiveVehicleId;
    InitializeVehicleId(initialVehicleId);

    Observe(&VeloraState::VehicleState, &VehicleState::ActiveVehicleId)
        .Subscribe(Lifetime(), [this, current = initialVehicleId](const NullableString& id) mutable {
            if (std::exchange(current, id) != id) OnActiveVehicleChanged(id);
        });
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::ActiveVehicleModelVariantId,
           [this](const NullableString& id) { OnActiveVehicleModelVariantChanged(id); });
    Observe(&VeloraState::VehicleState, &VehicleState::ActiveExteriorColorId)
        .Subscribe(Lifetime(), [this](const NullableString& id) { OnActiveVehicleColorChanged(id); });
    Follow(Lifetime(), &VeloraState::TriggerState, &TriggerState::AvailableHeroTriggers,
           [this](const auto& triggers) { OnTriggerInfosChanged(triggers); });
}

void VehicleMetricsReporter::InitializeVehicleId(const NullableString& vehicleId) {
    if (domainSettings->GetVehicleSettings(vehicleId)) {
        activeVehicleId = vehicleId;
        CacheInitialVehicleColor(vehicleId);
    }
}

// The colour in which a vehicle appears is nobody's choice.
void VehicleMetricsReporter::CacheInitialVehicleColor(const NullableString& vehicleId) {
    if (const VehicleSettings* vehicle = domainSettings->GetVehicleSettings(vehicleId))
        activeVehicleColorId = vehicle->GetVehicleDefaultExteriorMaterialColorId(std::nullopt);
}

void VehicleMetricsReporter::OnActiveVehicleChanged(const NullableString& vehicleId) {
    // A vehicle of another domain counts as none here, so only a reporter whose domain has the
    // vehicle records it. The id is set even during the screensaver, to keep it current.
    activeVehicleId = domainSettings->GetVehicleSettings(vehicleId) ? vehicleId : std::nullopt;
    // The screensaver's vehicles, and the operator's that it brings back, leave what the operator chose as it was, so
    // that the colour and the triggers that it restores are no new choice.
    if (!activeVehicleId || IsScreensaverOn()) return;
    // The new vehicle's triggers are to be seen for the first time again, so those already on are
    // not recorded.
    enabledTriggers.clear();
    CacheInitialVehicleColor(activeVehicleId);
    Record(MetricType::VehicleModel, *activeVehicleId);
}

void VehicleMetricsReporter::OnActiveVehicleModelVariantChanged(const NullableString& variantId) {
    activeVehicleModelVariantId = variantId.value_or("");
    if (!activeVehicleModelVariantId.empty() && !IsScreensaverOn()) enabledTriggers.clear();
}

void VehicleMetricsReporter::OnActiveVehicleColorChanged(const NullableString& colorId) {
    if (!colorId || colorId->empty() || colorId == activeVehicleColorId || IsScreensaverOn()) return;
    const std::string& color = *colorId;
    const auto offersColor = [&](const auto& vehicle) {
        return FindFirst(vehicle->VehicleExteriorMaterials, &VehicleExteriorMaterial::ColorId, color) != nullptr;
    };
    // Colours that no vehicle of this domain offers are ignored, as the reporters of all active
    // domains watch the same state.
    if (std::ranges::none_of(domainSettings->AvailableVehicles(), offersColor)) return;
    activeVehicleColorId = color;
    AddVehicleModelVariantMetric(MetricType::VehicleColor, color);
}

void VehicleMetricsReporter::OnTriggerInfosChanged(const TriggerList& triggers) {
    if (IsScreensaverOn()) return;
    for (const TriggerInfo& trigger : triggers) {
        const auto type = MetricsConstants::GetTriggerMetricType(trigger);
        if (!type) continue;
        // What is on when first seen came with the vehicle.
        bool& wasActive = enabledTriggers.try_emplace(trigger.Id, trigger.Active).first->second;
        // Only a step from off to on is a choice: on when first seen, then off, then on records
        // once.
        if (!std::exchange(wasActive, trigger.Active) && trigger.Active)
            AddVehicleModelVariantMetric(*type, trigger.Id);
    }
}

void VehicleMetricsReporter::AddVehicleModelVariantMetric(MetricType type, const std::string& value) {
    if (const std::string* recorded = RecordedVehicleId())
        Record(type, MetricsConstants::VariantKey(*recorded, activeVehicleModelVariantId), value);
}

// The pointer refers to the member and holds only until activeVehicleId changes.
const std::string* VehicleMetricsReporter::RecordedVehicleId() const {
    return activeVehicleId && !IsScreensaverOn() ? &*activeVehicleId : nullptr;
}

}  // namespace corvane
