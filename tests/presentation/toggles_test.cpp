/*
 * Checks the toggles that animate parts of a vehicle when a trigger object is switched on or off.
 * Build assembles a vehicle from JSON with an inactive trigger that carries the toggles under
 * test. Switch then activates or deactivates that trigger, runs a frame and lets time pass. Part
 * and MaterialOf read the result from the newest vehicle. Many tests switch again before an
 * animation or delay is over, because a leftover play must not act on the object later. Several
 * lists also contain a null entry, which the toggles have to skip.
 */
#include "presentation/stage_fixture.h"
#include "presentation/toggles/canvas_toggles.h"
#include "presentation/toggles/effect_toggles.h"
#include "presentation/toggles/spline_toggles.h"

namespace corvane {
namespace {

// Compares points or directions by distance, with a tolerance of 0.01 that leaves room for
// rounding.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

class TogglesTest : public StageTest {
protected:
    // A vehicle with these parts, and the inactive object "Trigger" with these components. They may name a "model".
    void Build(const std::string& components, const std::string& parts = R"({"name": "Part"})") {
        // Both strings are pasted into JSON arrays, so each may hold several objects separated by
        // commas.
        const auto description =
            R"({"name": "Vehicle", "components": [{"type": "FlipBookAnimationManager"}], "children": [
            {"name": "Trigger", "active": false, "components": [)" +
            components + "]}," + parts + "]}";
        // The two ghost materials differ in this value alone, so reading 2 or 3 tells which one is
        // in use.
        const auto look = [](float scale) {
            auto material = Material::Create(Shader::Get("Ghost"));
            material->SetFloat("_FresnelScale", scale);
            return material;
        };
        const SceneTemplate::Assets assets{{"model", MakeTemplate(R"({"name": "Model"})")},
                                           {"lamp", Material::Create(Shader::Get("Lamp"))},
                                           {"dark", look(2)},
                                           {"light", look(3)}};
        // After a second Build the handle refers to the new vehicle, and Part, Switch and
        // MaterialOf work on that one.
        vehicle = SceneTemplate("vehicle", Json::parse(description), assets).Instantiate(Root());
    }

    // One frame runs even with no wait, so the time that passes is slightly more than the wait.
    // The tolerances in the tests allow for that.
    void Switch(bool on, Seconds wait = 0s, std::string_view trigger = "Trigger") {
        Part(trigger).SetActive(on);
        Frames();
        Advance(wait);
    }

    // The path must lead to an existing object, since the result is not checked.
    SceneObject& Part(std::string_view path = "Part") { return *vehicle->Find(path); }
    Material& MaterialOf(std::string_view path = "Part") {
        return *Part(path).GetComponent<MeshRenderer>()->Material();
    }

    static constexpr auto Lamp = R"({"name": "Part", "components": [{"type": "MeshRenderer", "materials": ["lamp"]}]})";

    Handle<SceneObject> vehicle;
};

TEST_F(TogglesTest, EachSwitchReplacesTheWaitingPlayAndNothingOutlivesTheToggle) {
    Build(
        R"({"type": "TransformPositionAnimatorToggle", "transformsToAnimate": [null, "Part"], "targetPosition": [0, 2, 0],
              "delayIn": 1, "delayOut": 1})",
        R"({"name": "Part", "position": [0, 1, 0]})");
    const auto height = [&] { return Part().Transform().LocalPosition().y; };
    // Both switches end before their delay of 1 s, so neither may move the part. The next one gets
    // 3.1 s, enough for the delay and a move of 2 s.
    Switch(true, 0.9s);
    Switch(false, 0.9s);
    EXPECT_EQ(height(), 1);
    Switch(true, 3.1s);
    EXPECT_EQ(height(), 2);

