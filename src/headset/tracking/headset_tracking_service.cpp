/*
 * Gives the headset its origin, either by searching for a stored spatial anchor or by
 * recalibrating on request. Each mode change and each request restarts currentRun, so the
 * coroutine before it is cancelled and stops at a later await or token check. Progress leaves
 * through Publish, to local listeners and, while connected, to the server; anchor poses leave
 * through anchorStatusUpdate. anchorKey and locateAnchorInterval belong together: CreateAnchor
 * sets both and ForgetAnchor clears both.
 */
#include "headset/tracking/headset_tracking_service.h"

#include "core/context/corvane_application_context.h"
#include "engine/tasks/timers.h"
#include "engine/tasks/waits.h"
#include "engine/time/clock.h"
#include "headset/system_log.h"
#include "headset/vendor/pico_api_bridge.h"
#include "net/client/connection_status_of.h"
#include "net/client/velora_network_client.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

constexpr Seconds LocatePeriod{1};
constexpr int LargeSpaceTimeoutMilliseconds = 10'000;

void RaiseSafeguard() {
    PicoApiBridge::ToggleSafeguard(true);
    SystemLog::Info("Calibration Start: SAFEGUARD ON | Floor Height {0}", PicoApiBridge::GetFloorHeight());
}

void LowerSafeguard() {
    PicoApiBridge::ToggleSafeguard(false);
    SystemLog::Info("Calibration: SAFEGUARD OFF | Floor Height {0}", PicoApiBridge::GetFloorHeight());
}

// For a catch block: logs why the step of that name was given up.
void LogInterruption(std::string_view step) {
    try {
        // Rethrows the exception being handled so that it can be sorted by type here. Called
        // outside a catch block, this would end the program. An exception of neither type below
        // travels on to the caller.
        throw;
    } catch (const OperationCancelled&) {
        SystemLog::Info("{0} OperationCanceledException", step);
    } catch (const std::exception& error) {
        SystemLog::Error("{0} Exception {1}", step, error);
    }
}

}  // namespace

HeadsetTrackingService::HeadsetTrackingService(VeloraNetworkClient& networkClient,
                                               INetworkClientSender& networkClientSender)
    : networkClient(networkClient), networkClientSender(networkClientSender) {
    networkClient.OnCalibrateSpaceReceived().Subscribe(Lifetime(), [this](float height) { OnCalibrateSpace(height); });

    // The tablet's first state applies the mode again even if it is the same: that None is what opens the show in the
    // mode Basic, because nobody listens yet to the one published here.
    OnHeadsetTrackingModeChanged(HeadsetTrackingMode());
    Observe(&VeloraState::HeadsetState, &HeadsetState::TrackingMode).Subscribe(Lifetime(), [this](auto mode) {
        OnHeadsetTrackingModeChanged(mode);
    });

    // A phase published while offline is not sent, so the current one is sent again when the
    // connection changes; SendCalibrationStateMsg drops it unless the new status is Connected.
    ConnectionStatusOf(networkClient).Subscribe(Lifetime(), [this](ConnectionStatus) {
        SendCalibrationStateMsg(currentCalibrationPhase);
    });
}

HeadsetTrackingMode HeadsetTrackingService::HeadsetTrackingMode() const {
    return OrinRedux::State().HeadsetState.TrackingMode;
}

// The class has a method called HeadsetTrackingMode, which hides the enum of that name; hence the
// corvane:: in the parameter. Before a :: the compiler ignores functions, so the case labels need
// no prefix.
void HeadsetTrackingService::OnHeadsetTrackingModeChanged(corvane::HeadsetTrackingMode mode) {
    // The old run is cancelled before None is published, so that it does not carry on under the
    // new mode.
    const CancellationToken token = currentRun.Restart();
    Publish(CalibrationPhase::None);
    switch (mode) {
        case HeadsetTrackingMode::SpatialAnchor:
            if (PicoApiBridge::GetLargeSpaceQuickModeInfo().Status) PicoApiBridge::CloseLargeSpaceQuickMode();
            PicoApiBridge::ToggleSafeguard(false);
            return SearchAnchors(token).Forget(Lifetime());
        case HeadsetTrackingMode::Basic:
            // Without this the timer would go on locating the anchor, and could emit Updated after
            // the Disabled below.
            ForgetAnchor();
            PicoApiBridge::ToggleSafeguard(false);
            PicoApiBridge::StopSpatialAnchorProvider();
            return anchorStatusUpdate.Emit({AnchorResult::Disabled});
    }
    // Reached by a mode without a case of its own, since both cases return.
    SystemLog::Warning("OnHeadsetTrackingModeChanged, tracking mode not implemented {0}", mode);
}

