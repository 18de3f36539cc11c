/*
 * The runners and the carousel choose vehicles by themselves while the tests move the time
 * forward. The fixture follows the active vehicle in the store and appends each new id to one
 * string, so "abca" reads as the order in which vehicles were shown. The tests compare that
 * string, the log and, for the performance run, the state that must be restored afterwards.
 */
#include "diagnostics/test_runs/memory_stress_test_runner.h"
#include "diagnostics/test_runs/performance_test_runner.h"
#include "diagnostics/test_runs/vehicle_selection_carousel.h"
#include "presentation/rig/vehicle_rotation.h"
#include "ui/overlays/block_interactions_overlay.h"
#include "ui/overlays/frame_rate_overlay.h"
#include "ui/ui_fixture.h"

namespace corvane {
namespace {

class TestRunsTest : public UiTest {
protected:
    TestRunsTest() {
        UseVehicles({"a", "b", "c"});
        Observe(&VeloraState::VehicleState, &VehicleState::ActiveVehicleId)
            .Subscribe(Lifetime(), [this](const NullableString& id) {
                // A null or empty id, as when nothing is chosen, leaves no trace in the string.
                if (id.value_or("") != "") shown += *id;
            });
    }

    void UseVehicles(const std::vector<std::string>& ids) {
        std::vector<VehicleSettings> vehicles;
        // The names differ from the ids, so reports in the log show "Car a" where the string shows
        // "a".
        for (const auto& id : ids) vehicles.emplace_back(MakeVehicle(id)).DisplayName = "Car " + id;
        UseDomains({MakeDomain("domain", vehicles)});
    }

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        // Each component gets an object of its own and is provided as a service, so it has to be
        // added before another one looks it up.
        auto& component = Root().CreateChild("Part").AddComponent<T>(std::forward<Arguments>(arguments)...);
        Provide<T>(component);
        return component;
    }

    // The ids of the vehicles that became active, in a row.
    std::string shown;
};

class PerformanceRunTest : public TestRunsTest {
protected:
    // The layer, the turntable and the runner are members and exist before this body runs. Vehicle
    // b at 45 degrees is neither the first vehicle nor the resting angle, so a run that fails to
    // restore them is noticed.
    PerformanceRunTest() {
        Add<BlockInteractionsOverlayEnabler>(layer);
        Add<FrameRateOverlay>(layer);
        actions.RequestSetActiveVehicle("b");
        actions.RequestSetVehicleAutoRotationTargetAngle(45);
        Frames();
        // Forgets the choice made above, so that the string holds the run's own changes.
        shown.clear();
    }

    void ExpectTheShowAsItWas() {
        EXPECT_EQ(State().VehicleState.ActiveVehicleId, "b");
        EXPECT_FALSE(State().UiState.DisplayFrameRateOverlay);
        EXPECT_FALSE(layer[0].IsActiveSelf());
        EXPECT_NEAR(Angle(), 45, 0.1f);
    }

    float Angle() const { return turntable.Transform().LocalEulerAngles().y; }

    ControlLayer layer;
    VehicleRotation& turntable = Add<VehicleRotation>();
    PerformanceTestRunner& runner = Add<PerformanceTestRunner>();
};

TEST_F(PerformanceRunTest, TurnsEveryVehicleAndReports) {
    runner.StartTests();
    // A start during a run changes nothing: "Starting test run" is expected once.
    runner.StartTests();
    Advance(7.5s);
    EXPECT_TRUE(layer[0].IsActiveSelf());
    EXPECT_NEAR(Angle(), 90, 5);
    // One frame of 100 ms amounts to 1 / 0.1 = 10 frames per second, the lowest value of the test
    // case under way. The other two keep 60.0.
    time.Advance(100ms);
    engine.RunFrame();
    Advance(30s);

    // After the three test cases b is chosen again.
    EXPECT_EQ(shown, "abcb");
    ExpectTheShowAsItWas();
    for (const auto* line : {"Starting test run", "(2/3) Running test case 'Car b'", "Test run concluded",
                             "Results for 3/3 test cases:", "(3/3) Car c: 'Triangles Count': 0, 'Batches Count': 0",
                             " MB, 'Min FPS':  10.0,'Max FPS':  60.0, '1% Low FPS':  "}) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }
    EXPECT_EQ(log.Count("'Min FPS':  60.0"), 2);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(PerformanceRunTest, IsCancelledFromTheOverlayInTheMiddleOfATurn) {
    runner.StartTests();
    Advance(20s);
    layer.Find<Button>("cancelButton").Click();
    Advance(20s);

    // The run is cancelled while b is shown, so going back to b adds no letter.
    EXPECT_EQ(shown, "ab");
    ExpectTheShowAsItWas();
    for (const auto* line : {"Cancelling test run", "Results for 1/3 test cases:", "(1/3) Car a: 'Triangles",
                             "(2/3) Car b: no results (Running)", "(3/3) Car c: no results (NotRun)"}) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }

    runner.StartTests();
    Advance(3s);
    // Destroying the runner during a run has to restore the show just as cancelling does.
    runner.Object().Destroy();
    Frames();
    ExpectTheShowAsItWas();
}

TEST_F(TestRunsTest, TheMemoryRunGoesRoundAndCopesWithAListThatShrinks) {
    // Starts without a call, and the fourth load wraps around from c to a.
    auto& runner = Add<MemoryStressTestRunner>(TestRunSettings{.NumberToLoad = 4, .IsAutoStart = true});
    Advance(29s);
    EXPECT_EQ(shown, "abca");
    EXPECT_EQ(log.Count("Test run concluded"), 1);

    runner.StartTests();
    // The first load chooses a, which is still active and adds no letter; b follows. The list then
    // shrinks to x, which takes the third load, and the fourth finds no vehicle, yet the run
    // concludes.
    Advance(13s);
    UseVehicles({"x"});
    Advance(4s);
    UseVehicles({});
    Advance(4s);
    EXPECT_EQ(shown, "abcabx");
    EXPECT_EQ(log.Count("Test run concluded"), 2);

    UseVehicles({"y"});
    runner.StartTests();
    // Ended before a frame has run, so y must never become active.
    runner.EndTests();
    Advance(20s);
    EXPECT_EQ(shown, "abcabx");
}

TEST_F(TestRunsTest, TheCarouselRestartsFromTheFirstVehicleAndNeedsNone) {
    auto& carousel = Add<VehicleSelectionCarousel>(1s);
    carousel.StartCarousel();
    Advance(1.5s);
    carousel.StartCarousel();
    Advance(4s);
    carousel.StopCarousel();
    Advance(4s);
    UseVehicles({});
    carousel.StartCarousel();
    Advance(2s);
    // The first start gives "ab" and the second "abca". Neither the time after the stop nor the
    // start with an empty list adds to it.
    EXPECT_EQ(shown, "ababca");
}

}  // namespace
}  // namespace corvane
