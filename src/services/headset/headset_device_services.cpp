/*
 * Links the headset's system functions with the shared state and the network. Battery and pose are
 * sent at fixed intervals, the battery only during a connection. The cast, space warp and network
 * text services instead react to a message or a change of state. The subscriptions are tied to
 * each service's Lifetime(), and objects that may go earlier are held through a Handle and tested
 * before use.
 */
#include "services/headset/headset_device_services.h"

#include <charconv>

#include "core/context/corvane_application_context.h"
#include "core/network/network_utils.h"
#include "core/utilities/observable_utils.h"
#include "headset/system_log.h"
#include "headset/tracking/headset_pose_tracker.h"
#include "headset/vendor/pico_api_bridge.h"
#include "net/client/connection_status_of.h"
#include "net/client/velora_network_client.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

constexpr int UnknownBatteryLevel = -1;
constexpr std::string_view ChargingStatus = "2";

int ReadBatteryLevel() {
    const std::string text = PicoApiBridge::GetBatteryLevel();
    const char* end = text.data() + text.size();
    int level = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, level);
    // The whole text must be a number: "87" gives 87, while "87%" stops before the end and gives
    // -1, as do empty text and a number too large for an int.
    return error == std::errc() && stop == end ? level : UnknownBatteryLevel;
}

}  // namespace

HeadsetBatteryService::HeadsetBatteryService(IActionMap& actionMap, const INetworkClient& networkClient) {
    // The lambda is copied into the subscription and from there into the interval, so it must not
    // capture locals of this constructor by reference. The action map is the caller's and has to
    // outlive the service.
    const auto report = [&actionMap] {
        actionMap.RequestSetClientBatteryData(CorvaneApplicationContext::DeviceId(), ReadBatteryLevel(),
                                              PicoApiBridge::GetChargingStatus() == ChargingStatus);
    };
    ConnectionStatusOf(networkClient).Subscribe(Lifetime(), [this, report](ConnectionStatus status) {
        // The running interval is dropped on every status, Connected included, so that a reconnect
        // never leaves two of them reporting side by side.
        reporting.Dispose();
        if (status == ConnectionStatus::Connected)
            reporting = ObservableUtils::Interval(Lifetime(), ReportInterval, report);
    });
}

HeadsetCastService::HeadsetCastService(const VeloraNetworkClient& networkClient) {
    networkClient.OnCastControlMsgReceived().Subscribe(Lifetime(), [](const HeadsetCastControlMsg& message) {
        if (message.CastControlCmd != CastControlCmd::Stop) return;
        // A result of 0 is taken as nothing stopped. That is logged as information only, since a
        // stop command may well arrive with no cast running.
        if (PicoApiBridge::StopPicoCast() == 0) SystemLog::Info("Failed stopping screencast, no screencast running?");
    });
}

HeadsetPoseService::HeadsetPoseService(IActionMap& actionMap, const HeadsetPoseTracker& poseTracker) {
    const Handle<const HeadsetPoseTracker> tracker(poseTracker);
    ObservableUtils::Interval(Lifetime(), HeadsetPoseTracker::ReportInterval, [&actionMap, tracker] {
        // The tracker may be destroyed before this service, so each tick tests the handle and
        // skips the report if it is gone.
        if (!tracker) return;
        actionMap.RequestSetClientPose(CorvaneApplicationContext::DeviceId(), tracker->RelativePosition(),
                                       tracker->RelativeRotation());
    });
}

HeadsetSpaceWarpService::HeadsetSpaceWarpService() {
    Follow(Lifetime(), &VeloraState::HeadsetState, &HeadsetState::SpaceWarpEnabled, PicoApiBridge::SetSpaceWarp);
}

NetworkInfoReporting::NetworkInfoReporting(const CorvaneApplicationContext& context, DebugInfoCanvas& canvas,
                                           const INetworkClient& networkClient) {
    networkClient.NetworkClientStateSubject().DistinctUntilChanged().Subscribe(
        Lifetime(), [&context, panel = Handle<DebugInfoCanvas>(canvas)](const NetworkClientState& state) {
            if (!panel) return;
            // The address is looked up anew for each distinct network state, so the panel shows it
            // as of the latest change of state.
            panel->SetNetworkInfoText(Format("Ip: {0} \tVersion: {1} \n\n{2}", NetworkUtils::GetLocalIpAddress(),
                                             context.QualifiedVersion(), state));
        });
}

}  // namespace corvane
