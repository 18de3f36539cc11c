/*
 * Checks how objects fade in and out, and how the headset's gate shows or hides a whole vehicle.
 * The first group plays animations directly and looks at visibility, the returned task and the
 * vehicle state in the show. The second group adds a controller that learns of the car through a
 * spawner's event and then follows three streams: calibration, asset sync and connection. Its
 * tests change the streams, advance the time and look at the car and its nested roof box.
 * Interrupted animations matter throughout, since a stale one could hide an object that should be
 * shown.
 */
#include "engine/streams/value_stream.h"
#include "presentation/spawning/i_spawner.h"
#include "presentation/stage_fixture.h"
#include "presentation/vehicle/headset_vehicle_environment_controller.h"

namespace corvane {
namespace {

using enum SpawnableAnimationState;

// The car and its roof box name the same authored material, so a fade that changed the shared one
// would show on both.
constexpr auto CarWithRoofBox = R"({"name": "Car",
    "components": [{"type": "VehicleSpawnable"}, {"type": "SpawnAnimationController"},
                   {"type": "MeshRenderer", "mesh": "box", "materials": ["paint"]}],
    "children": [{"name": "RoofBox", "components": [{"type": "Spawnable"}, {"type": "SpawnAnimationController"},
                                                    {"type": "MeshRenderer", "mesh": "box", "materials": ["paint"]}]}]})";

SpawnAnimationController& AnimationOf(const SceneObject& object) {
    return *object.GetComponent<SpawnAnimationController>();
}

// The members are built after StageTest's constructor, so the car appears with the fade already
// chosen. The car has to be declared before the roof box, which is looked up in it.
class SpawningTest : public StageTest {
protected:
    SceneObject& car = Instantiate(CarWithRoofBox);
    SceneObject& roofBox = *car.Find("RoofBox");
};

TEST_F(SpawningTest, FadesItsOwnMaterialsInAndTellsTheShowState) {
    // The default fade takes 0.6 s, so visibility is 0.5 after 0.3 s and the task is done after
    // another 0.3 s.
    auto spawn = AnimationOf(car).PlaySpawnAnimation();
    Advance(0.3s);
    EXPECT_NEAR(VisibilityOf(car), 0.5, 0.01);
    EXPECT_EQ(VisibilityOf(roofBox), 1) << "a nested part, though it shares the authored material";
    EXPECT_EQ(State().VehicleState.VehicleSpawningState, Spawning);

    Advance(0.3s);
    EXPECT_TRUE(spawn.IsDone());
    EXPECT_EQ(State().VehicleState.VehicleSpawningState, Spawned);
}

TEST_F(SpawningTest, WithoutAnAnimationSpawnedStillReachesTheShowState) {
    actions.RequestSetSpawnAnimationType(SpawnAnimationType::None);
    // The task is done on return, with no frame run in between.
    EXPECT_TRUE(AnimationOf(Instantiate(CarWithRoofBox)).PlaySpawnAnimation().IsDone());
    EXPECT_EQ(State().VehicleState.VehicleSpawningState, Spawned);
}

TEST_F(SpawningTest, ANewAnimationCutsTheOldOneShortAndGoesOnFromWhereThatWas) {
    bool wasHidden = false;
    // After 0.6 s of a 1 s despawn, visibility is 0.4. The spawn takes 0.6 s from there to 1, so
    // 0.3 s later it stands at 0.7.
    auto despawn = AnimationOf(car).PlayDespawnAnimation({.OnComplete = [&] { wasHidden = true; }, .Duration = 1s});
    Advance(0.6s);

    auto spawn = AnimationOf(car).PlaySpawnAnimation();
    Advance(0.3s);
    ASSERT_TRUE(despawn.IsDone());
    EXPECT_NO_THROW(despawn.Result()) << "its caller has not cancelled it";
    EXPECT_NEAR(VisibilityOf(car), 0.7, 0.01);
    Advance(0.35s);
    EXPECT_TRUE(spawn.IsDone());
    // The completion callback of a despawn that was cut short must not run, or it would hide an
    // object that is being shown.
    EXPECT_FALSE(wasHidden);
}

TEST_F(SpawningTest, ADespawnThrowsWhenItsOwnTokenIsCancelled) {
    CancellationSource caller;
    bool wasHidden = false;
    auto despawn =
        AnimationOf(car).PlayDespawnAnimation({.OnComplete = [&] { wasHidden = true; }, .Token = caller.Token()});
    Advance(0.3s);
    caller.Cancel();
    Frames();
    // Cancelling through the caller's own token raises, unlike being replaced by a newer
    // animation, where the result comes back without an exception.
    EXPECT_THROW(despawn.Result(), OperationCancelled);
    EXPECT_FALSE(wasHidden);
    // The state stays at Despawning, since the animation neither finished nor was followed by
    // another.
    EXPECT_EQ(AnimationOf(car).CurrentAnimationState(), Despawning);
}

