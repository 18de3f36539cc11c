/*
 * Runs the vehicle, rotation, environment and headset services against the shared state and the
 * stored preferences. The fixture offers two domains but starts with none active, so a test
 * decides when content appears. A test creates its services, changes the content or sends
 * requests, lets frames run and then compares the state or the stored values. Preferences written
 * before a service is created play the part of an earlier session.
 */
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "presentation/stage_fixture.h"
#include "services/environment/environment_service.h"
#include "services/headset/headset_mode_services.h"
#include "services/vehicle/server_auto_rotation_service.h"
#include "services/vehicle/vehicle_service.h"

namespace corvane {
namespace {

namespace Keys = PreferenceKeyConstants;

// The sport variant of "a" comes in red only. The domain "bare" has no grounds.
SharedList<DomainSettings> TwoDomains() {
    // Materials 0 and 2 are tied to the base variant. Material 1 keeps no such limit, so base
    // offers red as well.
    auto a = MakeVehicle("a");
    a.VehicleExteriorMaterials[0].AvailableInModelVariants =
        a.VehicleExteriorMaterials[2].AvailableInModelVariants = {"base"};
    a.Dimensions = {{.Length = 4500, .Width = 1800, .Center = {0, 0.7f, 0.1f}}};
    auto bare = MakeBaseDomain();
    bare.Grounds.clear();
    return {MakeDomain("halden", {a, MakeVehicle("b")}), MakeDomain("bare", {MakeVehicle("z")}, bare)};
}

class ShowServicesTest : public StageTest {
protected:
    ShowServicesTest() : StageTest(TwoDomains()) { Activate({}); }

    void Activate(const std::vector<std::string>& domainIds) {
        actions.RequestSetDomains(domainIds);
        Frames(4);
    }

    static std::string Selection() {
        const auto& state = State().VehicleState;
        return Format("{0}/{1}/{2}", state.ActiveVehicleId, state.ActiveVehicleModelVariantId,
                      state.ActiveExteriorColorId);
    }
};

TEST_F(ShowServicesTest, TheSelectionIsAlwaysOneThatTheContentOffers) {
    const VehicleService service(actions, content);
    Activate({"halden"});
    EXPECT_EQ(Selection(), "a/base/white");
    EXPECT_NEAR(State().VehicleCameraState.VehicleCameraSettings->VehicleBaseCameraZoom, 2.612, 1e-3);

    actions.RequestSetActiveVehicleModelVariant("sport");
    Activate({"halden", "bare"});
    // White is not offered for sport, so the colour moves to red. Back on base, red stays because
    // base has it too: a choice is replaced when it stops being valid, not whenever the variant
    // changes.
    EXPECT_EQ(Selection(), "a/sport/red");
    actions.RequestSetActiveVehicleModelVariant("base");
    Frames(2);
    EXPECT_EQ(Selection(), "a/base/red");

    Activate({"bare"});
    EXPECT_EQ(Selection(), "z/base/white");
    Activate({});
    EXPECT_EQ(Selection(), "//");
}

TEST_F(ShowServicesTest, AutoRotationStepsEveryTenSecondsFromTheAngleOfTheMoment) {
    const ServerAutoRotationService service(actions);
    const auto& angles = Record(Observe(&VeloraState::VehicleState, &VehicleState::AutoRotationTargetAngle));
    actions.RequestSetVehicleAutoRotationTargetAngle(300);
    Frames();
    actions.RequestSetVehicleAutoRotation(true);
    Advance(15s);
    actions.RequestSetVehicleScale(100);
    Advance(6s);
    actions.RequestSetVehicleAutoRotation(false);
    Advance(30s);
    // A step adds 100 degrees and wraps at 360, so 300 becomes 40. Three steps within 21 seconds
    // mean that the first comes at once and the others after 10 and 20 seconds. The change of
    // scale adds no entry, and neither do the 30 seconds after the stop.
    EXPECT_THAT(angles, testing::ElementsAre(300, 40, 140, 240));
}

TEST_F(ShowServicesTest, TheStoredEnvironmentSurvivesAStartWithoutContentAndYieldsToTheVehiclesDomain) {
    Tessel::SetString(Keys::ActiveGroundId, "stage");
    // No domain here offers this skybox, so it has to give way to "studio", while the stored
    // ground and exposure are kept.
    Tessel::SetString(Keys::ActiveSkyboxId, "withdrawn");
    Tessel::SetFloat(Keys::SkyboxExposure, 1.2f);
    const VehicleService vehicles(actions, content);
    const EnvironmentService service(actions, content);
    // The reference is taken before the changes and read after them, so the test relies on the
    // state being updated in place.
    const auto& environment = State().EnvironmentState;

    // With no content the stored ids match nothing yet. That must not wipe them before the domains
    // arrive.
    Activate({});
    Activate({"halden", "bare"});
    EXPECT_EQ(environment.ActiveGroundId, "stage");
    EXPECT_EQ(environment.ActiveSkyboxId, "studio");
    EXPECT_EQ(environment.SkyboxExposure, 1.2f);
    EXPECT_EQ(environment.EnvironmentIlluminationType, EnvironmentIlluminationType::Light);

    actions.RequestSetActiveVehicle("z");
    Frames(2);
    EXPECT_EQ(environment.ActiveGroundId, "");
    device.Restart();
    // The fallback "missing" would come back if nothing were stored, which tells a cleared ground
    // from an absent key. The colour temperature is not set by the test, so 6600 must have been
    // written by the service.
    EXPECT_EQ(Tessel::GetString(Keys::ActiveGroundId, "missing"), "");
    EXPECT_EQ(Tessel::GetInt(Keys::SkyboxColorTemperature, 0), 6600);
}

TEST_F(ShowServicesTest, HeadsetModesComeFromThePreferencesAndGoBackThere) {
    Tessel::SetString(Keys::HeadsetMeshingMode, "Nonsense");
    const HeadsetMeshingModeService meshing(actions);
    const HeadsetTrackingModeService tracking(actions);
    // The unknown name stored above ends up as Medium. Nothing is stored for tracking, which
    // starts as SpatialAnchor.
    EXPECT_EQ(State().HeadsetState.MeshingMode, HeadsetMeshingMode::Medium);
    EXPECT_EQ(State().HeadsetState.TrackingMode, HeadsetTrackingMode::SpatialAnchor);

    actions.RequestSetHeadsetTrackingMode(HeadsetTrackingMode::Basic);
    actions.RequestSetHeadsetMeshingEnabled(true);
    Frames();
    EXPECT_EQ(Tessel::GetString(Keys::HeadsetTrackingMode, ""), "Basic");
    EXPECT_TRUE(Tessel::GetBool(Keys::HeadsetMeshingEnabled, false));
}

}  // namespace
}  // namespace corvane
