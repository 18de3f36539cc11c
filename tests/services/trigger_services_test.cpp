/*
 * Follows a trigger from the call to the parts of a spawned car that it switches. The server
 * service changes the trigger list in the shared state, and the car's parts follow that list; the
 * client service only asks and waits for the state to come back. The tests therefore compare two
 * views, the active ids in the state and the active children of the car. The last test fires a
 * trigger by moving a hand towards a spot on the car.
 */
#include "presentation/stage_fixture.h"
#include "presentation/triggers/interactive_trigger.h"
#include "presentation/triggers/trigger_provider.h"
#include "services/triggers/client_trigger_service.h"
#include "services/triggers/server_trigger_service.h"

namespace corvane {
namespace {

// The model that goes with MakeVehicle. Its horn switches the door off.
constexpr auto Model = R"({"name": "Car", "components": [{"type": "TriggerProvider", "triggers": [
    {"info": {"id": "door", "triggerType": "Toggle"}, "objectToToggle": "door", "interactiveTriggers": ["Spot"]},
    {"info": {"id": "horn", "triggerType": "Callback"}, "callback": [{"target": "horn"}], "linkedTriggersToDisable": ["door", "gone"]},
    {"info": {"id": "rims-a", "triggerType": "Cycle"}, "objectToToggle": "rims-a"},
    {"info": {"id": "rims-b", "triggerType": "Cycle"}, "objectToToggle": "rims-b"}]}],
    "children": [{"name": "door", "active": false}, {"name": "horn", "active": false}, {"name": "rims-a", "active": false},
                 {"name": "rims-b", "active": false},
                 {"name": "Spot", "components": [{"type": "SphereCollider", "radius": 0.1}, {"type": "InteractiveTriggerInteractable"}]}]})";

class TriggerServicesTest : public StageTest {
protected:
    TriggerServicesTest() {
        Provide<ITriggerService>(server);
        Select("a");
    }

    void Select(const std::string& vehicleId) {
        actions.RequestSetActiveVehicle(vehicleId);
        Frames();
    }

    SceneObject& Spawn() {
        auto& car = Instantiate(Model);
        Frames();
        return car;
    }

    static std::string ActiveInState() {
        std::string ids;
        for (const auto& trigger : State().TriggerState.AvailableHeroTriggers)
            ids += trigger.Active ? trigger.Id + " " : "";
        return ids;
    }

    // Spot is left out because it is the touch target, not a part that a trigger switches, and it
    // is active from the start.
    static std::string ActiveOn(const SceneObject& car) {
        std::string ids;
        for (const auto* part : car.Children())
            ids += part->IsActiveSelf() && part->Name() != "Spot" ? part->Name() + " " : "";
        return ids;
    }

    ServerTriggerService server{actions, content};
};

TEST_F(TriggerServicesTest, EachKindOfTriggerSwitchesByItsOwnRule) {
    const auto& car = Spawn();
    // No trigger has been called yet, and the model has its parts switched off: the first member
    // of the cycle is switched on by itself.
    EXPECT_EQ(ActiveOn(car), "rims-a ");

    // The second call of rims-b must not switch it off, and neither may SetTriggerActive with
    // false, since a cycle keeps one member on. An unknown id is ignored.
    for (const auto* id : {"door", "rims-b", "rims-b", "unknown"}) server.CallTrigger(id);
    server.SetTriggerActive("rims-b", false);
    server.SetTriggerActive("door", true);
    EXPECT_EQ(ActiveOn(car), "door rims-b ");

    // The horn's link switches the door off, and its other linked id, "gone", matches no trigger
    // and does no harm. The horn itself is a pulse that has ended a second later.
    server.CallTrigger("horn");
    EXPECT_EQ(ActiveInState(), "horn rims-b ");
    EXPECT_EQ(ActiveOn(car), "horn rims-b ");
    Advance(1s);
    EXPECT_EQ(ActiveInState(), "rims-b ");
}

TEST_F(TriggerServicesTest, TriggersCarryOverToTheNextVehicleAndAPulseNeverBringsBackAnOldList) {
    // No car is spawned yet. The link from horn to door is part of the model, so here the door
    // stays on after the horn.
    for (const auto* id : {"door", "rims-b", "horn"}) server.CallTrigger(id);
    Select("b");
    Advance(1s);
    EXPECT_EQ(ActiveOn(Spawn()), "door rims-b ");

    server.CallTrigger("horn");
    // The horn's pulse is still running when the list is emptied. Its end must switch off a
    // trigger in the current list, not write back the list it started with.
    Select("");
    Advance(1s);
    EXPECT_TRUE(State().TriggerState.AvailableHeroTriggers.Entries().empty());
}

TEST_F(TriggerServicesTest, AHeadsetAsksForTheOppositeAndShowsWhatComesBack) {
    ClientTriggerService client(actions);
    auto& car = Spawn();
    client.SetProvider(*car.GetComponent<TriggerProvider>());
    // The server gets a car of its own, so that the first car shows what the client does.
    server.SetProvider(*Spawn().GetComponent<TriggerProvider>());

    client.CallTrigger("door");
    // The call alone leaves the car as it was. The door moves a frame later, once the state has
    // changed.
    EXPECT_EQ(ActiveOn(car), "rims-a ");
    Frames();
    EXPECT_EQ(ActiveOn(car), "door rims-a ");
}

// At the vehicle's scale, which is 1.03 by default: the spot's radii scale with it.
class SpotTest : public TriggerServicesTest, public testing::WithParamInterface<float> {};

TEST_P(SpotTest, AHandFiresASpotOnceForEachApproachWhileSpotsAreVisible) {
    PlayHeadset();
    actions.RequestSetClientTriggerVisualizationEnabled(true);
    const float scale = GetParam();
    Spawn().Transform().SetLocalScale(glm::vec3(scale));
    auto& hand = Root().CreateChild("Hand");
    hand.AddComponent<InteractiveTriggerInteractor>();
    hand.AddComponent<SphereCollider>().Radius = 0.05f;
    const auto doorAfter = [&](std::initializer_list<float> distances) {
        for (const float distance : distances) {
            // Distances are given in the car's own measure and scaled here, so the same steps hold
            // at scale 1 and at scale 2.
            hand.Transform().SetPosition({distance * scale, 0, 0});
            Frames(3);
        }
        return State().TriggerState.AvailableHeroTriggers.Find("door")->Active;
    };

    // At scale 1 the spheres of 0.1 and 0.05 already overlap at 0.11, yet nothing fires: the
    // hand's centre has to come within the spot's radius.
    EXPECT_FALSE(doorAfter({1, 0.2f, 0.11f}));
    // It fires at 0.09 and holds at 0.14, so the return to 0.09 does not count as a new approach.
    // Moving out to 0.16 releases the spot, and the next approach toggles the door off again.
    EXPECT_TRUE(doorAfter({0.09f, 0.14f, 0.09f}));
    EXPECT_FALSE(doorAfter({0.16f, 0.05f, 1}));
    actions.RequestSetClientTriggerVisualizationEnabled(false);
    EXPECT_FALSE(doorAfter({1, 0}));
}

INSTANTIATE_TEST_SUITE_P(Scales, SpotTest, testing::Values(1.0f, 2.0f));

}  // namespace
}  // namespace corvane
