/*
 * Turns held keys and the command "hand" into the joints of two hands. In each frame FollowKeys
 * first updates what is wanted of a hand, and Report then brings the held posture nearer to it and
 * emits the joints or the loss of tracking. The command writes the same fields, so it takes effect
 * with the next report. JointsOf works out the joints from that state and the head's pose, both
 * for the reports and for the command's answer.
 */
#include "platform/device/simulator/headset/simulated_hands.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/input.h"

namespace corvane {
namespace {

// Of the right hand, as the head sees them.
constexpr Vector3 RestingWrist{0.22f, -0.29f, 0.5f};
constexpr Vector3 RaisedWrist{0.2f, -0.17f, 0.55f};
// A reaching fingertip first comes onto the line of sight, and then follows it.
constexpr float ReachStart = 0.5f;
constexpr float ReachEnd = 1.1f;
// Of the 0.9 seconds of a full reach, the first 0.225 bring the fingertip onto the line of sight
// and the rest moves it outwards.
constexpr float ShareOfAiming = 0.25f;
constexpr Seconds ReachTime{0.9};

// In the order of HandPosture, after Relaxed. The digits are the application's own shortcuts.
constexpr std::u32string_view PostureKeys = U"uiopvbnm";
constexpr char32_t ReachKey = U'f';
constexpr char32_t SwitchKey = U'g';

// Relaxed has the value 0, so U gives 1 and M gives 8. If several keys are held, the first in
// PostureKeys wins, and F points only while none of them is held.
HandPosture PostureOfHeldKey() {
    for (std::size_t index = 0; index < PostureKeys.size(); ++index) {
        if (Input::IsKeyHeld(PostureKeys[index])) return static_cast<HandPosture>(index + 1);
    }
    return Input::IsKeyHeld(ReachKey) ? HandPosture::PointAt : HandPosture::Relaxed;
}

}  // namespace

SimulatedHands::SimulatedHands(SimulatedDevice& device, HeadsetMemory& memory, const SimulatedTracking& tracking,
                               const SimulatedSystem& system, SimulatorKeys& keys)
    : HeadsetPart(device, memory), tracking(tracking), system(system) {
    keys.Add("U I O P", "Fist, grab, palm up, pinch");
    keys.Add("V B N M", "Point, shaka, thumb down, up");
    keys.Add("F", "Reach out");
    keys.Add("G", "Right, both or left hand");

    AddCommand("hand", [this](JsonFields& request, Json& answer) { OnCommand(request, answer); });
    Input::KeyPressed().Subscribe(Lifetime(), [this](const KeyPress& press) {
        if (press.Character == SwitchKey) SwitchHands();
    });
    Engine::Current().On(FramePhase::Tasks).Subscribe(Lifetime(), [this] {
        // The keys come first, so that a press already counts in this frame's report.
        FollowKeys();
        for (Hand& hand : hands) Report(hand);
    });
}

void SimulatedHands::OnCommand(JsonFields& request, Json& answer) {
    Handedness side = Handedness::Right;
    request.Optional("side", side);
    Hand& hand = hands[static_cast<std::size_t>(side)];
    request.Optional("posture", hand.Wanted);
    request.Optional("inView", hand.IsInView);
    request.Optional("position", hand.Fingertip);
    // Read after "position", so "rest" wins when a request has both.
    if (const auto rest = request.Find("rest"); rest && rest->As<bool>()) hand.Fingertip.reset();

    // Given in the room's frame, like the request's "position", so an answer can be sent back as a
    // request. The posture beside it is the one now held, not yet the one just asked for.
    const Vector3 tip = tracking.ToRoom({JointsOf(hand).TipOf(Finger::Index)}).Position;
    answer.update({{"tracked", hand.IsTracked}, {"posture", EnumName(hand.Held)}, {"position", {tip.x, tip.y, tip.z}}});
}

// Goes from right to both, to left, and back to right.
void SimulatedHands::SwitchHands() {
    if (keyedHand == Handedness::Right) {
        keyedHand.reset();
    } else {
        keyedHand = keyedHand ? Handedness::Right : Handedness::Left;
    }
    for (Hand& hand : hands) hand.Wanted = HandPosture::Relaxed;
    // A key that is still held now counts as a change in the next frame, and so poses the newly
    // chosen hands.
    keyedPosture = HandPosture::Relaxed;
}

void SimulatedHands::FollowKeys() {
    // Only a change counts, so that a posture given by command stays while no key is touched.
    const HandPosture posture = PostureOfHeldKey();
    const bool hasChanged = std::exchange(keyedPosture, posture) != posture;
    const auto step = static_cast<float>(Clock::DeltaTime() / ReachTime);
    for (Hand& hand : hands) {
        // With no single hand chosen, the fallback is the hand itself, so both match.
        if (hasChanged && keyedHand.value_or(hand.Side) == hand.Side) {
            hand.Wanted = posture;
            // A change of keys also takes back a fingertip that the command had put somewhere.
            hand.Fingertip.reset();
        }
        // When the keys move both hands, only the right one reaches. Letting go draws it back
        // twice as fast, in 0.45 seconds from full stretch.
        const bool reaches = hand.Side == keyedHand.value_or(Handedness::Right) && Input::IsKeyHeld(ReachKey);
        hand.Reach = std::clamp(hand.Reach + (reaches ? step : -2 * step), 0.f, 1.f);
    }
}

void SimulatedHands::Report(Hand& hand) {
    // Relaxing is immediate, but a gesture must wait until the hand has been open for OpeningTime.
    // At 0.05 seconds a frame, a change from fist to pinch shows three relaxed frames and the
    // pinch in the fourth. A hand long at rest takes a gesture at once.
    if (hand.Held != hand.Wanted) hand.Held = hand.TimeOpen >= OpeningTime ? hand.Wanted : HandPosture::Relaxed;
    hand.TimeOpen = hand.Held == HandPosture::Relaxed ? hand.TimeOpen + Clock::DeltaTime() : Seconds(0);

    const bool isTracked = hand.IsInView && system.IsOn(SystemFunction::SFS_MIXED_INTERACTION_MODE);
    const bool wasTracked = std::exchange(hand.IsTracked, isTracked);
    if (isTracked) {
        hand.JointsUpdated.Emit(JointsOf(hand));
    } else if (wasTracked) {
        // Sent once, on the change, and not in every frame without tracking.
        hand.TrackingLost.Emit();
    }
}

HandJoints SimulatedHands::JointsOf(const Hand& hand) const {
    const TrackedPose head = tracking.HeadPose();
    const auto seen = [&](Vector3 place) { return head.Position + head.Rotation * place; };
    // The hands do not nod with the head, or a thumb would stop pointing up.
    const Quaternion facing = tracking.FromRoom({{}, AngleAxis(tracking.Head().Yaw, Directions::Up)}).Rotation;
    // Measured with the wrist at the origin, so that taking it from a goal for the fingertip gives
    // the place for the wrist.
    const Vector3 wristToTip = PoseHand(hand.Side, hand.Held, {Vector3(0), facing}).TipOf(Finger::Index);

    const Vector3 mirror(hand.Side == Handedness::Right ? 1 : -1, 1, 1);
    // Goes by the wanted posture, so the hand already rises while it is still opening between
    // gestures.
    Vector3 wrist = seen(mirror * (hand.Wanted == HandPosture::Relaxed ? RestingWrist : RaisedWrist));
    // At a reach of 0.25 the fingertip is 0.5 ahead of the eye, at 0.625 it is 0.8 ahead, and at 1
    // it is 1.1.
    const float distance = Lerp(ReachStart, ReachEnd, InverseLerp(ShareOfAiming, 1, hand.Reach));
    wrist = Lerp(wrist, seen({0, 0, distance}) - wristToTip, InverseLerp(0, ShareOfAiming, hand.Reach));
    // A fingertip that has been put somewhere overrides both rest and reach, and stays there while
    // the head moves or the posture changes.
    if (hand.Fingertip) wrist = tracking.FromRoom({*hand.Fingertip}).Position - wristToTip;
    return PoseHand(hand.Side, hand.Held, {wrist, facing});
}

}  // namespace corvane
