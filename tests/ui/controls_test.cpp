/*
 * Drives the toggles, slider, dropdown, faders, battery display and gesture detectors the way
 * input and the frame loop do, and checks what they report and show. Most tests follow one
 * pattern: build a control, let Record or a subscription collect what its stream raises, act
 * through calls such as Click, Slide or Press, and compare the collected values. Time-dependent
 * controls move on when a test calls Advance or Frames, so the amounts advanced are part of what
 * is checked. The gesture tests share a fixture whose detector lies in a panel.
 */
#include "ui/controls/battery_display.h"
#include "ui/controls/canvas_group_alpha_fader.h"
#include "ui/controls/control_tweens.h"
#include "ui/controls/dropdown.h"
#include "ui/controls/slider.h"
#include "ui/controls/toggle.h"
#include "ui/gestures/horizontal_swipe_detector.h"
#include "ui/gestures/touch_gestures_detector.h"
#include "ui/text/text_auto_formatter.h"
#include "ui/ui_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using ControlsTest = UiTest;

TEST_F(ControlsTest, AGroupRaisesOffBeforeOnAndNothingWhenSetSilently) {
    // The toggles hold a pointer to the group, so the group is declared first and is destroyed
    // after them.
    InteractiveToggleGroup group;
    ItemList<Toggle> toggles{nullptr, "t"};
    toggles.InstantiateChildren(2);
    std::vector<std::string> events;
    for (auto& toggle : toggles.Items()) {
        toggle.SetToggleGroup(&group);
        toggle.OnValueChanged.Subscribe(Lifetime(),
                                        [&](bool on) { events.push_back(toggle.Name() + (on ? "+" : "-")); });
    }

    toggles[0].Click();
    toggles[1].Click();
    // Moves the on state from t1 to t0 without an event. That is why the next click on t0 turns it
    // off and adds "t0-": a click on the lit toggle may leave the group with none on.
    toggles[0].SetIsOnSilently(true);
    EXPECT_FALSE(toggles[1].IsOn());
    toggles[0].Click();
    // Input switched off on the list reaches its toggles: the click after it adds nothing to the
    // events.
    toggles.SetReceivesInput(false);
    toggles[0].Click();
    EXPECT_THAT(events, ElementsAre("t0+", "t0-", "t1+", "t0-"));
}

TEST_F(ControlsTest, AListenerMayDestroyTheToggleThatWasTapped) {
    InteractiveToggleGroup group;
    ItemList<Toggle> toggles;
    toggles.InstantiateChildren(2);
    for (auto& toggle : toggles.Items()) toggle.SetToggleGroup(&group);
    toggles[0].SetIsOnSilently(true);
    // The click on the second toggle first turns this one off, and its listener then destroys both
    // while that click is still running. Neither the toggle nor the group may touch the destroyed
    // objects afterwards, and the group must forget them.
    toggles[0].OnValueChanged.Subscribe(Lifetime(), [&](bool) { toggles.Clear(); });

    toggles[1].Click();
    EXPECT_TRUE(toggles.IsEmpty());
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ControlsTest, ADelayedSliderPacesTheOperatorsValuesAndKeepsTheLast) {
    DelayedSlider slider{nullptr, "slider", {0, 100, true}};
    const auto& reported = Record(slider.OnPointerUpValueChangedDelayed.AsStream());
    // A value set by code is not the operator's, so nothing is reported even after the wait.
    slider.SetValueWithoutNotify(10);
    Advance(0.3s);
    EXPECT_THAT(reported, IsEmpty());

    // The values run from 20 past the maximum: the last is 20 + 14 * 10.4 = 165.6, which the
    // slider limits to 100. Fifteen changes may give at most three reports, and the last of them
    // must carry the final value.
    for (int frame = 0; frame < 15; ++frame) {
        slider.Slide(20 + frame * 10.4f);
        Frames();
    }
    Advance(0.3s);
    EXPECT_LE(reported.size(), 3u);
    EXPECT_EQ(reported.back(), 100);
}

