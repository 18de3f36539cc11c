/*
 * Checks what is heard, and on which device, from mixer volumes and triggered sounds to background
 * music and hand gestures. The fixture writes real tone files, puts them into a domain and
 * provides a mixer. The tests then send requests or switch objects, advance the time and read the
 * audio source and the recorded trigger reports. The fixture starts as the tablet, so tests that
 * compare devices run the tablet round first and call PlayHeadset for the second.
 */
#include "core/audio/audio_source_extensions.h"
#include "engine/io/files.h"
#include "model/headset/i_gesture_detection_service.h"
#include "platform/audio/media_samples.h"
#include "presentation/audio/audio_mixer_service.h"
#include "presentation/audio/background_music_player.h"
#include "presentation/audio/interaction_sounds.h"
#include "presentation/recorded_triggers.h"
#include "presentation/stage_fixture.h"
#include "presentation/triggers/interactive_trigger.h"
#include "support/files.h"

namespace corvane {
namespace {

// Writes the tone files and describes them as background music. The folder is a member so that the
// files outlast the domain that names them.
struct Tones {
    SharedList<DomainSettings> Domains() const {
        auto base = MakeBaseDomain();
        base.BackgroundMusicInfos = {{"Low", "low", {WriteTone(Folder / "low.wav", 400)}},
                                     {"High", "high", {WriteTone(Folder / "high.wav", 900)}}};
        base.DefaultBackgroundMusicId = "low";
        return {MakeDomain("halden", {}, base)};
    }

    TempFolder Folder;
};

// Bases are built in the order they are listed, so Tones has to come first: its folder must exist
// when Domains() is called for StageTest.
class SoundTest : protected Tones, public StageTest {
protected:
    // Members are built before this body runs, so the mixer already exists when it is provided.
    SoundTest() : StageTest(Domains()) { Provide<AudioMixer>(mixer); }

    AudioMixer mixer;
    AudioSource& source = Root().AddComponent<AudioSource>();
};

TEST_F(SoundTest, PercentAreLinearInAmplitudeAndAMuteKeepsTheVolume) {
    const AudioMixerService service(mixer);
    // Decibels are 20 * log10(volume / 100), so 50 gives -6.02 and 37 gives -8.63. Zero and mute
    // both give the floor of -80, and 140 is held to 100, which is 0 dB. The second and third rows
    // mute and unmute the same 37.
    const struct {
        int Volume;
        bool Muted;
        float Decibels;
    } cases[] = {{50, false, -6.02f}, {37, true, -80}, {37, false, -8.63f}, {0, false, -80}, {140, false, 0}};
    for (const auto& [volume, muted, decibels] : cases) {
        actions.RequestSetVolume(AudioGroup::VoiceLines, volume);
        // The request takes the wanted state and does not flip the present one, so repeating false
        // leaves the group audible.
        actions.RequestToggleMute(AudioGroup::VoiceLines, muted);
        Frames();
        EXPECT_NEAR(*mixer.GetFloat("VoiceLinesVolume"), decibels, 0.01) << volume;
        EXPECT_EQ(mixer.GetFloat("MasterVolume"), 0);
    }
}

TEST_F(SoundTest, AToggleIsHeardOnHeadsetsAloneAndEndsItsTriggerWithTheLatestPlay) {
    RecordedTriggers triggers;
    Provide<ITriggerService>(triggers);
    for (const bool isHeadset : {false, true}) {
        if (isHeadset) PlayHeadset();
        auto& horn =
            Instantiate(R"({"name": "Horn", "components": [{"type": "AudioSource", "volume": 0.8}], "children": [
            {"name": "Trigger", "active": false, "components": [
                {"type": "AudioSourceAnimatorToggle", "audioSourceToAnimate": "Horn", "delayOut": 0.2}]}]})");
        auto& speaker = *horn.GetComponent<AudioSource>();
        // The tone lasts 2 seconds, which is where the reported duration of 2 comes from.
        speaker.SetClip(std::make_shared<AudioClip>(ReadFile(WriteTone(Folder / "horn.wav", 400, 2)), "horn"));
        auto& trigger = *horn.Find("Trigger");
        trigger.GetComponent<ITriggerBehaviour>()->Initialize("horn");
        trigger.SetActive(true);
        Advance(1s);
        // The second play starts 1 s after the first. At 2.5 s the first play's 2 seconds are
        // over, yet no end may be reported, because the newer play runs until 3 s. The check at
        // 3.1 s then finds exactly one end.
        trigger.SetActive(false);
        trigger.SetActive(true);
        Advance(1.5s);
        EXPECT_EQ(speaker.IsPlaying(), isHeadset);
        EXPECT_EQ(speaker.Volume(), isHeadset ? 0.8f : 0);
        // Taking the reports out empties the list, so the next check sees only what came after
        // this one.
        EXPECT_THAT(std::exchange(triggers.Reports, {}), testing::ElementsAre("horn lasts 2", "horn lasts 2"));
        Advance(0.6s);
        EXPECT_EQ(speaker.Volume(), 0);
        EXPECT_THAT(std::exchange(triggers.Reports, {}), testing::ElementsAre("horn lasts 0", "horn off"));

        trigger.SetActive(false);
        trigger.SetActive(true);
        Frames();
        triggers.Reports.clear();
        // The toggle is destroyed in the middle of a play. The 3 s that follow are longer than the
        // tone, so an end still waiting would show up in the reports.
        trigger.Destroy();
        Advance(3s);
        EXPECT_THAT(triggers.Reports, testing::IsEmpty());
    }
}