TEST_F(SpawningTest, AnObjectOfCanvasesAloneFadesToo) {
    // With no mesh renderer on the object, the fade has to act on the alpha of the canvas group.
    auto& sign = Instantiate(R"({"name": "Sign", "components": [{"type": "Spawnable"},
        {"type": "SpawnAnimationController"}, {"type": "CanvasGroup"}]})");
    auto spawn = AnimationOf(sign).PlaySpawnAnimation();
    Advance(0.3s);
    EXPECT_NEAR(sign.GetComponent<CanvasGroup>()->Alpha(), 0.5, 0.01);
}

// Makes the spawner's inherited events public members, so that a test can announce an object
// itself.
struct Announcer final : Component, ISpawner {
    using ISpawner::objectDestroyed;
    using ISpawner::objectSpawned;
};

class ShowGateTest : public SpawningTest {
protected:
    ShowGateTest() {
        // The role is set before the controller is added, and a frame runs before the car is
        // announced, so that the controller is listening by then.
        PlayHeadset();
        auto& announcer = Root().CreateChild("Gate").AddComponent<Announcer>();
        announcer.Object().AddComponent<HeadsetVehicleEnvironmentController>(
            [this] { return HeadsetVehicleEnvironmentController::Inputs{calibration, sync, connection}; });
        Frames();
        announcer.objectSpawned.Emit(&car);
    }

    // The default wait of 1 s is longer than the 0.6 s fade, so a call without a wait ends with
    // the change complete.
    void Connect(bool connected, Seconds wait = 1s) {
        connection.Set(connected ? ConnectionStatus::Connected : ConnectionStatus::Disconnected);
        Advance(wait);
    }

    ValueStream<CalibrationPhase> calibration{CalibrationPhase::Success};
    ValueStream<AssetSyncStatus> sync{AssetSyncStatus::Done};
    ValueStream<ConnectionStatus> connection;
};

TEST_F(ShowGateTest, ShowsOnlyWhileSynchronisedConnectedAndCalibrated) {
    EXPECT_FALSE(car.IsActiveSelf());
    Connect(true);
    EXPECT_EQ(VisibilityOf(car), 1);

    calibration.Set(CalibrationPhase::Running);
    Advance(0.3s);
    EXPECT_NEAR(VisibilityOf(car), 0.5, 0.01);
    EXPECT_NEAR(VisibilityOf(roofBox), 0.5, 0.01);
    // The sync fails before calibration leaves Running, so one condition stays unmet throughout
    // and the fade-out runs to its end.
    sync.Set(AssetSyncStatus::Downloading);
    calibration.Set(CalibrationPhase::None);
    Advance(1s);
    EXPECT_FALSE(car.IsActiveSelf());

    // Calibration is None by now, not Success. The car appears all the same, so None does not hold
    // it back.
    sync.Set(AssetSyncStatus::Done);
    Advance(1s);
    EXPECT_EQ(VisibilityOf(roofBox), 1);
}

TEST_F(ShowGateTest, ABriefLossOfTheTabletLeavesEverythingShown) {
    Connect(true);
    // The loss lasts 0.2 s, less than the fade. The 2 s that follow give a leftover hide time to
    // show itself.
    Connect(false, 0.2s);
    Connect(true, 2s);
    EXPECT_EQ(VisibilityOf(car), 1);
    EXPECT_EQ(VisibilityOf(roofBox), 1);
}

TEST_F(ShowGateTest, DoesNotReviveAPartThatATriggerHid) {
    Connect(true);
    // The trigger hides the roof box in its own right. The gate closes and reopens within that
    // despawn and then goes through a full round, and neither may bring the part back.
    AnimationOf(roofBox).PlayDespawnAnimation({[&] { roofBox.SetActive(false); }}).Forget(Lifetime());
    Connect(false, 0.1s);
    Connect(true);
    Connect(false);
    Connect(true);
    EXPECT_TRUE(car.IsActiveSelf());
    EXPECT_FALSE(roofBox.IsActiveSelf());
}

TEST_F(ShowGateTest, EndsWithItsObjectsInactiveEvenIfSomeoneElseAnimatesThem) {
    Connect(true);
    Connect(false, 0.1s);
    // The foreign animation starts 0.1 s into the gate's fade and cuts it short. The gate must
    // still switch the car off.
    AnimationOf(car).PlaySpawnAnimation().Forget(Lifetime());
    Advance(1s);
    EXPECT_FALSE(car.IsActiveSelf());
}

}  // namespace
}  // namespace corvane
