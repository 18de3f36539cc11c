/*
 * Checks tweens and sequences by advancing time and reading the target's position, scale and
 * activity. Tweens from the fixture's helper are linear, so a position is simply the distance
 * times the share of the duration that has passed. Callbacks count into one fixture field, which
 * shows both missing and repeated calls.
 */
#include "engine/tweens/tweens.h"

#include "support/engine_fixture.h"

namespace corvane {
namespace {

class TweensTest : public EngineTest {
protected:
    Tween MoveTo(float x, Seconds duration) {
        return Tweens::LocalPosition(target, {x, 0, 0}, duration).SetEase(Ease::Linear);
    }
    float X() const { return target.LocalPosition().x; }

    // Members are initialised after the base class, so the engine's root already exists here.
    Transform& target = Root().CreateChild("Target").Transform();
    int completions = 0;
};

TEST_F(TweensTest, EasesOutByDefaultAndCompletesOnceExactlyAtItsEnd) {
    const auto tween = Tweens::LocalPosition(target, {4, 0, 0}, 1s).OnComplete(Lifetime(), [&] { ++completions; });
    auto finished = tween.Finished();
    Advance(0.5s);
    // The default easing has covered 1 - 0.5 * 0.5 = 0.75 of the way at half time, which is 3 of
    // 4.
    EXPECT_NEAR(X(), 3, 1e-3);
    Advance(1s);
    // Time went half a second past the end, yet the value is compared exactly: the last step must
    // set the target value itself.
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(completions, 1);
    EXPECT_NO_THROW(finished.Result());
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, KillingStopsItWhereItIsAndCancelsItsWaiters) {
    auto finished = MoveTo(4, 1s).OnComplete(Lifetime(), [&] { ++completions; }).Finished();
    const auto other = Tweens::LocalScale(Root().Transform(), Vector3(2), 5s);
    Advance(0.25s);
    // Ends the tweens of this target; the one on the root's transform keeps running.
    Tweens::Kill(target);
    Advance(1s);
    EXPECT_NEAR(X(), 1, 1e-3);
    EXPECT_EQ(completions, 0);
    EXPECT_THROW(finished.Result(), OperationCancelled);

    CancellationSource source;
    auto cancelled = other.Finished(source.Token());
    EXPECT_TRUE(other.IsActive());
    // Cancelling the wait also ends the tween, not just the waiting task.
    source.Cancel();
    EXPECT_FALSE(other.IsActive());
    EXPECT_THROW(cancelled.Result(), OperationCancelled);
}

TEST_F(TweensTest, LoopsAfterItsDelayAndSurvivesALengthOfZero) {
    MoveTo(4, 1s).SetDelay(1s).SetLoops(Tween::Forever, LoopType::Yoyo);
    // Endless rounds of no length would never use up a frame's time, so such a tween has to end.
    const auto instant = Tweens::Run(Root(), 0s, [](float) {}).SetLoops(Tween::Forever);
    Advance(2.25s);
    // After the delay 1.25s have been played: one pass to 4, then a quarter of the way back.
    EXPECT_NEAR(X(), 3, 1e-3);
    EXPECT_FALSE(instant.IsActive());
}

TEST_F(TweensTest, ASequencePlaysItsPartsInTurnAndCanBeRestarted) {
    // The move and the scaling start together at 0s, the pause runs from 1s to 2s, the callback
    // comes at 2s and the second move ends at 3s.
    const auto sequence = Sequence(Root())
                              .Append(MoveTo(2, 1s))
                              .Join(Tweens::LocalScale(target, Vector3(3), 0.5s))
                              .AppendInterval(1s)
                              .AppendCallback([&] { ++completions; })
                              .Append(MoveTo(6, 1s))
                              .KeepForRestart();
    Advance(1.5s);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(target.LocalScale().x, 3);
    EXPECT_EQ(completions, 0);
    Advance(1s);
    // Halfway from 2 to 6. The second move takes its start when its turn comes; from the 0 at
    // which it was built it would be at 3.
    EXPECT_NEAR(X(), 4, 1e-3);
    Advance(1s);
    EXPECT_EQ(completions, 1);

    // The sequence has already finished. The first move begins at 0 again, so half a second later
    // X is 1, and the pause holds it there.
    sequence.Restart();
    Advance(0.5s);
    sequence.Pause();
    Advance(5s);
    EXPECT_NEAR(X(), 1, 1e-3);
}

TEST_F(TweensTest, ALoopingSequenceNeverSkipsItsLastPart) {
    Sequence(target).AppendInterval(0.105s).AppendCallback([&] { ++completions; }).SetLoops(Tween::Forever);
    Advance(1s);
    // Nine rounds take 0.945s and a tenth would need 1.05s. A round is 6.3 frames at 60 a second,
    // so the time left over at its end must carry into the next.
    EXPECT_EQ(completions, 9);
}

}  // namespace
}  // namespace corvane