void HeadsetTrackingService::OnCalibrateSpace(float height) {
    // Also ends a running anchor search or an earlier calibration, so a second request starts over
    // from the first step.
    const CancellationToken token = currentRun.Restart();
    const bool isBasic = HeadsetTrackingMode() == HeadsetTrackingMode::Basic;
    (isBasic ? RecalibrateBasic(height, token) : RecalibrateSpatialAnchor(height, token)).Forget(Lifetime());
}

bool HeadsetTrackingService::IsConnected() const {
    return networkClient.ClientState().ConnectionState == ConnectionStatus::Connected;
}

void HeadsetTrackingService::Publish(CalibrationPhase phase) {
    // Stored before sending, so that a later reconnect can repeat the phase even if this message
    // is dropped.
    currentCalibrationPhase = phase;
    SendCalibrationStateMsg(phase);
    calibrationStatusChanged.Emit({phase});
}

void HeadsetTrackingService::SendCalibrationStateMsg(CalibrationPhase phase) {
    if (!IsConnected()) return;
    networkClientSender.SendMessageToServer(
        HeadsetCalibrationStateMsg{.ClientId = CorvaneApplicationContext::DeviceId(), .Phase = phase});
}

// Polls without a time limit; cancelling the token is the other way out.
Task<> HeadsetTrackingService::WaitForNetworkConnection(CancellationToken token) {
    while (!IsConnected()) co_await Delay(ExecuteDelay, token);
}

Task<> HeadsetTrackingService::SearchAnchors(CancellationToken token) {
    co_await WaitForNetworkConnection(token);
    try {
        const PxrResult started = co_await StartSpatialAnchorProvider(token);
        // The run may have been replaced while the provider started; going on would publish
        // Initialize over the phase of the newer run.
        token.ThrowIfCancelled();
        if (started != PxrResult::SUCCESS) {
            Publish(CalibrationPhase::Failure);
            co_return SystemLog::Error("StartSpatialAnchorProvider failed: {0}", started);
        }

        Publish(CalibrationPhase::Initialize);
        const Seconds start = Clock::RealTime();
        // The time is checked between attempts, so a slow attempt can overrun it. Afterwards
        // ManualRequired is published and the search continues without a limit, until an anchor
        // turns up or a new run, such as a calibration, cancels it.
        while (Clock::RealTime() - start < InitialAnchorRecoveryTimeout) {
            if (co_await FindAnchor(token)) co_return SystemLog::Info("Anchor found during initial search.");
            Publish(CalibrationPhase::Scanning);
            co_await Delay(ExecuteDelay, token);
        }

        Publish(CalibrationPhase::ManualRequired);
        while (!co_await FindAnchor(token)) co_await Delay(SearchAnchorsDelay, token);
        SystemLog::Info("Anchor found during polling.");
    } catch (const OperationCancelled&) {
        SystemLog::Info("SearchAnchors canceled.");
    } catch (const std::exception& error) {
        SystemLog::Error("SearchAnchors exception: {0}", error);
    }
}

Task<PxrResult> HeadsetTrackingService::StartSpatialAnchorProvider(CancellationToken token) {
    // A provider left running by an earlier run counts as started.
    if (PicoApiBridge::IsSpatialAnchorProviderRunning()) co_return PxrResult::SUCCESS;
    co_return co_await PicoApiBridge::StartSpatialAnchorProvider(token);
}

Task<bool> HeadsetTrackingService::FindAnchor(CancellationToken token) {
    co_await LoadAnchorsAsync(token);
    // LoadAnchorsAsync logs a cancellation during its query and returns Exception like a failure.
    // Checking again here ends the search; otherwise SearchAnchors would publish Scanning for a
    // run that has been replaced.
    token.ThrowIfCancelled();
    // The key decides, not the returned result: once an anchor is adopted, a failed attempt to
    // locate it again does not make it count as missing.
    co_return anchorKey.has_value();
}

