/*
 * Checks that coroutines, worker jobs, timers, tweens and event listeners stop with the lifetime
 * they were bound to, even when it ends in the middle of their own call. Busy starts one of each
 * and notes what runs, and the tests compare these notes after moving frames or time on. The later
 * tests turn to events and streams whose listeners come, go, throw or destroy the event while a
 * value is being delivered.
 */
#include "engine/lifetime/scope_exit.h"
#include "engine/streams/value_stream.h"
#include "engine/tasks/timers.h"
#include "engine/tasks/waits.h"
#include "engine/tasks/worker.h"
#include "engine/tweens/tweens.h"
#include "support/engine_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

// Has one of everything running, each of which would touch its freed members.
class Busy final : public Component {
public:
    explicit Busy(Notes& notes) : notes(notes) {}

    void StartEverything(const Event<int>& event) {
        Wait().Forget(Lifetime());
        Work().Forget(Lifetime());
        // Due at once, yet not run within this call, so a destruction that follows directly must
        // still prevent it.
        Timers::After(Lifetime(), 0s, [this] { notes.push_back("timer"); });
        Tweens::Run(*this, 1s, [this](float) { notes.push_back("tween"); });
        event.Subscribe(Lifetime(), [this](int) { notes.push_back("event"); });
    }

    Task<> Wait() {
        // Runs when the coroutine's locals are destroyed, whether it ended or was cancelled.
        // "unwound" without "resumed" therefore means that it was cut off at its wait.
        const ScopeExit unwound([this] { notes.push_back("unwound"); });
        co_await Delay(1s);
        notes.push_back("resumed");
    }

    Task<> DestroyOwnObject() {
        co_await NextFrame();
        Object().Destroy();
        notes.push_back("until the next wait");
        // The condition is already true, so only the end of the owner can keep the next line from
        // running.
        co_await WaitUntil([] { return true; });
        notes.push_back("resumed");
    }

private:
    Task<> Work() {
        notes.push_back(co_await RunOnWorker([] { return std::string("worker"); }));
    }

    // Belongs to the fixture, so it can still be read after the component is gone.
    Notes& notes;
};

class LifetimeTest : public EngineTest {
protected:
    Notes notes;
    Event<int> event;
    // Takes notes by reference, so it must be declared after it.
    Busy& busy = Root().CreateChild("Busy").AddComponent<Busy>(notes);
};

TEST_F(LifetimeTest, NothingOfADestroyedOwnerRunsAgain) {
    busy.StartEverything(event);
    const Handle<Busy> handle = busy;

    busy.Object().Destroy();
    event.Emit(1);
    // Gives the result of the job started earlier a chance to arrive. The two seconds after it
    // outlast the delay and the tween, which take one each.
    Await(RunOnWorker([] {}));
    Advance(2s);

    EXPECT_THAT(notes, ElementsAre("unwound"));
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->IsEnabled(), std::logic_error);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(LifetimeTest, AllKeepsRunningOnAnInactiveObject) {
    busy.StartEverything(event);
    busy.Object().SetActive(false);
    event.Emit(1);
    Advance(1s);
    // A superset, because the tween notes each of its frames. The worker's note is not demanded,
    // since nothing here waits for it.
    EXPECT_THAT(notes, testing::IsSupersetOf({"event", "timer", "tween", "resumed"}));
}

TEST_F(LifetimeTest, AnOwnerMayBeDestroyedByItsOwnHandler) {
    // Subscribed before Busy's own listener and so called first; the one behind it must then be
    // skipped within the same Emit.
    event.Subscribe(busy.Lifetime(), [this](int) { busy.Object().Destroy(); });
    busy.StartEverything(event);
    event.Emit(1);
    Advance(2s);
    EXPECT_THAT(notes, ElementsAre("unwound"));
}

TEST_F(LifetimeTest, ACoroutineThatDestroysItsOwnerEndsAtItsNextWait) {
    // Bound to the test's own lifetime, which goes on, so it is the end of busy that stops the
    // coroutine.
    busy.DestroyOwnObject().Forget(Lifetime());
    Frames(3);
    EXPECT_THAT(notes, ElementsAre("until the next wait"));
}

