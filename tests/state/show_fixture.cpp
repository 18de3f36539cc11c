/*
 * Sets up the store and the services that state tests share, and takes the services back out of
 * the locator afterwards.
 */
#include "state/show_fixture.h"

namespace corvane {

ShowTest::ShowTest() {
    Root().CreateChild("Store").AddComponent<OrinRedux>();
    Provide<IActionMap>(actions);
    Provide<IToasts>(toasts);
}

void ShowTest::TearDown() {
    EngineTest::TearDown();
    while (!provided.empty()) Withdraw(provided.front());
}

// The record has to exist first, as the status is set on a headset found by its id.
void ShowTest::AddHeadset(const std::string& clientId, const std::string& ipAddress, ConnectionStatus status) {
    using namespace NetworkClientInfoListStateActions;
    OrinRedux::Dispatch(AddOrUpdateClientByIdentity({.ClientId = clientId, .IpAddress = ipAddress}));
    OrinRedux::Dispatch(SetClientConnectionState(clientId, status));
}

// The type is passed by value because TearDown hands in the vector's own front element, which the
// erase removes. That removal also ends TearDown's loop.
void ShowTest::Withdraw(std::type_index type) {
    if (std::erase(provided, type) > 0) ServiceLocator::Unregister(type);
}

}  // namespace corvane
