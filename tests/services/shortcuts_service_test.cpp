/*
 * Drives the keyboard shortcuts end to end: a simulated key press reaches the shortcut service
 * through the input, and the tests read the outcome from the shared state. The vehicle and trigger
 * services run beside it, as a selection or a trigger switch passes through them. What a press
 * does shows up some frames later, so Press runs frames before it returns.
 */
#include "services/shortcuts/shortcuts_service.h"

#include <gmock/gmock.h>

#include "presentation/stage_fixture.h"
#include "services/triggers/server_trigger_service.h"
#include "services/vehicle/vehicle_service.h"

namespace corvane {
namespace {

class ShortcutsTest : public StageTest {
protected:
    ShortcutsTest() {
        Provide<ITriggerService>(triggers);
        input.Enable();
        Frames(2);
    }

    // The key stays down for four frames, so the tests also show that a held key counts as one
    // press.
    void Press(Key key, char32_t character = 0) {
        Input::PressKey({key, character});
        Frames(4);
        Input::ReleaseAllKeys();
    }

    static std::string Shown() {
        const auto& state = State().VehicleState;
        return state.ActiveVehicleId.value_or("") + " " + state.ActiveVehicleModelVariantId.value_or("");
    }

    static std::string ActiveTriggers() {
        std::string ids;
        for (const auto& trigger : State().TriggerState.AvailableHeroTriggers) {
            if (trigger.Active) ids += trigger.Id + " ";
        }
        return ids;
    }

    VehicleService vehicles{actions, content};
    ServerTriggerService triggers{actions, content};
    ShortcutsService shortcuts{actions, input};
};

TEST_F(ShortcutsTest, TheArrowsWalkThroughVariantsAndVehiclesBothWays) {
    actions.RequestSetActiveVehicle("c");
    Frames(2);
    // Variants come before vehicles: from "c base" the first press reaches "c sport", and the next
    // wraps from the last vehicle to "a". Going left, a vehicle is entered at its last variant, so
    // "b base" leads to "a sport".
    for (const auto* expected : {"c sport", "a base", "a sport", "b base"}) {
        Press(Key::RightArrow);
        EXPECT_EQ(Shown(), expected);
    }
    for (const auto* expected : {"a sport", "a base", "c sport", "c base"}) {
        Press(Key::LeftArrow);
        EXPECT_EQ(Shown(), expected);
    }
}

TEST_F(ShortcutsTest, LightsAdvanceFrontAndRearAndEachRulerFlips) {
    const auto light = [](const char* id, int group, bool active) {
        return TriggerInfo{
            .Id = id, .GroupIndex = group, .IconIndex = 3, .TriggerType = TriggerInfo::Type::Cycle, .Active = active};
    };
    const auto ruler = [](const char* id, bool active) {
        return TriggerInfo{.Id = id, .IconIndex = 7, .TriggerType = TriggerInfo::Type::Toggle, .Active = active};
    };
    // One press steps groups 21 and 33 together, wrapping from f1 to f0 and moving r0 to r1. The
    // cabin light differs from them in its group, not in type or icon, and has to stay off.
    actions.RequestSetAvailableHeroTriggers(
        std::vector{light("f0", 21, false), light("f1", 21, true), light("r0", 33, true), light("r1", 33, false),
                    light("cabin", 5, false), ruler("d0", true), ruler("d1", false)});
    Press(Key::Character, '3');
    EXPECT_EQ(ActiveTriggers(), "f0 r1 d0 ");
    Press(Key::Character, '2');
    EXPECT_EQ(ActiveTriggers(), "f0 r1 d1 ");
}

TEST_F(ShortcutsTest, DoNothingWithoutContent) {
    content.SetActiveDomains({});
    Frames(2);
    // Taken after the domains are gone, because the selection may change along with them.
    const auto before = Shown();
    for (const auto key : {Key::LeftArrow, Key::RightArrow}) Press(key);
    for (const char digit : {'2', '3'}) Press(Key::Character, digit);
    EXPECT_EQ(Shown(), before);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace corvane
