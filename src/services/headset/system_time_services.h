// The tablet's clock is the show's clock: the two ends of handing it to the headsets.
#pragma once

#include <set>
#include <string>

#include "engine/lifetime/service.h"

namespace corvane {

class INetworkClient;
class INetworkServerSender;

// Sends the tablet's local time to each headset, once per connection.
class ServerSystemTimeService final : public Service {
public:
    explicit ServerSystemTimeService(INetworkServerSender& sender);

private:
    std::set<std::string> connectedClientIds;
};

// Sets the headset's clock when it is a minute or more off the tablet's.
class ClientSystemTimeService final : public Service {
public:
    explicit ClientSystemTimeService(const INetworkClient& networkClient);
};

}  // namespace corvane