Task<AnchorResult> HeadsetTrackingService::LoadAnchorsAsync(CancellationToken token) {
    // Stands outside the try, so a cancellation while waiting reaches the caller instead of
    // becoming a result.
    co_await WaitForNetworkConnection(token);
    try {
        // A known anchor is just located again; the query runs when there is none.
        if (anchorKey) {
            const PxrResult result = ForceLocateAnchor(*anchorKey);
            if (result == PxrResult::SUCCESS) co_return AnchorResult::Updated;
            SystemLog::Error("PxrResult {0}. Error updating existing anchor.", result);
        } else {
            const AnchorQuery query = co_await PicoApiBridge::QuerySpatialAnchorAsync(std::nullopt, token);
            token.ThrowIfCancelled();
            co_return AdoptFirstOf(query);
        }
    } catch (...) {
        LogInterruption("LoadAnchorsAsync");
    }
    co_return AnchorResult::Exception;
}

AnchorResult HeadsetTrackingService::AdoptFirstOf(const AnchorQuery& query) {
    // Every failure here returns Exception, which leaves anchorKey empty and lets the search try
    // again. A failed query also publishes Failure, while a room without anchors is normal before
    // the first calibration and gets a warning.
    if (query.Result != PxrResult::SUCCESS) {
        SystemLog::Error("Query spatial anchors {0}. An error occurred.", query.Result);
        Publish(CalibrationPhase::Failure);
        return AnchorResult::Exception;
    }
    if (query.Handles.empty()) {
        SystemLog::Warning("No anchors found in room, please calibrate.");
        return AnchorResult::Exception;
    }
    // Just the first handle is tried. If it cannot be located, the next attempt queries anew.
    const AnchorLocation location = PicoApiBridge::LocateAnchor(query.Handles.front());
    if (location.Result != PxrResult::SUCCESS) {
        SystemLog::Error("PxrResult {0} Error locating anchor.", location.Result);
        return AnchorResult::Exception;
    }
    CreateAnchor(query.Handles.front(), location.Pose);
    return AnchorResult::Created;
}

void HeadsetTrackingService::CreateAnchor(AnchorHandle handle, const TrackedPose& pose) {
    anchorKey = handle;
    // Listeners receive the pose before they hear of Success, so whoever reacts to the phase finds
    // the anchor in place.
    anchorStatusUpdate.Emit({AnchorResult::Created, pose.Position, pose.Rotation});
    Publish(CalibrationPhase::Success);
    // The timer of an earlier anchor has to go first, or two would emit poses of different anchors
    // in turn.
    locateAnchorInterval.Dispose();
    locateAnchorInterval = Timers::Every(Lifetime(), LocatePeriod, [this, handle] { ForceLocateAnchor(handle); });
}

PxrResult HeadsetTrackingService::ForceLocateAnchor(AnchorHandle handle) {
    const auto [result, pose] = PicoApiBridge::LocateAnchor(handle);
    // A failed attempt emits nothing, so listeners keep the last good pose.
    if (result == PxrResult::SUCCESS) anchorStatusUpdate.Emit({AnchorResult::Updated, pose.Position, pose.Rotation});
    return result;
}

void HeadsetTrackingService::ForgetAnchor() {
    locateAnchorInterval.Dispose();
    anchorKey.reset();
}

// The waits between the steps are also the points where a newer run can take over; the calls
// between two waits run without a break. The order matters: the space is closed, recentred and
// opened again before the floor height is set, and Success follows once the height is in.
Task<> HeadsetTrackingService::RecalibrateBasic(float height, CancellationToken token) {
    try {
        Publish(CalibrationPhase::Running);
        RaiseSafeguard();

        co_await Delay(ExecuteDelay, token);
        PicoApiBridge::CloseLargeSpaceQuickMode();
        PicoApiBridge::Recenter();
        co_await OpenLargeSpaceMode(token);
        Publish(CalibrationPhase::Recenter);

        co_await Delay(ExecuteDelay, token);
        PicoApiBridge::SetFloorHeight(height);
        Publish(CalibrationPhase::Success);

        co_await Delay(ExecuteDelay, token);
        LowerSafeguard();
    } catch (const OperationCancelled&) {
        SystemLog::Info("RecalibrateBasic canceled");
    } catch (const std::exception& error) {
        SystemLog::Info("RecalibrateBasic failed: {0}", error);
    }
}

