#include "views/headsets/headsets_view.h"

#include "core/context/corvane_application_context.h"
#include "core/services/service_locator.h"
#include "engine/io/free_memory.h"
#include "engine/tasks/timers.h"
#include "state/orin_redux.h"
#include "ui/controls/control_tweens.h"

namespace corvane {

void HeadsetsView::Initialize() {
    Follow(Lifetime(), &VeloraState::NetworkClientInfoListState, &NetworkClientInfoListState::NetworkClientInfos,
           [this](const std::vector<VeloraClientInfo>& clients) { ShowClients(clients); });
}

void HeadsetsView::ShowClients(const std::vector<VeloraClientInfo>& clients) {
    if (clients.empty() != headsetItems.IsEmpty()) {
        Tweens::Kill(background);
        FadeTo(background, clients.empty() ? 1 : 0, FadeDuration).SetEase(Ease::Linear);
    }

    const auto& version = ServiceLocator::Get<CorvaneApplicationContext>().QualifiedVersion();
    for (std::size_t i = 0; i < clients.size(); ++i) {
        auto& item = ItemOf(clients[i]);
        headsetItems.Move(item, i);
        item.Initialize(clients[i], version);
    }
    // The items of headsets that have left are now the last.
    if (headsetItems.Size() <= clients.size()) return;
    while (headsetItems.Size() > clients.size()) headsetItems.Remove(headsetItems[clients.size()]);
    // A crowd of strangers that has aged out leaves its memory behind, some of it until the screen has let go of it.
    returningMemory = Timers::After(Lifetime(), MemoryReturnDelay, ReturnFreeMemory);
}

HeadsetItem& HeadsetsView::ItemOf(const VeloraClientInfo& client) {
    for (auto& item : headsetItems.Items()) {
        if (item.ClientId() == client.ClientId) return item;
    }
    return headsetItems.Add(client);
}

}  // namespace corvane