TEST_F(ControlsTest, ADropdownReportsOnlyAnotherOptionThatItHas) {
    Dropdown dropdown;
    const auto& chosen = Record(dropdown.OnValueChanged.AsStream());
    dropdown.SetOptions({"a", "b", "c"});
    // Option 0 is chosen already, 3 and -1 lie outside the three options, and the second 2 changes
    // nothing, so one report remains.
    for (const int index : {0, 3, -1, 2, 2}) dropdown.Choose(index);
    // The shorter list no longer has index 2. The value falls back to the last option, 1, without
    // a report.
    dropdown.SetOptions({"a", "b"});
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_THAT(chosen, ElementsAre(2));
}

TEST_F(ControlsTest, AFadeToTheSameTargetDoesNotStartAgain) {
    CanvasGroupAlphaFader fader{nullptr, "fader"};
    fader.FadeCanvasGroup(0.5f);
    Advance(0.3s);
    // Comes 0.3 s into the running fade. If it started again, the fade would have only the next
    // 0.12 s to reach its target exactly.
    fader.FadeCanvasGroup(0.5f);
    Advance(0.12s);
    EXPECT_EQ(fader.Alpha(), 0.5f);
}

TEST_F(ControlsTest, AnOffsetTweenRunsStraightFromWhereTheRectangleWasAtTheCall) {
    struct Rectangle : Control {
        Property<float> x{this, "x", 10};
        Property<float> y{this, "y", 20};
    };
    for (const Ease ease : {Ease::Linear, Ease::OutBack, Ease::InBack}) {
        Rectangle rectangle;
        std::vector<Vector2> path;
        rectangle.PropertyChanged().Subscribe(Lifetime(), [&](const PropertyBase* changed) {
            // Records on the change of y, when x has its new value too, so each point is a
            // matching pair. The direct change of x below is not recorded.
            if (changed == &rectangle.y) path.push_back({rectangle.x.Get(), rectangle.y.Get()});
        });
        RectTweenExtensions::TweenOffsetMin(rectangle, rectangle.x, rectangle.y, {110, 220}, 1s)
            .SetEase(ease)
            .SetDelay(0.5s);
        // Falls into the delay of 0.5 s. The tween must still start from x = 10, the value at the
        // call, and not from 500.
        rectangle.x.Set(500);
        Advance(1.6s);

        SCOPED_TRACE(EnumName(ease));
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(path.back(), Vector2(110, 220));
        for (const auto& point : path) {
            // From (10, 20) to (110, 220), y covers 200 while x covers 100, so each point on the
            // straight line has twice the offset in y. The Back eases would overshoot the ends,
            // but x has to stay within 10 and 110.
            EXPECT_NEAR(point.y - 20, (point.x - 10) * 2, 1e-3);
            EXPECT_TRUE(point.x >= 10 && point.x <= 110) << point.x;
        }
    }
}

TEST_F(ControlsTest, TheBatteryShowsEveryValidLevelAndWarnsOncePerEpisode) {
    using namespace StatusColorConstants;
    BatteryDisplay battery;
    const auto& text = battery.Find<Label>("levelText");
    // Starts at 21 because 20 percent already warns, and the steps below count their warnings from
    // zero. A float level can lie just under its percent: 0.29f is about 0.28999999, yet must show
    // 29%, while 0.996 below must show 99% and not round up.
    for (int percent = 21; percent <= 100; ++percent) {
        battery.UpdateBatteryDisplay(percent / 100.0f, false);
        EXPECT_EQ(text.Text(), std::to_string(percent) + "%");
    }
    battery.UpdateBatteryDisplay(-0.01f, false);
    EXPECT_FALSE(battery.IsActiveSelf());

    // The steps build on each other. Level 2.5 is limited to 100%. The warning at 20% is not
    // repeated at 10%; plugging in keeps the red tint but ends the episode, so unplugging at 10%
    // warns a second time.
    const struct {
        float Level;
        bool IsPluggedIn;
        const char* Text;
        Color Tint;
        std::size_t WarningsSoFar;
    } steps[] = {
        {0.996f, false, "99%", White, 0}, {2.5f, true, "100%", Green, 0}, {0.2f, false, "20%", Red, 1},
        {0.1f, false, "10%", Red, 1},     {0.1f, true, "10%", Red, 1},    {0.1f, false, "10%", Red, 2},
    };
    for (const auto& step : steps) {
        battery.UpdateBatteryDisplay(step.Level, step.IsPluggedIn);
        EXPECT_TRUE(battery.IsActiveSelf());
        EXPECT_EQ(text.Text(), step.Text);
        EXPECT_EQ(battery.GetColor(), step.Tint) << step.Text;
        EXPECT_EQ(toasts.Shown.size(), step.WarningsSoFar) << step.Text;
    }
}

