// One sound of the output, played from a queue of pieces. It does nothing once its output has gone.
#pragma once

#include <deque>

#include "engine/lifetime/handle.h"
#include "engine/math/math.h"
#include "platform/audio/audio_output.h"

namespace corvane {

class Voice final {
public:
    explicit Voice(AudioOutput& output);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    // Adds a piece to the end of the queue, and forgets those that have been played.
    void Append(const Sound& sound);
    // Plays the queue from that far into it.
    void Play(Seconds offset = Seconds(0));
    // Has run out, or never began.
    bool IsIdle() const;

    void SetGain(float gain);
    void SetLooping(bool looping);
    // The place is in the listener's space. The sound is at its loudest within minDistance, and fades no further
    // beyond maxDistance.
    void SetPlace(Vector3 place, float minDistance, float maxDistance);

private:
    Handle<AudioOutput> output;
    unsigned source = 0;
    std::deque<unsigned> buffers;
};

}  // namespace corvane
