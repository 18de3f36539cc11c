/*
 * Shows status messages as a column of cards on a panel in the room and keeps that panel within
 * the wearer's view. Start subscribes to the calibration, meshing, sync and update streams; their
 * handlers turn a value into an OverlayStatus, which ToggleOverlay hands to the card of the
 * matching type. Every frame LateUpdate stacks the active cards and turns the panel, while a
 * slower timer checks whether it has to move. Moves share one position tween, so a new one first
 * kills the one before.
 */
#include "presentation/status/spatial_overlay_controller.h"

#include <cmath>

#include "assets/sync/headset_asset_syncer.h"
#include "core/services/service_locator.h"
#include "core/utilities/observable_utils.h"
#include "engine/graphics/camera.h"
#include "engine/text/format.h"
#include "engine/tweens/tweens.h"
#include "headset/meshing/spatial_meshing.h"
#include "headset/tracking/headset_tracking_service.h"
#include "headset/updates/headset_firmware_updater.h"
#include "headset/updates/headset_updater.h"
#include "model/localization/localization_keys.h"

namespace corvane {
namespace {
using Element = SpatialOverlayElementType;

// In millimetres. The cards hang from a little above eye level, which leaves the vehicle free.
constexpr float TopOfCards = 170;
constexpr float CardGap = 16;
// In metres: anything shorter counts as no distance.
constexpr float Negligible = 0.01f;

constexpr auto EmptyKey = "Global/Empty";

Vector3 Level(Vector3 vector) {
    return {vector.x, 0, vector.z};
}

// The panel lands at the camera's own height, however the head is tilted.
Vector3 GetInFrontOfCameraPosition(const Transform& camera) {
    return camera.Position() + Level(camera.Forward()) * SpatialOverlayController::DistanceFromUser;
}

}  // namespace

SpatialOverlayController& SpatialOverlayController::Create(SceneObject& parent) {
    SceneObject& panel = parent.CreateChild("Status overlay");
    // One canvas unit becomes a millimetre, while the panel's own position stays in metres.
    panel.Transform().SetLocalScale(Vector3(0.001f));
    panel.AddComponent<Canvas>();
    auto& controller = panel.AddComponent<SpatialOverlayController>();
    // The long list of surfaces comes last, so that it pushes no message out of sight.
    for (const Element type : {Element::Calibration, Element::AssetSync, Element::FirmwareUpdate, Element::AppUpdate,
                               Element::SpatialMeshing}) {
        // StackElements walks this list as it stands, so its order is that of the cards from top
        // to bottom.
        controller.spatialOverlayElements.emplace_back(SpatialOverlayElement::Create(panel, type));
    }
    return controller;
}

void SpatialOverlayController::Start() {
    using ServiceLocator::Get;
    using Self = SpatialOverlayController;
    const auto follow = [this](const auto& stream, auto handler) {
        stream.Subscribe(Lifetime(), std::bind_front(handler, this));
    };
    follow(Get<HeadsetTrackingService>().OnCalibrationStatusChanged().AsStream().Select(
               &CalibrationStatus::CalibrationPhase),
           &Self::OnCalibrationStatusChanged);
    follow(Get<SpatialMeshing>().OnMeshingTextChanged(), &Self::OnSpatialMeshingChanged);
    follow(Get<HeadsetAssetSyncer>().SyncProgressSubject(), &Self::OnSyncProgress);
    follow(Get<HeadsetAssetSyncer>().SyncStatusSubject(), &Self::OnSyncStatus);
    follow(Get<HeadsetFirmwareUpdater>().FirmwareUpdateState(), &Self::OnFirmwareState);
    follow(Get<HeadsetUpdater>().HeadsetUpdateStatus(), &Self::OnAppUpdateStatusChanged);
    ObservableUtils::Interval(Lifetime(), RepositionInterval, [this] { RepositionOverlay(); });
}

void SpatialOverlayController::ToggleOverlay(Element elementType, const OverlayStatus& status) {
    for (const auto& element : spatialOverlayElements) {
        if (element->ElementType() == elementType) return element->ToggleOverlay(status, FadeDuration);
    }
}

void SpatialOverlayController::OnCalibrationStatusChanged(CalibrationPhase phase) {
    using enum CalibrationPhase;
    // These phases have nothing to tell, so the card fades out. The key passed here does not blank
    // it during the fade, because a hidden element keeps the text it last fitted.
    if (phase == Running || phase == Recenter || phase == None) {
        return ToggleOverlay(Element::Calibration, {.Text = EmptyKey, .Show = false});
    }
    // ManualRequired stays up until another phase arrives; the other phases shown leave by
    // themselves.
    ToggleOverlay(Element::Calibration, {.Text = CalibrationPhaseExtensions::ToLocalizedState(phase),
                                         .HideAfterDelay = phase != ManualRequired});
    // Brings the message to the wearer at once instead of waiting for the next timed check.
    if (phase != Scanning) PlaceInFrontOfCamera();
}

void SpatialOverlayController::OnSyncProgress(float progress) {
    // Progress is a fraction: 0.25 is shown as 25, and 1 or more gives the closing message.
    if (progress < 0.01f) {
        ToggleOverlay(Element::AssetSync, {.Text = EmptyKey, .Show = false});
    } else if (progress < 1) {
        ToggleOverlay(Element::AssetSync, {.Text = "Settings/Tabs/General/Headsets/AssetSync/Downloading",
                                           .Format = Format("{0:N0}", progress * 100)});
    } else {
        ToggleOverlay(Element::AssetSync,
                      {.Text = "Settings/Tabs/General/Headsets/AssetSyncDone", .HideAfterDelay = true});
    }
}

void SpatialOverlayController::OnSyncStatus(AssetSyncStatus status) {
    if (status != AssetSyncStatus::Failed) return;
    ToggleOverlay(Element::AssetSync, {.Text = "Settings/Tabs/General/Headsets/AssetSyncFailed"});
}

void SpatialOverlayController::OnSpatialMeshingChanged(const std::string& text) {
    // The text arrives ready to show, so it bypasses the localization keys. Each change restarts
    // the hiding delay.
    ToggleOverlay(Element::SpatialMeshing, {.Text = text, .HideAfterDelay = true, .OverrideText = true});
}

void SpatialOverlayController::OnFirmwareState(const FirmwareUpdateState& state) {
    // None leaves the card as it is and does not hide it.
    if (state.UpdateStatus == FirmwareUpdateStatus::None) return;
    // The comparison relies on the order of the enum: Failed and whatever follows it leave after
    // the delay, while earlier statuses stay until replaced.
    ToggleOverlay(Element::FirmwareUpdate, {.Text = FirmwareUpdateStatusExtensions::ToLocalizedKey(state.UpdateStatus),
                                            .HideAfterDelay = state.UpdateStatus >= FirmwareUpdateStatus::Failed,
                                            .Format = state.HasProgress() ? Format("{0}", state.Progress) : ""});
}

void SpatialOverlayController::OnAppUpdateStatusChanged(UpdateStatus status) {
    if (status == UpdateStatus::None) return;
    OverlayStatus shown{.Text = UpdateStatusExtensions::ToLocalizedState(status)};
    if (status == UpdateStatus::Failed)
        shown = {.Text = "Dialog/Description/HeadsetUpdateError", .HideAfterDelay = true};
    if (status == UpdateStatus::Completed) {
        shown = {.Text = "Dialog/Description/HeadsetUpdateSuccess", .HideAfterDelay = true};
    }
    ToggleOverlay(Element::AppUpdate, shown);
}

void SpatialOverlayController::LateUpdate() {
    // Runs ahead of the camera check, so the cards are arranged even when there is no main camera.
    StackElements();
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // A head at the origin has not been tracked yet.
    if (!initialPlacementDone && glm::length(camera->Transform().Position()) > Negligible) {
        // The first placement is a jump, and a tween still running would pull the panel away from
        // it.
        positionTween.Kill();
        Transform().SetPosition(GetInFrontOfCameraPosition(camera->Transform()));
        initialPlacementDone = true;
    }
    RotateTowardsCamera(camera->Transform());
}

// Done anew each frame, because cards change height and switch off on their own. A card of height
// 90 at the top puts the next one at 170 - 90 - 16 = 64. One that is fading out keeps its place
// until its object is inactive.
void SpatialOverlayController::StackElements() {
    float top = TopOfCards;
    for (const auto& element : spatialOverlayElements) {
        if (!element->Object().IsActiveSelf()) continue;
        element->Transform().SetLocalPosition({0, top, 0});
        top -= element->Height() + CardGap;
    }
}

void SpatialOverlayController::PlaceInFrontOfCamera() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    positionTween.Kill();
    positionTween = Tweens::Position(Transform(), GetInFrontOfCameraPosition(camera->Transform()), AnimationTime);
}

