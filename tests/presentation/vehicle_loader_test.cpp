/*
 * Drives a vehicle loader through switches, failures, timeouts and shutdown, and checks what
 * stands on the stage afterwards. Show requests a vehicle and lets time pass, LoadModel answers
 * the request with a generated template after loadTime, and Shown lists what is on the stage with
 * its visibility. How far a load, a dissolve or a fade-in has got depends on the waits, so the
 * durations in each test decide which phase gets interrupted.
 */
#include "engine/tasks/waits.h"
#include "engine/text/format.h"
#include "presentation/spawning/spawn_animation_controller.h"
#include "presentation/stage_fixture.h"
#include "presentation/vehicle/vehicle_loader_base.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Loader final : public VehicleLoaderBase {
public:
    using VehicleLoaderBase::LoadVehicle;
    using VehicleLoaderBase::VehicleLoaderBase;

    std::vector<std::string> Failures;

private:
    Task<> Present(SpawnAnimationController& animation, CancellationToken token) override {
        return animation.PlaySpawnAnimation({.Token = token});
    }
    void OnVehicleShown(VehicleDataProvider*) override {}
    void OnLoadFailed(const std::string& displayName) override { Failures.push_back(displayName); }
};

class VehicleLoaderTest : public StageTest {
protected:
    // The reference is taken by value because the coroutine still needs it after the delay, when
    // an argument of the caller may be gone.
    Task<std::shared_ptr<SceneTemplate>> LoadModel(AssetReference reference, CancellationToken token) {
        co_await Delay(loadTime, token);
        auto description = Json::parse(R"({"components": [{"type": "VehicleDataProvider"}, {"type": "VehicleSpawnable"},
            {"type": "SpawnAnimationController"}, {"type": "VehicleExteriorColorController"},
            {"type": "MeshRenderer", "mesh": "box", "materials": ["paint"]}]})");
        // Entry 0 has to stay the VehicleDataProvider, since its vehicleId is set by position.
        // Name and id both become the key, which is why Shown can report plain ids.
        description["name"] = description["components"][0]["vehicleId"] = reference.Key();
        co_return MakeTemplate(description.dump());
    }

    void Show(const NullableString& id, Seconds wait) {
        loader.LoadVehicle(id);
        Advance(wait);
    }

    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (auto* vehicle : stage.Children())
            names.push_back(Format("{0} {1:F1}", vehicle->Name(), VisibilityOf(*vehicle)));
        return names;
    }

    Seconds loadTime = 0.1s;
    SceneObject& stage = Root().CreateChild("Stage");
    // The initialiser uses stage, so stage has to be declared above it.
    Loader& loader =
        Root().CreateChild("Loader").AddComponent<Loader>(stage, std::bind_front(&VehicleLoaderTest::LoadModel, this));
};

TEST_F(VehicleLoaderTest, TheOldVehicleDissolvesBeforeTheNewOneAppears) {
    // The waits fit fades of 0.6 s each: "a" is half gone 0.3 s after the switch, and "b" is half
    // visible 0.9 s after it, plus two frames.
    Show("a", 1s);
    Show("b", 0.3s);
    EXPECT_THAT(Shown(), ElementsAre("a 0.5"));
    // The new one is built, and then brought to life, in frames of their own.
    Advance(0.6s + 2 * Engine::FramePeriod);
    EXPECT_THAT(Shown(), ElementsAre("b 0.5"));
    Show("", 1s);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(VehicleLoaderTest, SwitchingAtAnyMomentLeavesOnlyTheLastVehicleAndNoMaterialsBehind) {
    // Every vehicle is loaded once before counting, so materials that stay after a first load are
    // in the baseline. The count is taken with "a" shown, as at the end.
    for (const auto* id : {"b", "c", "a"}) Show(id, 2s);
    const auto materials = Material::All().size();

    // Vehicles repeat every 3 steps and waits every 83, so a pair of both would recur only after
    // 249 steps; the 200 steps hit 200 different combinations, with waits from 0 to 82 frames.
    for (int step = 0; step < 200; ++step) Show(std::string(1, "bca"[step % 3]), Engine::FramePeriod * (step % 83));
    Show("a", 2s);

    EXPECT_THAT(Shown(), ElementsAre("a 1.0"));
    EXPECT_EQ(Material::All().size(), materials);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(VehicleLoaderTest, TheTimeBudgetCoversLoadingButNotTheFadeIn) {
    // Loading ends just within the budget and the fade-in runs on past 10 s, yet the vehicle must
    // still reach full visibility.
    loadTime = 9.8s;
    Show("a", 11s);
    EXPECT_THAT(Shown(), ElementsAre("a 1.0"));

    loadTime = 1h;
    Show("b", 11s);
    EXPECT_THAT(loader.Failures, ElementsAre("Vehicle b"));
    EXPECT_TRUE(log.Contains("Load vehicle timeout: 'b'"));
}

TEST_F(VehicleLoaderTest, AnUnknownVehicleFailsAndLeavesTheCurrentOne) {
    Show("a", 1s);
    Show("unicorn", 1s);
    EXPECT_THAT(Shown(), ElementsAre("a 1.0"));
    // The failure carries the name "None" and not the requested id, unlike a timeout, which still
    // knows the vehicle.
    EXPECT_THAT(loader.Failures, ElementsAre("None"));
    EXPECT_TRUE(log.Contains("Load vehicle failed: 'None'"));
}

TEST_F(VehicleLoaderTest, AnUnknownVehicleLeavesNothingHalfDissolved) {
    Show("a", 0.4s);
    Show("unicorn", 1s);
    EXPECT_THAT(Shown(), IsEmpty()) << "it was on its way in";

    Show("a", 1s);
    Show("b", 0.3s);
    Show("unicorn", 1s);
    EXPECT_THAT(Shown(), IsEmpty()) << "it was on its way out";
    EXPECT_THAT(loader.Failures, ElementsAre("None", "None"));
}

TEST_F(VehicleLoaderTest, ShutdownDuringALoadIsSilent) {
    Show("a", 1s);
    loadTime = 5s;
    Show("b", 0.2s);
    log.Clear();
    loader.Object().Destroy();
    // Waiting 15 s goes beyond both the 5 s load and the time budget, so a late result or timeout
    // would show up in the log.
    Advance(15s);
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_FALSE(log.Contains("Cancelled"));
}

TEST_F(VehicleLoaderTest, TheColorKeyStepsThroughTheSortedColorsAtMostOnceASecond) {
    actions.RequestSetVehicleExteriorColor("red");
    Show("a", 1s);
    std::vector<NullableString> colors;
    // Presses come at 0, 0.6, 1.2 and 1.8 s. The second and fourth fall within a second of an
    // accepted press and change nothing, hence the pairs.
    for (int press = 0; press < 4; ++press) {
        Input::PressKey({.Character = '1'});
        Advance(0.1s);
        Advance(0.5s);
        colors.push_back(State().VehicleState.ActiveExteriorColorId);
    }
    EXPECT_THAT(colors, ElementsAre("blue", "blue", "white", "white"));
}

}  // namespace
}  // namespace corvane
