/*
 * Builds a hand's skin from simple overlapping parts: limbs between neighbouring finger joints,
 * and pads for the palm, thumb and wrist. MakeHandMesh chooses the balls, and AddLimb and AddPad
 * append to one MeshData. The parts are not welded but meet by sharing balls. Each ring or face
 * numbers its vertices from the length of the list at that moment, so the parts may be added in
 * any order.
 */
#include "headset/hands/hand_mesh.h"

#include <cmath>
#include <numbers>

namespace corvane {
namespace {

constexpr std::uint32_t Sides = 12;
constexpr std::uint32_t RingsPerCap = 4;

// For each finger, at each of its joints.
constexpr std::array<float, 4> FingerRadii[] = {
    {0.0170f, 0.0125f, 0.0105f, 0.0090f}, {0.0115f, 0.0096f, 0.0086f, 0.0076f}, {0.0115f, 0.0098f, 0.0088f, 0.0078f},
    {0.0112f, 0.0092f, 0.0083f, 0.0074f}, {0.0105f, 0.0083f, 0.0075f, 0.0067f},
};
constexpr float HeelRadius = 0.017f;

struct Ball {
    Vector3 Centre;
    float Radius;
};

// The surface that a ball leaves on its way from one place and size to another.
void AddLimb(MeshData& mesh, const Ball& from, const Ball& to) {
    constexpr float Pi = std::numbers::pi_v<float>;
    const Vector3 axis = Normalized(to.Centre - from.Centre);
    // An up direction nearly parallel to the axis would not fix the frame, so a steep limb, with y
    // at 0.9 or beyond, takes Right instead.
    const Quaternion frame = LookRotation(axis, std::abs(axis.y) < 0.9f ? Directions::Up : Directions::Right);
    const Vector3 right = frame * Directions::Right, up = frame * Directions::Up;

    constexpr std::uint32_t Rings = 2 * (RingsPerCap + 1);
    for (std::uint32_t ring = 0; ring < Rings; ++ring) {
        // Both balls have a ring at their equator.
        const bool isOfFirst = ring <= RingsPerCap;
        const Ball& ball = isOfFirst ? from : to;
        // The angle runs from the rear pole of the first ball to the far pole of the second. Rings
        // 4 and 5 both give a quarter turn, one on each ball, and the band between them is the
        // side of the limb. Ring 9 gives the half turn.
        const float latitude = Pi / 2 * float(isOfFirst ? ring : ring - 1) / RingsPerCap;
        const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
        for (std::uint32_t side = 0; side < Sides; ++side) {
            const float angle = 2 * Pi * float(side) / Sides;
            const Vector3 normal =
                (right * std::cos(angle) + up * std::sin(angle)) * std::sin(latitude) - axis * std::cos(latitude);
            mesh.Positions.push_back(ball.Centre + normal * ball.Radius);
            mesh.Normals.push_back(normal);
            // The last ring has no ring after it to join to, so 10 rings make 9 bands.
            if (ring + 1 == Rings) continue;
            const std::uint32_t here = first + side, next = first + (side + 1) % Sides;
            mesh.Indices.insert(mesh.Indices.end(), {here, next, next + Sides, here, next + Sides, here + Sides});
        }
    }
}

// A cushion: limbs along the outline, and skin stretched over both sides of it.
void AddPad(MeshData& mesh, const std::vector<Ball>& outline) {
    const auto count = static_cast<std::uint32_t>(outline.size());
    Vector3 normal(0);
    for (std::uint32_t corner = 0; corner < count; ++corner) {
        const Ball& next = outline[(corner + 1) % count];
        AddLimb(mesh, outline[corner], next);
        // Summing over all corners gives a mean direction even if they do not lie quite in one
        // plane.
        normal += glm::cross(outline[corner].Centre - outline[0].Centre, next.Centre - outline[0].Centre);
    }
    // Edges of 3 cm give a product of about 0.0009, which the factor lifts to 0.9 before its
    // length is divided out. The direction stays the same.
    normal = Normalized(normal * 1000.f);

    for (const bool isFront : {true, false}) {
        const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
        const Vector3 outwards = isFront ? normal : -normal;
        for (std::uint32_t corner = 0; corner < count; ++corner) {
            // The back takes the corners in reverse, so that its triangles wind the other way and
            // face outwards too.
            const Ball& ball = outline[isFront ? corner : count - 1 - corner];
            mesh.Positions.push_back(ball.Centre + outwards * ball.Radius);
            mesh.Normals.push_back(outwards);
            // A fan around the first corner: six corners make four triangles on each side.
            if (corner >= 2) mesh.Indices.insert(mesh.Indices.end(), {first, first + corner - 1, first + corner});
        }
    }
}

}  // namespace

MeshData MakeHandMesh(const HandJoints& hand) {
    const auto joint = [&](std::size_t finger, std::size_t index) {
        return Ball{hand.Fingers[finger][index], FingerRadii[finger][index]};
    };
    MeshData mesh;
    for (std::size_t finger = 0; finger < hand.Fingers.size(); ++finger) {
        for (std::size_t index = 1; index < FingerRadii[finger].size(); ++index) {
            AddLimb(mesh, joint(finger, index - 1), joint(finger, index));
        }
    }

    const Vector3 right = hand.Wrist.Rotation * Directions::Right;
    const Vector3 forward = hand.Wrist.Rotation * Directions::Forward;
    // The side is read from the joints, so the same code serves both hands. AddPad takes its
    // normal from the order of the corners, so a mirrored outline needs no special case there.
    const bool isThumbOnTheLeft = glm::dot(hand.KnuckleOf(Finger::Index) - hand.Wrist.Position, right) < 0;
    const auto heel = [&](float towardsThumb, float along) {
        return Ball{hand.Wrist.Position + right * (isThumbOnTheLeft ? -towardsThumb : towardsThumb) + forward * along,
                    HeelRadius};
    };
    // The palm, the ball of the thumb, and the wrist.
    AddPad(mesh, {heel(0.012f, 0.012f), joint(1, 0), joint(2, 0), joint(3, 0), joint(4, 0), heel(-0.016f, 0.012f)});
    AddPad(mesh, {joint(0, 0), joint(0, 1), {Lerp(hand.Wrist.Position, hand.KnuckleOf(Finger::Index), 0.8f), 0.011f}});
    AddPad(mesh, {heel(0.012f, 0.012f), heel(-0.016f, 0.012f), heel(-0.011f, -0.025f), heel(0.009f, -0.025f)});
    return mesh;
}

}  // namespace corvane