Task<> HeadsetTrackingService::OpenLargeSpaceMode(CancellationToken token) {
    // The callback holds its own copy of the source, so an answer that arrives after a
    // cancellation does not touch the finished coroutine.
    const CompletionSource<int> answer;
    PicoApiBridge::OpenLargeSpaceQuickMode(HeadsetConstants::SpaceLength, HeadsetConstants::SpaceWidth,
                                           /*originType=*/0, /*openVst=*/false, /*distance=*/0,
                                           LargeSpaceTimeoutMilliseconds,
                                           [answer](int result) { answer.Complete(result); });
    // The result is logged and not judged: the calibration goes on whatever the code.
    const int result = co_await answer.GetTask(token);
    SystemLog::Info("OpenLargeSpaceQuickMode result: {0}", result);
}

Task<> HeadsetTrackingService::RecalibrateSpatialAnchor(float height, CancellationToken token) {
    try {
        co_await Delay(ExecuteDelay, token);
        RaiseSafeguard();
        // Old anchors go first, because a later search adopts the first handle it finds and could
        // pick one of them. A cancellation in here is logged and not passed on; the Delay that
        // follows, with the same token, has to end the run.
        co_await DestroyAllAnchorsAsync(token);

        co_await Delay(ExecuteDelay, token);
        Publish(CalibrationPhase::Starting);
        // Time for the wearer to take up the position that becomes the origin.
        co_await Delay(CalibrationStartingDelay, token);
        Publish(CalibrationPhase::Running);

        co_await Delay(ExecuteDelay, token);
        PicoApiBridge::Recenter();
        Publish(CalibrationPhase::Recenter);

        co_await Delay(ExecuteDelay, token);
        PicoApiBridge::SetFloorHeight(height);

        co_await Delay(ExecuteDelay, token);
        LowerSafeguard();
        // Comes after the recentring and the floor height, because the anchor is created at the
        // origin that those two have just set. It also publishes the outcome, Success or Failure.
        co_await TryCreateAnchor(token);
    } catch (...) {
        LogInterruption("RecalibrateAsync");
    }
}

Task<> HeadsetTrackingService::DestroyAllAnchorsAsync(CancellationToken token) {
    try {
        const AnchorQuery query = co_await PicoApiBridge::QuerySpatialAnchorAsync(std::nullopt, token);
        // If the query fails nothing is removed, and the calibration still goes on.
        if (query.Result != PxrResult::SUCCESS) co_return;
        for (const AnchorHandle handle : query.Handles) {
            token.ThrowIfCancelled();
            co_await DestroyPersistedAnchor(handle, token);
        }
    } catch (...) {
        LogInterruption("DestroyAllAnchorsAsync");
    }
}

Task<> HeadsetTrackingService::DestroyPersistedAnchor(AnchorHandle handle, CancellationToken token) {
    PxrResult result = co_await PicoApiBridge::UnPersistSpatialAnchorAsync(handle, token);
    // An anchor that is still persisted is not destroyed, and keeps its key and timer if it is the
    // current one. The loop in DestroyAllAnchorsAsync then moves on to the next handle.
    if (result != PxrResult::SUCCESS) {
        co_return SystemLog::Info("Failed to unpersist spatial anchor: {0} {1}", result, handle);
    }
    result = PicoApiBridge::DestroyAnchor(handle);
    if (result != PxrResult::SUCCESS) {
        co_return SystemLog::Info("Failed to destroy spatial anchor: {0} {1}", result, handle);
    }
    // An empty anchorKey equals no handle, so removing anchors that were never adopted emits
    // nothing.
    if (handle == anchorKey) {
        anchorStatusUpdate.Emit({AnchorResult::Destroyed});
        ForgetAnchor();
    }
}

Task<> HeadsetTrackingService::TryCreateAnchor(CancellationToken token) {
    try {
        const TrackedPose origin;
        const AnchorCreation created =
            co_await PicoApiBridge::CreateSpatialAnchorAsync(origin.Position, origin.Rotation, token);
        if (created.Result == PxrResult::SUCCESS) {
            const PxrResult persisted = co_await PicoApiBridge::PersistSpatialAnchorAsync(created.Handle, token);
            // An anchor is adopted once it is persisted, since a later start could not find it
            // otherwise. This co_return also skips the Failure at the end.
            if (persisted == PxrResult::SUCCESS) co_return CreateAnchor(created.Handle, origin);
            SystemLog::Error("TryCreateAnchor failed to persist anchor: {0}", persisted);
        } else {
            SystemLog::Error("PXRResult {0} TryCreateAnchor failed to create spatial anchor.", created.Result);
        }
    } catch (...) {
        LogInterruption("TryCreateAnchor");
    }
    Publish(CalibrationPhase::Failure);
}

}  // namespace corvane
