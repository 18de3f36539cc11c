/*
 * Runs a trigger view against a small vehicle domain, with the fixture itself provided as the
 * trigger service, so that each call the view makes lands in a vector of ids. A test edits the
 * triggers, Publish hands them to the state and lets frames pass, and the view is then read
 * through its named children. An edit means nothing to the view until the next Publish.
 */
#include "views/triggers/vehicle_trigger_view.h"

#include "model/triggers/i_trigger_service.h"
#include "ui/ui_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using enum TriggerInfo::Type;

class VehicleTriggerViewTest : public UiTest, public ITriggerService {
protected:
    static constexpr int Group = 24;

    // The view member is constructed before this body runs, so whatever it needs from the services
    // and the state has to wait for Initialize, which comes last.
    VehicleTriggerViewTest() {
        UseDomains({MakeDomain("halden", {MakeVehicle("coupe")})});
        Provide<ITriggerService>(*this);
        Provide<TriggerIconSettings>(settings.TriggerIconSettings);
        actions.RequestSetActiveVehicle("coupe");
        view.Initialize();
    }

    void CallTrigger(const std::string& id) override { calls.push_back(id); }
    void SetTriggerDuration(const std::string&, float) override {}
    void SetTriggerActive(const std::string&, bool) override {}
    void SetProvider(TriggerProvider&) override {}

    void Publish() {
        actions.RequestSetAvailableHeroTriggers(triggers);
        Frames();
    }

    static std::vector<std::string> ListedIn(View& listing) {
        std::vector<std::string> ids;
        for (const auto* item : listing.Find("vehicleTriggerGroup").Children()) ids.push_back(item->Name());
        return ids;
    }

    // Tests address these by index, so their order matters.
    std::vector<TriggerInfo> triggers{MakeTrigger("a", Cycle, Group), MakeTrigger("b", Cycle, Group),
                                      MakeTrigger("film", Toggle, Group), MakeTrigger("door", Toggle, 1)};
    std::vector<std::string> calls;
    VehicleTriggerView view{{.Name = "Rims"}, Group};
};

TEST_F(VehicleTriggerViewTest, ListsAndCountsTheTriggersOfItsGroupThatAreNotHidden) {
    VehicleTriggerView byId({.GroupId = "doors"}, Group);
    byId.Initialize();
    EXPECT_FALSE(view.IsVisible());

    for (auto& trigger : triggers) trigger.Active = trigger.Id != "a";
    triggers[2].HiddenInUI = true;
    // The group number of "door" stays 1, so byId can list it only by its GroupId.
    triggers[3].GroupId = "doors";
    triggers[3].IconIndex = -1;
    Publish();
    EXPECT_THAT(ListedIn(view), ElementsAre("a", "b"));
    EXPECT_THAT(ListedIn(byId), ElementsAre("door"));
    // Three triggers are active, but "film" is hidden and "door" is listed elsewhere, which leaves
    // "b".
    EXPECT_EQ(view.ActiveItemsAmount(), 1);
    EXPECT_TRUE(view.IsVisible());

    triggers.clear();
    Publish();
    EXPECT_FALSE(view.IsVisible());
}

TEST_F(VehicleTriggerViewTest, EachTapCallsOneTriggerAndTheStateCallsNone) {
    triggers[0].Active = triggers[2].Active = true;
    Publish();
    for (const auto* tapped : {"a/toggle", "b/toggle", "film/toggle"}) view.Find<corvane::Toggle>(tapped).Click();
    // The state still has "a" on and "b" off, so publishing it again puts both toggles back,
    // without adding to the calls.
    Publish();
    EXPECT_THAT(calls, ElementsAre("b", "film"));
    EXPECT_TRUE(view.Find<corvane::Toggle>("a/toggle").IsOn());
    EXPECT_FALSE(view.Find<corvane::Toggle>("b/toggle").IsOn());
}

TEST_F(VehicleTriggerViewTest, TheBarRunsOnThroughOtherChangesAndStartsEmptyWithEachRun) {
    triggers[2].Duration = 4;
    for (int run = 0; run < 2; ++run) {
        triggers[2].Active = false;
        Publish();
        auto& bar = view.Find<VehicleTriggerDurationBar>("film/durationBar");
        EXPECT_FALSE(bar.IsActiveSelf());
        // This idle second must not count: with a duration of 4, the first share below would
        // otherwise be 0.5 and not 0.25.
        Advance(Seconds(1));

        triggers[2].Active = true;
        for (const float share : {0.25f, 0.5f}) {
            Publish();
            Advance(Seconds(1));
            EXPECT_TRUE(bar.IsActiveSelf());
            EXPECT_NEAR(bar.Fill(), share, 0.02f);
        }
    }
}

}  // namespace
}  // namespace corvane
