// Anchors the show in the room. In the mode SpatialAnchor it finds the anchor that the headset has persisted and keeps
// locating it; in the mode Basic there is none. It calibrates on the operator's command, and reports every phase.
#pragma once

#include "engine/lifetime/service.h"
#include "headset/tracking/tracking_status.h"
#include "model/headset/headset_modes.h"
#include "platform/device/headset.h"
#include "state/network/client_contracts.h"

namespace corvane {

class VeloraNetworkClient;

class HeadsetTrackingService final : public Service {
public:
    static constexpr Seconds InitialAnchorRecoveryTimeout{20};
    static constexpr Seconds ExecuteDelay{1};
    static constexpr Seconds CalibrationStartingDelay{6};
    static constexpr Seconds SearchAnchorsDelay{5};

    HeadsetTrackingService(VeloraNetworkClient& networkClient, INetworkClientSender& networkClientSender);

    // Neither replays anything.
    const Event<CalibrationStatus>& OnCalibrationStatusChanged() const { return calibrationStatusChanged; }
    const Event<SpatialAnchorStatus>& OnAnchorStatusUpdate() const { return anchorStatusUpdate; }

    corvane::HeadsetTrackingMode HeadsetTrackingMode() const;

private:
    void OnHeadsetTrackingModeChanged(corvane::HeadsetTrackingMode mode);
    void OnCalibrateSpace(float height);

    bool IsConnected() const;
    void Publish(CalibrationPhase phase);
    void SendCalibrationStateMsg(CalibrationPhase phase);

    Task<> WaitForNetworkConnection(CancellationToken token);
    Task<> SearchAnchors(CancellationToken token);
    Task<PxrResult> StartSpatialAnchorProvider(CancellationToken token);
    // Whether there is an anchor afterwards.
    Task<bool> FindAnchor(CancellationToken token);
    Task<AnchorResult> LoadAnchorsAsync(CancellationToken token);
    AnchorResult AdoptFirstOf(const AnchorQuery& query);
    void CreateAnchor(AnchorHandle handle, const TrackedPose& pose);
    PxrResult ForceLocateAnchor(AnchorHandle handle);
    void ForgetAnchor();

    Task<> RecalibrateBasic(float height, CancellationToken token);
    Task<> OpenLargeSpaceMode(CancellationToken token);
    Task<> RecalibrateSpatialAnchor(float height, CancellationToken token);
    Task<> DestroyAllAnchorsAsync(CancellationToken token);
    Task<> DestroyPersistedAnchor(AnchorHandle handle, CancellationToken token);
    Task<> TryCreateAnchor(CancellationToken token);

    const INetworkClient& networkClient;
    INetworkClientSender& networkClientSender;
    Event<CalibrationStatus> calibrationStatusChanged;
    Event<SpatialAnchorStatus> anchorStatusUpdate;
    CalibrationPhase currentCalibrationPhase = CalibrationPhase::None;
    std::optional<AnchorHandle> anchorKey;
    Subscription locateAnchorInterval;
    // The one search or calibration that runs: each supersedes the one before.
    CancellationSource currentRun;
};

}  // namespace corvane
