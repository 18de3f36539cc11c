/*
 * Drives a ContentManager through activations of three overlapping domains and checks the single
 * view it merges from the active ones. Tests send ids with Activate, which lets frames run before
 * it reads the view, and then query the manager by vehicle or domain.
 */
#include "content/domains/content_manager.h"

#include "state/show_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

VehicleSettings Vehicle(const std::string& brand, const std::string& name) {
    return {.VehicleId = name, .DisplayName = name, .Brand = brand};
}

class ContentManagerTest : public ShowTest {
protected:
    DomainView Activate(const std::vector<std::string>& ids) {
        actions.RequestSetDomains(ids);
        Frames();
        return manager.DomainSettings();
    }

    // Must stay above manager, whose initializer reads base and shared: members are built in
    // declaration order.
    const BaseDomainSettings base = MakeBaseDomain();
    const std::shared_ptr<const VehicleSettings> shared = Share<VehicleSettings>({Vehicle("ZEVR", "Aero")}).front();
    ContentManager manager{Share<DomainSettings>({
        DomainSettings({.DomainId = "a", .DisplayName = "A", .AvailableVehicles = {shared}, .DefaultSkyboxId = "dusk"},
                       base),
        DomainSettings({.DomainId = "b",
                        .IsPlusDomain = true,
                        .AvailableVehicles = {shared},
                        .Grounds = Share<GroundInfo>({{"Second stage", "stage"}, {"Sand", "sand"}}),
                        .TriggerGroupsOrder = {{"Doors"}}},
                       base),
        DomainSettings(
            {.DomainId = "c",
             .AvailableVehicles = Share<VehicleSettings>({Vehicle("Zyra", "One"), Vehicle("Orvan", "Fjord"),
                                                          Vehicle("Orvan", "Étoile"), Vehicle("kelda", "Two")})},
            base),
    })};
};

TEST_F(ContentManagerTest, TheViewFollowsTheActiveDomains) {
    const auto& views = Record(manager.DomainSubject());
    EXPECT_EQ(manager.DomainSettings()->DomainId(), "empty");
    EXPECT_EQ(Activate({"a", "unknown"})->DisplayName(), "A");
    Activate({"a"});
    EXPECT_EQ(Activate({})->DomainId(), "");
    EXPECT_THAT(manager.GetSortedAvailableVehicles(), IsEmpty());
    // Recording began before the first activation, so a view published twice for one request would
    // raise this count.
    EXPECT_EQ(views.size(), 4);
}

TEST_F(ContentManagerTest, MergesInKnownOrderWithoutRepeats) {
    // Requested as b, a but merged as a, b: Aero belongs to both and is reported under a. The
    // skybox comes from a, as b sets none, while b alone is enough to make the view plus.
    const DomainView view = Activate({"b", "a"});

    EXPECT_EQ(view->DomainId(), "");
    EXPECT_EQ(view->DefaultSkyboxId(), "dusk");
    EXPECT_TRUE(view->IsDomainPlus());
    EXPECT_THAT(view->TriggerGroupsOrder(), ElementsAre("Doors"));
    EXPECT_THAT(view->AvailableVehicles(), ElementsAre(shared));
    EXPECT_EQ(view->Skyboxes(), base.Skyboxes);
    EXPECT_EQ(view->BackgroundMusicInfos(), base.BackgroundMusicInfos);
    EXPECT_THAT(view->Grounds(), ElementsAre(base.Grounds.front(), manager.GetGroundsByDomain("b").at(1)));

    EXPECT_EQ(manager.GetVehicleDomainId("Aero"), "a");
    EXPECT_EQ(manager.GetGroundsByVehicle("Aero"), base.Grounds);
    EXPECT_THAT(manager.GetGroundsByVehicle("Fjord"), IsEmpty());
    EXPECT_THAT(manager.GetVirtualDisplaysByDomain("c"), IsEmpty());
}

TEST_F(ContentManagerTest, VehiclesAreSortedForAReaderWithTheOwnBrandLast) {
    Activate({"a", "c"});
    std::vector<std::string> names;
    for (const auto& vehicle : manager.GetSortedAvailableVehicles()) names.push_back(vehicle->DisplayName);
    // Brands sort without regard to case, so kelda precedes Orvan, and É sorts as E, before Fjord.
    // By bytes both would come later. ZEVR would precede Zyra by letter, but goes last.
    EXPECT_THAT(names, ElementsAre("Two", "Étoile", "Fjord", "One", "Aero"));
}

}  // namespace
}  // namespace corvane
