/*
 * Runs its steps in the order of the list, each switching one object.
 */
#include "presentation/triggers/authored_event.h"

#include "engine/scene/scene_references.h"

namespace corvane {

void AuthoredEvent::Invoke() const {
    for (const auto& [target, action] : steps) {
        // Restart passes both conditions, so its target goes off and then on. Activate passes only
        // the second, Deactivate only the first.
        if (target && action != Action::Activate) target->SetActive(false);
        if (target && action != Action::Deactivate) target->SetActive(true);
    }
}

void AuthoredEvent::Step::Read(JsonFields& fields) {
    fields.Required("target", Target);
    fields.Optional("action", What);
}

void ReadJson(const JsonNode& node, AuthoredEvent& event) {
    node.ReadInto(event.steps);
}

}  // namespace corvane