    // Of these 2 s the first is delay, so the move back from 2 to 1 is half done, at 1.5.
    Switch(false, 2s);
    const float halfway = height();
    EXPECT_NEAR(halfway, 1.5, 0.05);
    Switch(true);
    // The trigger is destroyed while a new play waits out its delay. The part must stay where it
    // was, with neither the old move nor the new one going on.
    Part("Trigger").Destroy();
    Advance(4s);
    EXPECT_NEAR(height(), halfway, 0.02);
}

TEST_F(TogglesTest, ADoorOpensFromWhereItWasAuthoredAndReturnsThere) {
    // The target is added to the authored angle: 30 + 60 = 90 degrees about y, which turns forward
    // to the right.
    Build(R"({"type": "TransformRotationAnimatorToggle", "transformToAnimate": "Part", "targetRotation": [0, 60, 0],
              "additiveTransformation": true})",
          R"({"name": "Part", "rotation": [0, 30, 0]})");
    for (int round = 0; round < 2; ++round) {
        Switch(true, 2s);
        EXPECT_THAT(Part().Transform().Forward(), IsNear(Directions::Right));
        // The first return is cut off after 0.5 s, the second gets 2.5 s. If the door took its
        // halfway angle as the new start, the second opening would miss 90 degrees and the last
        // return would miss 30.
        Switch(false, round * 2s + 0.5s);
    }
    EXPECT_NEAR(Part().Transform().LocalEulerAngles().y, 30, 0.01);
}

TEST_F(TogglesTest, AWheelKeepsItsSpeedThroughASecondPlayIn) {
    Build(
        R"({"type": "LoopedTransformAnimatorToggle", "transformToAnimate": "Part", "rotationAxis": "YMinus", "delayOut": 1})");
    Switch(true, 0.5s);
    // The stop would come 1 s later, but the next switch replaces it, so the wheel never pauses.
    Switch(false);
    Switch(true, 4.45s);
    // The two plays add up to about 5 s of spin. An angle of 270 on a wheel that turns about minus
    // y is a quarter turn beyond its whole turns.
    EXPECT_NEAR(Part().Transform().LocalEulerAngles().y, 270, 2);
    Switch(false, 1.1s);
    EXPECT_FALSE(Tweens::IsTweening(Part().Transform()));
}

// Each device stops a spin at its own moment, so a wheel that spins for a while is turned back to rest when it stops,
// and looks as it does on a device that never saw it spin.
TEST_F(TogglesTest, ASpinTurnedBackEndsWhereTheWheelWasAuthored) {
    Build(R"({"type": "LoopedTransformAnimatorToggle", "transformToAnimate": "Part", "animationDuration": 1.2,
              "delayIn": 0.4},
             {"type": "TransformRotationAnimatorToggle", "transformToAnimate": "Part", "animationDuration": 0.3,
              "delayOut": 0.05})",
          R"({"name": "Part", "rotation": [0, 0, 0]})");
    // The part is authored without rotation, so the angle of its quaternion is the distance from
    // rest, whatever the axis.
    const auto spun = [&] { return glm::degrees(glm::angle(Part().Transform().LocalRotation())); };
    // The first time is shorter than the spin's delay of 0.4 s, so the wheel has not turned yet
    // and the check for spinning is skipped. The return needs 0.05 s of delay and 0.3 s of
    // turning, which fits into the 0.5 s below.
    for (const Seconds on : {0.2s, 1.37s, 2.9s}) {
        Switch(true, on);
        if (on > 0.5s) EXPECT_GT(spun(), 1) << "spinning after " << on.count() << " s";
        Switch(false, 0.5s);
        EXPECT_LT(spun(), 0.01) << "at rest after " << on.count() << " s";
        EXPECT_FALSE(Tweens::IsTweening(Part().Transform()));
    }
}

