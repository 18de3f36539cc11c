/*
 * Tests how the store turns dispatched actions into publications. The tests dispatch through the
 * action map, step frames by hand, and compare the live state with lists filled from recorded
 * streams. An action that a reducer takes changes the live state at once, but subscribers are told
 * when a frame publishes it.
 */
#include <gmock/gmock.h>

#include "state/show_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using StoreTest = ShowTest;

TEST_F(StoreTest, AFramesActionsMakeOnePublication) {
    const auto& published = Record(OrinRedux::Subject());
    actions.RequestSetVehicleScale(95);
    actions.RequestSetVehicleScale(105);
    actions.RequestToggleMute(AudioGroup::Music, true);
    EXPECT_EQ(State().VehicleState.Scale, 105);
    EXPECT_THAT(published, IsEmpty());

    Frames(3);
    // The first frame publishes all three actions together, and the two idle frames after it add
    // nothing.
    ASSERT_EQ(published.size(), 1u);
    EXPECT_TRUE(published[0].Changed && published[0].VehicleState.Changed && published[0].AudioState.Changed);
    EXPECT_FALSE(published[0].UiState.Changed);
    // The flags belong to that one publication: afterwards the live state has them cleared.
    EXPECT_FALSE(State().Changed || State().VehicleState.Changed || State().AudioState.Changed);
}

TEST_F(StoreTest, AFirstValueComesOnlyWithAnUnpublishedChange) {
    actions.RequestSetVehicleScale(95);
    const auto& early = Record(Observe(&VeloraState::VehicleState, &VehicleState::Scale));
    const auto& unrelated = Record(Observe(&VeloraState::AudioState));
    // The 95 arrives on subscribing, before any frame, because it is still unpublished. The audio
    // state has no such change, so its list stays empty.
    EXPECT_THAT(early, ElementsAre(95));
    Frames();

    const auto& late = Record(Observe(&VeloraState::VehicleState, &VehicleState::Scale));
    EXPECT_THAT(late, IsEmpty());
    // A change elsewhere in VehicleState brings the late subscriber its first Scale, although 95
    // is not new. The early one already has 95 and gets no repeat.
    actions.RequestSetVehicleAutoRotation(true);
    Frames();
    EXPECT_THAT(early, ElementsAre(95));
    EXPECT_THAT(late, ElementsAre(95));
    EXPECT_THAT(unrelated, IsEmpty());
}

TEST_F(StoreTest, ListsAndRecordsWithoutEqualityAreAlwaysNew) {
    const auto& domains = Record(Observe(&VeloraState::DomainState, &DomainState::ActiveDomainIds));
    const auto& cameras = Record(Observe(&VeloraState::VehicleCameraState, &VehicleCameraState::VehicleCameraSettings));
    const auto& anchors =
        Record(Observe(&VeloraState::VehicleCameraState, &VehicleCameraState::VehicleInteriorCameraAnchors));
    const auto& vehicles = Record(Observe(&VeloraState::VehicleState, &VehicleState::ActiveVehicleId));
    // Both rounds set the same values. The anchors arrive twice although only their neighbour in
    // VehicleCameraState is set, while the vehicle id is compared and arrives once.
    for (int frame = 0; frame < 2; ++frame) {
        actions.RequestSetDomains({"halden"});
        actions.RequestSetVehicleCameraSettings({1, 5});
        actions.RequestSetActiveVehicle("coupe");
        Frames();
    }
    EXPECT_EQ(domains.size(), 2u);
    EXPECT_EQ(cameras.size(), 2u);
    EXPECT_EQ(anchors.size(), 2u);
    EXPECT_THAT(vehicles, ElementsAre("coupe"));
}

TEST_F(StoreTest, WhatASubscriberDispatchesIsPublishedNextFrame) {
    Observe(&VeloraState::VehicleState, &VehicleState::ActiveVehicleId).Subscribe(Lifetime(), [this](const auto&) {
        actions.RequestSetVehicleExteriorColor("red");
    });
    const auto& colors = Record(Observe(&VeloraState::VehicleState, &VehicleState::ActiveExteriorColorId));
    actions.RequestSetActiveVehicle("coupe");
    Frames();
    // The subscriber dispatched red during this publication, which still carries the state from
    // before it, without a color.
    EXPECT_THAT(colors, ElementsAre(std::nullopt));
    // The vehicle id is the same in this publication, so the subscriber does not dispatch again.
    Frames();
    EXPECT_THAT(colors, ElementsAre(std::nullopt, "red"));
}

TEST_F(StoreTest, TheLiveTriggerListIsSharedAndThePublishedOneIsNot) {
    TriggerList held({MakeTrigger("door")});
    const auto& published = Record(Observe(&VeloraState::TriggerState, &TriggerState::AvailableHeroTriggers));
    actions.RequestSetAvailableHeroTriggers(held);
    Frames();

    // The held list and the live state refer to the same trigger, so this edit shows in the state
    // without an action, but not in the published copy.
    held.Find("door")->Active = true;
    EXPECT_TRUE(State().TriggerState.AvailableHeroTriggers.Find("door")->Active);
    EXPECT_FALSE(published.at(0).Find("door")->Active);

    actions.RequestSetAvailableHeroTriggers({});
    EXPECT_TRUE(held.Find("door")->Active);
}

TEST_F(StoreTest, AnActionThatNobodyTakesChangesNothing) {
    const auto& headset = Record(Observe(&VeloraState::HeadsetState));
    const auto& published = Record(OrinRedux::Subject());
    actions.RequestSetVolume(AudioGroup(6), 40);
    actions.RequestToggleMute(AudioGroup(-1), true);
    Frames();
    EXPECT_EQ(log.Count("No reducer took the action 'AudioStateActions::SetVolume'."), 1);
    EXPECT_EQ(log.Count("No reducer took the action 'AudioStateActions::ToggleMute'."), 1);
    EXPECT_THAT(published, IsEmpty());

    // What else the frame reduced neither hides a refusal nor is lost through one.
    actions.RequestSetVehicleScale(95);
    actions.RequestSetVolume(AudioGroup(6), 40);
    actions.RequestSetVolume(AudioGroup(6), 50);
    Frames();
    EXPECT_EQ(log.Count("No reducer took the action 'AudioStateActions::SetVolume'."), 3);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].VehicleState.Scale, 95);
    EXPECT_FALSE(published[0].AudioState.Changed);

    // Unlike the refused audio actions, this one still leads to a publication, the second, but
    // with no change to the headset state.
    OrinRedux::Dispatch(HeadsetStateActions::Action{HeadsetStateActions::ModType(7)});
    Frames();
    EXPECT_TRUE(log.Contains("HeadsetStateActions: Unhandled reducer action: 7 - AppState unchanged."));
    EXPECT_EQ(published.size(), 2u);
    EXPECT_THAT(headset, IsEmpty());
}

TEST_F(StoreTest, ASecondHolderRemovesItself) {
    actions.RequestSetVehicleScale(95);
    const Handle<OrinRedux> second = Root().CreateChild("Second").AddComponent<OrinRedux>();
    Frames();
    EXPECT_FALSE(second);
    EXPECT_EQ(State().VehicleState.Scale, 95);
}

TEST(OrinRedux, ThereIsNoStoreWithoutAHolder) {
    const LogCapture log;
    EXPECT_THROW(OrinRedux::State(), std::logic_error);
    EXPECT_TRUE(log.Contains("OrinRedux"));
}

}  // namespace
}  // namespace corvane
