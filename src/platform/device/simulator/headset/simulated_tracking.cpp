#include "platform/device/simulator/headset/simulated_tracking.h"

#include <algorithm>

#include "platform/device/simulator/headset/simulated_room.h"

namespace corvane {
namespace {

constexpr float StandpointDistance = 5.2f;
constexpr float StandpointPitch = 11;
constexpr float MaxPitch = 85;
constexpr float HeadRadius = 0.3f;
constexpr Seconds LargeSpaceOpeningTime{0.5};

}  // namespace

SimulatedTracking::SimulatedTracking(SimulatedDevice& device, HeadsetMemory& memory) : HeadsetPart(device, memory) {
    TakeStandpoint();
    AddCommands();
}

void SimulatedTracking::AddCommands() {
    AddCommand("head", [this](JsonFields& request, Json& answer) {
        WearerHead target = head;
        request.Optional("position", target.Position);
        request.Optional("yaw", target.Yaw);
        request.Optional("pitch", target.Pitch);
        MoveHead(target);
        answer.update(ToJson(head.Pose()));
        answer.update({{"yaw", head.Yaw}, {"pitch", head.Pitch}, {"tracked", ToJson(HeadPose())}});
    });
    AddCommand("standpoint", [this](JsonFields& request, Json&) {
        request.Optional("angle", memory.Standpoint);
        TakeStandpoint();
    });
    AddCommand("wear", [this](JsonFields& request, Json& answer) {
        if (const auto worn = request.Find("worn")) SetWorn(worn->As<bool>());
        answer["worn"] = isWorn;
    });
}

void SimulatedTracking::Recenter() {
    if (Record("Recenter")) return;
    memory.Origin = {{head.Position.x, memory.Origin.Position.y, head.Position.z}, AngleAxis(head.Yaw, Directions::Up)};
    memory.Save();
}

int SimulatedTracking::SetFloorHeight(float height) {
    if (const auto error = Record("SetFloorHeight", {{"height", height}})) return *error;
    if (!(height > 0 && height < SimulatedRoom::Interior().Size().y)) return 1;
    memory.Origin.Position.y = head.Position.y - height;
    memory.Save();
    return 0;
}

void SimulatedTracking::OpenLargeSpaceQuickMode(int length, int width, int originType, bool openVst, float distance,
                                                int timeoutMilliseconds, ResultCallback callback) {
    const auto error = Record("OpenLargeSpaceQuickMode", {{"length", length},
                                                          {"width", width},
                                                          {"originType", originType},
                                                          {"openVst", openVst},
                                                          {"distance", distance},
                                                          {"timeout", timeoutMilliseconds}});
    if (!error) largeSpace = {true, length, width, originType};
    Answer(std::move(callback), error.value_or(0), LargeSpaceOpeningTime);
}

void SimulatedTracking::CloseLargeSpaceQuickMode() {
    if (!Record("CloseLargeSpaceQuickMode")) largeSpace = {};
}

TrackedPose SimulatedTracking::FromRoom(const TrackedPose& pose) const {
    const Quaternion back = glm::inverse(memory.Origin.Rotation);
    return {back * (pose.Position - memory.Origin.Position), back * pose.Rotation};
}

TrackedPose SimulatedTracking::ToRoom(const TrackedPose& pose) const {
    return {memory.Origin.Position + memory.Origin.Rotation * pose.Position, memory.Origin.Rotation * pose.Rotation};
}

void SimulatedTracking::MoveHead(WearerHead target) {
    const Bounds room = SimulatedRoom::Interior();
    head = {glm::clamp(target.Position, room.Min() + HeadRadius, room.Max() - HeadRadius), Repeat(target.Yaw, 360),
            std::clamp(target.Pitch, -MaxPitch, MaxPitch)};
}

void SimulatedTracking::TakeStandpoint() {
    const float bearing = ToEuler(memory.Origin.Rotation).y + memory.Standpoint;
    const Vector3 place =
        memory.Origin.Position + AngleAxis(bearing, Directions::Up) * Directions::Forward * StandpointDistance;
    MoveHead({{place.x, EyeHeight, place.z}, bearing + 180, StandpointPitch});
}

void SimulatedTracking::SetWorn(bool worn) {
    if (std::exchange(isWorn, worn) == worn) return;
    secondsUnworn = 0;
    unwornTimer.Dispose();
    if (worn) {
        device.Application().SetPaused(false);
    } else {
        unwornTimer = Timers::Every(Lifetime(), Seconds(1), [this] { CountTimeUnworn(); });
    }
}

void SimulatedTracking::CountTimeUnworn() {
    if (memory.ScreenOffDelay == ScreenOffDelayTimeEnum::NEVER) {
        secondsUnworn = 0;
    } else if (++secondsUnworn >= static_cast<int>(memory.ScreenOffDelay)) {
        device.Application().SetPaused(true);
    }
}

}  // namespace corvane
