/*
 * Checks the coroutine tasks and what they wait for: timers, cancellation, completion sources,
 * streams, a semaphore and worker threads. Time moves when a test runs frames or advances it, so a
 * wait of an hour costs nothing and results can be read at exact moments. Most tests start tasks,
 * move time or cancel a source, and then read the result, which hands over the value or throws the
 * task's exception.
 */
#include <thread>

#include "engine/streams/value_stream.h"
#include "engine/tasks/semaphore.h"
#include "engine/tasks/timers.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/worker.h"
#include "support/engine_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using TasksTest = EngineTest;

Task<int> ValueAfter(Seconds delay, int value) {
    co_await Delay(delay);
    // Thrown after the wait, so the failure comes from a task that was already suspended.
    if (value < 0) throw std::runtime_error("negative value");
    co_return value;
}

TEST_F(TasksTest, TimersCountFrameTimeAndDoNotCatchUpAfterAStall) {
    int once = 0;
    int repeated = 0;
    Timers::After(Lifetime(), 1s, [&] { ++once; });
    Timers::Every(Lifetime(), Seconds(1.0 / 30), [&] { ++repeated; });

    // A frame lasts 1/60s: one second is 60 frames, and a timer of 1/30s fires on every second
    // one, 30 times.
    Frames(59);
    EXPECT_EQ(once, 0);
    Frames(1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 30);

    time.Advance(1h);
    Frames(2);
    EXPECT_EQ(once, 1);
    // The hour's stall brings one more call, not the 108,000 that would fit into it.
    EXPECT_EQ(repeated, 31);
    EXPECT_LT(Clock::FrameTime(), 2s);
}

TEST_F(TasksTest, CancellingResumesTheWaiterAtOnce) {
    CancellationSource outer;
    CancellationSource linked(outer.Token());
    auto delay = Delay(1h, linked.Token());
    outer.Cancel();
    // No frame has run since the cancellation, so the result must be there already.
    EXPECT_THROW(delay.Result(), OperationCancelled);
    EXPECT_THROW(NextFrame(outer.Token()).Result(), OperationCancelled);
}

TEST_F(TasksTest, ARestartDropsTheTimeoutOfTheOperationBefore) {
    CancellationSource source;
    const auto first = source.Token();
    source.CancelAfter(1s);
    const auto second = source.Restart();
    // Passes the moment set before the restart, which must not reach the second token.
    Advance(2s);
    EXPECT_TRUE(first.IsCancelled());
    EXPECT_FALSE(second.IsCancelled());

    source.CancelAfter(1s);
    Advance(1s);
    EXPECT_TRUE(second.IsCancelled());
}

TEST_F(TasksTest, WhenAllWaitsForEveryTaskEvenAfterAFailure) {
    const auto both = [](int first, int second) {
        std::vector<Task<int>> tasks;
        tasks.push_back(ValueAfter(1s, first));
        tasks.push_back(ValueAfter(2s, second));
        return WhenAll(std::move(tasks));
    };
    auto failing = both(-1, 2);
    auto succeeding = both(1, 2);
    // The first task failed at 1s, but the second runs until 2s, and the whole waits for it. Both
    // run side by side, or 2s would not be enough.
    Advance(1.5s);
    EXPECT_FALSE(failing.IsDone());
    Advance(0.5s);
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_THAT(succeeding.Result(), ElementsAre(1, 2));
}

TEST_F(TasksTest, AForgottenTaskLogsItsFailureButNotItsCancellation) {
    CancellationSource source;
    ValueAfter(0s, -1).Forget(Lifetime());
    // A lambda coroutine reads its captures from the lambda object, so the lambda itself is handed
    // over. Calling a temporary one here would leave the token dangling after the first
    // suspension.
    StartTask(Lifetime(), [token = source.Token()]() -> Task<> {
        co_await NextFrame();
        co_await Delay(1h, token);
    });
    // Takes the task past NextFrame, so the cancellation meets it in its delay.
    Frames(2);
    source.Cancel();
    EXPECT_THAT(log.Errors(), ElementsAre("Exception: negative value"));
}

TEST_F(TasksTest, ACompletionSourceServesEveryWaiterOrCancelsThemWhenItGoes) {
    // Held in an optional so that the test can end the source's life while a task still waits.
    std::optional<CompletionSource<std::string>> source(std::in_place);
    auto early = source->GetTask();
    source->Complete("first");
    source->Complete("second");
    EXPECT_EQ(early.Result(), "first");
    EXPECT_EQ(source->GetTask().Result(), "first");

    auto orphan = source.emplace().GetTask();
    source.reset();
    EXPECT_THROW(Await(std::move(orphan)), OperationCancelled);
}

TEST_F(TasksTest, FirstValueWaitsForAMatch) {
    ValueStream<int> stream(1);
    auto even = FirstValue(stream.Where([](int value) { return value % 2 == 0; }));
    // The initial 1 and the 3 are odd. The 6 matches too, but comes after the task has its value.
    for (const int value : {3, 4, 6}) stream.Set(value);
    EXPECT_EQ(even.Result(), 4);
}

TEST_F(TasksTest, ASemaphoreAdmitsInOrderPastThoseWhoGaveUp) {
    Semaphore semaphore;
    std::vector<int> entered;
    // The coroutines use this lambda and its captures by reference, so it, the semaphore and the
    // list must be declared before the tasks and outlive them.
    const auto visit = [&](int id, CancellationToken token = {}) -> Task<> {
        const auto permit = co_await semaphore.Acquire(token);
        entered.push_back(id);
        co_await Delay(1s);
    };
    CancellationSource impatient;
    Task<> visits[] = {visit(1), visit(2, impatient.Token()), visit(3), visit(4), visit(5)};
    impatient.Cancel();
    // Index 2 is visitor 3, dropped while it queues. Dropping visitor 1 next destroys its
    // coroutine with the permit inside, which lets in visitor 4, past 2 and 3.
    visits[2] = {};
    visits[0] = {};

    Advance(0.5s);
    EXPECT_THAT(entered, ElementsAre(1, 4));
    Advance(1s);
    EXPECT_THAT(entered, ElementsAre(1, 4, 5));
}

TEST_F(TasksTest, WorkersHandBackValuesAndErrors) {
    // A unique_ptr cannot be copied, so the result must be moved all the way from the worker.
    const auto where = Await(RunOnWorker([] { return std::make_unique<std::thread::id>(std::this_thread::get_id()); }));
    EXPECT_NE(*where, std::this_thread::get_id());
    EXPECT_THROW(Await(RunOnWorker([] { throw std::range_error("worker"); })), std::range_error);

    // Still running when the test ends: the engine waits for it.
    RunOnWorker([lifetime = engine.Lifetime()] {
        while (!lifetime.HasEnded()) std::this_thread::yield();
    }).Forget(Lifetime());
}

}  // namespace
}  // namespace corvane
