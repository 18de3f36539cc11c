/*
 * Keeps a hand's model and fingertip in step with the tracking events. Create builds both children
 * before it subscribes, because the handlers use them. Each update puts the fingertip straight at
 * the tracked position, while the model is drawn from a smoothed copy of the joints that
 * EaseTowards moves along. Losing the hand discards that copy, so the next sighting starts at the
 * true place instead of gliding there.
 */
#include "headset/hands/tracked_hand.h"

#include <cmath>

#include "engine/time/clock.h"
#include "headset/hands/hand_mesh.h"

namespace corvane {
namespace {

// The model trails the joints by about this much, which hides their jitter.
constexpr Seconds SmoothingTime{0.035};
constexpr float SmallestMove = 0.0003f;

std::shared_ptr<Material> MakeSkin() {
    auto skin = Material::Create(Shader::Get("Lit"), "Hand");
    skin->SetColor("_BaseColor", Color::FromBytes(176, 190, 206));
    skin->SetFloat("_Metallic", 0);
    skin->SetFloat("_Roughness", 0.6f);
    // A little light of its own keeps it visible in the darkest studio.
    skin->SetColor("_EmissionColor", Color::FromBytes(52, 60, 72));
    return skin;
}

}  // namespace

TrackedHand& TrackedHand::Create(SceneObject& parent, std::string name, const HandTrackingEvents& events) {
    SceneObject& object = parent.CreateChild(std::move(name));
    auto& hand = object.AddComponent<TrackedHand>();
    hand.model = object.CreateChild("Model", Activity::Inactive).AddComponent<MeshRenderer>(nullptr, MakeSkin());
    hand.fingertip = object.CreateChild("Fingertip", Activity::Inactive);
    events.JointsUpdated.Subscribe(hand.Lifetime(),
                                   [&hand](const HandJoints& joints) { hand.OnJointsUpdated(joints); });
    events.TrackingLost.Subscribe(hand.Lifetime(), [&hand] { hand.OnTrackingLost(); });
    return hand;
}

void TrackedHand::OnJointsUpdated(const HandJoints& joints) {
    fingertip->Transform().SetPosition(joints.TipOf(Finger::Index));
    fingertip->SetActive(true);

    if (!model->IsActiveAndEnabled()) {
        // A hidden model forgets its pose, so that it does not reappear in an old one.
        shown.reset();
        model->SetMesh(nullptr);
    } else if (const HandJoints* moved = EaseTowards(joints)) {
        model->SetMesh(std::make_shared<Mesh>(MakeHandMesh(*moved), "Hand"));
    }
}

void TrackedHand::OnTrackingLost() {
    fingertip->SetActive(false);
    shown.reset();
    // The model's object is left as it is, since whether it is active is up to whoever shows or
    // hides it. Without a mesh there is nothing to draw.
    model->SetMesh(nullptr);
}

const HandJoints* TrackedHand::EaseTowards(const HandJoints& joints) {
    if (!shown) return &shown.emplace(joints);
    // The share of the way covered follows the time passed, so the trailing does not depend on the
    // frame rate: 0.014 s gives 1 - exp(-0.4), about 0.33.
    const auto ratio = static_cast<float>(1 - std::exp(-Clock::DeltaTime() / SmoothingTime));
    bool hasMoved = false;
    for (std::size_t finger = 0; finger < joints.Fingers.size(); ++finger) {
        for (std::size_t index = 0; index < joints.Fingers[finger].size(); ++index) {
            Vector3& joint = shown->Fingers[finger][index];
            // Measured before the step, as the way still to go. If no joint has more than 0.3 mm
            // left, the caller builds no new mesh, though the copy still eases on.
            hasMoved |= glm::distance(joint, joints.Fingers[finger][index]) > SmallestMove;
            joint = Lerp(joint, joints.Fingers[finger][index], ratio);
        }
    }
    shown->Wrist = {Lerp(shown->Wrist.Position, joints.Wrist.Position, ratio),
                    Lerp(shown->Wrist.Rotation, joints.Wrist.Rotation, ratio)};
    return hasMoved ? &*shown : nullptr;
}

}  // namespace corvane
