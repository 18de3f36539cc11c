// Lets the operator choose the sky that the vehicle reflects. For the thumbnails it makes each sky active for a moment
// and takes a picture of the active paint under it, while the state tells everyone else to hold still.
#pragma once

#include "content/domains/i_content_manager.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "ui/controls/control_list.h"
#include "ui/tabs/view.h"
#include "views/environment/reflection_item.h"

namespace corvane {

class ReflectionThumbnailCaptureController;
struct VehicleState;

class ReflectionView final : public View {
public:
    ReflectionView() : View("Settings/Tabs/Environment/Reflection") {}
    ~ReflectionView() override { EndLifetime(); }

    void Initialize() override;

private:
    // All that a thumbnail depends on, besides its sky.
    struct Look {
        NullableString VehicleId;
        NullableString ExteriorColorId;
        EnvironmentIlluminationType Illumination;
        float Exposure;
        int ColorTemperature;

        static Look Live();
        bool operator==(const Look&) const = default;
    };

    void OnActivation() override;
    void OnDeactivation() override { shown.End(); }
    void OnActiveDomainChanged(DomainView domain);
    void OnVehicleStateChanged(const VehicleState& state);

    void SetupEnvironmentReflectionItems();
    void StartUpdate();
    Task<> UpdateEnvironmentReflectionItems(CancellationToken token);
    Task<> CaptureReflectionTextures(CancellationToken token);
    void UpdateThumbnailMaterial();
    void SetCapturing(bool value);
    void BlendAllCapturedReflections(ThumbnailState state);

    Handle<ReflectionThumbnailCaptureController> captureController;
    DomainView domainSettings;
    SharedList<SkyboxInfo> listedSkies;
    // What all the thumbnails show; none while any of them is blank or half-way to another look.
    std::optional<Look> capturedLook;
    bool isCapturing = false;
    CancellationSource updating;
    LifetimeSource shown;

    InteractiveToggleGroup environmentReflectionToggleGroup;
    ItemList<ReflectionItem> environmentReflectionItems{this, "items"};
};

}  // namespace corvane
