// Stands in for the tablet's network server, in tests of what sends commands to headsets.
#pragma once

#include <gmock/gmock.h>

#include "state/network/server_contracts.h"

namespace corvane {

class MockServer : public INetworkServerSender {
public:
    MOCK_METHOD(void, CommandClientDisconnect, (const std::string&), (override));
    MOCK_METHOD(void, SetClientAutoConnectFlag, (const std::string&, bool), (override));
    MOCK_METHOD(void, SendMessageToAllClients, (const AnyActionMsg&), (override));
    MOCK_METHOD(void, SendMessageToClient, (const std::string&, const AnyActionMsg&), (override));
};

// What the server hands on from the headsets, for a test to emit.
struct HeadsetReports final : INetworkServerMessageReceiver {
    const Event<ClientMessages::ClientLogMsg>& OnClientLogMsgReceived() const override { return Logs; }
    const Event<ClientMessages::ClientCalibrationStateMsg>& OnClientCalibrationStateMsgReceived() const override {
        return Phases;
    }

    Event<ClientMessages::ClientLogMsg> Logs;
    Event<ClientMessages::ClientCalibrationStateMsg> Phases;
};

}  // namespace corvane
