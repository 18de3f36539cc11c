/*
 * Plays a queue of sounds on one OpenAL source. Append adds a buffer and takes back those already
 * played, and Play starts the queue. Once constructed, a voice whose output is gone leaves OpenAL
 * alone and counts as idle.
 */
#include "platform/audio/voice.h"

#include <AL/al.h>

namespace corvane {
namespace {

int Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Voice::Voice(AudioOutput& output) : output(output) {
    // Comes first, as it wakes a device that rests.
    output.AddVoice();
    alGenSources(1, &source);
    // Places are relative to the listener, so a voice that is given none sounds from where the
    // listener is.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() {
    if (!output) return;
    // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
    // one.
    alDeleteSources(1, &source);
    for (const ALuint buffer : buffers) alDeleteBuffers(1, &buffer);
    output->RemoveVoice();
}

void Voice::Append(const Sound& sound) {
    if (!output) return;
    // OpenAL finishes buffers in the order they were queued, so the played ones are at the front
    // of `buffers`.
    for (int played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source, 1, &buffers.front());
        alDeleteBuffers(1, &buffers.front());
        buffers.pop_front();
    }
    ALuint& buffer = buffers.emplace_back();
    alGenBuffers(1, &buffer);
    // OpenAL gives a place only to mono sound; stereo goes straight to both ears.
    alBufferData(buffer, sound.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.Samples.data(),
                 static_cast<ALsizei>(std::span(sound.Samples).size_bytes()), Sound::SampleRate);
    alSourceQueueBuffers(source, 1, &buffer);
}

void Voice::Play(Seconds offset) {
    if (!output) return;
    // Set before the start, so that playback begins there and not at the beginning of the queue.
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(offset.count()));
    alSourcePlay(source);
}

bool Voice::IsIdle() const {
    return !output || Query(source, AL_SOURCE_STATE) != AL_PLAYING;
}

void Voice::SetGain(float gain) {
    if (output) alSourcef(source, AL_GAIN, gain);
}

void Voice::SetLooping(bool looping) {
    if (output) alSourcei(source, AL_LOOPING, looping);
}

void Voice::SetPlace(Vector3 place, float minDistance, float maxDistance) {
    if (!output) return;
    // OpenAL's listener looks along -Z.
    alSource3f(source, AL_POSITION, place.x, place.y, -place.z);
    // Under OpenAL's default distance model, a minimum of 3 gives half the gain at 6: 3 / (3 + (6
    // - 3)).
    alSourcef(source, AL_REFERENCE_DISTANCE, minDistance);
    alSourcef(source, AL_MAX_DISTANCE, maxDistance);
}

}  // namespace corvane