TEST(TextAutoFormatterTest, ShrinksAndHyphenates) {
    EXPECT_EQ(TextAutoFormatter::FontSizePercentage(2, 2), 1);
    EXPECT_FLOAT_EQ(TextAutoFormatter::FontSizePercentage(4, 2), 0.75f);
    // A word cut by the line end gets a hyphen, and its last letter moves down to make room for
    // it. A single letter goes down with the next word, while a line that ends in "& " or already
    // in a hyphen gets no break.
    const std::pair<std::vector<std::u32string>, std::u32string> cases[] = {
        {{U"Scheinwerf", U"erlicht"}, U"Scheinwer-\nferlicht"},
        {{U"Type S ", U"Coupé"}, U"Type \nS Coupé"},
        {{U"Black & ", U"White"}, U"Black & White"},
        {{U"Gran-", U"Turismo"}, U"Gran-Turismo"},
    };
    for (const auto& [lines, expected] : cases) EXPECT_TRUE(TextAutoFormatter::Reflow(lines) == expected);
}

class GesturesTest : public UiTest {
protected:
    // Lands the finger a little below the point, so that its drag begins exactly there.
    static void Begin(DragArea& area, int finger, Vector2 point) {
        area.Press({finger, point - Vector2(0, DragArea::DragThreshold)});
        // Covers exactly the threshold, so a drag has to begin at that distance and not only
        // beyond it.
        area.Move({finger, point});
    }

    Panel panel;
    TouchGesturesDetector detector{&panel, "detector"};
    const std::vector<Vector2>& drags = Record(detector.OnDragDetected.AsStream());
    const std::vector<float>& pinches = Record(detector.OnPinchDetected.AsStream());
};

TEST_F(GesturesTest, TwoFingersPinchAThirdIsIgnoredAndTheLastOneDragsOn) {
    Begin(detector, 1, {100, 0});
    detector.Move({1, {110, 0}});
    Begin(detector, 2, {410, 0});
    Begin(detector, 3, {900, 0});
    detector.Move({2, {425, 0}});
    detector.Move({3, {950, 0}});
    detector.Move({1, {105, 0}});
    detector.Release({2, {425, 0}});
    detector.Move({1, {130, 5}});
    // The distance between the fingers grows from 300 to 315 and then to 320, which gives 15 and
    // 5. The last drag is (30, 5) because it counts from 100, where finger 1 began, and not from
    // 105, where the pinch left it.
    EXPECT_THAT(pinches, ElementsAre(15, 5));
    EXPECT_THAT(drags, ElementsAre(Vector2(10, 0), Vector2(30, 5)));
}

TEST_F(GesturesTest, HidingTheDetectorEndsAPinch) {
    Begin(detector, 1, {100, 0});
    Begin(detector, 2, {400, 0});
    // The fingers are never released; hiding the parent must drop them. Otherwise finger 3 would
    // be ignored as a third one.
    panel.SetActive(false);
    panel.SetActive(true);
    Begin(detector, 3, {0, 0});
    detector.Move({3, {20, 0}});
    EXPECT_THAT(pinches, IsEmpty());
    EXPECT_THAT(drags, ElementsAre(Vector2(20, 0)));
}

TEST_F(GesturesTest, ASwipeCompletesFrom150Pixels) {
    HorizontalSwipeDetector swipes;
    const auto& detected = Record(swipes.OnSwipeDetected.AsStream());
    const auto& completed = Record(swipes.OnSwipeCompleted.AsStream());
    for (const Vector2 end : {Vector2(149, 0), Vector2(150, 0), Vector2(-200, 20)}) {
        Begin(swipes, 1, {0, 0});
        swipes.Move({1, end});
        swipes.Release({1, end});
    }
    // 149 pixels are too few and 150 are enough. The value is the horizontal part of the
    // direction: -200 over a length of about 201 gives -0.995.
    EXPECT_THAT(completed, ElementsAre(1, FloatNear(-0.995f, 0.001f)));
    EXPECT_THAT(detected, ElementsAre(0, FloatNear(-0.995f, 0.001f), 0));
}

}  // namespace
}  // namespace corvane