// Looks along the line from the camera to the panel, levelled so that the panel stays upright. If
// one is almost straight above the other, there is no usable direction and the last rotation is
// kept.
void SpatialOverlayController::RotateTowardsCamera(const corvane::Transform& camera) {
    const Vector3 away = Level(Transform().Position() - camera.Position());
    if (glm::length(away) >= Negligible) Transform().SetRotation(LookRotation(away));
}

void SpatialOverlayController::RepositionOverlay() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vector3 offset = Transform().Position() - camera->Transform().Position();
    const Vector3 bearing = Normalized(Level(offset));
    if (bearing == Vector3(0)) return;

    const float distance = glm::length(offset);
    // A wearer who looks straight up or down faces no way round: in front of them would be inside their head.
    const Vector3 facing = Normalized(Level(camera->Transform().Forward()));
    // The dot product of two unit vectors is the cosine of the angle between them, and cos 45° is
    // about 0.71. A panel 60 degrees to the side gives 0.5 and is fetched back; at 30 degrees it
    // gives 0.87 and may stay.
    const bool turnedAway =
        facing != Vector3(0) && glm::dot(facing, bearing) < std::cos(glm::radians(MaxHorizontalAngle));
    if (distance > RepositionMaxDistance || distance < RepositionMinDistance || turnedAway ||
        std::abs(offset.y) > VerticalThreshold) {
        PlaceInFrontOfCamera();
    }
}

}  // namespace corvane
