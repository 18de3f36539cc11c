/*
 * Checks the exterior colour view, which sorts a vehicle's colours into tabs by type and marks the
 * active one. The fixture builds one vehicle with four colours and one with a single colour. Show
 * sets vehicle, variant and colour together, and Swatches and Tabs turn the controls into names
 * with a star on the marked one.
 */
#include "views/colors/vehicle_exterior_color_view.h"

#include "ui/ui_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class VehicleExteriorColorViewTest : public UiTest {
protected:
    VehicleExteriorColorViewTest() {
        auto coupe = MakeVehicle("coupe");
        auto racing = MakeColor("racing", {0, 1, 0}, "Matte");
        // Racing exists for the sport variant alone, so switching variants adds or removes the
        // Matte tab. Pearl has the empty type and lands in the Collection tab.
        racing.AvailableInModelVariants = {"sport"};
        auto pearl = MakeColor("pearl", {0.2f, 0.1f, 0.4f});
        pearl.LocalizedTypeName = VehicleExteriorColorView::EmptyMaterialType;
        auto& paint = pearl.MaterialSettingsList[0];
        paint.MaterialType = ExteriorMaterialType::ClearCoatTwoColor;
        paint.EdgeColor = {0, 1, 1, 0.5f};
        paint.BaseColorAsEmissionRatio = 1;
        coupe.VehicleExteriorMaterials = {MakeColor("red", {1, 0, 0}), MakeColor("white"), racing, pearl};

        auto van = MakeVehicle("van");
        // A single colour leaves nothing to choose, so the view stays hidden for the van.
        van.VehicleExteriorMaterials.resize(1);
        UseDomains({MakeDomain("halden", {coupe, van})});
        view.Initialize();
    }

    void Show(const std::string& vehicle, const std::string& variant, const std::string& color) {
        actions.RequestSetActiveVehicle(vehicle);
        actions.RequestSetActiveVehicleModelVariant(variant);
        actions.RequestSetVehicleExteriorColor(color);
        Frames();
    }

    // The marked one has a star.
    std::vector<std::string> Swatches() {
        std::vector<std::string> names;
        for (auto* item : view.Find("colors").Children()) {
            names.push_back(item->Name() + (item->Find<Toggle>("colorToggle").IsOn() ? "*" : ""));
        }
        return names;
    }

    std::vector<std::string> Tabs() {
        std::vector<std::string> keys;
        for (auto& tab : view.Find<ItemList<TabToggle>>("tabs").Items()) {
            keys.push_back(tab.Find<LocalizedTextReference>("label").ReferencedTextKey() + (tab.IsOn() ? "*" : ""));
        }
        return keys;
    }

    VehicleExteriorColorView view;
};

TEST_F(VehicleExteriorColorViewTest, IsOfferedOnlyWhileThereIsAChoice) {
    EXPECT_FALSE(view.IsVisible());
    for (const auto* without : {"van", "unknown", ""}) {
        // Shows the coupe before each case, so that the view has to hide again and was not merely
        // hidden still.
        Show("coupe", "base", "red");
        EXPECT_TRUE(view.IsVisible());
        Show(without, "base", "white");
        EXPECT_FALSE(view.IsVisible()) << without;
    }
}

TEST_F(VehicleExteriorColorViewTest, FollowsAColourChosenElsewhereToItsTab) {
    Show("coupe", "sport", "red");
    EXPECT_THAT(Tabs(), ElementsAre("Colors/Types/Matte", "Colors/Collection", "Colors/Types/Solid*"));
    EXPECT_THAT(Swatches(), ElementsAre("white", "red*"));

    actions.RequestSetVehicleExteriorColor("racing");
    Frames();
    EXPECT_THAT(Tabs(), ElementsAre("Colors/Types/Matte*", "Colors/Collection", "Colors/Types/Solid"));
    EXPECT_THAT(Swatches(), ElementsAre("racing*"));
}

TEST_F(VehicleExteriorColorViewTest, ATapAsksForItsColourAndTheStateHasTheLastWord) {
    Show("coupe", "base", "red");
    view.Find<Toggle>("white/colorToggle").Click();
    Frames();
    EXPECT_EQ(State().VehicleState.ActiveExteriorColorId, "white");
    // Tapping the active colour must not switch its mark off.
    view.Find<Toggle>("white/colorToggle").Click();
    EXPECT_THAT(Swatches(), ElementsAre("white*", "red"));

    // The tap marks red, but white is requested before the next frame. The mark must return to
    // white, as the state says.
    view.Find<Toggle>("red/colorToggle").Click();
    actions.RequestSetVehicleExteriorColor("white");
    Frames();
    EXPECT_THAT(Swatches(), ElementsAre("white*", "red"));
}

TEST_F(VehicleExteriorColorViewTest, AReusedTabOpensItsNewTypeAndStaysOpen) {
    Show("coupe", "base", "red");
    // The first tab is Matte in sport and becomes Collection in base, so a tap on it must open the
    // new type.
    Show("coupe", "sport", "red");
    Show("coupe", "base", "red");
    view.Find<Toggle>("tabs0").Click();
    // An unrelated change of state must not jump back to the Solid tab, where the active red is.
    actions.RequestSetVehicleScale(100);
    Frames();
    EXPECT_THAT(Tabs(), ElementsAre("Colors/Collection*", "Colors/Types/Solid"));
    EXPECT_THAT(Swatches(), ElementsAre("pearl"));
}

TEST_F(VehicleExteriorColorViewTest, ASwatchShowsGlowFinishAndEdgeColour) {
    Show("coupe", "base", "pearl");
    // An emission ratio of 1 adds the base colour once more: 0.2, 0.1, 0.4 becomes 0.4, 0.2, 0.8.
    // The edge colour is shown opaque although its alpha is 0.5.
    EXPECT_EQ(view.Find<Picture>("colorImage").GetColor(), (Color{0.4f, 0.2f, 0.8f, 1}));
    EXPECT_EQ(view.Find<Picture>("metallicOverlayImage").GetColor(), (Color{0, 1, 1, 1}));
    EXPECT_TRUE(view.Find("metallicOverlayImage").IsActiveSelf());
    EXPECT_FALSE(view.Find("matteOverlayImage").IsActiveSelf());
}

}  // namespace
}  // namespace corvane
