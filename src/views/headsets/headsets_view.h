// Every headset that the tablet knows, in the order of the client list.
#pragma once

#include "ui/controls/control_list.h"
#include "ui/tabs/view.h"
#include "views/headsets/headset_item.h"

namespace corvane {

class HeadsetsView final : public View {
public:
    static constexpr Seconds FadeDuration{0.4};
    static constexpr Seconds MemoryReturnDelay{2};

    HeadsetsView() : View("Settings/Tabs/General/Headsets") {}

    void Initialize() override;

private:
    void ShowClients(const std::vector<VeloraClientInfo>& clients);
    HeadsetItem& ItemOf(const VeloraClientInfo& client);

    ItemList<HeadsetItem> headsetItems{this, "headsetItems"};
    Panel background{this, "background"};  // Shown while the list is empty.
    Subscription returningMemory;
};

}  // namespace corvane
