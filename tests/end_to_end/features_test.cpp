// The sample show's triggers, on every device.
#include "end_to_end/harness/operator_screen_fixture.h"
#include "end_to_end/harness/pictures.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "model/triggers/i_trigger_service.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

class FeaturesTest : public OperatorScreenTest {
protected:
    static const auto& Triggers() { return OrinRedux::State().TriggerState.AvailableHeroTriggers; }

    void Show(const std::string& vehicle) {
        const auto& state = OrinRedux::State().VehicleState;
        ServiceLocator::Get<IActionMap>().RequestSetActiveVehicle(vehicle);
        ASSERT_TRUE(Soon([&] {
            return state.ActiveVehicleId == vehicle && state.VehicleSpawningState == SpawnableAnimationState::Spawned &&
                   Triggers().Find("door-front-left");
        }));
    }

    std::unique_ptr<RunningApp> ConnectWearer(int number) {
        auto headset = ConnectAnchoredHeadset(number);
        EXPECT_TRUE(Soon([&] { return PatchOf(*ViewOf(*headset), IsBlue).Share > 0.015f; }));
        StillViewOf(*headset);
        headset->Command("head", {{"position", {-3.4, 1.6, 3.0}}, {"yaw", 130}, {"pitch", 12}});
        return headset;
    }

    void TapInTheViewer(const std::string& name) {
        for (const SceneObject* object : Scene::Current().Root().Tree()) {
            if (object->Name() != name) continue;
            const Vector3 point = Camera::Main()->WorldToViewportPoint(object->Transform().Position());
            return screen->ClickAt("touchGesturesDetector", {point.x, 1 - point.y});
        }
        FAIL() << "There is no " << name;
    }
};

TEST_F(FeaturesTest, ATriggerPlaysOnEveryDeviceAndALateJoinerShowsTheSame) {
    Start();
    Show("solen");
    const auto first = ConnectWearer(1);

    screen->Click("TriggersTabToggle");
    screen->Click("TriggersTab/groups2/visibilityToggle");
    const std::pair<std::string, std::string> features[]{
        {"Rims", "rims-c"}, {"FrontLights", "front-low-beam"}, {"doors", "door-front-left"}, {"dimensions", "rulers"}};
    for (const auto& [view, trigger] : features) {
        screen->Click(view + "ViewButton");
        const auto wearer = StillViewOf(*first), tablet = ViewerPicture();
        screen->Click(trigger + "/toggle");
        EXPECT_TRUE(Soon([&] {
            return Difference(*wearer, *ViewOf(*first)) > 0.002f && Difference(*tablet, *ViewerPicture()) > 0.002f;
        })) << trigger;
    }

    const auto second = ConnectWearer(2);
    EXPECT_TRUE(Soon([&] { return Difference(*ViewOf(*first), *ViewOf(*second)) < 0.001f; }));
}

TEST_F(FeaturesTest, ATapFiresASpotUnlessTheBodyHidesIt) {
    Start();
    Show("solen");
    ServiceLocator::Get<IActionMap>().RequestSetServerTriggerVisualizationEnabled(true);
    screen->Run(1s);

    TapInTheViewer("DoorFrontRightSpot");
    screen->Run(1s);
    TapInTheViewer("DoorFrontLeftSpot");
    EXPECT_TRUE(Soon([] { return Triggers().Find("door-front-left")->Active; }));
    EXPECT_FALSE(Triggers().Find("door-front-right")->Active);
}

TEST_F(FeaturesTest, VehiclesCanBeSwitchedWhileEveryTriggerRuns) {
    Start();
    Show("solen");
    const auto headset = ConnectWearer(1);
    int spawned = 1;
    for (const auto* next : {"strael", "kivi", "solen"}) {
        std::vector<std::string> ids;
        for (const auto& trigger : Triggers()) ids.push_back(trigger.Id);
        ASSERT_GT(ids.size(), 20u);
        for (const auto& id : ids) ServiceLocator::Get<ITriggerService>().CallTrigger(id);
        screen->Run(2s);
        Show(next);
        ASSERT_TRUE(Soon([&] { return headset->CountInLog("Vehicle spawned") > spawned; }));
        ++spawned;
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_EQ(headset->CountInLog("Error ("), 0);
}

}  // namespace
}  // namespace corvane
