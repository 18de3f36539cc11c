/*
 * Checks that the sky and the infinite ground take their materials from the active domain and
 * follow the environment state. A base class writes four materials into bundles and builds a
 * domain from them before the stage starts. Each test builds the sky, sends a complete environment
 * state and reads the sky material from the global render settings. Names tell which material is
 * in use, while tint and exposure tell what was done to it.
 */
#include "presentation/environment/surroundings.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "platform/bundles/bundle.h"
#include "presentation/stage_fixture.h"

namespace corvane {
namespace {

using enum EnvironmentIlluminationType;

// A domain whose materials are named after their illumination and their use.
struct Lighting {
    // The folder is a member and so exists before this body saves the first bundle into it.
    Lighting() {
        auto base = MakeBaseDomain();
        base.EnvironmentIlluminations =
            Share<EnvironmentIlluminationInfo>({{Dark, MaterialFile("dark sky"), MaterialFile("dark floor")},
                                                {Light, MaterialFile("light sky"), MaterialFile("light floor")}});
        Domain = MakeDomain("halden", {MakeVehicle("a")}, base);
    }

    // The name serves as asset key, material name and file name, which is why the tests can
    // compare Name() with "dark sky".
    AssetFile MaterialFile(const std::string& name) const {
        BundleWriter writer;
        writer.Add(name, AssetKind::Material, R"({"shader": "Sky", "properties": {"_Tint": "#808080"}})");
        return SaveBundle(writer, Folder.Path(), name);
    }

    TempFolder Folder;
    std::shared_ptr<const DomainSettings> Domain;
};

// Lighting is listed first so that Domain is filled by the time StageTest receives it.
class SurroundingsTest : private Lighting, public StageTest {
protected:
    SurroundingsTest() : StageTest({Domain}) {}

    void Show(const EnvironmentState& state) {
        actions.RequestEnvironmentSetAll(state);
        Frames(2);
    }

    static EnvironmentState Lit(EnvironmentIlluminationType illumination, int kelvin) {
        EnvironmentState state;
        state.EnvironmentIlluminationType = illumination;
        state.SkyboxColorTemperature = kelvin;
        state.SkyboxExposure = 1.5f;
        return state;
    }

    // Returning a shared pointer lets a test go on looking at a sky after another has replaced it.
    static std::shared_ptr<Material> Sky() { return RenderSettings::Current().SkyMaterial; }
};

TEST_F(SurroundingsTest, TemperaturesNeverAddUpAndASkyIsLeftAsItWasFound) {
    BuildSky(Root());
    Show(Lit(Dark, 6600));
    const auto dark = Sky();
    // This is read at 6600 K and later compared with the sky after it was put back, so 6600 K has
    // to leave the authored tint alone.
    const float authoredBlue = dark->GetColor("_Tint").B;

    Show(Lit(Dark, 3000));
    const float warmBlue = dark->GetColor("_Tint").B;
    EXPECT_LT(warmBlue, authoredBlue * 0.7f);
    // Asking for the same warmth twice must give the same blue. Warming the already warmed colour
    // would lower it further.
    Show(Lit(Dark, 3000));
    EXPECT_EQ(dark->GetColor("_Tint").B, warmBlue);

    Show(Lit(Light, 3000));
    EXPECT_EQ(Sky()->Name(), "light sky");
    // Both skies are authored with the same tint, so equal warmth must give equal blue.
    EXPECT_EQ(Sky()->GetColor("_Tint").B, warmBlue);
    EXPECT_EQ(Sky()->GetFloat("_Exposure"), 1.5f);
    // Once another sky takes over, the old one gets back its tint, and its exposure returns from
    // 1.5 to 0.8.
    EXPECT_EQ(dark->GetColor("_Tint").B, authoredBlue);
    EXPECT_EQ(dark->GetFloat("_Exposure"), 0.8f);
}

TEST_F(SurroundingsTest, SkyAndInfiniteGroundGetTheirMaterialsFromADomainThatComesLaterWithoutAWarning) {
    actions.RequestSetDomains({});
    Frames();
    BuildSky(Root());
    const auto plain = Sky();
    const auto& ground = *BuildInfiniteGround(Root()).GetComponent<MeshRenderer>();
    // With no domain there is no material to choose, so the ground stays without one and the sky
    // keeps the one it had.
    Show(Lit(Light, 6600));
    EXPECT_FALSE(ground.SharedMaterial());
    EXPECT_EQ(Sky(), plain);

    // The state is not sent again. The arrival of the domain alone must apply the Light choice and
    // its exposure of 1.5.
    actions.RequestSetDomains({"halden"});
    Frames();
    ASSERT_TRUE(ground.SharedMaterial());
    EXPECT_EQ(ground.SharedMaterial()->Name(), "light floor");
    EXPECT_EQ(Sky()->Name(), "light sky");
    EXPECT_EQ(Sky()->GetFloat("_Exposure"), 1.5f);
    EXPECT_EQ(log.Count("No Environment Light Material"), 0);
    Show(Lit(Dark, 6600));
    EXPECT_EQ(ground.SharedMaterial()->Name(), "dark floor");
}

}  // namespace
}  // namespace corvane
