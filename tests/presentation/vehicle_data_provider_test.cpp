/*
 * Builds a small car from JSON and checks what painting does to its renderers' materials: which
 * parts change, how a colour fades in, and which preset or library entry supplies the finish.
 * Tests hand a colour to the VehicleDataProvider through Paint and read the result back with Of.
 * The order of Paint calls matters, because a first colour shows at once while a later one fades.
 */
#include "presentation/vehicle/vehicle_data_provider.h"

#include "engine/scene/scene_template.h"
#include "presentation/presentation_components.h"
#include "support/engine_fixture.h"

namespace corvane {
namespace {

// Body and the inactive Roof are the two paintable elements. The two MatteBasic presets disagree
// on Metallic, and the colour odd lists three settings for those two elements.
constexpr std::string_view Car = R"({"name": "Car",
  "children": [{"name": "Body", "components": [{"type": "MeshRenderer", "materials": ["paint", null]}]},
               {"name": "Roof", "active": false, "components": [{"type": "MeshRenderer", "materials": ["paint"]}]}],
  "components": [{"type": "VehicleDataProvider", "vehicleId": "car",
    "vehicleExteriorMaterialRenderers": [["Body"], ["Roof"]],
    "materialPresets": [
      {"materialType": "MatteBasic", "metallicIndirectSpecularOverride": 0.9,
       "floatPropertiesList": [{"key": "NormalStrength", "value": 0.4}, {"key": "Metallic", "value": 0.2}]},
      {"materialType": "MatteBasic", "floatPropertiesList": [{"key": "Metallic", "value": 0.7}]},
      {"materialType": "MatteTwoColor", "boolPropertiesList": [{"key": "HasCustomEdgeColor", "value": true}]}],
    "exteriorMaterialLibrary": {"localizedVehicleExteriorMaterials": [
      {"localizedName": "Standard", "localizedTypeName": "Matte", "materialSettings": {"baseColor": "#00FF00"}}]},
    "vehicleExteriorMaterials": [
      {"colorId": "red", "materialSettingsList": [{"baseColor": "#FF0000", "edgeColor": "#00FFFF"}, {"baseColor": "#000000"}]},
      {"colorId": "blue", "materialSettingsList": [{"materialType": "MatteTwoColor", "baseColor": "#0000FF", "edgeColor": "#00FFFF"}]},
      {"colorId": "odd", "materialSettingsList": [
        {"hasCustomBaseMap": true, "useIndirectSpecularForBaseColor": true},
        {"materialType": "ClearCoatBasic", "baseColor": "#FF00FF"}, {}]}]}]})";

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, Cyan{0, 1, 1};

class VehicleDataProviderTest : public EngineTest {
protected:
    VehicleDataProviderTest() {
        RegisterPresentationComponents(engine.ComponentTypes());
        car = &SceneTemplate("car", ParseJson(Car, "car"), {{"paint", authored}}).Instantiate(Root());
    }

    void Paint(const VehicleExteriorMaterial& color) {
        car->GetComponent<VehicleDataProvider>()->SetExteriorMaterial(color);
    }
    Material& Of(std::string_view part) { return *car->Find(part)->GetComponent<MeshRenderer>()->SharedMaterial(); }

    // Member initialisers run before the constructor body, so this material exists when the
    // template binds it to "paint".
    std::shared_ptr<Material> authored = Material::Create(Shader::Get("CarPaint"));
    SceneObject* car = nullptr;
};

TEST_F(VehicleDataProviderTest, FirstColourShowsAtOnceAndTheNextFadesOverASecondAndAHalf) {
    Paint({"red"});
    EXPECT_EQ(Of("Body").GetColor("_BaseColor"), Red);
    EXPECT_EQ(Of("Roof").GetColor("_BaseColor"), Color::Black());
    EXPECT_NE(authored->GetColor("_BaseColor"), Red);

    Paint({"blue"});
    Advance(0.75s);
    // Half of the 1.5 s has passed, yet blue is at 0.75 and not 0.5, which fits a quadratic
    // ease-out: 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_NEAR(Of("Body").GetColor("_BaseColor").B, 0.75, 0.03);
    Advance(0.65s);
    EXPECT_NE(Of("Body").GetColor("_BaseColor"), Blue);
    Advance(0.15s);
    EXPECT_EQ(Of("Body").GetColor("_BaseColor"), Blue);
}

TEST_F(VehicleDataProviderTest, PresetOfTheTypeDecidesFinishAndEdge) {
    Paint({"red"});
    // The colour red names no material type and gets the values of the first MatteBasic preset;
    // the second would give a Metallic of 0.7.
    EXPECT_FLOAT_EQ(Of("Body").GetFloat("_BumpScale"), 0.4f);
    EXPECT_FLOAT_EQ(Of("Body").GetFloat("_Metallic"), 0.2f);
    // The colour red does list a cyan edge, but only the MatteTwoColor preset sets
    // HasCustomEdgeColor, so the edge is ignored here.
    EXPECT_NE(Of("Body").GetColor("_EdgeColor"), Cyan);

    Paint({"blue"});
    EXPECT_EQ(Of("Body").GetColor("_EdgeColor"), Cyan);
}

TEST_F(VehicleDataProviderTest, LibraryReplacesOnlyTheFirstElement) {
    Paint({"red", "Standard", "Matte"});
    EXPECT_EQ(Of("Body").GetColor("_BaseColor"), Green);
    EXPECT_EQ(Of("Roof").GetColor("_BaseColor"), Color::Black());
}

TEST_F(VehicleDataProviderTest, WhatCannotBePaintedIsSkipped) {
    authored->SetTexture("_BaseMap", std::make_shared<Texture>(1, 1, Rgba8()));
    Paint({"green"});
    EXPECT_TRUE(log.Contains("No vehicle exterior material found for color id green in vehicle Car."));
    EXPECT_EQ(&Of("Body"), authored.get());

    // Element 0 loses its base map and takes the override 0.9 instead of the preset's 0.2. Element
    // 1 names a type without a preset, so Roof keeps the authored material itself. Element 2 has
    // no renderers and is only logged.
    Paint({"odd"});
    EXPECT_EQ(Of("Body").GetTexture("_BaseMap"), Texture::White());
    EXPECT_FLOAT_EQ(Of("Body").GetFloat("_Metallic"), 0.9f);
    EXPECT_EQ(&Of("Roof"), authored.get());
    EXPECT_TRUE(log.Contains("no renderers for exterior element 2"));
}

}  // namespace
}  // namespace corvane
