/*
 * Ties the volume sliders, mute toggles and music dropdown to the audio state in both directions.
 * What the operator does goes out as requests through the action map, and what the state holds is
 * written to the controls without notifying, so that showing it does not send a new request. The
 * dropdown takes its options from the active domain and its selection from the state.
 */
#include "views/audio/audio_view.h"

#include "core/services/service_locator.h"
#include "engine/text/format.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {

void VolumeSliderGroup::Initialize(IActionMap& actionMap) {
    headerText.SetText(EnumName(audioGroup));
    // Keeps the text in step with the slider; the volume itself is requested only by the handler
    // below.
    slider.OnValueChanged.Subscribe(Lifetime(), [this](float value) { UpdateText(value); });
    slider.OnPointerUpValueChangedDelayed.Subscribe(Lifetime(), [this, &actionMap](float value) {
        // For a muted group two requests go out, first to unmute and then for the volume.
        // Otherwise the volume alone is requested.
        if (muteToggle.IsOn()) actionMap.RequestToggleMute(audioGroup, false);
        actionMap.RequestSetVolume(audioGroup, static_cast<int>(value));
    });
    muteToggle.OnValueChanged.Subscribe(
        Lifetime(), [this, &actionMap](bool muted) { actionMap.RequestToggleMute(audioGroup, muted); });
    Follow(Lifetime(), &VeloraState::AudioState, [this](const AudioState& state) { Show(state.Group(audioGroup)); });
}

void VolumeSliderGroup::Show(const AudioGroupInfo& info) {
    // A group muted at volume 70 shows 0 and "0%". The 70 stays in the state and is shown again
    // once the group is no longer muted.
    slider.SetValueWithoutNotify(info.Muted ? 0 : static_cast<float>(info.Volume));
    UpdateText(slider.Value());
    muteToggle.SetIsOnSilently(info.Muted);
}

void VolumeSliderGroup::UpdateText(float value) {
    valueText.SetText(Format("{0}%", value));
}

void AudioView::Initialize() {
    auto& actionMap = ServiceLocator::Get<IActionMap>();
    for (auto* group :
         {&masterVolume, &musicVolume, &vehicleVolume, &userInteractionVolume, &voiceLinesVolume, &videoVolume}) {
        group->Initialize(actionMap);
    }
    backgroundMusicDropdown.OnValueChanged.Subscribe(Lifetime(), [this, &actionMap](int index) {
        // The options were made from this list in the same order, so the index fits both. An index
        // outside it makes at() throw.
        actionMap.RequestSetActiveBackgroundMusicId(domainSettings->BackgroundMusicInfos().at(index).BackgroundMusicId);
    });
    // Subscribed to before the audio state, whose handler reads domainSettings.
    ServiceLocator::Get<IContentManager>().DomainSubject().DistinctUntilChanged().Subscribe(
        Lifetime(), [this](const DomainView& domain) { OnActiveDomainChanged(domain); });
    Observe(&VeloraState::AudioState).Subscribe(Lifetime(), [this](const AudioState& state) {
        OnBackgroundMusicChanged(state.ActiveBackgroundMusicId);
    });
}

void AudioView::OnActiveDomainChanged(const DomainView& domain) {
    domainSettings = domain;
    std::vector<std::string> names;
    for (const auto& music : domain->BackgroundMusicInfos()) names.push_back(music.Name);
    musicSliderContainer.SetActive(!names.empty());
    backgroundMusicContainer.SetActive(!names.empty());
    if (names.empty()) return;
    backgroundMusicDropdown.SetOptions(std::move(names));
    // The same id may sit at another index in the new options, and the state need not change along
    // with the domain, so the selection is made again here.
    OnBackgroundMusicChanged(OrinRedux::State().AudioState.ActiveBackgroundMusicId);
}

void AudioView::OnBackgroundMusicChanged(const NullableString& id) {
    const auto& musics = domainSettings->BackgroundMusicInfos();
    const auto chosen = std::ranges::find_if(musics, [&](const auto& music) { return music.BackgroundMusicId == id; });
    // An id that the domain lacks leaves the selection as it is.
    if (chosen != musics.end())
        backgroundMusicDropdown.SetValueWithoutNotify(static_cast<int>(chosen - musics.begin()));
}

}  // namespace corvane
