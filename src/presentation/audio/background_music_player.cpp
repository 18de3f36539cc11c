/*
 * Keeps one looping source in step with the chosen music id. A choice starts at once if the source
 * is idle; otherwise the playing piece fades out first, and the end of that fade calls Play. Play
 * looks the id up at that moment, so only the latest choice counts.
 */
#include "presentation/audio/background_music_player.h"

#include "content/domains/i_content_manager.h"
#include "core/audio/audio_source_extensions.h"
#include "core/services/service_locator.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "platform/bundles/built_in_assets.h"
#include "state/orin_redux.h"

namespace corvane {

void BackgroundMusicPlayer::OnCreated() {
    audioSource = Object().GetComponent<AudioSource>();
    audioSource->Loop = true;
    // The first piece, too, fades in from silence.
    audioSource->SetVolume(0);
}

void BackgroundMusicPlayer::Start() {
    AudioSourceExtensions::SetGlobalAudioMixerGroup(*audioSource, AudioConstants::MusicGroupPath);
    // The choice may have come before the domain that has the music.
    ServiceLocator::Get<IContentManager>().DomainSubject().Subscribe(Lifetime(), [this](const auto&) {
        if (currentBackgroundMusicId && !audioSource->IsPlaying()) Play();
    });
    Follow(Lifetime(), &VeloraState::AudioState, &AudioState::ActiveBackgroundMusicId,
           [this](const NullableString& id) { OnMusicChosen(id); });
}

void BackgroundMusicPlayer::OnMusicChosen(const NullableString& id) {
    // The new id is stored even when a fade is running; the same id again changes nothing, so the
    // music does not restart.
    if (std::exchange(currentBackgroundMusicId, id) == id) return;
    if (!audioSource->IsPlaying()) {
        // A running fade is left to finish: if B is chosen and then C a second later, C follows
        // the old piece and B is never heard.
        Play();
    } else if (!fadeOut.IsActive()) {
        FadeOut();
    }
}

void BackgroundMusicPlayer::Play() {
    const auto domain = ServiceLocator::Get<IContentManager>().DomainSettings();
    const BackgroundMusicInfo music = domain->GetBackgroundMusicById(currentBackgroundMusicId);
    if (music == BackgroundMusicInfo()) return;
    audioSource->SetClip(BuiltInAssets::Load<AudioClip>(music.AudioClip));
    audioSource->FadeTo(1, FadeInDuration);
    audioSource->Play();
}

void BackgroundMusicPlayer::FadeOut() {
    // A fade-in may still be running, and would pull the volume the other way.
    Tweens::Kill(*audioSource);
    fadeOut = audioSource->FadeTo(0, FadeOutDuration).OnComplete(Lifetime(), [this] { Play(); });
}

}  // namespace corvane