TEST_F(TogglesTest, ObjectsFadeInAndOutAndGoWithTheirVehicle) {
    actions.RequestSetActiveVehicle("a");
    // The part has a spawn animation and fades. "Plain" has none and is simply switched. "Cover"
    // works the other way round, and "Wrapping" goes away for good.
    Build(
        R"({"type": "ObjectAnimatorToggleOn", "objectToAnimate": "Part", "extraObjectsToAnimate": [null, "Plain"]},
             {"type": "ObjectAnimatorToggleOff", "objectToAnimate": "Cover"},
             {"type": "ObjectAnimatorToggleOffOnce", "objectToAnimate": "Wrapping", "playOnEnable": true})",
        R"({"name": "Part", "active": false, "components": [{"type": "Spawnable"}, {"type": "SpawnAnimationController"},
                                                             {"type": "MeshRenderer", "materials": ["lamp"]}]},
             {"name": "Plain", "active": false}, {"name": "Cover"}, {"name": "Wrapping"})");
    Switch(true, 0.2s);
    // This toggle's fade takes about 0.4 s, so 0.2 s is the middle of it.
    EXPECT_NEAR(VisibilityOf(Part()), 0.5, 0.1);
    EXPECT_FALSE(Part("Cover").IsActiveSelf());

    // The interrupted despawn must not hide it later.
    Switch(false, 0.1s);
    Switch(true, 1s);
    EXPECT_EQ(VisibilityOf(Part()), 1);
    Switch(false, 0.5s);
    // After switching off, the cover is back but the wrapping is not, since it is removed once and
    // not restored.
    EXPECT_FALSE(Part().IsActiveSelf() || Part("Plain").IsActiveSelf() || Part("Wrapping").IsActiveSelf());
    EXPECT_TRUE(Part("Cover").IsActiveSelf());

    Switch(true, 1s);
    // When another vehicle becomes active the part fades although its trigger is still on. This
    // fade takes 0.6 s: half is left after 0.3 s, and it is over by 0.7 s.
    actions.RequestSetActiveVehicle("b");
    Advance(0.3s);
    EXPECT_NEAR(VisibilityOf(Part()), 0.5, 0.1);
    Advance(0.4s);
    EXPECT_FALSE(Part().IsActiveSelf());
}

TEST_F(TogglesTest, CanvasGroupsFadeOnlyWhileInfoBoxesAreEnabled) {
    Build(R"({"type": "CanvasGroupAnimatorToggle", "extraCanvasGroupsToAnimate": ["Part"]})",
          R"({"name": "Part", "active": false, "components": [{"type": "CanvasGroup"}]})");
    const auto& group = *Part().GetComponent<CanvasGroup>();
    Switch(true, 0.2s);
    EXPECT_NEAR(group.Alpha(), 0.5, 0.1);
    Switch(false, 0.5s);
    EXPECT_FALSE(Part().IsActiveSelf());

    // With info boxes disabled the object is still switched on, but its group stays transparent.
    // Switching off then needs no fade and takes effect within the one frame.
    actions.RequestSetVehicleInfoBoxedEnabled(false);
    Switch(true, 1s);
    EXPECT_TRUE(Part().IsActiveSelf());
    EXPECT_EQ(group.Alpha(), 0);
    Switch(false);
    EXPECT_FALSE(Part().IsActiveSelf());
}

TEST_F(TogglesTest, ARulerGrowsWithItsNumbersAndSurvivesAnInterruptedFade) {
    Build(
        R"({"type": "RulerAnimatorToggle", "rulerToAnimate": "Part", "canvasGroupToAnimate": "Part"})",
        R"({"name": "Part", "active": false, "components": [{"type": "CanvasGroup"}, {"type": "RulerCanvas", "lengthInMm": 350}]})");
    auto& ruler = *Part().GetComponent<RulerCanvas>();
    Switch(true, 4s);
    // The fade-out is interrupted after 0.2 s. It must not hide the ruler later, and the ruler
    // grows afresh: 2 s after the restart it is half filled, not full.
    Switch(false, 0.2s);
    Switch(true, 2s);
    EXPECT_TRUE(Part().IsActiveSelf());
    EXPECT_NEAR(ruler.RulerImage().FillAmount, 0.5, 0.02);
    // Texts appear as the ruler reaches them, so at half length an early one is opaque and the
    // last is still invisible.
    EXPECT_EQ(ruler.GetLineTexts()[1]->Color.A, 1);
    EXPECT_EQ(ruler.GetLineTexts().back()->Color.A, 0);
    Switch(false, 0.5s);
    EXPECT_FALSE(Part().IsActiveSelf());
}

