// Plays the music that the operator chose, in a loop, through the AudioSource of its object. A change fades the old
// piece out and then the newest choice in.
#pragma once

#include "platform/audio/audio_source.h"
#include "state/sub_states/shared_states.h"

namespace corvane {

class BackgroundMusicPlayer final : public Component {
public:
    static constexpr Seconds FadeInDuration{2};
    static constexpr Seconds FadeOutDuration{2};

private:
    void OnCreated() override;
    void Start() override;

    void OnMusicChosen(const NullableString& id);
    void Play();
    void FadeOut();

    Handle<AudioSource> audioSource;
    Tween fadeOut;
    NullableString currentBackgroundMusicId;
};

}  // namespace corvane
