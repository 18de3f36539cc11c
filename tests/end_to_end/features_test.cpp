// The sample show's triggers, on every device.
#include "end_to_end/harness/operator_screen_fixture.h"
#include "end_to_end/harness/pictures.h"
#include "engine/scene/scene.h"
#include "engine/text/format.h"
#include "model/triggers/i_trigger_service.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

// Pictures of anything that moves, even a little, differ in more pixels than this.
constexpr float Noticeable = 0.0002f;

class FeaturesTest : public OperatorScreenTest {
protected:
    // Before the car, on its left.
    static nlohmann::json StandardPose() { return {{"position", {-3.4, 1.6, 3.0}}, {"yaw", 130}, {"pitch", 12}}; }

    static void SaveView(RunningApp& headset, const std::string& name) {
        headset.Command("screenshot", {{"path", BuildFolder() / "screenshots" / (name + ".png")}});
    }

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
        headset->Command("head", StandardPose());
        return headset;
    }

    void TapInTheViewer(const std::string& name) {
        for (const SceneObject* object : Scene::Current().Root().Tree()) {
            if (object->Name() != name) continue;
            const Vector3 point = ViewerCamera().WorldToViewportPoint(object->Transform().Position());
            return screen->ClickAt("touchGesturesDetector", {point.x, 1 - point.y});
        }
        FAIL() << "There is no " << name;
    }
};

TEST_F(FeaturesTest, EveryTriggerPlaysOnEveryDeviceAndALateJoinerShowsTheSame) {
    Start();
    Show("solen");
    const std::array wearers{ConnectWearer(1), ConnectWearer(2)};
    auto& service = ServiceLocator::Get<ITriggerService>();
    for (const auto* trigger : {"rims-c", "front-low-beam", "door-front-left", "rulers"}) service.CallTrigger(trigger);
    {
        const auto late = ConnectWearer(3);
        EXPECT_TRUE(Soon([&] { return Difference(*ViewOf(*wearers[0]), *ViewOf(*late)) < 0.001f; }))
            << "a late joiner shows the same";
    }
    for (const auto* trigger : {"rims-a", "front-daytime", "door-front-left", "rulers"}) service.CallTrigger(trigger);
    screen->Click("TriggersTabToggle");

    // Each view with its taps, in order. The wearers stand where the tablet's camera looks from, so that a small
    // effect, such as a blinking lamp or a moving steering wheel, fills enough of every picture. A cycle is tapped
    // through and back to where it began; a toggle is tapped on, judged, and tapped off again.
    struct Taps {
        std::string View;
        int Category;
        bool Inside;
        std::vector<std::string> Triggers;
        // Whether the wearers look from the other side of the car, which the tablet's camera does not see.
        bool Opposite = false;
    };
    const Taps views[]{
        {"Lights", 0, false, {"welcome", "indicators"}},
        {"FrontLights", 0, false, {"front-off", "front-low-beam", "front-daytime"}},
        {"RearLights", 0, false, {"rear-off", "rear-brake", "rear-tail"}, true},
        {"Rims", 0, false, {"rims-b", "rims-c", "rims-a"}},
        {"InteriorConfigurations", 1, true, {"interior-b", "interior-c", "interior-a"}},
        {"InteriorModifications", 1, true, {"ambient-warm", "ambient-violet", "ambient-off", "easy-entry"}},
        {"doors", 2, false, {"door-front-left", "door-front-right", "door-rear-left", "door-rear-right"}},
        {"dimensions", 2, false, {"rulers", "garage"}},
        {"infos", 2, false, {"info-lamps", "info-brakes"}},
        {"technology", 2, false, {"airflow", "x-ray", "charging"}},
        {"media", 2, true, {"dashboard-video"}},
        {"media", 2, false, {"film"}},
        {"staging", 2, false, {"snow", "celebration"}},
    };
    std::size_t judged = 0;
    for (const auto& [view, category, inside, triggers, opposite] : views) {
        if (!screen->IsShown(triggers.front() + "/toggle")) {
            const std::string button = view + "ViewButton";
            if (!screen->IsShown(button)) screen->Click(Format("TriggersTab/groups{0}/visibilityToggle", category));
            screen->Click(button);
        }
        const bool isInside = OrinRedux::State().UiState.CameraViewMode.ViewMode == ViewMode::InteriorPov;
        if (inside != isInside) screen->Click(inside ? "interiorViewToggle-driver" : "observerToggle");
        screen->Run(2s);
        const auto& eye = ViewerCamera().Transform();
        const Vector3 place = eye.Position(), angles = eye.EulerAngles();
        // Half a turn about the car's upright axis.
        const float side = opposite ? -1.0f : 1.0f;
        for (const auto& wearer : wearers) {
            wearer->Command("head", {{"position", {side * place.x, place.y, side * place.z}},
                                     {"yaw", angles.y + (opposite ? 180 : 0)},
                                     {"pitch", angles.x}});
        }

        for (const auto& trigger : triggers) {
            const auto* entry = Triggers().Find(trigger);
            ASSERT_TRUE(entry) << trigger;
            const bool isToggle = entry->TriggerType == TriggerInfo::Type::Toggle;
            const bool isCallback = entry->TriggerType == TriggerInfo::Type::Callback;
            const std::array before{StillViewOf(*wearers[0]), StillViewOf(*wearers[1])};
            const auto tablet = ViewerPicture();
            screen->Click(trigger + "/toggle");
            // A blink is soon over, so each device counts once it has been seen to change, and a callback, once its
            // pulse has gone, is tapped again until every device has been caught blinking.
            std::array<bool, 3> changed{};
            EXPECT_TRUE(Soon([&] {
                if (isCallback && !Triggers().Find(trigger)->Active) screen->Click(trigger + "/toggle");
                changed[0] |= Difference(*tablet, *ViewerPicture()) > Noticeable;
                for (int wearer : {0, 1})
                    changed[wearer + 1] |= Difference(*before[wearer], *ViewOf(*wearers[wearer])) > Noticeable;
                return std::ranges::all_of(changed, std::identity());
            })) << trigger
                << " in " << view << ": tablet " << changed[0] << ", headsets " << changed[1] << changed[2];
            SaveView(*wearers[0], "trigger-" + trigger);
            ++judged;
            if (isToggle) {
                screen->Click(trigger + "/toggle");
                EXPECT_TRUE(Soon([&] { return !Triggers().Find(trigger)->Active; })) << trigger;
            }
        }
    }
    // All that the sample show has, but for the engine's sound, which is heard and not seen.
    EXPECT_EQ(judged + 1, Triggers().Entries().size());

    // Every part that a trigger moved, faded or swapped is back as a newcomer builds it from the same states.
    wearers[0]->Command("head", StandardPose());
    const auto late = ConnectWearer(3);
    float difference = 1;
    EXPECT_TRUE(Soon([&] { return (difference = Difference(*ViewOf(*wearers[0]), *ViewOf(*late))) < 0.001f; }))
        << "a late joiner after every trigger differs in a share of " << difference;
    SaveView(*wearers[0], "after-every-trigger");
    SaveView(*late, "after-every-trigger-late");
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