TEST_F(TogglesTest, EveryMarkOfTheDimensionsBoxLiesOnItsCornerOrEdge) {
    // The closing brace is missing on purpose, so that the height can be left out in one build and
    // added in the other.
    const std::string box =
        R"({"type": "DimensionsDifferenceToggle", "cornerTemplate": "model", "edgeTemplate": "model",
        "vehicleName": "Van", "lengthInMm": 4500, "widthInMm": 1800, "vehicleWidthAlignment": "Left", "lengthAlignment": "Front",
        "vehicleBounds": {"center": [0, 1, 0], "extents": [1, 1, 2]})";
    Build(box + "}");
    Switch(true);
    // Without a height the box cannot be drawn, so the toggle logs this and creates no pieces.
    EXPECT_TRUE(log.Contains("Vehicle dimensions are not set for Van."));
    EXPECT_TRUE(Part("Trigger").Children().empty());

    Build(box + R"(, "heightInMm": 1400})");
    // Switching on a second time must not create a second set of pieces.
    for (const bool on : {true, false, true}) Switch(on);
    // The bounds reach from -1 to 1 in x, 0 to 2 in y and -2 to 2 in z. A width of 1.8 m set
    // against the left side is centred at -1 + 0.9 = -0.1. A length of 4.5 m set against the front
    // is centred at 2 - 2.25 = -0.25. A height of 1.4 m stands on the floor and is centred at 0.7.
    const Vector3 center{-0.1, 0.7, -0.25}, extents{0.9, 0.7, 2.25};
    // A box has 8 corners and 12 edges.
    ASSERT_EQ(Part("Trigger").Children().size(), 20u);
    for (const auto* piece : Part("Trigger").Children()) {
        // This is the point of the model that has to touch the box: a corner of a corner piece,
        // but the middle of an edge piece along its own x axis.
        const Vector3 mark{piece->Name().starts_with("Corner") ? -0.5 : 0, -0.5, -0.5};
        // The signs tell which side of the box a piece belongs to. Along the axis in which an edge
        // runs the sign is 0, so its mark is expected at the middle of that edge.
        const Vector3 side = glm::sign(piece->Transform().LocalPosition());
        EXPECT_THAT(piece->Transform().TransformPoint(mark), IsNear(center + side * extents)) << piece->Name();
        EXPECT_TRUE(piece->IsActiveInHierarchy());
    }
}

TEST_F(TogglesTest, ASplineIsCoveredAtAnEvenSpeed) {
    // The doubled first point and the very uneven gaps would upset a spline that gave each segment
    // the same share of t.
    const Spline spline({{0, 0, 0}, {0, 0, 0}, {0, 0, 0.1}, {0, 3, 3}, {0, 6, 3}, {1, 6, 3}});
    for (float t = 0; t < 0.99f; t += 0.01f) {
        const float step = glm::distance(spline.LocalPosition(t), spline.LocalPosition(t + 0.01f));
        // A step of 0.01 in t has to cover one hundredth of the length, wherever on the curve it
        // is taken.
        EXPECT_NEAR(step / spline.Length(), 0.01, 0.0005);
        EXPECT_NEAR(glm::dot(spline.LocalUp(t), spline.LocalDirection(t)), 0, 0.02);
    }
    EXPECT_EQ(spline.LocalPosition(1), Vector3(1, 6, 3));
    // A single point is a valid path, and asking for its middle gives that point.
    EXPECT_EQ(Spline({{1, 2, 3}}).LocalPosition(0.5f), Vector3(1, 2, 3));
}

TEST_F(TogglesTest, SplineAnimatorsTurnBackFromWhereTheyAre) {
    Build(R"({"type": "SplineAnimatorToggle", "extraSplineAnimators": ["Part"], "animationDuration": 2})",
          R"({"name": "Part", "components": [{"type": "SplineAnimator", "splinePath": "Path"}]},
             {"name": "Path", "position": [1, 0, 0], "components": [{"type": "Spline", "points": [[0, 0, 0], [0, 4, 0]]}]})");
    Switch(true, 1s);
    Switch(false, 1s);
    // After 1 s of 2 the part is at height 2. The way back from there takes the full 2 s again, so
    // 1 s later it is at height 1.
    EXPECT_NEAR(Part().Transform().Position().y, 1, 0.1);
    Advance(1s);
    // The path object stands at x = 1, so the start of its curve lies there in the world.
    EXPECT_THAT(Part().Transform().Position(), IsNear(Vector3(1, 0, 0)));
}

