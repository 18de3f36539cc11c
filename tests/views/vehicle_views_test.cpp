/*
 * Clicks the named controls of the vehicle view and the perspective view and checks the vehicle
 * state that results. One fixture template builds either view. Its Restart replaces the view and
 * resets the vehicle state but leaves the preferences alone, so a value that comes back afterwards
 * was stored. The perspective tests build on the same fixture and begin with an active vehicle and
 * auto rotation switched on.
 */
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "ui/ui_fixture.h"
#include "views/vehicle/vehicle_perspective_view.h"
#include "views/vehicle/vehicle_view.h"

namespace corvane {
namespace {

using testing::ElementsAre;

template <class T>
class VehicleViewsTest : public UiTest {
protected:
    VehicleViewsTest() { Restart(); }

    // As at a new start: the state is fresh, the preferences are what they were.
    void Restart() {
        // The old view is destroyed before the state is reset, so it cannot react to the reset.
        view.reset();
        actions.RequestVehicleSetAll({});
        view.emplace().Initialize();
        Frames();
    }

    void Click(std::string_view name, int times = 1) {
        // The type of the view depends on T, so the template keyword is needed for Find to be
        // parsed as a template. Frames pass only after the last click, so repeated clicks all
        // arrive before the next frame.
        for (int i = 0; i < times; ++i) view->template Find<Button>(name).Click();
        Frames();
    }

    void SetCamera(ViewMode mode) {
        actions.RequestSetCameraViewMode(mode, std::nullopt);
        Frames();
    }

    static const VehicleState& Vehicle() { return State().VehicleState; }

    std::optional<T> view;
};

using VehicleViewTest = VehicleViewsTest<VehicleView>;

TEST_F(VehicleViewTest, StartsWithTheDefaultsAndThenWithWhatAnyoneSetLast) {
    EXPECT_EQ(Vehicle().Scale, 103);
    EXPECT_EQ(Vehicle().TabletInfoCanvasType, VehicleInfoCanvasType::Compact);

    actions.RequestSetVehicleOriginPosition({1, 0.5f, -2});
    // One step is 10 degrees, and a step below 0 wraps round to 350.
    Click("rotationNegOffsetButton");
    Click("increaseScaleButton");
    view->Find<Dropdown>("tabletInfoCanvasTypeDropdown").Choose(0);
    Frames();
    // None takes effect in the state but is not stored: the preference keeps the "0" of the choice
    // before it, and the restart brings back Full.
    actions.RequestSetVehicleTabletInfoCanvasType(VehicleInfoCanvasType::None);
    Frames();
    EXPECT_EQ(Tessel::GetString(PreferenceKeyConstants::TabletInfoCanvasType, ""), "0");

    Restart();
    EXPECT_EQ(Vehicle().OriginPosition, Vector3(1, 0.5f, -2));
    EXPECT_EQ(Vehicle().OriginRotationY, 350);
    EXPECT_EQ(Vehicle().TabletInfoCanvasType, VehicleInfoCanvasType::Full);
    EXPECT_EQ(view->Find<Label>("scaleText").Text(), "104%");
}

TEST_F(VehicleViewTest, StoresTheTabletCanvasAsItsNumberAndStillReadsAStoredName) {
    // Loading is enough to rewrite the preference: a stored "Compact" is read as Compact and is
    // "1" afterwards, while numbers stay as they are.
    const struct {
        const char* Stored;
        VehicleInfoCanvasType Loaded;
        const char* Rewritten;
    } cases[] = {{"Full", VehicleInfoCanvasType::Full, "0"},
                 {"Compact", VehicleInfoCanvasType::Compact, "1"},
                 {"0", VehicleInfoCanvasType::Full, "0"},
                 {"1", VehicleInfoCanvasType::Compact, "1"}};
    for (const auto& [stored, loaded, rewritten] : cases) {
        SCOPED_TRACE(stored);
        Tessel::SetString(PreferenceKeyConstants::TabletInfoCanvasType, stored);
        Restart();
        EXPECT_EQ(Vehicle().TabletInfoCanvasType, loaded);
        EXPECT_EQ(Tessel::GetString(PreferenceKeyConstants::TabletInfoCanvasType, ""), rewritten);
    }
}

TEST_F(VehicleViewTest, MovesInTheVehiclesOwnFrame) {
    // Nine steps of 10 degrees. At 90 degrees the vehicle's forward is the world's x axis and its
    // right the world's z axis, so a move along fixed world axes would fail here.
    Click("rotationPosOffsetButton", 9);
    ASSERT_EQ(Vehicle().OriginRotationY, 90);

    const std::pair<const char*, Vector3> steps[] = {
        {"forwardOffsetButton", {0.1f, 0, 0}}, {"rightOffsetButton", {0, 0, 0.1f}},
        {"upOffsetButton", {0, 0.05f, 0}},     {"backwardOffsetButton", {-0.1f, 0, 0}},
        {"leftOffsetButton", {0, 0, -0.1f}},   {"downOffsetButton", {0, -0.05f, 0}},
    };
    for (const auto& [button, step] : steps) {
        // The moves add up, so each step is measured from the position just before its click.
        // Sideways steps are 0.1, vertical ones 0.05.
        const auto before = Vehicle().OriginPosition;
        Click(button);
        EXPECT_LT(glm::distance(Vehicle().OriginPosition, before + step), 1e-5f) << button;
    }
}

TEST_F(VehicleViewTest, StepsTheScaleOnlyIntoItsLimits) {
    // A step counts only if its result lies within 90 to 110. From 111 a step down gives 110 and
    // is taken; from 112 it would give 111, still outside, so the scale stays at 112 and is not
    // pulled to the limit.
    const std::tuple<int, const char*, int> cases[] = {
        {109, "increaseScaleButton", 110}, {110, "increaseScaleButton", 110}, {91, "decreaseScaleButton", 90},
        {90, "decreaseScaleButton", 90},   {111, "decreaseScaleButton", 110}, {112, "decreaseScaleButton", 112},
    };
    for (const auto& [from, button, to] : cases) {
        actions.RequestSetVehicleScale(from);
        Frames();
        Click(button);
        EXPECT_EQ(Vehicle().Scale, to) << from << ' ' << button;
    }
}

TEST_F(VehicleViewTest, ResetsPlaceAndTurnButNotTheScaleOnceConfirmed) {
    // One click each: the turn goes from 0 to 10 and the scale from 103 to 104, which the reset
    // must leave as it is.
    for (const auto* button : {"upOffsetButton", "rotationPosOffsetButton", "increaseScaleButton"}) Click(button);
    Click("resetPositionButton");
    DenyDialog();
    EXPECT_EQ(Vehicle().OriginRotationY, 10);

    Click("resetPositionButton2");
    AcceptDialog();
    EXPECT_EQ(Vehicle().OriginPosition, Vector3(0));
    EXPECT_EQ(Vehicle().OriginRotationY, 0);
    EXPECT_EQ(Vehicle().Scale, 104);
}

TEST_F(VehicleViewTest, TheCinematicCameraLocksThePlacementButNotTheScale) {
    SetCamera(ViewMode::Cinematic);
    // The first three would lift, turn or reset the vehicle and must do nothing here. The last
    // still takes the scale from 103 to 104.
    for (const auto* button :
         {"upOffsetButton", "rotationPosOffsetButton", "resetPositionButton", "increaseScaleButton"})
        Click(button);
    EXPECT_EQ(Vehicle().OriginPosition, Vector3(0));
    EXPECT_EQ(Vehicle().OriginRotationY, 0);
    EXPECT_EQ(OpenDialog(), "");
    EXPECT_EQ(Vehicle().Scale, 104);

    SetCamera(ViewMode::Orbit);
    // The result is 10 and not 20, so the click made under the cinematic camera was dropped and
    // not kept for later.
    Click("rotationPosOffsetButton");
    EXPECT_EQ(Vehicle().OriginRotationY, 10);
}

TEST_F(VehicleViewTest, ListsKeepTheirChoiceInAnotherLanguage) {
    auto& animation = view->Find<Dropdown>("spawnAnimationDropdown");
    animation.Choose(1);
    // The options are replaced in the same dropdown. That must neither move the choice back to the
    // first entry nor send another type to the state.
    SetLanguage(VeloraLocaleType::DE);
    EXPECT_THAT(animation.Options(), ElementsAre("Sofort", "Überblenden"));
    EXPECT_EQ(animation.Value(), 1);
    EXPECT_EQ(Vehicle().SpawnAnimationType, SpawnAnimationType::Fade);
}

class VehiclePerspectiveViewTest : public VehicleViewsTest<VehiclePerspectiveView> {
protected:
    VehiclePerspectiveViewTest() {
        // The vehicle comes first, since auto rotation does not last without an active one.
        actions.RequestSetActiveVehicle("coupe");
        Frames();
        autoRotate.Click();
        Frames();
    }

