#include "platform/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/engine.h"
#include "engine/time/clock.h"

namespace corvane {
namespace {

// Short enough to save the mixing of a silent show, long enough that sounds in quick succession never wait for it.
constexpr Seconds SilenceBeforeRest{3};

// Asked to open a device where there is none, the sound libraries fill standard error with complaints.
bool MayHaveSoundDevice() {
    if (std::ranges::any_of(std::array{"ALSOFT_DRIVERS", "ALSOFT_CONF", "PULSE_SERVER"}, std::getenv)) return true;
    std::error_code ignored;
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeFolder && exists(std::filesystem::path(runtimeFolder) / "pulse/native", ignored)) return true;
    return std::ranges::any_of(std::filesystem::directory_iterator("/dev/snd", ignored),
                               [](const auto& entry) { return entry.path().filename().string().starts_with("pcm"); });
}

// Sound written to a file, as the wave driver does, must hold its silences too: a writer that rests starts again at the
// top of its file.
bool WritesToFile() {
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    return drivers && std::string_view(drivers).starts_with("wave");
}

}  // namespace

struct AudioOutput::Connection {
    static std::unique_ptr<AudioOutput> Open(ALCdevice* device, const ALCint* attributes, bool mayRest) {
        if (!device) return nullptr;
        auto connection = std::make_unique<Connection>(device, alcCreateContext(device, attributes));
        connection->MayRest = mayRest && alcIsExtensionPresent(device, "ALC_SOFT_pause_device") && !WritesToFile();
        if (!connection->Context || !alcMakeContextCurrent(connection->Context)) return nullptr;
        return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(connection)));
    }

    Connection(ALCdevice* device, ALCcontext* context) : Device(device), Context(context) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        alcMakeContextCurrent(nullptr);
        if (Context) alcDestroyContext(Context);
        alcCloseDevice(Device);
    }

    void Rest(bool resting) const { resting ? alcDevicePauseSOFT(Device) : alcDeviceResumeSOFT(Device); }

    ALCdevice* Device;
    ALCcontext* Context;
    // A recorder mixes only when asked to, and has nothing to rest.
    bool MayRest = false;
};

std::unique_ptr<AudioOutput> AudioOutput::OpenDefault() {
    return MayHaveSoundDevice() ? Connection::Open(alcOpenDevice(nullptr), nullptr, true) : nullptr;
}

std::unique_ptr<AudioOutput> AudioOutput::OpenRecorder() {
    constexpr ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 Sound::SampleRate,
                                 0};
    return Connection::Open(alcLoopbackOpenDeviceSOFT(nullptr), format, false);
}

AudioOutput::AudioOutput(std::unique_ptr<Connection> connection) : connection(std::move(connection)) {
    current = this;
    // Silence is counted in frames, so without a frame loop the device never rests.
    if (this->connection->MayRest && Engine::Exists()) {
        Engine::Current().On(FramePhase::EndOfFrame).Subscribe(Lifetime(), [this] { RestWhileSilent(); });
    }
}

AudioOutput::~AudioOutput() {
    EndLifetime();
    current = nullptr;
}

void AudioOutput::AddVoice() {
    ++voices;
    silence = Seconds(0);
    if (std::exchange(isResting, false)) connection->Rest(false);
}

void AudioOutput::RestWhileSilent() {
    if (voices > 0 || isResting) return;
    silence += Clock::DeltaTime();
    if (silence >= SilenceBeforeRest) {
        isResting = true;
        connection->Rest(true);
    }
}

Sound AudioOutput::Record(Seconds duration) {
    const auto frames = static_cast<int>(std::lround(duration.count() * Sound::SampleRate));
    Sound sound;
    sound.Samples.resize(frames * sound.Channels);
    alcRenderSamplesSOFT(connection->Device, sound.Samples.data(), frames);
    return sound;
}

}  // namespace corvane