TEST_F(LifetimeTest, ALambdaThatEndsItsOwnLifetimeKeepsItsCapturesUntilItsNextWait) {
    auto note = std::make_shared<std::string>("until the next wait");
    const std::weak_ptr captured = note;
    // Moved in, so the captures alone keep the string alive. It is read after the destruction, and
    // the expired pointer at the end shows that it was released afterwards.
    StartTask(busy.Lifetime(), [this, note = std::move(note)]() -> Task<> {
        co_await NextFrame();
        busy.Object().Destroy();
        notes.push_back(*note);
        co_await NextFrame();
        notes.push_back("resumed");
    });
    Frames(3);
    EXPECT_THAT(notes, ElementsAre("until the next wait"));
    EXPECT_TRUE(captured.expired());
}

TEST_F(LifetimeTest, WhoAwaitsADestroyedOwnerIsCancelled) {
    auto waiting = [](Task<> awaited) -> Task<> { co_await awaited; }(busy.Wait());
    busy.Object().Destroy();
    EXPECT_FALSE(waiting.IsDone()) << "nobody resumes in the middle of a destruction";
    EXPECT_THROW(Await(std::move(waiting)), OperationCancelled);
}

TEST_F(LifetimeTest, AnInnerLifetimeEndsWithItsSuccessorOrTheOuterOne) {
    LifetimeSource inner;
    // The second restart ends the first lifetime, although the outer one is still running.
    const auto first = inner.RestartWithin(busy.Lifetime());
    const auto second = inner.RestartWithin(busy.Lifetime());
    EXPECT_TRUE(first.HasEnded());
    EXPECT_FALSE(second.HasEnded());
    busy.Destroy();
    EXPECT_TRUE(second.HasEnded());
}

TEST_F(LifetimeTest, ListenersMayComeGoAndThrowWhileAnEventIsEmitted) {
    Subscription removed;
    // In the first Emit this listener removes one that has not had its turn, adds another and
    // throws. The added one must wait for the next value, so there is no "added 1", and Take(1)
    // keeps the fault from being logged twice.
    event.AsStream().Take(1).Subscribe(Lifetime(), [&](int) {
        removed.Dispose();
        event.Subscribe(Lifetime(), [&](int value) { notes.push_back("added " + std::to_string(value)); });
        throw std::runtime_error("faulty listener");
    });
    removed = event.Subscribe(Lifetime(), [&](int) { notes.push_back("removed"); });
    event.Subscribe(Lifetime(), [&](int value) { notes.push_back("kept " + std::to_string(value)); });

    event.Emit(1);
    event.Emit(2);

    EXPECT_THAT(notes, ElementsAre("kept 1", "kept 2", "added 2"));
    EXPECT_EQ(log.Count("faulty listener"), 1);
}

TEST_F(LifetimeTest, AListenerMayDestroyTheEvent) {
    auto doomed = std::make_unique<Event<>>();
    // Emit is still running when its event is freed here, and must not go on to the second
    // listener.
    doomed->Subscribe(Lifetime(), [&] { doomed.reset(); });
    doomed->Subscribe(Lifetime(), [&] { notes.push_back("too late"); });
    doomed->Emit();
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(LifetimeTest, AnEventThatNeverFiresLetsGoOfDeadListeners) {
    const auto captured = std::make_shared<int>();
    // The temporary source ends with the statement, so each listener is dead at once. If they were
    // kept until an Emit, the count would reach 1001.
    for (int i = 0; i < 1000; ++i) event.Subscribe(LifetimeSource().Get(), [captured](int) {});
    EXPECT_LT(captured.use_count(), 10);
}

TEST_F(LifetimeTest, AReplayedValuePassesThroughTheSameFiltersAsLaterOnes) {
    ValueStream<std::optional<int>> stream;
    std::vector<std::optional<int>> seen;
    // Subscribing replays the stream's empty starting value. It must pass through the filter, or
    // the empty value set first would be seen as new; of the four values set, that one and the
    // second 1 are dropped.
    stream.DistinctUntilChanged().Subscribe(Lifetime(), [&](auto value) { seen.push_back(value); });
    for (const auto value : std::vector<std::optional<int>>{{}, 1, 1, {}}) stream.Set(value);
    EXPECT_THAT(seen, ElementsAre(std::nullopt, 1, std::nullopt));
}

}  // namespace
}  // namespace corvane