    // Refers into the view that the base constructor built. Restart destroys that view, so these
    // tests must not call it.
    Toggle& autoRotate = view->Find<Toggle>("autoRotateToggle");
};

TEST_F(VehiclePerspectiveViewTest, ANewTargetEndsAutoRotationAndLocksItForASecond) {
    // The target angle is 0 from the start, so the reset button asks for nothing new and the
    // rotation goes on.
    Click("resetAutoRotationButton");
    EXPECT_TRUE(Vehicle().AutoRotate) << "that is the target already";

    Click("rotateTopLeftButton");
    EXPECT_EQ(Vehicle().AutoRotationTargetAngle, 315);
    EXPECT_FALSE(Vehicle().AutoRotate);
    EXPECT_FALSE(autoRotate.IsOn());

    // The second click starts the lock anew. At 1.4 seconds only 0.7 have passed since it, so the
    // toggle is still locked; at 1.8 seconds it is 1.1 and the toggle is free.
    Advance(Seconds(0.7));
    Click("rotateCenterRightButton");
    Advance(Seconds(0.7));
    EXPECT_FALSE(autoRotate.IsInteractable());
    Advance(Seconds(0.4));
    EXPECT_TRUE(autoRotate.IsInteractable());
}

TEST_F(VehiclePerspectiveViewTest, TheCinematicCameraStopsAndLocksEverything) {
    SetCamera(ViewMode::Cinematic);
    Click("rotateBottomCenterButton");
    EXPECT_FALSE(Vehicle().AutoRotate);
    EXPECT_EQ(Vehicle().AutoRotationTargetAngle, 0);

    // Back in orbit the same click is accepted, and the camera changes while the click's own lock
    // of a second still runs. After two seconds that lock is over, so only the camera can be
    // holding the toggle.
    SetCamera(ViewMode::Orbit);
    Click("rotateBottomCenterButton");
    SetCamera(ViewMode::Cinematic);
    Advance(Seconds(2));
    EXPECT_EQ(Vehicle().AutoRotationTargetAngle, 180);
    EXPECT_FALSE(autoRotate.IsInteractable());
}

TEST_F(VehiclePerspectiveViewTest, GoesWithTheVehicleAndTakesAutoRotationAlong) {
    EXPECT_TRUE(view->IsVisible());
    actions.RequestSetActiveVehicle("");
    Frames();
    EXPECT_FALSE(view->IsVisible());
    EXPECT_FALSE(Vehicle().AutoRotate);
}

}  // namespace
}  // namespace corvane
