// The connection to the loudspeakers, through OpenAL. Without one nothing is heard and everything else runs. Once no
// voice has existed for a while the loudspeakers' device rests, so that a silent application does not mix silence all
// day; the next voice wakes it.
#pragma once

#include <memory>

#include "engine/lifetime/lifetime.h"
#include "platform/audio/sound.h"

namespace corvane {

class AudioOutput final : public LifetimeOwner {
public:
    // Null, without a word, on a machine that has no sound device.
    static std::unique_ptr<AudioOutput> OpenDefault();
    // An output that plays only as far as Record asks it to.
    static std::unique_ptr<AudioOutput> OpenRecorder();
    // The one that exists, or null.
    static AudioOutput* Current() { return current; }

    ~AudioOutput() override;

    // Mixes the next stretch of a recorder's sound, in stereo.
    Sound Record(Seconds duration);

private:
    friend class Voice;
    struct Connection;

    // Counted by the voices, from their start to their end.
    void AddVoice();
    void RemoveVoice() { --voices; }
    void RestWhileSilent();

    explicit AudioOutput(std::unique_ptr<Connection> connection);

    static inline AudioOutput* current = nullptr;

    std::unique_ptr<Connection> connection;
    int voices = 0;
    Seconds silence{0};
    bool isResting = false;
};

}  // namespace corvane
