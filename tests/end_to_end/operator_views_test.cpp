#include "end_to_end/harness/operator_screen_fixture.h"
#include "engine/text/format.h"
#include "state/actions/network_client_info_list_state_actions.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

class OperatorViewsTest : public OperatorScreenTest {
protected:
    static const VeloraState& State() { return OrinRedux::State(); }

    void Open(const std::string& tab, const std::string& view) {
        if (!screen->IsShown(view + "Button")) screen->Click(tab + "Toggle");
        screen->Click(view + "Button");
    }

    void ShowVehicle() {
        auto& actions = ServiceLocator::Get<IActionMap>();
        actions.RequestSetActiveVehicle("torvik");
        actions.RequestSetActiveVehicleModelVariant("urban");
        actions.RequestSetVehicleExteriorColor("fjord-blue");
    }
};

TEST_F(OperatorViewsTest, EveryViewFitsInEveryLanguage) {
    Start();
    ShowVehicle();
    const auto headset = ConnectHeadset();
    OrinRedux::Dispatch(
        NetworkClientInfoListStateActions::AddOrUpdateClientByIdentity({"outdated", "", "127.0.0.12", "0.9.0"}));

    const std::pair<const char*, const char*> views[] = {
        {"ColorsTab", "VehicleExteriorColorView"},
        {"ColorsTab", "VehiclePerspectiveView"},
        {"SettingsTab", "VehicleView"},
        {"SettingsTab", "HeadsetsView"},
        {"SettingsTab", "ControlsView"},
    };
    for (const auto [width, height] : {std::pair{1920, 1080}, {1280, 800}}) {
        screen->Resize(width, height);
        // The tightest case: the small tablet at the largest zoom.
        if (width == 1280) screen->Click("increaseUISizeButton");
        for (const auto& [tab, view] : views) {
            Open(tab, view);
            for (std::size_t i = 0; i < State().LocalizationState.AvailableLocales.size(); ++i) {
                screen->PressKey("L");
                screen->Run(Seconds(0.1));
                Screenshot(Format("{0}-{1}-{2}", view, width, State().LocalizationState.ActiveLocale.LocaleType));
            }
        }
    }
}

}  // namespace
}  // namespace corvane
