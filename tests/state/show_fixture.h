// An engine with a fresh store and the tablet's real action map, for tests of whatever follows or changes the show.
#pragma once

#include <memory>
#include <vector>

#include "core/services/service_locator.h"
#include "model/builders.h"
#include "model/recorded_toasts.h"
#include "state/server_action_map.h"
#include "support/engine_fixture.h"

namespace corvane {

// The action map is registered as IActionMap, and the toasts as IToasts.
class ShowTest : public EngineTest {
protected:
    ShowTest();

    // Destroys the scene, then unregisters what was provided, in order, as the applications do.
    void TearDown() override;

    static const VeloraState& State() { return OrinRedux::State(); }

    // Registers a service until the test ends, in place of any earlier one of that type. It must live as long.
    template <class T>
    void Provide(std::type_identity_t<T>& service) {
        Withdraw(typeid(T));
        ServiceLocator::Register<T>(&service);
        provided.emplace_back(typeid(T));
    }

    // A list that receives whatever the stream delivers from now on.
    template <class T>
    const std::vector<T>& Record(const Stream<T>& stream) {
        const auto values = std::make_shared<std::vector<T>>();
        recordings.push_back(values);
        stream.Subscribe(Lifetime(), [values](const T& value) { values->push_back(value); });
        return *values;
    }

    // Puts a headset into the client list.
    void AddHeadset(const std::string& clientId, const std::string& ipAddress,
                    ConnectionStatus status = ConnectionStatus::Connected);

    ServerActionMap actions;
    RecordedToasts toasts;

private:
    void Withdraw(std::type_index type);

    std::vector<std::type_index> provided;
    std::vector<std::shared_ptr<void>> recordings;
};

}  // namespace corvane
