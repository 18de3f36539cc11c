/*
 * Checks what a vehicle offers in a given model variant: its colours and their order, the default
 * colour, the triggers with their active and hidden flags, and the dimensions. Each test changes a
 * small vehicle and compares compact lists of ids, so that order and flags are checked together.
 */
#include <gmock/gmock.h>

#include "model/builders.h"

namespace corvane {
namespace {

using testing::ElementsAre;

std::vector<std::string> ColorIds(const std::vector<VehicleExteriorMaterial>& colors) {
    std::vector<std::string> ids;
    for (const auto& color : colors) ids.push_back(color.ColorId);
    return ids;
}

// Each trigger's id, with "+" if it is active and "?" if it is hidden.
std::string Summary(const std::vector<TriggerInfo>& triggers) {
    std::string text;
    for (const auto& trigger : triggers)
        text += trigger.Id + (trigger.Active ? "+" : "") + (trigger.HiddenInUI ? "? " : " ");
    return text;
}

TEST(VehicleSettings, SortsTheColoursOfAVariantByTypeThenColour) {
    VehicleSettings vehicle;
    // The lower-case "metallic" must sort before "Solid", which a plain byte comparison would
    // reverse. "red" and "twin" have the same base colour, so they show what happens on a tie.
    vehicle.VehicleExteriorMaterials = {MakeColor("red", {1, 0, 0}), MakeColor("twin", {1, 0, 0}),
                                        MakeColor("grey", {0.5, 0.5, 0.5}), MakeColor("pearl", {0, 0, 1}, "metallic"),
                                        MakeColor("racing")};
    vehicle.VehicleExteriorMaterials.back().AvailableInModelVariants = {"sport"};

    EXPECT_THAT(ColorIds(vehicle.GetVehicleVariantExteriorMaterials("base", true)),
                ElementsAre("pearl", "grey", "red", "twin"));
    // Without sorting, the colours come in the order they were added, and "racing" joins because
    // it is limited to this variant.
    EXPECT_THAT(ColorIds(vehicle.GetVehicleVariantExteriorMaterials("sport", false)),
                ElementsAre("red", "twin", "grey", "pearl", "racing"));
}

TEST(VehicleSettings, DefaultColourFallsBackToTheVariantsFirst) {
    VehicleSettings vehicle = MakeVehicle("coupe");
    vehicle.VehicleDefaultExteriorColors = {{"base", "blue"}, {"sport", ""}};
    vehicle.VehicleExteriorMaterials.front().AvailableInModelVariants = {"base"};

    // With no variant named, empty or null, the default of "base" applies.
    EXPECT_EQ(vehicle.GetVehicleDefaultExteriorMaterialColorId(""), "blue");
    EXPECT_EQ(vehicle.GetVehicleDefaultExteriorMaterialColorId(std::nullopt), "blue");
    // The entry for "sport" is empty and "white" is now limited to "base", so the first colour
    // left for "sport" is "red".
    EXPECT_EQ(vehicle.GetVehicleDefaultExteriorMaterialColorId("sport"), "red");
    EXPECT_EQ(VehicleSettings().GetVehicleDefaultExteriorMaterialColorId(""), std::nullopt);
}

TEST(VehicleSettings, TriggersKeepTheirPlacesInEveryVariant) {
    VehicleSettings vehicle = MakeVehicle("coupe");
    vehicle.AvailableTriggers[1].DisabledInUI = true;
    vehicle.AvailableTriggers[3].AvailableInModelVariants = {"sport"};

    // A trigger disabled in the UI drops out of the list altogether, and with no active ids given
    // "rims-a" keeps its own active flag.
    EXPECT_EQ(Summary(vehicle.GetVehicleVariantAvailableTriggers("sport", {})), "door rims-a+ rims-b ");
    EXPECT_EQ(Summary(vehicle.GetVehicleVariantAvailableTriggers("sport", {"door", "rims-b"})),
              "door+ rims-a rims-b+ ");
    // A trigger that the variant lacks stays in its place but hidden. Asking for it does not
    // activate it, so it does not switch off "rims-a" either.
    EXPECT_EQ(Summary(vehicle.GetVehicleVariantAvailableTriggers("base", {"rims-b"})), "door rims-a+ rims-b? ");
}

TEST(VehicleSettings, OnlyANamedGroupJoinsCyclesOfDifferentIndex) {
    VehicleSettings vehicle = MakeVehicle("coupe");
    // With indexes 1 and 2 the rims are separate cycles, so activating one leaves the other
    // active.
    vehicle.AvailableTriggers[3].GroupIndex = 2;
    EXPECT_EQ(Summary(vehicle.GetVehicleVariantAvailableTriggers("base", {"rims-b"})), "door horn rims-a+ rims-b+ ");

    // The indexes still differ, but the shared group id makes the two exclude each other again.
    vehicle.AvailableTriggers[2].GroupId = vehicle.AvailableTriggers[3].GroupId = "rims";
    EXPECT_EQ(Summary(vehicle.GetVehicleVariantAvailableTriggers("base", {"rims-b"})), "door horn rims-a rims-b+ ");
}

TEST(VehicleSettings, AVariantsOwnDimensionsComeBeforeTheGenericOnes) {
    VehicleSettings vehicle = MakeVehicle("coupe");
    // The sport entry is added after the generic one, so taking the first entry that fits would
    // wrongly give 4500 for "sport".
    vehicle.Dimensions.push_back({.Length = 4700, .AvailableInModelVariants = {"sport"}});

    EXPECT_EQ(vehicle.GetVehicleDimensions("sport")->Length, 4700);
    EXPECT_EQ(vehicle.GetVehicleDimensions("base")->Length, 4500);
    EXPECT_EQ(vehicle.GetVehicleGeneralInfo("base"), nullptr);
}

}  // namespace
}  // namespace corvane
