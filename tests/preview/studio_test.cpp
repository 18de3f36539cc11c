// A sample vehicle's pixels, all the way from its glTF file through the packer to the renderer.
#include "preview/studio.h"

#include "platform/render/render_fixture.h"
#include "presentation/materials/shader_service.h"
#include "presentation/vehicle/vehicle_data_provider.h"
#include "support/files.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;

class StudioTest : public EngineTest {
protected:
    StudioTest() {
        studio.SetEnvironment(domain, EnvironmentIlluminationType::Dark, std::nullopt);
        camera.TargetTexture = std::make_shared<RenderTexture>(128, 72);
        camera.AntiAliasing = AntiAliasing::None;
        // With the camera switched off, Picture's own call of Render decides when a frame is
        // drawn.
        camera.SetEnabled(false);
        studio.Aim({.Zoom = 1.2f});
    }

    std::shared_ptr<Texture> Picture() {
        camera.Render();
        return camera.TargetTexture->ReadPixels();
    }

    // Members are built in this order because later ones draw on earlier ones: the domain and the
    // car come from the studio, the vehicle from the domain. The constructor's body runs after
    // them, with the car already on show.
    Renderer renderer;
    Studio studio{engine, SourceFolder() / "data", {SourceFolder() / "data/sample", CORVANE_SAMPLE_ART}};
    Camera& camera = studio.Camera();
    const IDomain& domain = *studio.Domains().front();
    const VehicleSettings& vehicle = *domain.AvailableVehicles().front();
    SceneObject& car = studio.ShowVehicle(vehicle, std::nullopt);
};

TEST_F(StudioTest, ANewColourFadesInOverASecondAndAHalf) {
    // Two colours of one type, since all but the colour changes at once.
    const auto& colors = vehicle.VehicleExteriorMaterials;
    // The search starts at the second colour, or colors[0] would find itself and nothing would
    // fade.
    const auto other = std::ranges::find(colors.begin() + 1, colors.end(), colors[0].LocalizedTypeName,
                                         &VehicleExteriorMaterial::LocalizedTypeName);
    ASSERT_NE(other, colors.end());
    auto& provider = *car.GetComponent<VehicleDataProvider>();
    provider.SetExteriorMaterial(colors[0]);
    Advance(2s);
    const auto before = Picture();

    provider.SetExteriorMaterial(*other);

    std::vector<double> change;
    // The pictures are taken 0, 0.45, 1.0, 1.55 and 2.55 s after the change. A fade that starts
    // fast and slows down, 1 - (1 - t / 1.5)^2, gives 0.51 at 0.45 s and 0.89 at 1.0 s, close to
    // what is expected below. At 1.55 s it is over, so that picture must equal the last.
    for (const Seconds step : {0.0s, 0.45s, 0.55s, 0.55s, 1.0s}) {
        Advance(step);
        change.push_back(Difference(*before, *Picture()));
    }
    const double whole = change.back();
    // The bounds below are shares of the whole, so they say something only if the colours differ
    // visibly.
    ASSERT_GT(whole, 2);
    EXPECT_LT(change[0], 0.05 * whole);
    EXPECT_NEAR(change[1], 0.5 * whole, 0.15 * whole);
    EXPECT_NEAR(change[2], 0.88 * whole, 0.08 * whole);
    EXPECT_EQ(change[3], whole);
}

TEST_F(StudioTest, HalfTheRatioShowsHalfTheVehicle) {
    camera.BackgroundColor = Color::Black();
    studio.Ground().SetEnabled(false);
    const double whole = Coverage(*Picture());

    const ShaderService shaders({});
    for (MeshRenderer* part : car.GetComponentsInChildren<MeshRenderer>()) {
        for (const auto& material : part->Materials()) {
            shaders.ToggleShadersTransitionMode(*material, true);
            material->SetFloat("_AnimationRatio", 0.5f);
        }
    }

    EXPECT_NEAR(Coverage(*Picture()) / whole, 0.6, 0.2);
}

}  // namespace
}  // namespace corvane
