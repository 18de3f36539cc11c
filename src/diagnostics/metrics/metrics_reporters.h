// The reporters turn what happens in the show into metric entries. Each records for one context until it is disposed.
#pragma once

#include <memory>

#include "diagnostics/metrics/metric_raw_entry.h"
#include "engine/lifetime/service.h"
#include "engine/streams/stream.h"
#include "engine/time/seconds.h"
#include "model/nullable_string.h"

namespace corvane {

class AppMetrics;
class IContentManager;
class IDomain;
class TriggerList;

class MetricsReporter : public Service {
protected:
    MetricsReporter(AppMetrics& appMetrics, std::string contextId)
        : appMetrics(appMetrics), contextId(std::move(contextId)) {}

    void Record(MetricType type, std::string key, std::string value = " ");

private:
    AppMetrics& appMetrics;
    std::string contextId;
};

class AppStatusReporter final : public MetricsReporter {
public:
    static constexpr char AppLaunchKey[] = "appLaunch";

    AppStatusReporter(AppMetrics& appMetrics, std::string contextId);
};

// Records changes of ids. It starts over with every new domain, since the defaults that come with one are nobody's
// choice.
class ChoiceReporter : public MetricsReporter {
protected:
    ChoiceReporter(AppMetrics& appMetrics, std::string contextId, const IContentManager& contentManager);

    virtual void SubscribeStates() = 0;
    void RecordChanges(MetricType type, NullableString current, const Stream<NullableString>& ids);

private:
    LifetimeSource untilNextDomain;
};

class AudioMetricsReporter final : public ChoiceReporter {
public:
    AudioMetricsReporter(AppMetrics& appMetrics, std::string contextId, const IContentManager& contentManager)
        : ChoiceReporter(appMetrics, std::move(contextId), contentManager) {}

private:
    void SubscribeStates() override;
};

class EnvironmentMetricsReporter final : public ChoiceReporter {
public:
    EnvironmentMetricsReporter(AppMetrics& appMetrics, std::string contextId, const IContentManager& contentManager)
        : ChoiceReporter(appMetrics, std::move(contextId), contentManager) {}

private:
    void SubscribeStates() override;
};

// A session begins with the application or with a touch, and lasts until the last touch before a long silence, until
// a pause or until the application quits.
class SessionMetricsReporter final : public MetricsReporter {
public:
    static constexpr Seconds NoActivityTimeoutSeconds{120};
    static constexpr char SessionKey[] = "session";
    // Seconds, to the hundredth.
    static constexpr char SessionLengthFormat[] = "{0:F2}";

    SessionMetricsReporter(AppMetrics& appMetrics, std::string contextId);

private:
    void OnDisposed() override { OnNoActivityDetected(/*forceSave=*/true); }
    void OnActivityDetected();
    void OnNoActivityDetected(bool forceSave);

    std::optional<DateTime> sessionStartDateTime;
    Subscription noActivityTimer;
};

// Records the vehicles of one domain, and the colours, rims and interiors chosen for them. It keeps track of what the
// screensaver does, but records none of it.
class VehicleMetricsReporter final : public MetricsReporter {
public:
    VehicleMetricsReporter(AppMetrics& appMetrics, std::shared_ptr<const IDomain> domain);

private:
    void InitializeVehicleId(const NullableString& vehicleId);
    void CacheInitialVehicleColor(const NullableString& vehicleId);
    void OnActiveVehicleChanged(const NullableString& vehicleId);
    void OnActiveVehicleModelVariantChanged(const NullableString& variantId);
    void OnActiveVehicleColorChanged(const NullableString& colorId);
    void OnTriggerInfosChanged(const TriggerList& triggers);
    void AddVehicleModelVariantMetric(MetricType type, const std::string& value);
    // Null while nothing is recorded: without a vehicle, or during the screensaver.
    const std::string* RecordedVehicleId() const;

    std::shared_ptr<const IDomain> domainSettings;
    NullableString activeVehicleId;  // None while the vehicle is of another domain.
    std::string activeVehicleModelVariantId;
    NullableString activeVehicleColorId;
    std::map<std::string, bool> enabledTriggers;
};

}  // namespace corvane
