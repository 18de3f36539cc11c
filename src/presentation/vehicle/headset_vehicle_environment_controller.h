// The gate of a headset's show: what the ISpawners of its object announce is seen only while the headset has its
// content, is connected and is calibrated.
#pragma once

#include "engine/streams/stream.h"
#include "model/content/content_status.h"
#include "model/headset/calibration.h"
#include "model/headset/connection_status.h"
#include "presentation/spawning/spawn_animation_controller.h"

namespace corvane {

class HeadsetVehicleEnvironmentController final : public Component {
public:
    struct Inputs {
        Stream<CalibrationPhase> Calibration;
        Stream<AssetSyncStatus> AssetSync;
        Stream<ConnectionStatus> Connection;
    };

    // The inputs are asked for when the gate starts, because their services come after the scene.
    explicit HeadsetVehicleEnvironmentController(std::function<Inputs()> findInputs)
        : findInputs(std::move(findInputs)) {}

    bool ShouldObjectsBeShown() const;

private:
    using Controller = Handle<SpawnAnimationController>;

    void Start() override;

    template <class T>
    void Watch(const Stream<T>& input, T& value);
    void OnObjectSpawned(SceneObject* object);
    void OnObjectDestroyed(SceneObject* object);

    void ToggleObjects();
    void Show(SpawnAnimationController& root);
    Task<> Hide(Controller root);

    std::function<Inputs()> findInputs;
    CalibrationPhase currentCalibrationPhase = CalibrationPhase::Scanning;
    AssetSyncStatus assetSyncStatus = AssetSyncStatus::None;
    ConnectionStatus connectionStatus = ConnectionStatus::Disconnected;
    std::vector<Controller> spawnAnimationControllers;
    // The nested parts that are fading out because of the gate, and not because of a trigger.
    std::vector<Controller> fadedParts;
    LifetimeSource closed;
};

}  // namespace corvane
