/*
 * Turns the enabling and disabling of a component into delayed plays, and sends the trigger
 * requests of toggles that play media. Both switches go through Schedule, which holds a single
 * pending play. Requests go to the action map and are dropped while the trigger id is empty.
 */
#include "presentation/toggles/animator_toggle.h"

#include "core/services/service_locator.h"
#include "engine/tasks/timers.h"
#include "state/i_action_map.h"

namespace corvane {

void BaseAnimatorToggle::Read(JsonFields& fields) {
    fields.Optional("delayIn", delayIn);
    fields.Optional("delayOut", delayOut);
}

Tween BaseAnimatorToggle::Own(const Tween& tween, Ease ease) const {
    return tween.SetEase(ease).EndWith(Lifetime());
}

void BaseAnimatorToggle::OnEnabled() {
    Schedule(delayIn, &BaseAnimatorToggle::PlayInAnimation);
}

void BaseAnimatorToggle::OnDisabled() {
    Schedule(delayOut, &BaseAnimatorToggle::PlayOutAnimation);
}

void BaseAnimatorToggle::Schedule(Seconds delay, void (BaseAnimatorToggle::*play)()) {
    // With a delayIn of 2 seconds, disabling after 1 second cancels the play that was waiting.
    pendingPlay.Dispose();
    pendingPlay = Timers::After(Lifetime(), delay, std::bind_front(play, this));
}

void BaseProgressAnimatorToggle::Read(JsonFields& fields) {
    BaseAnimatorToggle::Read(fields);
    fields.Optional("updateTriggerProgress", updateTriggerProgress);
}

void BaseProgressAnimatorToggle::ReportProgress(Seconds duration) const {
    if (updateTriggerProgress) RequestDuration(duration);
}

void BaseProgressAnimatorToggle::RequestDuration(Seconds duration) const {
    if (triggerId.empty()) return;
    ServiceLocator::Get<IActionMap>().RequestSetTriggerDuration(triggerId, static_cast<float>(duration.count()));
}

// Does not depend on updateTriggerProgress, so media without a progress bar can still switch its
// trigger off.
void BaseProgressAnimatorToggle::RequestSwitchOff() const {
    if (!triggerId.empty()) ServiceLocator::Get<IActionMap>().RequestSetTriggerActive(triggerId, false);
}

}  // namespace corvane
