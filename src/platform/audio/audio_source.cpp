/*
 * Keeps two things side by side: a position in the clip that advances by frame time, and a voice
 * that makes it audible. Play sets the position, then starts a voice from the decoded sound or
 * sends the decoding to a worker, after which DecodeClip starts the voice at the position reached
 * by then. LateUpdate moves the position on, ends or wraps it, and passes volume, looping and
 * place to the voice. Stream feeds the voice directly and leaves the position empty.
 */
#include "platform/audio/audio_source.h"

#include "engine/graphics/camera.h"
#include "engine/log/engine_log.h"
#include "engine/scene/transform.h"
#include "engine/tasks/worker.h"
#include "engine/time/clock.h"
#include "engine/tweens/tweens.h"
#include "platform/audio/media_error.h"

namespace corvane {
namespace {

// A sound that was decoded no later than this starts from its beginning: a late click is better than half a click.
constexpr Seconds ToleratedDelay{0.25};

}  // namespace

void AudioSource::Read(JsonFields& fields) {
    fields.Optional("clip", clip);
    fields.Optional("volume", volume);
    fields.Optional("loop", Loop);
    fields.Optional("spatial", IsSpatial);
    fields.Optional("minDistance", MinDistance);
    fields.Optional("maxDistance", MaxDistance);
    if (volume < 0 || volume > 1) fields.Fail("volume", "must be from 0 to 1");
    if (MinDistance <= 0 || MinDistance > MaxDistance) fields.Fail("minDistance", "must be above 0, up to maxDistance");
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    // Comes before the comparison, so setting the same clip again also stops it, but keeps its
    // decoded sound.
    Stop();
    if (value == clip) return;
    clip = std::move(value);
    clipLength.reset();
    sound.reset();
    // While this is set Play starts no decoding, so a new clip would stay silent without the
    // reset.
    decoding.reset();
}

Seconds AudioSource::ClipLength() {
    if (clip && !clipLength) {
        // Stored before the attempt, so a clip that cannot be measured is reported once and not
        // again at each call.
        clipLength = Seconds(0);
        try {
            clipLength = Sound::Measure(clip->Encoded());
        } catch (const MediaError& error) {
            ReportBadClip(error);
        }
    }
    return clipLength.value_or(Seconds(0));
}

void AudioSource::Play() {
    Stop();
    if (!IsActiveAndEnabled() || ClipLength() <= Seconds(0)) return;
    // Set before the sound is ready: time runs on during the decoding, and StartVoice catches up
    // with it.
    position = Seconds(0);
    if (sound) {
        StartVoice();
    } else if (AudioOutput::Current() && !decoding) {
        // A Play during the decoding only resets the position, and the decoding under way then
        // serves it.
        const auto wanted = decoding.emplace().RestartWithin(Lifetime());
        DecodeClip(wanted).Forget(wanted);
    }
}

void AudioSource::Stop() {
    position.reset();
    voice.reset();
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.f, 1.f);
}

Tween AudioSource::FadeTo(float target, Seconds duration) {
    return Tweens::Property(*this, &AudioSource::Volume, &AudioSource::SetVolume, target, duration);
}

void AudioSource::Stream(const Sound& piece) {
    if (!AudioOutput::Current() || !IsActiveAndEnabled()) return;
    if (!voice) voice.emplace(*AudioOutput::Current());
    voice->Append(piece);
    // Starting a voice that is still playing would take it back to the beginning of its queue. It
    // reaches the new piece by itself, so only a new voice or one that has run dry needs a start.
    if (!voice->IsIdle()) return;
    UpdateVoice(*voice);
    voice->Play();
}

Task<> AudioSource::DecodeClip(corvane::Lifetime wanted) {
    try {
        // The worker holds its own share of the clip, which keeps the bytes alive if SetClip
        // replaces it meanwhile.
        sound = co_await RunOnWorker([clip = clip, channels = Channels(), wanted] {
            return Sound::Decode(clip->Encoded(), channels, [&] { return wanted.HasEnded(); });
        });
        // After a Stop, or once the clip's time has run out, the sound is merely kept for the next
        // Play.
        if (IsPlaying()) StartVoice();
    } catch (const MediaError& error) {
        ReportBadClip(error);
    }
}

void AudioSource::StartVoice() {
    // Only once the clip is decoded and while it plays.
    if (!AudioOutput::Current() || !sound || !position) return;
    const Seconds at = *position;
    Voice& started = voice.emplace(*AudioOutput::Current());
    started.Append(*sound);
    UpdateVoice(started);
    // A sound that is ready after 0.1 s starts at 0; one that is ready after 2 s starts at 2 s, in
    // step with the position.
    started.Play(at > ToleratedDelay ? at : Seconds(0));
}

void AudioSource::LateUpdate() {
    if (position) {
        Seconds& played = *position;
        played += Clock::DeltaTime();
        // A looping clip keeps the excess: at 2.5 s of a 2 s clip it goes on from 0.5 s.
        if (const Seconds length = ClipLength(); played >= length) {
            // The voice may lag a little behind, and is left to run out.
            position = Loop ? std::optional(Seconds(std::fmod(played.count(), length.count()))) : std::nullopt;
        }
    }
    // Also clears away a stream's voice once that has played all its pieces, as a stream has no
    // position.
    if (!position && !IsStreaming()) voice.reset();
    if (voice) UpdateVoice(*voice);
}

void AudioSource::UpdateVoice(Voice& playing) const {
    playing.SetGain(volume * (OutputGroup ? OutputGroup->Gain() : 1));
    // Streamed pieces do not repeat, even with Loop set, because IsPlaying is false for them.
    playing.SetLooping(Loop && IsPlaying());
    if (const Camera* listener = IsSpatial ? Camera::Main() : nullptr) {
        const auto& head = listener->Transform();
        // Turns the offset into the listener's own axes, since a Voice is placed relative to the
        // listener.
        playing.SetPlace(inverse(head.Rotation()) * (Transform().Position() - head.Position()), MinDistance,
                         MaxDistance);
    }
}

void AudioSource::ReportBadClip(const std::exception& error) const {
    EngineLog::Write(LogLevel::Error, fmt::format("The sound '{}' cannot be played: {}", clip->Name(), error.what()));
}

}  // namespace corvane
