/*
 * Tells hand shapes from a single set of joints, with no memory of earlier frames. Find looks a
 * name up in a table of conditions, which combine three measures: how far the fingers bend, how
 * far the thumb tip is from a point, and which way the thumb or palm faces.
 */
#include "platform/device/hand_shapes.h"

#include <algorithm>
#include <cmath>

namespace corvane::HandShapes {
namespace {
using enum Finger;
using Hand = const HandJoints&;

// How far a finger's three joints bend together, in degrees.
constexpr float StraightBend = 75;
constexpr float CurledBend = 175;
// In lengths of the palm, so that a child's hand counts as a grown-up's does.
constexpr float PinchGap = 0.25f;
constexpr float ThumbOutDistance = 1;
// The cosine of the angle within which something points up or down.
constexpr float Vertical = 0.7f;

// Adds up the angles between successive bones, starting from the wrist's forward direction. Joints
// that turn by 60, 80 and 50 degrees give 190, which is curled. The angles have no sign, so
// bending backwards adds up too.
float Bend(Hand hand, Finger finger) {
    const FingerJoints& joints = hand.Of(finger);
    Vector3 previous = hand.Wrist.Rotation * Directions::Forward;
    float bend = 0;
    for (std::size_t joint = 1; joint < joints.size(); ++joint) {
        const Vector3 bone = Normalized(joints[joint] - joints[joint - 1]);
        // Rounding can push the product of two unit vectors just past 1, where acos gives NaN;
        // hence the clamp.
        bend += std::acos(std::clamp(glm::dot(std::exchange(previous, bone), bone), -1.f, 1.f));
    }
    return glm::degrees(bend);
}

enum class Curl { Straight, Bent, Curled };

// Every finger listed must fall in the same class. Exactly 75 degrees is already bent, and exactly
// 175 curled.
bool Are(Hand hand, Curl curl, std::initializer_list<Finger> fingers = {Index, Middle, Ring, Little}) {
    return std::ranges::all_of(fingers, [&](Finger finger) {
        const float bend = Bend(hand, finger);
        return curl == (bend < StraightBend ? Curl::Straight : bend < CurledBend ? Curl::Bent : Curl::Curled);
    });
}

// In palm lengths: a gap of 2 cm on a palm of 10 cm is 0.2, near enough for a pinch.
float ThumbDistance(Hand hand, Vector3 point) {
    return glm::distance(hand.TipOf(Thumb), point) / glm::distance(hand.Wrist.Position, hand.KnuckleOf(Middle));
}

bool IsThumbOut(Hand hand) {
    return ThumbDistance(hand, hand.KnuckleOf(Middle)) > ThumbOutDistance;
}

// The height of a unit vector: 1 is straight up, -1 straight down, and 0.7 about 46 degrees off
// the vertical.
float ThumbRise(Hand hand) {
    return Normalized(hand.TipOf(Thumb) - hand.Of(Thumb)[1]).y;
}

// The wrist's Y axis leaves the back of the hand, so its negative is the way the palm faces.
float PalmRise(Hand hand) {
    return -(hand.Wrist.Rotation * Directions::Up).y;
}

constexpr std::pair<std::string_view, Condition> Conditions[] = {
    {"Fist", [](Hand hand) { return Are(hand, Curl::Curled) && !IsThumbOut(hand); }},
    {"Grab", [](Hand hand) { return Are(hand, Curl::Bent); }},
    {"OpenPalmUp", [](Hand hand) { return Are(hand, Curl::Straight) && PalmRise(hand) > Vertical; }},
    {"Pinch",
     [](Hand hand) { return ThumbDistance(hand, hand.TipOf(Index)) < PinchGap && !Are(hand, Curl::Curled, {Index}); }},
    {"PointAt",
     [](Hand hand) { return Are(hand, Curl::Straight, {Index}) && Are(hand, Curl::Curled, {Middle, Ring, Little}); }},
    {"Shaka",
     [](Hand hand) {
         return IsThumbOut(hand) && Are(hand, Curl::Curled, {Index, Middle, Ring}) &&
                Are(hand, Curl::Straight, {Little});
     }},
    {"ThumbsDown",
     [](Hand hand) { return Are(hand, Curl::Curled) && IsThumbOut(hand) && ThumbRise(hand) < -Vertical; }},
    {"ThumbsUp", [](Hand hand) { return Are(hand, Curl::Curled) && IsThumbOut(hand) && ThumbRise(hand) > Vertical; }},
};

}  // namespace

Condition Find(std::string_view name) {
    for (const auto& [known, condition] : Conditions) {
        if (known == name) return condition;
    }
    return nullptr;
}

}  // namespace corvane::HandShapes
