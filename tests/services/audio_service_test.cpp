/*
 * Restarts the audio service within one process to see which settings survive. The preferences in
 * Tessel outlast the service, while Restart puts the state back to its defaults and DeliverDomain
 * later brings the music on offer.
 */
#include "services/audio/audio_service.h"

#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "platform/audio/audio_mixer.h"
#include "presentation/stage_fixture.h"

namespace corvane {
namespace {

using namespace PreferenceKeyConstants;

class AudioServiceTest : public StageTest {
protected:
    // As at a start of the application: default state, and no domain yet.
    void Restart() {
        // The old service goes before the state is reset; while alive it could take the defaults
        // for changes made by the operator.
        service.reset();
        actions.RequestSetDomains({});
        actions.RequestAudioSetAll({});
        Frames();
        service.emplace(actions, mixer, content);
        Frames();
    }

    void DeliverDomain() {
        actions.RequestSetDomains({"halden"});
        Frames(2);
    }

    AudioMixer mixer;
    std::optional<AudioService> service;
};

TEST_F(AudioServiceTest, WhatTheOperatorSetComesBackAndNothingElseIsWritten) {
    Restart();
    DeliverDomain();
    EXPECT_EQ(State().AudioState.ActiveBackgroundMusicId, "calm");
    actions.RequestSetVolume(AudioGroup::Music, 35);
    actions.RequestToggleMute(AudioGroup::Video, true);
    actions.RequestSetActiveBackgroundMusicId("drive");
    Frames();
    EXPECT_FALSE(Tessel::HasManagedPreference(AudioVolume("MasterVolume")));

    Restart();
    EXPECT_EQ(State().AudioState.MusicAudio, (AudioGroupInfo{35, false}));
    EXPECT_EQ(State().AudioState.VideoAudio, (AudioGroupInfo{100, true}));
    // An empty id that comes before the domain must not overwrite the stored choice, which is
    // "drive" again below.
    actions.RequestSetActiveBackgroundMusicId("");
    Frames();
    DeliverDomain();
    EXPECT_EQ(State().AudioState.ActiveBackgroundMusicId, "drive");
}

TEST_F(AudioServiceTest, MusicThatIsNoLongerOfferedGivesWayToTheDefault) {
    Tessel::SetString(ActiveBackgroundMusicId, "gone");
    Restart();
    DeliverDomain();
    // Reads the preference and not the state, since the default has to replace the stored id too.
    EXPECT_EQ(Tessel::GetString(ActiveBackgroundMusicId, ""), "calm");
}

}  // namespace
}  // namespace corvane
