// Opens every view of every tab in every language. The fixture fails on a missing text, and on one that is cut short.
#include "end_to_end/harness/operator_screen_fixture.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"
#include "ui/shell/operator_screen.h"
#include "ui/tabs/view.h"
#include "ui/tabs/views_group.h"

namespace corvane {
namespace {

// Goes depth first and adds names in the order of the children. It does not look inside a view,
// and leaves out a hidden one with all that it holds.
void CollectViews(const Control& control, std::vector<std::string>& names) {
    for (const auto* child : control.Children()) {
        const auto* view = dynamic_cast<const View*>(child);
        if (!view) CollectViews(*child, names);
        if (view && view->IsVisible()) names.push_back(view->Name());
    }
}

// Clicks only folded groups, as a click on an open one would fold it. It does not search inside a
// group for further ones.
void ExpandGroups(const Control& control) {
    for (auto* child : control.Children()) {
        auto* group = dynamic_cast<ViewsGroup*>(child);
        if (!group) ExpandGroups(*child);
        if (group && !group->IsExpanded()) group->Find<Toggle>("visibilityToggle").Click();
    }
}

class GrandTourTest : public OperatorScreenTest, public testing::WithParamInterface<VeloraLocaleType> {
protected:
    void ChooseLanguage() {
        const auto& locales = OrinRedux::State().LocalizationState.AvailableLocales;
        // The result is dereferenced unchecked, so every language in the list of parameters must
        // be among the available locales.
        ServiceLocator::Get<IActionMap>().RequestSetLocale(
            *std::ranges::find(locales, GetParam(), &VeloraLocale::LocaleType));
    }

    void Visit(const Control& tab) {
        screen->Click(tab.Name() + "Toggle");
        // Unfolding comes before collecting, because the buttons of a folded group cannot be
        // clicked.
        ExpandGroups(tab);
        std::vector<std::string> views;
        CollectViews(tab, views);
        // A tab without views gets a picture of its own, or it would go unseen.
        if (views.empty()) Screenshot(EnumName(GetParam()) + "/" + tab.Name());
        for (const auto& view : views) {
            screen->Click(view + "Button");
            Screenshot(EnumName(GetParam()) + "/" + view);
        }
    }
};

TEST_P(GrandTourTest, NoTextIsMissingOrCutShort) {
    Start();
    ChooseLanguage();
    screen->Click("solen/toggle");
    // Has to precede the loop, since Visit clicks the toggle of every tab, hidden ones included.
    screen->Click("toggleHiddenTabsButton", 3);
    for (const auto* tab : ServiceLocator::Get<OperatorScreen>().Canvas().Find("tabsParent").Children()) Visit(*tab);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

using enum VeloraLocaleType;
// The generator puts the language into the test's name in place of an index, so a failure tells
// which one it concerns.
INSTANTIATE_TEST_SUITE_P(In, GrandTourTest, testing::Values(DE, EN, FR, IT, ES),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace
}  // namespace corvane