TEST_F(SoundTest, ASpotTicksOnHeadsetsAlone) {
    RecordedTriggers triggers;
    Provide<ITriggerService>(triggers);
    for (const bool isHeadset : {false, true}) {
        if (isHeadset) PlayHeadset();
        auto& object = Instantiate(R"({"name": "Spot", "components": [
            {"type": "SphereCollider", "radius": 0.1}, {"type": "AudioSource"}, {"type": "InteractiveTriggerAudio"},
            {"type": "InteractiveTriggerInteractable", "triggerAudio": "."}]})");
        auto& speaker = *object.GetComponent<AudioSource>();
        // Domains() wrote low.wav while the fixture was being built, so it can be read here.
        speaker.SetClip(std::make_shared<AudioClip>(ContentOf(Folder / "low.wav"), "tick"));
        auto& spot = *object.GetComponent<InteractiveTriggerInteractable>();
        spot.SetTriggerId("door");
        Frames();

        spot.OnClickUpInteractiveTrigger();
        // The trigger is called on both devices. Only the sound depends on the device.
        EXPECT_THAT(std::exchange(triggers.Reports, {}), testing::ElementsAre("door called"));
        EXPECT_EQ(speaker.IsPlaying(), isHeadset);
        EXPECT_EQ(speaker.OutputGroup->Name(), "UserInteraction");
    }
}

TEST_F(SoundTest, OnlyAPathThatNamesOneGroupRoutesASource) {
    // Each of these paths fails to name exactly one group, so the source stays unrouted and the
    // message is logged once per path.
    for (const char* path : {"Master", "Master/Mus", "Other"})
        AudioSourceExtensions::SetGlobalAudioMixerGroup(source, path);
    EXPECT_FALSE(source.OutputGroup);
    EXPECT_EQ(log.Count("No matching audio mixer group not found!"), 3);
    AudioSourceExtensions::SetGlobalAudioMixerGroup(source, AudioConstants::VideoGroupPath);
    EXPECT_EQ(source.OutputGroup->Name(), "Video");
}

TEST_F(SoundTest, MusicFadesOutAndThenTheNewestChoiceFadesIn) {
    actions.RequestSetActiveBackgroundMusicId("low");
    Root().AddComponent<BackgroundMusicPlayer>();
    Advance(3s);
    const auto low = source.Clip();
    EXPECT_EQ(source.Volume(), 1);

    // The requests come at 0, 0.6 and 1.2 s. At 1.8 s the old clip is almost silent, so the later
    // choices have not started the fade-out over. At 2.3 s the new clip is already fading in.
    for (const char* id : {"high", "unknown", "high"}) {
        actions.RequestSetActiveBackgroundMusicId(id);
        Advance(0.6s);
    }
    EXPECT_EQ(source.Clip(), low);
    EXPECT_LT(source.Volume(), 0.1f);
    Advance(0.5s);
    EXPECT_NE(source.Clip(), low);
    EXPECT_THAT(source.Volume(), testing::AllOf(testing::Gt(0), testing::Lt(0.5f)));
    Advance(2s);
    EXPECT_EQ(source.Volume(), 1);

    // An id that no domain knows ends the music: the old clip fades out and nothing follows it.
    actions.RequestSetActiveBackgroundMusicId("unknown");
    Advance(3s);
    EXPECT_EQ(source.Volume(), 0);
}

TEST_F(SoundTest, MusicThatWasChosenBeforeItsDomainCameStartsWithIt) {
    // With no domain active the id "low" has nothing to refer to. The player must remember the
    // choice and start once the domain arrives, without a second request.
    actions.RequestSetDomains({});
    Frames();
    Root().AddComponent<BackgroundMusicPlayer>();
    actions.RequestSetActiveBackgroundMusicId("low");
    Frames(2);
    EXPECT_FALSE(source.IsPlaying());
    actions.RequestSetDomains({"halden"});
    Frames(2);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SoundTest, OnlyAPinchOfItsOwnHandPlaysAHandsSound) {
    // The left hand's detection has an event of its own. The other three share one, so a single
    // emit covers the right hand and the end of a gesture on either hand.
    struct Gestures final : IGestureDetectionService {
        const Event<GestureType>& OnLeftHandGestureDetected() const override { return Left; }
        const Event<GestureType>& OnRightHandGestureDetected() const override { return Other; }
        const Event<GestureType>& OnLeftHandGestureEnded() const override { return Other; }
        const Event<GestureType>& OnRightHandGestureEnded() const override { return Other; }

        Event<GestureType> Left, Other;
    };
    // Being static, it outlives the fixture. A local would be gone before the fixture takes down
    // the component that listens to it.
    static Gestures gestures;
    Provide<IGestureDetectionService>(gestures);
    source.SetClip(std::make_shared<AudioClip>(ContentOf(Folder / "low.wav"), "pinch"));
    Root().AddComponent<HandGestureAudioTrigger>(source, GestureHand::Left);
    Frames();

    // Neither a pinch from another event nor a different gesture of the left hand may play the
    // sound.
    gestures.Other.Emit(GestureType::Pinch);
    gestures.Left.Emit(GestureType::Shaka);
    EXPECT_FALSE(source.IsPlaying());
    gestures.Left.Emit(GestureType::Pinch);
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace corvane