TEST_F(TogglesTest, TravellersAreReusedAndNeverMoreThanTheirSettingsAllow) {
    // Each case lists the settings, the number of objects created and, if it matters, the end of
    // the path. An amount of -1 sets no limit, while a speed of 0 or a path without length creates
    // nothing.
    const struct {
        std::string Settings;
        std::size_t Made;
        std::string End = "[500, 0, 0]";
    } cases[] = {
        {R"("objectsAmount": 2)", 2},
        {R"("objectsAmount": 3)", 3},
        {R"("objectsAmount": -1, "spawnDelay": 1.1)", 5},
        {R"("objectsAmount": 0)", 0},
        {R"("objectsAmount": -1, "spawnDelay": 0)", 1},
        {R"("movementSpeed": 0)", 0},
        {R"("objectsAmount": 2)", 0, "[0, 0, 0]"},
    };
    for (const auto& [settings, made, end] : cases) {
        SCOPED_TRACE(settings);
        Build(R"({"type": "LoopedSplineAnimatorToggle", "objectTemplate": "model", "splinePath": "Part", "delayOut": 1,
                  "objectForwardAxis": "YPlus", "objectUpAxis": "ZPlus",)" +
                  settings + "}",
              R"({"name": "Part", "components": [{"type": "Spline", "points": [[0, 0, 0], )" + end + "]}]}");
        Switch(true, 0.3s);
        Switch(false);
        Switch(true, 12.5s);
        EXPECT_EQ(Part().Children().size(), made);
        // The tree includes the path object itself, hence the one extra. All travellers that were
        // made are also under way.
        EXPECT_EQ(Part().Tree(Search::ActiveOnly).size(), made + 1);
        // The model's front is its y axis and the path runs along +x, so the up direction of a
        // traveller must point to the right.
        for (const auto* traveller : Part().Children())
            EXPECT_THAT(traveller->Transform().Up(), IsNear(Directions::Right));
        // After the delay of 1 s the travellers are switched off. Destroying the toggle then
        // removes them from the path altogether.
        Switch(false, 4s);
        EXPECT_EQ(Part().Tree(Search::ActiveOnly).size(), 1u);
        Part("Trigger").Destroy();
        EXPECT_TRUE(Part().Children().empty());
    }
}

TEST_F(TogglesTest, BurstsEndByThemselvesAndAStreamSurvivesItsEarlierPlayOut) {
    const auto parts = R"({"name": "Part", "active": false, "components": [{"type": "VisualEffect"}]})";
    Build(R"({"type": "VisualEffectToggle", "effectsParent": "Part"})", parts);
    // The burst still plays at 5.9 s and has stopped by 7.4 s, while its object is switched off a
    // little later, by 7.6 s. Nothing switches the trigger off here.
    Switch(true, 5.9s);
    EXPECT_TRUE(Part().GetComponent<VisualEffect>()->IsPlaying());
    Advance(1.5s);
    EXPECT_FALSE(Part().GetComponent<VisualEffect>()->IsPlaying());
    EXPECT_TRUE(Part().IsActiveSelf());
    Advance(0.2s);
    EXPECT_FALSE(Part().IsActiveSelf());

    Build(R"({"type": "VisualEffectToggle", "effectsParent": "Part", "effectSpawnType": "FixRate"})", parts);
    // The play-out in the middle would hide the effect if it were not replaced by the last switch.
    // Waiting 8 s also shows that a steady stream has no end of its own.
    for (const bool on : {true, false, true}) Switch(on);
    Advance(8s);
    EXPECT_TRUE(Part().IsActiveSelf());
}

