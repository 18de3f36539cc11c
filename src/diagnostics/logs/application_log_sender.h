// Forwards a connected headset's log entries to the tablet, one entry per frame. It draws on the same queue as the
// dispatcher, so each entry reaches either the tablet or the headset's own file.
#pragma once

#include "engine/lifetime/service.h"
#include "state/network/client_contracts.h"

namespace corvane {

class ApplicationLogSender final : public Service {
public:
    ApplicationLogSender(const INetworkClient& client, INetworkClientSender& sender, std::string clientId);
};

}  // namespace corvane
