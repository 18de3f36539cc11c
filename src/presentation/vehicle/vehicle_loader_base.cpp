#include "presentation/vehicle/vehicle_loader_base.h"

#include "content/domains/i_content_manager.h"
#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_device.h"
#include "engine/tasks/waits.h"
#include "engine/text/format.h"
#include "presentation/materials/shader_service.h"
#include "presentation/spawning/spawn_animation_controller.h"

namespace corvane {
namespace {

void LogStep(const std::string& step, const std::string& displayName) {
    DebugConsole::LogInfo(LogScope::Vehicle, step + displayName + "'");
}

SpawnAnimationController& AnimationOf(const VehicleDataProvider& vehicle) {
    return *vehicle.Object().GetComponent<SpawnAnimationController>();
}

bool IsBetweenStates(const SpawnAnimationController& animation) {
    return animation.IsDespawning() || animation.CurrentAnimationState() == SpawnableAnimationState::Spawning;
}

// The meshes and pictures that a copy of the model draws, its materials' pictures included.
std::vector<std::shared_ptr<const GraphicsResource>> DrawnResourcesOf(const SceneTemplate& model) {
    std::vector<std::shared_ptr<const GraphicsResource>> resources;
    for (const auto& [key, asset] : model.SharedAssets()) {
        if (auto resource = std::dynamic_pointer_cast<const GraphicsResource>(asset)) resources.push_back(resource);
        const auto material = std::dynamic_pointer_cast<const Material>(asset);
        if (!material) continue;
        for (const auto& [property, value] : material->Shader().Properties) {
            if (auto texture = material->GetTexture(property)) resources.push_back(std::move(texture));
        }
    }
    return resources;
}

// One upload a frame, while the old vehicle fades out: the new one's first frame has enough to do, and so has the frame
// in which the model arrives. A model that was shown before is on the device still.
Task<> PrepareForDrawing(std::shared_ptr<SceneTemplate> model, CancellationToken token) {
    const auto resources = DrawnResourcesOf(*model);
    if (resources.empty() || !RenderDevice::Current()) co_return;
    co_await NextFrame(token);
    for (const auto& resource : resources) {
        auto* device = RenderDevice::Current();
        if (!device) co_return;
        if (device->Prepare(*resource)) co_await NextFrame(token);
    }
}

}  // namespace

void VehicleLoaderBase::LoadVehicle(const NullableString& vehicleId) {
    if (std::exchange(currentVehicleId, vehicleId) != vehicleId) ChangeVehicle(vehicleId).Forget(Lifetime());
}

void VehicleLoaderBase::OnDestroyed() {
    // First, so that no load hears of the cache's end and reports a failure.
    EndLifetime();
    loading.StopTimeout();
    vehicleCache.Dispose();
}

Task<> VehicleLoaderBase::ChangeVehicle(NullableString vehicleId) {
    // Held to the end: the settings are the domain's, and the active domains may change meanwhile.
    const auto domain = ServiceLocator::Get<IContentManager>().DomainSettings();
    const auto* settings = domain->GetVehicleSettings(vehicleId);
    const auto displayName = settings ? settings->DisplayName : "None";

    const auto token = loading.Restart();
    loading.CancelAfter(LoadVehicleTimeoutSeconds);
    LogStep("Vehicle changed to: '", displayName);
    try {
        if (!vehicleId || vehicleId->empty()) {
            co_await DespawnCurrentVehicle(token);
            OnVehicleShown(nullptr);
        } else if (settings) {
            co_await SpawnVehicle(settings, token);
        } else {
            // The current vehicle stays, unless this very request has stopped it half dissolved.
            if (currentVehicle && IsBetweenStates(AnimationOf(*currentVehicle))) co_await DespawnCurrentVehicle(token);
            throw std::runtime_error("No active domain has the vehicle '" + *vehicleId + "'");
        }
    } catch (const OperationCancelled&) {
        if (vehicleId != currentVehicleId) co_return LogStep("Cancelled loading vehicle: '", displayName);
        DebugConsole::LogError(LogScope::Vehicle, "Load vehicle timeout: '" + vehicleId.value_or("") + "'");
        OnLoadFailed(displayName);
    } catch (const std::exception& error) {
        DebugConsole::LogError(LogScope::Vehicle, Format("Load vehicle failed: '{0}'. Error: {1}", displayName, error));
        OnLoadFailed(displayName);
    }
}

Task<> VehicleLoaderBase::SpawnVehicle(const VehicleSettings* settings, CancellationToken token) {
    LogStep("Spawning vehicle: '", settings->DisplayName);
    auto load = LoadVehicleFromCache(settings, token);
    co_await DespawnCurrentVehicle(token);
    const auto model = co_await load;
    if (token.IsCancelled()) co_return;

    ServiceLocator::Get<ShaderService>().CleanUp();
    if (!model) co_return;
    // The old tree has just been destroyed; building the new one and bringing it to life each get a frame of their own.
    co_await NextFrame(token);
    const Handle<SceneObject> instance = model->Instantiate(*vehicleParent, Activity::Inactive);
    try {
        co_await NextFrame(token);
    } catch (const OperationCancelled&) {
        // Nobody has seen it yet.
        if (instance) instance->Destroy();
        throw;
    }
    if (!instance) throw OperationCancelled();
    instance->SetActive(model->Description().value("active", true));
    currentVehicle = instance->GetComponent<VehicleDataProvider>();
    // From here on, running out of time could only leave it half dissolved.
    loading.StopTimeout();
    LogStep("Locking vehicle: '", settings->DisplayName);
    currentVehicleAsset = settings->AssetReference;
    vehicleCache.LockItem(currentVehicleAsset);

    const auto vehicle = currentVehicle;
    co_await Present(AnimationOf(*vehicle), token);
    if (!vehicle || token.IsCancelled()) throw OperationCancelled();
    DebugConsole::LogSuccess(LogScope::Vehicle, "Vehicle spawned: '" + vehicle->DisplayName() + "'");
    OnVehicleShown(vehicle.Get());
}

Task<std::shared_ptr<SceneTemplate>> VehicleLoaderBase::LoadVehicleFromCache(const VehicleSettings* settings,
                                                                             CancellationToken token) {
    if (!settings->AssetReference.IsValid()) {
        DebugConsole::LogError(LogScope::Vehicle,
                               "The asset key of vehicle '" + settings->DisplayName + "' is not valid.");
        OnVehicleShown(nullptr);
        co_return nullptr;
    }

    const auto model = co_await vehicleCache.LoadAssetAsync(settings->AssetReference, token);
    if (!model) {
        DebugConsole::LogError(LogScope::Vehicle, "Loaded vehicle is null!");
        co_return nullptr;
    }
    for (const std::string component : {"VehicleDataProvider", "SpawnAnimationController"}) {
        if (model->RootHasComponent(component)) continue;
        DebugConsole::LogError(LogScope::Vehicle, "Loaded vehicle has no " + component + " component!");
        co_return nullptr;
    }
    LogStep("Loaded vehicle: '", settings->DisplayName);
    co_await PrepareForDrawing(model, token);
    co_return model;
}

Task<> VehicleLoaderBase::DespawnCurrentVehicle(CancellationToken token) {
    if (!currentVehicle) co_return;
    const Handle<SceneObject> object = currentVehicle->Object();
    const auto displayName = currentVehicle->DisplayName();
    OnVehicleLeaving(*currentVehicle);
    LogStep("Despawning vehicle: '", displayName);
    co_await AnimationOf(*currentVehicle).PlayDespawnAnimation({[object] { object->SetActive(false); }, token});

    LogStep("Unlocking vehicle: '", displayName);
    vehicleCache.UnlockItem(currentVehicleAsset);
    object->Destroy();
}

}  // namespace corvane
