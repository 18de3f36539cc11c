/*
 * Drives a component through its life cycle with flags that change before the callback they stand
 * for, so a callback that switches or destroys its own component finds the new state already in
 * place.
 */
#include "engine/scene/component.h"

#include "engine/log/engine_log.h"
#include "engine/scene/scene.h"

namespace corvane {

Transform& Component::Transform() const {
    return object->Transform();
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    // Without an object only the flag is stored; Attach applies it later.
    if (object) EnableOrDisable();
}

void Component::Destroy() {
    if (this == &Transform()) throw std::logic_error("An object cannot be without its transform");
    if (isDestroyed) return;
    NotifyDestroyed();
    EndLifetime();
    // Only moves it to the scene's graveyard, so a component may destroy itself from its own
    // callback.
    object->Remove(*this);
}

void Component::CreateIfDue() {
    if (isCreated || isDestroyed || !object->IsActiveInHierarchy()) return;
    isCreated = true;
    RunGuarded([this] { OnCreated(); });
}

void Component::EnableOrDisable() {
    const bool shouldBeLive = isCreated && isEnabled && !isDestroyed && object->IsActiveInHierarchy();
    if (std::exchange(isLive, shouldBeLive) == shouldBeLive) return;
    object->Scene().Rearranged();
    if (isLive && !isStarted) object->Scene().StartLater(*this);
    RunGuarded([&] { shouldBeLive ? OnEnabled() : OnDisabled(); });
}

void Component::NotifyDestroyed() {
    if (std::exchange(isDestroyed, true)) return;
    EnableOrDisable();
    if (isCreated) RunGuarded([this] { OnDestroyed(); });
}

}  // namespace corvane
