/*
 * Checks how the vehicle rig turns requested positions, angles and scales into motion: the first
 * placement applies at once, later ones glide, and the turntable spins forwards until it is reset.
 */
#include "presentation/rig/vehicle_rig.h"

#include "presentation/stage_fixture.h"

namespace corvane {
namespace {

class VehicleRigTest : public StageTest {
protected:
    float Heading() const { return rig.Turntable.Transform().LocalEulerAngles().y; }

    VehicleRig rig = VehicleRig::Build(Root());
};

TEST_F(VehicleRigTest, TakesItsFirstPlacementAtOnceAndGlidesToLaterOnes) {
    actions.RequestSetVehicleOriginPosition({2, 0, 0});
    actions.RequestSetVehicleOriginRotationY(350);
    actions.RequestSetVehicleScale(110);
    Frames();
    EXPECT_EQ(rig.VehicleParent.Transform().Position(), Vector3(2, 0, 0));
    EXPECT_FLOAT_EQ(rig.VehicleParent.Transform().WorldScale().x, 1.1f);

    actions.RequestSetVehicleOriginPosition({6, 0, 0});
    actions.RequestSetVehicleOriginRotationY(30);
    Frames();
    Advance(0.25s);
    // Both values have covered three quarters of their way after 0.25 s: 2 + 0.75 * 4 = 5, and 350
    // + 0.75 * 40 = 380, which is 20 because the turn goes through 0.
    EXPECT_NEAR(rig.Origin.Transform().Position().x, 5, 0.01);
    EXPECT_NEAR(rig.Origin.Transform().EulerAngles().y, 20, 0.5);
}

TEST_F(VehicleRigTest, SpinsOnlyForwardsAndResetsTheShorterWay) {
    actions.RequestSetVehicleAutoRotationTargetAngle(350);
    Frames();
    actions.RequestSetVehicleAutoRotation(true);
    actions.RequestSetVehicleAutoRotationTargetAngle(10);
    for (float before = Heading(), second = 0; second < 13; ++second) {
        Advance(1s);
        // The signed difference lets a step across 360 count as forward, where comparing the raw
        // angles would not.
        EXPECT_GT(DeltaAngle(std::exchange(before, Heading()), Heading()), 0);
    }
    Frames(2);
    EXPECT_NEAR(Heading(), 40, 0.01);

    actions.RequestSetVehicleAutoRotation(false);
    actions.RequestSetVehicleAutoRotationTargetAngle(340);
    Advance(0.5s);
    // From 40 down to 340 is 60 degrees through 0, so halfway is 10; the long way round would be
    // near 190.
    EXPECT_NEAR(Heading(), 10, 2);
    Advance(0.6s);
    EXPECT_NEAR(Heading(), 340, 0.01);
}

}  // namespace
}  // namespace corvane