TEST_F(TogglesTest, AHighlightPulsesWithoutCuttingAChangeOfPaintShort) {
    Build(R"({"type": "HighlightAnimatorToggle", "renderersWithFresnelGlow": [null, "Part"],
              "fresnelStrengthCurve": [[0, 1], [0.5, 3], [1, 1]]})",
          Lamp);
    // The change of paint runs on the same material as the pulse. It must reach black, so the
    // toggle may not stop tweens that are not its own.
    MaterialOf().TweenColor("_BaseColor", Color::Black(), 1s);
    Switch(true, 1.5s);
    // The curve peaks at 3 halfway through, and 1.5 s falls on such a peak.
    EXPECT_NEAR(MaterialOf().GetFloat("_FresnelEmission"), 3, 0.02);
    EXPECT_EQ(MaterialOf().GetColor("_BaseColor"), Color::Black());
    // These quick switches leave interrupted pulses and fades behind. The glow must still settle
    // at 0.
    for (const bool on : {false, true, false}) Switch(on, 0.1s);
    Advance(1s);
    EXPECT_EQ(MaterialOf().GetFloat("_FresnelEmission"), 0);
}

TEST_F(TogglesTest, ACallbackReachesItsListeners) {
    Build(
        R"({"type": "CallbackAnimatorToggle", "callbackToggles": [null, "Vehicle", "Part"], "animationDuration": 1})",
        R"({"name": "Part", "scale": [1, 2, 1], "components": [{"type": "ScaleCallbackToggle", "targetScale": [3, 2, 1]}]})");
    Switch(true, 0.5s);
    // Halfway through the 1 s the x scale is halfway between 1 and 3.
    EXPECT_NEAR(Part().Transform().LocalScale().x, 2, 0.1);
    Switch(false, 1s);
    EXPECT_EQ(Part().Transform().LocalScale(), Vector3(1, 2, 1));
}

TEST_F(TogglesTest, LampsFollowTheirSwitchAndBeamsTheirVehicle) {
    Build(R"({"type": "VehicleLightSwitch", "customLights": [null, "Part"], "emissiveColor": "#FF0000"})", Lamp);
    auto& beam = MakeTemplate(R"({"name": "Beam", "position": [0, 0, 2], "components": [
        {"type": "VehicleLightPositionSetter"}, {"type": "MeshRenderer", "materials": ["paint"]}]})")
                     ->Instantiate(Part("Trigger"));
    for (const bool on : {true, false, true}) {
        Switch(on);
        // The switch compares as a number: on is 1 and off is 0, for the strength as well as for
        // the red channel.
        EXPECT_EQ(MaterialOf().GetFloat("_EmissionStrength"), on);
        EXPECT_EQ(MaterialOf().GetColor("_EmissionColor").R, on);
        EXPECT_EQ(beam.IsActiveSelf(), on);
    }
    // The beam sits 2 units in front of the vehicle. A quarter turn about y takes that place to
    // (2, 0, 0) and its direction to the right.
    Tweens::LocalRotation(vehicle->Transform(), FromEuler({0, 90, 0}), 0s);
    Frames();
    const Material& material = MaterialOf("Trigger/Beam");
    EXPECT_THAT(Vector3(material.GetVector("_SourcePosition")), IsNear(Vector3(2, 0, 0)));
    EXPECT_THAT(Vector3(material.GetVector("_SourceDirection")), IsNear(Directions::Right));
    // While nothing moves the material must not be written again, so its revision stays the same
    // over several frames.
    const auto revision = material.LookRevision();
    Frames(3);
    EXPECT_EQ(material.LookRevision(), revision);
}

