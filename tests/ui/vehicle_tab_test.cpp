/*
 * Taps through the vehicle tab and scrolls its list, checking both the requested state and what
 * the list shows. The list reuses a small pool of group items for all brands, so the tests look
 * items up by the name they carry at the moment. Most steps end with Settle(), because the list
 * ignores taps while it is still moving.
 */
#include "ui/vehicles/vehicle_tab.h"

#include "engine/text/format.h"
#include "ui/ui_fixture.h"

namespace corvane {
namespace {

// Forty brands of two vehicles each, in a list that shows ten closed brands.
class VehicleTabTest : public UiTest {
protected:
    VehicleTabTest() {
        std::vector<VehicleSettings> vehicles;
        for (int i = 0; i < 80; ++i) {
            vehicles.push_back(MakeVehicle(Format("car{0:D2}", i)));
            // Two neighbours share a brand: car04 and car05 both belong to Brand02.
            vehicles.back().Brand = Format("Brand{0:D2}", i / 2);
        }
        UseDomains({MakeDomain("domain", vehicles)});
        list.SetViewportExtent(660);
    }

    void Settle() { Advance(0.6s); }
    // A reused item takes the name of its current brand, and an idle one may keep an old name,
    // hence the check for active.
    bool IsBound(const std::string& brand) {
        return std::ranges::any_of(list.Find("items").Children(),
                                   [&](const Control* item) { return item->IsActiveSelf() && item->Name() == brand; });
    }
    void Tap(const std::string& path) {
        tab.Find<Toggle>(path).Click();
        Settle();
    }

    VehicleTab tab;
    VehicleScrollView& list = tab.Find<VehicleScrollView>("vehicleScrollView");
};

TEST_F(VehicleTabTest, ATapRequestsTheVehicleAndASecondOneClearsIt) {
    tab.Initialize();
    Settle();
    Tap("Brand00/visibilityToggle");
    tab.Find<Toggle>("car01/toggle").Click();
    // Frames() in place of Settle() leaves the list still blocked at the next tap.
    Frames();
    tab.Find<Toggle>("car00/toggle").Click();
    Settle();
    EXPECT_EQ(State().VehicleState.ActiveVehicleId, "car01") << "the second tap came while the list was blocked";
    EXPECT_FALSE(tab.Find("logo").IsActiveSelf());

    Tap("sport/toggle");
    // Unlike a vehicle, a variant is not cleared by a second tap.
    Tap("sport/toggle");
    EXPECT_EQ(State().VehicleState.ActiveVehicleModelVariantId, "sport");
    EXPECT_TRUE(tab.Find<Toggle>("sport/toggle").IsOn());

    Tap("car00/toggle");
    EXPECT_EQ(State().VehicleState.ActiveVehicleId, "car00");
    Tap("car00/toggle");
    EXPECT_EQ(State().VehicleState.ActiveVehicleId, "");
    EXPECT_TRUE(tab.Find("logo").IsActiveSelf());
}

TEST_F(VehicleTabTest, RecyclesItsGroupsAndRemembersWhichAreOpen) {
    actions.RequestSetActiveVehicle("car05");
    tab.Initialize();
    Settle();
    EXPECT_TRUE(tab.Find<TabGroup>("Brand02").IsExpanded());
    // Three headers lie above Brand03; an offset beyond four shows that the open group takes up
    // room too.
    EXPECT_GT(tab.Find<TabGroup>("Brand03").Offset(), 4 * VehiclesGroupCollapsable::HeaderHeight);
    EXPECT_EQ(list.Offset(), 0);

    // Position 0 is the end of the list, so this scrolls down in steps.
    for (const float position : {0.9f, 0.5f, 0.0f}) {
        list.SetNormalizedPosition(position);
        Frames();
    }
    EXPECT_TRUE(IsBound("Brand39"));
    EXPECT_FALSE(IsBound("Brand02"));

    list.ScrollToTop();
    Settle();
    EXPECT_TRUE(tab.Find<Toggle>("Brand02/car05/toggle").IsOn());
    EXPECT_FALSE(tab.Find<TabGroup>("Brand01").IsExpanded());
    EXPECT_EQ(list.PoolSize(), 10u + 2);
}

TEST_F(VehicleTabTest, AGroupThatOpensIsScrolledToUnlessAllFits) {
    tab.Initialize();
    Settle();
    Tap("Brand05/visibilityToggle");
    EXPECT_FLOAT_EQ(list.Offset(), tab.Find<TabGroup>("Brand05").Offset() - TabGroup::ScrollPadding);

    // Now everything fits, so opening a group far down must not scroll.
    list.SetViewportExtent(9000);
    Settle();
    Tap("Brand30/visibilityToggle");
    EXPECT_EQ(list.Offset(), 0);
}

}  // namespace
}  // namespace corvane
