#include "platform/device/simulator/headset/hand_postures.h"

namespace corvane {
namespace {

// All of this describes a right hand, in the frame of its wrist; the left one is its mirror image.
struct FingerBones {
    Vector3 Knuckle;
    std::array<float, 3> Lengths;
    float Spread;  // Degrees, while it is straight.
};

constexpr FingerBones Skeleton[] = {
    {{-0.026f, 0, 0.088f}, {0.042f, 0.025f, 0.020f}, -6},
    {{-0.006f, 0, 0.092f}, {0.046f, 0.028f, 0.021f}, 0},
    {{0.013f, 0, 0.087f}, {0.042f, 0.027f, 0.020f}, 7},
    {{0.030f, 0, 0.078f}, {0.033f, 0.020f, 0.018f}, 20},
};
// The angles of a finger's joints in a fist.
constexpr std::array<float, 3> FullCurl{85, 100, 65};

constexpr Vector3 ThumbRoot{-0.018f, -0.006f, 0.022f};
constexpr FingerJoints LooseThumb{
    {ThumbRoot, {-0.046f, -0.016f, 0.052f}, {-0.058f, -0.024f, 0.081f}, {-0.063f, -0.028f, 0.104f}}};
constexpr FingerJoints SpreadThumb{
    {ThumbRoot, {-0.050f, -0.008f, 0.048f}, {-0.080f, -0.006f, 0.058f}, {-0.104f, -0.003f, 0.060f}}};
constexpr FingerJoints TuckedThumb{
    {ThumbRoot, {-0.040f, -0.028f, 0.050f}, {-0.034f, -0.050f, 0.074f}, {-0.010f, -0.056f, 0.082f}}};
constexpr FingerJoints OpposedThumb{
    {ThumbRoot, {-0.044f, -0.032f, 0.046f}, {-0.056f, -0.058f, 0.062f}, {-0.056f, -0.076f, 0.080f}}};
constexpr FingerJoints PinchingThumb{
    {ThumbRoot, {-0.036f, -0.038f, 0.042f}, {-0.034f, -0.064f, 0.062f}, {-0.029f, -0.073f, 0.085f}}};

struct Posture {
    FingerJoints Thumb;
    std::array<float, 4> Curls;  // From 0, straight, to 1, as in a fist.
    Vector3 WristAngles;
};

// In the order of HandPosture.
constexpr Posture Postures[] = {
    {LooseThumb, {0.12f, 0.16f, 0.2f, 0.2f}, {-45, -18, -20}},
    {TuckedThumb, {1, 1, 1, 1}, {-60, -10, -65}},
    {OpposedThumb, {0.4f, 0.4f, 0.42f, 0.42f}, {-60, -10, -60}},
    {SpreadThumb, {0.05f, 0.05f, 0.05f, 0.05f}, {-25, -15, 180}},
    {PinchingThumb, {0.55f, 0.28f, 0.18f, 0.1f}, {-65, -5, -80}},
    {TuckedThumb, {0.03f, 1, 1, 1}, {-35, -18, -35}},
    {SpreadThumb, {1, 1, 1, 0}, {-70, -10, -20}},
    {SpreadThumb, {1, 1, 1, 1}, {-5, -50, 90}},
    {SpreadThumb, {1, 1, 1, 1}, {-5, -40, -90}},
};

FingerJoints Bend(const FingerBones& bones, float curl) {
    FingerJoints joints{bones.Knuckle};
    Vector3 angles(0, bones.Spread * (1 - curl), 0);
    for (std::size_t bone = 0; bone < bones.Lengths.size(); ++bone) {
        angles.x += FullCurl[bone] * curl;
        joints[bone + 1] = joints[bone] + FromEuler(angles) * Directions::Forward * bones.Lengths[bone];
    }
    return joints;
}

}  // namespace

HandJoints PoseHand(Handedness hand, HandPosture posture, const TrackedPose& body) {
    const auto& [thumb, curls, wristAngles] = Postures[static_cast<std::size_t>(posture)];
    const float side = hand == Handedness::Right ? 1 : -1;

    HandJoints joints{{body.Position, body.Rotation * FromEuler(wristAngles * Vector3(1, side, side))}, {thumb}};
    for (std::size_t finger = 0; finger < curls.size(); ++finger) {
        joints.Fingers[finger + 1] = Bend(Skeleton[finger], curls[finger]);
    }
    for (FingerJoints& finger : joints.Fingers) {
        for (Vector3& joint : finger) joint = body.Position + joints.Wrist.Rotation * (joint * Vector3(side, 1, 1));
    }
    return joints;
}

}  // namespace corvane
