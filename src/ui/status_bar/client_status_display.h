// The status bar's entries for the connected headsets.
#pragma once

#include "ui/controls/battery_display.h"
#include "ui/controls/control_list.h"
#include "ui/controls/picture.h"

namespace corvane {

struct VeloraClientInfo;

// One headset: its number, its battery and whether it is calibrated.
class ClientStatus final : public Control {
public:
    void Initialize(const VeloraClientInfo& client);

private:
    Label clientNameText{this, "clientNameText"};
    BatteryDisplay clientBatteryDisplay{this, "clientBatteryDisplay"};
    Picture calibrationStatusIcon{this, "calibrationStatusIcon"};
};

class ClientStatusDisplay final : public Control {
public:
    ClientStatusDisplay(Control* parent, std::string name);

private:
    void Show(std::vector<VeloraClientInfo> known);

    ItemList<ClientStatus> clients{this, "clients"};
};

}  // namespace corvane
