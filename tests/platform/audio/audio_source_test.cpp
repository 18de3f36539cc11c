/*
 * Plays generated tones through an AudioSource and judges them by what a recording output
 * captures. A test sets a clip with UseTone, starts it with PlayUntilHeard, and passes the stretch
 * that Listen returns to LevelOf at the tone's pitch. One test destroys the recorder first, to
 * show that the play state follows frame time alone.
 */
#include "platform/audio/audio_source.h"

#include "engine/graphics/camera.h"
#include "platform/audio/media_samples.h"
#include "support/engine_fixture.h"
#include "support/files.h"

namespace corvane {
namespace {

constexpr int Pitch = 600;

class AudioSourceTest : public EngineTest {
protected:
    void UseTone(const std::string& name = "tone.wav") {
        source.SetClip(std::make_shared<AudioClip>(ContentOf(WriteTone(folder / name, Pitch)), name));
    }

    // Without letting frame time pass, so that the clip is heard from its start however long decoding takes.
    void PlayUntilHeard() {
        source.Play();
        ASSERT_TRUE(RunUntil([&] { return source.IsStreaming(); }, 0s));
    }

    // After the mixer has glided to its new gains.
    Sound Listen() {
        Frames();
        output->Record(50ms);
        // At 600 Hz these 100 ms hold 60 whole periods, so no cut-off period distorts the result
        // of LevelOf.
        return output->Record(100ms);
    }

    TempFolder folder;
    std::unique_ptr<AudioOutput> output = AudioOutput::OpenRecorder();
    // Members are initialised in the order of their declaration, so the recorder is there before
    // the source. The scene owns the source, and the fixture only refers to it.
    AudioSource& source = Root().CreateChild("Source").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysEveryFormatThatThePackerAccepts) {
    for (const std::string extension : {"wav", "ogg", "flac", "mp3", "m4a", "opus"}) {
        SCOPED_TRACE(extension);
        UseTone("tone." + extension);
        // WriteTone makes one second by default. The tolerance leaves room for lossy encoders,
        // which pad the ends.
        EXPECT_NEAR(source.ClipLength().count(), 1, 0.06);
        PlayUntilHeard();
        EXPECT_NEAR(LevelOf(Listen(), Pitch), ToneAmplitude, 0.04);
    }
}

TEST_F(AudioSourceTest, PlayStateAdvancesWithoutASoundDevice) {
    output.reset();
    UseTone();
    source.Play();
    Advance(0.9s);
    EXPECT_TRUE(source.IsPlaying());
    // 1.1 s have now passed, just more than the clip lasts.
    Advance(0.2s);
    EXPECT_FALSE(source.IsPlaying());

    source.Loop = true;
    source.Play();
    // Long enough to run past the end of the clip twice.
    Advance(2.5s);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(AudioSourceTest, VolumeGroupAndMasterMultiply) {
    AudioMixer mixer;
    source.OutputGroup = mixer.FindMatchingGroups("Master/Vehicle").at(0);
    source.Loop = true;
    UseTone();
    PlayUntilHeard();
    // Longer than the clip, so what is measured from here on comes from a repeat of the loop.
    output->Record(1.5s);

    source.SetVolume(0.5f);
    mixer.SetFloat("VehicleVolume", -6.02f);
    mixer.SetFloat("MasterVolume", -6.02f);
    mixer.SetFloat("MusicVolume", -80);
    // -6.02 dB is a factor of 0.5, so source, group and master each halve the tone: 0.4 / 8 =
    // 0.05. The music group is not on the way of this sound and must not change it.
    EXPECT_NEAR(LevelOf(Listen(), Pitch), ToneAmplitude / 8, 0.002);

    mixer.SetFloat("MasterVolume", -80);
    EXPECT_LT(LevelOf(Listen(), Pitch), 2e-6);
}

TEST_F(AudioSourceTest, ASpatialSoundComesFromItsPlace) {
    // Starts inactive, so that the camera is already the main one when it wakes.
    auto& head = Root().CreateChild("Head", Activity::Inactive);
    head.AddComponent<Camera>().IsMain = true;
    head.SetActive(true);
    source.IsSpatial = true;
    source.Transform().SetPosition({3, 0, 0});
    UseTone();
    PlayUntilHeard();

    const Sound fromTheRight = Listen();
    EXPECT_GT(LevelOf(fromTheRight, Pitch, 1), 3 * LevelOf(fromTheRight, Pitch, 0));

    // Turned half round and moved to x = -3, the head has the source on its left, 6 units away
    // instead of 3. Twice the distance halves the level.
    head.Transform().SetLocalEulerAngles({0, 180, 0});
    head.Transform().SetPosition({-3, 0, 0});
    EXPECT_NEAR(LevelOf(Listen(), Pitch, 0), LevelOf(fromTheRight, Pitch, 1) / 2, 0.01);
}

TEST_F(AudioSourceTest, WhatIsNoSoundIsReportedOnceAndNeverPlays) {
    // The file that this script names holds a real tone, so a decoder that followed the script
    // would play it and fail the test.
    const std::string playlist =
        "ffconcat version 1.0\nfile " + WriteTone(folder / "private.wav", Pitch).string() + "\n";
    for (const std::string& bytes : {std::string(), std::string(3000, 'x'), playlist}) {
        log.Clear();
        source.SetClip(std::make_shared<AudioClip>(bytes, "bad"));
        source.Play();
        // The second call must neither start the clip nor add another line to the log.
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(log.Count("The sound 'bad' cannot be played"), 1);
    }
}

}  // namespace
}  // namespace corvane
