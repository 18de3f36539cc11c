// What content wants to happen on some occasion, as a list of {"target": "Horn", "action": "Restart"}.
// It can only switch objects; what that looks or sounds like is up to the toggles on them.
#pragma once

#include <vector>

#include "engine/json/json_reader.h"
#include "engine/scene/scene_object.h"

namespace corvane {

class AuthoredEvent final {
public:
    enum class Action { Activate, Deactivate, Restart };

    void Invoke() const;

    friend void ReadJson(const JsonNode& node, AuthoredEvent& event);

private:
    struct Step {
        Handle<SceneObject> Target;
        Action What = Action::Restart;

        void Read(JsonFields& fields);
    };

    std::vector<Step> steps;
};
CORVANE_ENUM_NAMES(AuthoredEvent::Action, Activate, Deactivate, Restart)

}  // namespace corvane
