/*
 * Checks how the controls view ties together its toggles, the live state and the stored
 * preferences. Gestures and the two trigger visuals depend on hand tracking, so the tests compare
 * their live and stored values as lists of three. Start() stores preferences before it initializes
 * the view, since that is when they are carried into the state. Further tests cover the language
 * key, the tracking mode and the deletion of analytics.
 */
#include "views/controls/controls_view.h"

#include "core/input/input_actions.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "model/metrics/i_metrics.h"
#include "ui/shell/scale_manager.h"
#include "ui/ui_fixture.h"

namespace corvane {
namespace {

using namespace PreferenceKeyConstants;
using testing::Each;
using testing::ElementsAre;

struct MockMetrics : IMetrics {
    MOCK_METHOD(void, ClearAllMetrics, (), (override));
};

class ControlsViewTest : public UiTest {
protected:
    ControlsViewTest() {
        Provide<InputActions>(input);
        Provide<ScaleManager>(scale);
        Provide<IMetrics>(metrics);
        input.Enable();
    }

    // With gestures and both trigger visuals stored as on.
    void Start(bool handTracking = true) {
        Tessel::SetBool(HeadsetHandTrackingEnabled, handTracking);
        // The dependent values are stored as on even without hand tracking, so a test can see them
        // being overruled.
        for (const auto& key : dependentKeys) Tessel::SetBool(key, true);
        view.Initialize();
        Frames(2);
    }

    void Flip(std::string_view toggle) {
        view.Find<Toggle>(toggle).Click();
        Frames(2);
    }

    static std::vector<bool> Live() {
        return {State().HeadsetState.GesturesEnabled, State().TriggerState.AreClientTriggersVisible,
                State().TriggerState.AreServerTriggersVisible};
    }

    std::vector<bool> Stored() const {
        std::vector<bool> values;
        // A missing key reads as false, so these lists do not tell a cleared preference from one
        // stored as off.
        for (const auto& key : dependentKeys) values.push_back(Tessel::GetBool(key, false));
        return values;
    }

    // In the order of Live(), gestures first, so that both lists can be read place by place.
    const std::array<PreferenceKey, 3> dependentKeys{HeadsetGesturesEnabled, HeadsetTriggerVisualizationEnabled,
                                                     TabletTriggerVisualizationEnabled};
    InputActions input;
    ScaleManager scale;
    MockMetrics metrics;
    ControlsView view;
};

TEST_F(ControlsViewTest, WithoutHandTrackingGesturesAndVisualsStartOffWhateverWasStored) {
    Start(/*handTracking=*/false);
    EXPECT_THAT(Live(), Each(false));
    EXPECT_THAT(Stored(), Each(false));
    EXPECT_FALSE(view.Find("gesturesToggle").IsActiveSelf());
    EXPECT_FALSE(view.Find("interactiveTriggersToggle").IsActiveSelf());
}

TEST_F(ControlsViewTest, GesturesAndVisualsEndWithHandTrackingAndDoNotReturnWithIt) {
    Start();
    EXPECT_THAT(Live(), Each(true));
    Flip("handTrackingToggle");
    // The fallback is true, so this passes only if false was really stored.
    EXPECT_FALSE(Tessel::GetBool(HeadsetHandTrackingEnabled, true));
    // Hand tracking is on again, but what went off with it has to be switched on by hand.
    Flip("handTrackingToggle");
    EXPECT_THAT(Live(), Each(false));
    EXPECT_THAT(Stored(), Each(false));

    // One toggle drives both trigger visuals and leaves gestures alone.
    Flip("interactiveTriggersToggle");
    EXPECT_THAT(Stored(), ElementsAre(false, true, true));
    Flip("gesturesToggle");
    EXPECT_THAT(Live(), Each(true));
    EXPECT_THAT(Stored(), Each(true));
}

TEST_F(ControlsViewTest, WhatTheScreensaverSwitchesOffIsNotStored) {
    Start();
    // The mode goes on before the switches go off; the toggle follows them, while the preferences
    // keep the operator's choice.
    actions.RequestSetScreensaverModeEnabled(true);
    actions.RequestHeadsetSetGesturesEnabled(false);
    actions.RequestSetServerTriggerVisualizationEnabled(false);
    Frames();
    EXPECT_FALSE(view.Find<Toggle>("gesturesToggle").IsOn());
    EXPECT_THAT(Stored(), Each(true));
}

TEST_F(ControlsViewTest, TheLanguageKeyGoesRoundTheLanguages) {
    Start();
    const auto locales = State().LocalizationState.AvailableLocales;
    // Starting at the last language makes the key wrap round to the first.
    SetLanguage(locales.back().LocaleType);
    Input::PressKey({.Character = U'l'});
    Frames(2);
    EXPECT_EQ(State().LocalizationState.ActiveLocale.LocaleType, locales.front().LocaleType);
}

TEST_F(ControlsViewTest, OnlyTheOperatorsChangeOfTrackingModeAsksForCalibration) {
    Start();
    // Neither a change that comes through the state nor a new language may open the dialog; the
    // dropdown below must.
    actions.RequestSetHeadsetTrackingMode(HeadsetTrackingMode::SpatialAnchor);
    SetLanguage(VeloraLocaleType::DE);
    EXPECT_EQ(OpenDialog(), "");

    view.Find<Dropdown>("headsetTrackingModeDropdown").Choose(0);
    EXPECT_EQ(State().HeadsetState.TrackingMode, HeadsetTrackingMode::Basic);
    EXPECT_THAT(OpenDialog(), testing::EndsWith("CalibrationRequired"));
}

TEST_F(ControlsViewTest, DeletesTheAnalyticsOnlyOnceConfirmed) {
    Start();
    EXPECT_CALL(metrics, ClearAllMetrics).Times(0);
    view.Find<Button>("deleteAnalyticsButton").Click();
    DenyDialog();
    view.Find<Button>("deleteAnalyticsButton").Click();
    // gMock tries the newest expectation first. Up to here a call would break the older one, which
    // allows none; from here exactly one is wanted.
    EXPECT_CALL(metrics, ClearAllMetrics);
    AcceptDialog();
}

}  // namespace
}  // namespace corvane
