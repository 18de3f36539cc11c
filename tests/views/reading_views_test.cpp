/*
 * Checks the screensaver settings against state and stored preferences, and the license list
 * against the text it displays. Both tests disturb the view, by a language change or by scrolling,
 * and require that the user's choice survives.
 */
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "ui/ui_fixture.h"
#include "views/licenses/licenses_view.h"
#include "views/screensaver/screensaver_view.h"

namespace corvane {
namespace {

using ScreensaverViewTest = UiTest;
using LicensesViewTest = UiTest;

TEST_F(ScreensaverViewTest, KeepsItsSettingsAndADelayThatItDoesNotOffer) {
    Tessel::SetFloat(PreferenceKeyConstants::ScreensaverDelay, 120);
    ScreensaverView view;
    view.Initialize();
    auto& delay = view.Find<Dropdown>("delayOptionsDropdown");
    // The change of language renews the options while 120 matches none of them. Refreshing the
    // dropdown must not write one of its own values over the stored delay.
    SetLanguage(VeloraLocaleType::DE);
    EXPECT_EQ(delay.Options().front(), "Nie");
    EXPECT_EQ(State().UiState.ScreensaverDelay, 120);

    delay.Choose(3);
    view.Find<Dropdown>("colorSwitchOptionsDropdown").Choose(2);
    view.Find<Toggle>("vehicleSwitchingToggle").Click();
    Frames();
    EXPECT_EQ(Tessel::GetFloat(PreferenceKeyConstants::ScreensaverDelay, 0), 600);
    EXPECT_EQ(Tessel::GetString(PreferenceKeyConstants::ScreensaverColorSwitchMode, ""), "AllPerLoop");
    EXPECT_TRUE(Tessel::GetBool(PreferenceKeyConstants::ScreensaverVehicleSwitchingEnabled, false));
}

TEST_F(LicensesViewTest, ShowsTheWholeLicenseOfTheSelectedRowWhereverThatScrolls) {
    LicensesView view;
    auto& list = view.Find<ScrollRect>("licensesScrollView");
    list.SetViewportExtent(200);
    view.Activate();
    Frames(2);
    const auto shown = [&] {
        std::string text;
        for (const auto& block : view.Find<LicenseDisplay>("licenseDisplay").Blocks()) text += block + "\n";
        return text;
    };

    view.Find<Toggle>("ENet/toggle").Click();
    // The second tap replaces the selection, so the text must start with FFmpeg's license and not
    // ENet's.
    view.Find<Toggle>("FFmpeg/toggle").Click();
    EXPECT_TRUE(shown().starts_with(LicenseDatabase::Licenses()[3].LicenseText));
    EXPECT_THAT(shown(), testing::HasSubstr("GNU LESSER GENERAL PUBLIC LICENSE"));

    // Visits both ends of the list, since the selection must not depend on which rows are in view.
    // Tapping the selected row again then clears the text.
    for (const float position : {0, 1}) {
        list.SetNormalizedPosition(position);
        Frames(2);
    }
    EXPECT_TRUE(view.Find<Toggle>("FFmpeg/toggle").IsOn());
    view.Find<Toggle>("FFmpeg/toggle").Click();
    EXPECT_EQ(shown(), "");
}

}  // namespace
}  // namespace corvane
