/*
 * Turns taps on a headset's two buttons into dialogs and requests. The handlers copy the client
 * id, and the dialog callbacks copy it again, so an answer reaches the right headset even if the
 * button is gone by then. Services are looked up at the time of use instead of being kept.
 */
#include "views/headsets/headset_buttons.h"

#include "core/services/service_locator.h"
#include "state/i_action_map.h"
#include "state/network/server_contracts.h"
#include "ui/feedback/dialog_box_controller.h"

namespace corvane {
namespace {

void SetAutoConnect(const std::string& clientId, bool isFlagged) {
    ServiceLocator::Get<IActionMap>().RequestSetClientAutoConnectFlag(clientId, isFlagged);
}

// Taking the flag away happens in the last callback, on acceptance. The empty one before it means
// that declining changes nothing.
void ConfirmRemoval(const std::string& clientId) {
    ServiceLocator::Get<DialogBoxController>().ShowDialogBox(
        "Dialog/RemoveHeadset/Header", "Dialog/RemoveHeadset/Description", "Dialog/Buttons/Deny",
        "Dialog/Buttons/Accept", {}, [clientId] { SetAutoConnect(clientId, false); });
}

// The height goes two ways: into the state, and to the headset itself as the message that makes it
// calibrate.
void Calibrate(const std::string& clientId, float floorHeight) {
    ServiceLocator::Get<IActionMap>().RequestSetHeadsetFloorHeight(clientId, floorHeight);
    ServiceLocator::Get<INetworkServerSender>().SendMessageToClient(clientId,
                                                                    HeadsetCalibrateSpace{.FloorHeight = floorHeight});
}

void AskForFloorHeight(const std::string& clientId) {
    using namespace HeadsetConstants;
    ServiceLocator::Get<DialogBoxController>().ShowDialogBoxValue(
        "Settings/Tabs/General/Headsets/CalibrateHeadset/Header",
        "Settings/Tabs/General/Headsets/CalibrateHeadset/Description", "Dialog/Buttons/Deny", "Dialog/Buttons/Accept",
        InitialFloorHeight, MinFloorHeight, MaxFloorHeight, FloorHeightIncrement, {},
        [clientId](float height) { Calibrate(clientId, height); });
}

}  // namespace

HeadsetAutoConnectButton::HeadsetAutoConnectButton(Control* parent, std::string name, const std::string& clientId)
    : Button(parent, std::move(name)) {
    // The flag is read at the time of the tap. Setting it needs no question, but removing it does.
    // The tap leaves isFlagged alone, which changes through SetVisuallyActive.
    OnClick.Subscribe(
        Lifetime(), [this, clientId] { isFlagged.Get() ? ConfirmRemoval(clientId) : SetAutoConnect(clientId, true); });
}

CalibrationGroup::CalibrationGroup(Control* parent, std::string name, const std::string& clientId)
    : Button(parent, std::move(name)) {
    OnClick.Subscribe(Lifetime(), [clientId] { AskForFloorHeight(clientId); });
}

}  // namespace corvane
