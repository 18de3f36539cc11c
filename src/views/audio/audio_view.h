// Lets the operator set the volume of each kind of sound in the headsets, and choose the music.
#pragma once

#include "content/domains/i_content_manager.h"
#include "model/audio/audio_group.h"
#include "ui/controls/dropdown.h"
#include "ui/controls/label.h"
#include "ui/controls/slider.h"
#include "ui/controls/toggle.h"
#include "ui/tabs/view.h"

namespace corvane {

// The header only refers to it by reference, so a declaration is enough.
class IActionMap;

// The volume of one group. A muted group shows 0, and moving its slider unmutes it.
class VolumeSliderGroup final : public Control {
public:
    // The group given here decides which part of the audio state is shown and which group the
    // requests name.
    VolumeSliderGroup(Control* parent, std::string name, AudioGroup audioGroup)
        : Control(parent, std::move(name)), audioGroup(audioGroup) {}

    // To be called once, as each call subscribes again. The handlers keep a reference to the
    // action map, which must outlive them.
    void Initialize(IActionMap& actionMap);

private:
    void Show(const AudioGroupInfo& info);
    // Takes the slider's value, not the state's, so the text can run ahead of the state during a
    // drag.
    void UpdateText(float value);

    AudioGroup audioGroup;
    Label headerText{this, "headerText"};
    Label valueText{this, "valueText"};
    // Whole steps up to 100 read as percentages and convert to int without loss.
    DelayedSlider slider{this, "slider", {.Max = 100, .WholeNumbers = true}};
    Toggle muteToggle{this, "muteToggle"};
};

class AudioView final : public View {
public:
    AudioView() : View("Settings/Tabs/General/Audio") {}

    void Initialize() override;

private:
    void OnActiveDomainChanged(const DomainView& domain);
    void OnBackgroundMusicChanged(const NullableString& id);

    // The dropdown's indices are looked up in this domain's music list.
    DomainView domainSettings;

    VolumeSliderGroup masterVolume{this, "masterVolume", AudioGroup::Master};
    // Members are built in the order of declaration, so the container exists before the volume
    // group that becomes its child. Hiding it hides that group.
    Panel musicSliderContainer{this, "musicSliderContainer"};
    VolumeSliderGroup musicVolume{&musicSliderContainer, "musicVolume", AudioGroup::Music};
    VolumeSliderGroup vehicleVolume{this, "vehicleVolume", AudioGroup::Vehicle};
    VolumeSliderGroup userInteractionVolume{this, "userInteractionVolume", AudioGroup::UserInteraction};
    VolumeSliderGroup voiceLinesVolume{this, "voiceLinesVolume", AudioGroup::VoiceLines};
    VolumeSliderGroup videoVolume{this, "videoVolume", AudioGroup::Video};
    Panel backgroundMusicContainer{this, "backgroundMusicContainer"};
    Dropdown backgroundMusicDropdown{&backgroundMusicContainer, "backgroundMusicDropdown"};
};

}  // namespace corvane
