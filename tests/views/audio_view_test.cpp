/*
 * Operates the audio view's mute toggle, slider and music dropdown and compares what they show
 * with the audio state.
 */
#include "views/audio/audio_view.h"

#include "ui/ui_fixture.h"

namespace corvane {
namespace {

using AudioViewTest = UiTest;

TEST_F(AudioViewTest, AMutedGroupShowsZeroAndItsSliderUnmutesIt) {
    AudioView view;
    view.Initialize();
    auto& mute = view.Find<Toggle>("vehicleVolume/muteToggle");
    const auto& text = view.Find<Label>("vehicleVolume/valueText");
    actions.RequestSetVolume(AudioGroup::Vehicle, 75);

    // Starting unmuted at 75, three clicks mute, unmute and mute again. Just the shown number
    // drops to 0; the stored volume survives.
    for (const char* shown : {"0%", "75%", "0%"}) {
        mute.Click();
        Advance(0.3s);
        EXPECT_EQ(text.Text(), shown);
        EXPECT_EQ(State().AudioState.VehicleAudio.Volume, 75);
    }
    // The group is muted here. Sliding to 40.3 stores the whole number 40 and lifts the mute.
    view.Find<Slider>("vehicleVolume/slider").Slide(40.3f);
    Advance(0.3s);
    EXPECT_EQ(State().AudioState.VehicleAudio, (AudioGroupInfo{40, false}));
    EXPECT_FALSE(mute.IsOn());
}

TEST_F(AudioViewTest, OffersMusicOnlyWhereTheDomainHasSome) {
    auto silent = MakeBaseDomain();
    silent.BackgroundMusicInfos.clear();
    // Both domains are active at first, so the music of the first is on offer: calm at 0, drive at
    // 1.
    UseDomains({MakeDomain("musical"), MakeDomain("silent", {}, silent)});
    actions.RequestSetActiveBackgroundMusicId("drive");
    Frames();
    AudioView view;
    view.Initialize();
    auto& dropdown = view.Find<Dropdown>("backgroundMusicDropdown");
    EXPECT_EQ(dropdown.Value(), 1);
    dropdown.Choose(0);
    EXPECT_EQ(State().AudioState.ActiveBackgroundMusicId, "calm");

    // With silent as the one active domain, the dropdown and the music volume must both go.
    actions.RequestSetDomains({"silent"});
    Frames();
    EXPECT_FALSE(dropdown.IsActiveInHierarchy());
    EXPECT_FALSE(view.Find("musicVolume").IsActiveInHierarchy());
}

}  // namespace
}  // namespace corvane
