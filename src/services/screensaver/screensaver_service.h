// Turns an untouched tablet into a showroom loop of vehicles and colours, and gives the operator everything back at
// the first touch.
#pragma once

#include "engine/lifetime/service.h"
#include "engine/streams/event.h"
#include "engine/tasks/task.h"
#include "model/nullable_string.h"
#include "model/triggers/trigger_list.h"
#include "model/vehicle/vehicle_presentation.h"

namespace corvane {

class IActionMap;

// What the operator had set up when the screensaver took over.
struct CachedAppSettings {
    NullableString VehicleId;
    NullableString ExteriorColorId;
    // Shares its entries with the live list until a change of vehicle replaces that.
    TriggerList TriggerInfos;
    bool FullscreenEnabled = false;
    bool ObserverMenuVisible = false;
    VehicleInfoCanvasType TabletInfoCanvasType = VehicleInfoCanvasType::Full;
    bool TabletInteractiveTriggerEnabled = false;
    bool ChangeColorViaGestureEnabled = false;
};

class ScreensaverService final : public Service {
public:
    // Touches are ignored for this long after it starts and after it ends.
    static constexpr Seconds FadeAnimationDuration{0.8};

    ScreensaverService();

private:
    void OnFrame();
    void OnVehicleSpawningStateChanged(SpawnableAnimationState state);
    void OnScreensaverModeEnabledChanged(bool isOn);
    void StartNoActivityTimer();
    void BlockInteraction();

    void OnStartScreensaver();
    void ApplyScreensaverSettings();
    void UpdateVehicleIdList();
    Task<> SwitchVehicles(std::vector<NullableString> vehicleIds);
    Task<> SwitchExteriorColors(NullableString keptColorId);

    Task<> OnStopScreensaver();
    Task<> ExitScreensaverView();
    Task<> RestoreCachedAppSettings();

    IActionMap& actionMap;
    // From the start until it has been restored.
    std::optional<CachedAppSettings> cachedAppSettings;
    // What the loop goes through.
    std::vector<NullableString> vehicleIds;
    Subscription noActivityTimer;
    Subscription blockInteractionTimer;
    Event<> vehicleSpawned;
    // The flag as last published, which is when the screensaver starts.
    bool isRunning = false;
    // The loops, or the restore: whichever comes later ends the other.
    LifetimeSource phase;
};

}  // namespace corvane