TEST_F(TogglesTest, AFlipBookRestoresItsOverlayButNotThePaintBeneath) {
    Build(R"({"type": "FlipBookOverlayAnimation", "renderers": [null, "Part"],
              "animationInSequence": [{"colorOut": "#FF0000", "overlayTextureRemapMin": -2, "animationDuration": 1},
                                      {"segmentAnimationType": "ColorLerp", "colorOut": "#00FF00", "animationDuration": 0}],
              "animationOutSequence": [{"segmentAnimationType": "FadeOut", "useCurrentColorAsColorIn": true}]})",
          Lamp);
    const Color before = MaterialOf().GetColor("_FPColorOut");
    Switch(true, 0.5s);
    // The overlay starts at 1 and the first segment takes it to -2, so it stands at -0.5 halfway
    // through.
    EXPECT_NEAR(MaterialOf().GetFloat("_FPOverlayHOffset"), -0.5, 0.06);
    Advance(0.6s);
    // The second segment has no duration, so it is over at once, and the offset now reads -1
    // rather than -2.
    EXPECT_EQ(MaterialOf().GetFloat("_FPOverlayHOffset"), -1);
    // The paint changes while the overlay is on. Restoring the overlay must not bring back the old
    // paint.
    MaterialOf().SetColor("_BaseColor", Color::Black());

    Switch(false, 0.25s);
    // The fade-out takes 0.5 s, so alpha is 0.5 now. It starts from the green that the last
    // segment left, which is why red is 0.
    EXPECT_NEAR(MaterialOf().GetColor("_FPColorIn").A, 0.5, 0.05);
    EXPECT_EQ(MaterialOf().GetColor("_FPColorIn").R, 0);
    // Switching on again during the fade-out must not make the half-faded look the one to restore.
    // After the last fade the values from before the first play are back.
    Switch(true, 0.2s);
    Switch(false, 0.6s);
    EXPECT_EQ(MaterialOf().GetFloat("_FPOverlayHOffset"), 1);
    EXPECT_EQ(MaterialOf().GetColor("_FPColorOut"), before);
    EXPECT_EQ(MaterialOf().GetColor("_BaseColor"), Color::Black());
}

TEST_F(TogglesTest, ANewFlipBookStopsTheOneOnTheSameRenderer) {
    Build(
        R"({"type": "FlipBookOverlayAnimation", "renderers": ["Part"], "animationInSequence": [{}, {"colorOut": "#FF0000"}]})",
        Lamp + std::string(R"(, {"name": "Other", "active": false, "components": [{"type": "FlipBookOverlayAnimation",
              "renderers": ["Part"], "animationInSequence": [{"overlayAnimationOrientation": "Vertical"}]}]})"));
    // At 0.25 s the first segment is about halfway from 1 to -1, so the horizontal offset is near
    // 0.
    Switch(true, 0.25s);
    Switch(true, 2s, "Other");
    // The offset is still near 0 after 2 s, so the first animation has stopped there. Its red
    // second segment never came, and the colour is that of the other animation, which ran its
    // vertical sweep to the end.
    EXPECT_NEAR(MaterialOf().GetFloat("_FPOverlayHOffset"), 0, 0.1);
    EXPECT_EQ(MaterialOf().GetFloat("_FPOverlayVOffset"), -1);
    EXPECT_EQ(MaterialOf().GetColor("_FPColorOut"), Color::White());
}

TEST_F(TogglesTest, AGhostFollowsTheIlluminationOnTheTabletAlone) {
    const auto scaleIn = [&](EnvironmentIlluminationType type) {
        actions.RequestSetEnvironmentIlluminationType(type);
        // On the second call the trigger is already active, so the change of material must come
        // from the illumination and not from the switch.
        Switch(true);
        return MaterialOf().GetFloat("_FresnelScale");
    };
    const auto ghost = R"({"type": "VehicleGhostEffectController", "rendererList": ["Part", null],
                           "ghostEffectMaterials": {"Dark": "dark", "Light": "light"}})";
    Build(ghost, Lamp);
    EXPECT_EQ(scaleIn(EnvironmentIlluminationType::Dark), 2);
    EXPECT_EQ(scaleIn(EnvironmentIlluminationType::Light), 3);
    PlayHeadset();
    Build(ghost, Lamp);
    // On the headset the ghost keeps the light material although the illumination is Dark.
    EXPECT_EQ(scaleIn(EnvironmentIlluminationType::Dark), 3);
}

}  // namespace
}  // namespace corvane
