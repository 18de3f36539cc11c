/*
 * Moves sound settings both ways between the preferences and the shared state. At construction the
 * volumes and mutes are read and requested; the music has to wait until a usable domain arrives,
 * since the stored id is looked up there. From then on each audio state passes through Store,
 * which compares it with the copy in stored and writes only what differs.
 */
#include "services/audio/audio_service.h"

#include "content/domains/domain_collection.h"
#include "content/domains/i_content_manager.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "presentation/audio/audio_mixer_service.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {

namespace Keys = PreferenceKeyConstants;
using AudioGroupExtensions::ToAudioGroupName;

AudioService::AudioService(IActionMap& actionMap, AudioMixer& audioMixer, IContentManager& contentManager)
    : actionMap(actionMap) {
    // All volumes and mutes are read here before Store is subscribed, so no write can replace a
    // stored level before it has been read.
    RestoreVolumes(audioMixer);
    contentManager.DomainSubject().DistinctUntilChanged().Subscribe(Lifetime(), [this](const auto& domain) {
        // A collection of no domains has no music, and must not cost the operator the stored choice.
        const bool hasDomains = !OrinRedux::State().DomainState.ActiveDomainIds.empty();
        if (hasDomains && domain != DomainCollection::Empty()) RestoreMusic(*domain);
    });
    Observe(&VeloraState::AudioState).Subscribe(Lifetime(), [this](const AudioState& state) { Store(state); });
}

void AudioService::RestoreVolumes(AudioMixer& audioMixer) {
    const AudioMixerController mixer(audioMixer);
    for (const AudioGroup group : AllAudioGroups) {
        const std::string name = ToAudioGroupName(group);
        actionMap.RequestSetVolume(group, Tessel::GetInt(Keys::AudioVolume(name), mixer.GetVolumePercentage(name)));
        actionMap.RequestToggleMute(group, Tessel::GetBool(Keys::AudioMuted(name), false));
    }
}

void AudioService::RestoreMusic(const IDomain& domain) {
    auto music = domain.GetBackgroundMusicById(Tessel::GetString(Keys::ActiveBackgroundMusicId, ""));
    // The stored id may belong to another domain's music. An empty info means it was not found,
    // and the domain's default takes its place.
    if (music == BackgroundMusicInfo()) music = domain.GetBackgroundMusicById(domain.DefaultBackgroundMusicId());
    actionMap.RequestSetActiveBackgroundMusicId(music.BackgroundMusicId);
    isMusicRestored = true;
}

void AudioService::Store(const AudioState& state) {
    for (const AudioGroup group : AllAudioGroups) {
        const AudioGroupInfo& info = state.Group(group);
        // The exchange remembers the new info and returns the old one. Going from volume 40 to 55
        // compares 40 with 55 and writes; the next state, still at 55, is skipped.
        if (std::exchange(stored.Group(group), info) == info) continue;
        Tessel::SetInt(Keys::AudioVolume(ToAudioGroupName(group)), info.Volume);
        Tessel::SetBool(Keys::AudioMuted(ToAudioGroupName(group)), info.Muted);
    }
    const NullableString& musicId = state.ActiveBackgroundMusicId;
    // The order of the conditions matters: the exchange must come last, or an id seen before the
    // music was restored would be remembered as stored and then never written.
    if (isMusicRestored && musicId && std::exchange(stored.ActiveBackgroundMusicId, musicId) != musicId) {
        Tessel::SetString(Keys::ActiveBackgroundMusicId, *musicId);
    }
}

}  // namespace corvane
