/*
 * Turns the state's list of known headsets into one status bar entry for each connected one. A
 * change of that list goes through Show, which filters it, sizes the list of controls to match and
 * refills the entries by position. An entry therefore belongs to a place in the list and not to a
 * headset.
 */
#include "ui/status_bar/client_status_display.h"

#include "state/orin_redux.h"

namespace corvane {

void ClientStatus::Initialize(const VeloraClientInfo& client) {
    clientNameText.SetText(client.DisplayNumberText());
    // The level is a percentage and the display takes a fraction: 45 is passed on as 0.45.
    clientBatteryDisplay.UpdateBatteryDisplay(client.BatteryLevel / 100.0f, client.IsBatteryCharging);
    const bool isTracked = client.CalibrationPhase == CalibrationPhase::Success;
    calibrationStatusIcon.SetSprite(isTracked ? "gps_fixed" : "gps_off");
    calibrationStatusIcon.SetColor(isTracked ? StatusColorConstants::Green : StatusColorConstants::Grey);
}

ClientStatusDisplay::ClientStatusDisplay(Control* parent, std::string name) : Control(parent, std::move(name)) {
    Follow(Lifetime(), &VeloraState::NetworkClientInfoListState, &NetworkClientInfoListState::NetworkClientInfos,
           [this](const std::vector<VeloraClientInfo>& known) { Show(known); });
}

// Taken by value because the filter erases from it, while the state's own list must stay whole.
void ClientStatusDisplay::Show(std::vector<VeloraClientInfo> known) {
    std::erase_if(known, [](const auto& client) { return client.ConnectionStatus != ConnectionStatus::Connected; });
    clients.InstantiateChildren(known.size());
    for (std::size_t i = 0; i < known.size(); ++i) clients[i].Initialize(known[i]);
    SetActive(!known.empty());
}

}  // namespace corvane
