// One tween or sequence, behind its Tween handles. Use those, not this.
#pragma once

#include <vector>

#include "engine/streams/event.h"
#include "engine/tasks/completion_source.h"
#include "engine/tweens/tween.h"

namespace corvane {

struct TweenState {
    struct Part {
        Seconds Start;
        std::shared_ptr<TweenState> Tween;
    };

    Lifetime Target;
    Seconds Duration{0};
    // Runs once, when the delay is over: the moment to read the starting value.
    std::function<void()> Begin;
    std::function<void(float progress)> Apply;
    // Of a sequence.
    std::vector<Part> Parts;
    Seconds LastPartStart{0};

    Ease Curve = Ease::OutQuad;
    Seconds Delay{0};
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    std::vector<Lifetime> Owners;
    bool IsKept = false;
    bool IsAdopted = false;

    Seconds Elapsed{0};
    double Pass = 0;
    bool IsPaused = false;
    bool IsAtEnd = false;
    bool IsKilled = false;

    Event<> Completed;
    CompletionSource<> Finished;

    bool IsActive() const;
    Seconds TotalDuration() const;
    void MoveTo(Seconds time);
    void Rewind();

private:
    void Show(float ratio);
    void RewindParts();
};

}  // namespace corvane
