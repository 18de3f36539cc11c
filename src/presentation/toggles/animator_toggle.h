// The bases of the components that play what a visitor sees when a trigger's object is switched on or off.
#pragma once

#include <ranges>

#include "engine/scene/scene_references.h"
#include "engine/streams/subscription.h"
#include "engine/tweens/tweens.h"
#include "model/animation_constants.h"
#include "presentation/triggers/trigger_provider.h"

namespace corvane {

// Plays in a while after it has been enabled, and out a while after it has been disabled. Each switch replaces the play
// that is still waiting, so either may come twice in a row, or out without in.
class BaseAnimatorToggle : public Component {
public:
    void Read(JsonFields& fields) override;

protected:
    static constexpr Seconds DefaultDuration{0.4};

    virtual void PlayInAnimation() = 0;
    virtual void PlayOutAnimation() = 0;

    // Makes a tween of another object end with this toggle.
    Tween Own(const Tween& tween, Ease ease = AnimationConstants::AnimatorToggleEase) const;

    // The main target, then the extra ones. Any of them may be left out.
    template <class T>
    static std::vector<Handle<T>> ReadTargets(JsonFields& fields, std::string_view main, std::string_view extras) {
        std::vector<Handle<T>> targets;
        fields.Optional(extras, targets);
        fields.Optional(main, *targets.emplace(targets.begin()));
        return targets;
    }

    // Those that were named and still exist.
    template <class T>
    static auto Present(const std::vector<Handle<T>>& handles) {
        return handles | std::views::transform(&Handle<T>::Get) | std::views::filter(std::identity());
    }

private:
    void OnEnabled() final;
    void OnDisabled() final;

    void Schedule(Seconds delay, void (BaseAnimatorToggle::*play)());

    Seconds delayIn{0};
    Seconds delayOut{0};
    Subscription pendingPlay;
};

// Tells the show how long its media lasts and when it is over. It must sit on the trigger's object itself to be told
// which trigger that is; elsewhere it plays but reports nothing.
class BaseProgressAnimatorToggle : public BaseAnimatorToggle, public ITriggerBehaviour {
public:
    void Initialize(const std::string& id) override { triggerId = id; }

    void Read(JsonFields& fields) override;

protected:
    // Only if the content asks for a progress bar.
    void ReportProgress(Seconds duration) const;
    void RequestDuration(Seconds duration) const;
    void RequestSwitchOff() const;

private:
    bool updateTriggerProgress = true;
    std::string triggerId;
};

}  // namespace corvane
