/*
 * Checks how a domain's own settings combine with the base settings it is built on, and which
 * asset bundles the domain claims.
 */
#include <gmock/gmock.h>

#include "model/builders.h"

namespace corvane {
namespace {

using testing::ElementsAre;

TEST(DomainSettings, OverridesEachDefaultOnItsOwn) {
    // The empty ground list still counts as an override, whereas the virtual displays, left unset,
    // come from the base.
    const DomainSettings domain({.DefaultBackgroundMusicId = "drive",
                                 .Skyboxes = Share<SkyboxInfo>({{"Alps", "alps"}}),
                                 .Grounds = SharedList<GroundInfo>()},
                                MakeBaseDomain());

    EXPECT_EQ(domain.GetSkyboxById("alps")->Name, "Alps");
    EXPECT_EQ(domain.GetSkyboxById("studio"), nullptr);
    // The default id is inherited by itself, even though the overriding list has no sky with the
    // id "studio".
    EXPECT_EQ(domain.DefaultSkyboxId(), "studio");
    EXPECT_EQ(domain.GetBackgroundMusicById(domain.DefaultBackgroundMusicId()).Name, "Drive");
    // Music is found by id, not by name, and a miss gives an empty record instead of null.
    EXPECT_EQ(domain.GetBackgroundMusicById("Drive"), BackgroundMusicInfo());
    EXPECT_EQ(domain.GetGroundById("stage"), nullptr);
    EXPECT_EQ(domain.GetVirtualDisplayById("poster")->Name, "Poster");
    EXPECT_EQ(domain.GetVirtualDisplayById(std::nullopt), nullptr);
}

TEST(DomainSettings, ClaimsTheBundlesOfItsAssetsAndVehicles) {
    const DomainSettings domain(
        {.AvailableVehicles = Share<VehicleSettings>({MakeVehicle("coupe")}), .AddressableAssets = {"own", "both"}},
        {.SharedAddressableAssets = {"both", "shared"}});
    const ResourceLocation coupe{"http://host/vehicle-coupe.bundle"};
    const ResourceLocation shared{"http://host/shared.bundle"};

    EXPECT_THAT(domain.AddressableAssets(), ElementsAre("own", "both", "shared"));
    // The coupe's bundle matches its group name "vehicle-coupe"; no vehicle here has the group
    // "vehicle-van".
    EXPECT_THAT(domain.FilterRelevantLocations({coupe, {"http://host/vehicle-van.bundle"}, shared}),
                ElementsAre(coupe, shared));
}

}  // namespace
}  // namespace corvane
