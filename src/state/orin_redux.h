// The holder of the application's one store, reached from everywhere. It sits in the start-up scene and has the store
// publish once a frame. Frame loop only.
#pragma once

#include <ranges>

#include "engine/log/engine_log.h"
#include "engine/scene/component.h"
#include "state/store.h"

namespace corvane {

class OrinRedux final : public Component {
public:
    // The store can be used from here on, so the root need not come after the holder. A second holder removes itself.
    OrinRedux();
    ~OrinRedux() override;

    // Without a holder, this and all that follows throw std::logic_error.
    static corvane::Store& Store();

    static const VeloraState& State() { return Store().State(); }
    static Stream<VeloraState> Subject() { return Store().Subject(); }
    static void Dispatch(const auto& action) { Store().Dispatch(action); }

private:
    void OnCreated() override;

    corvane::Store store;
};

// A sub-state, whenever it was changed. A subscriber gets a first value only if there is a change that has yet to be
// published, so whatever must show the present value reads OrinRedux::State() too.
template <class Sub>
Stream<Sub> Observe(Sub VeloraState::* subState) {
    const auto wasChanged = [subState](const VeloraState& state) { return (state.*subState).Changed; };
    return OrinRedux::Store().Changes().Where(wasChanged).Select(subState);
}

// The same, for the sub-state of that type.
template <class Sub>
Stream<Sub> Observe() {
    const auto wasChanged = [](const VeloraState& state) { return state.SubStateOf<Sub>().Changed; };
    const auto select = [](const VeloraState& state) -> const Sub& { return state.SubStateOf<Sub>(); };
    return OrinRedux::Store().Changes().Where(wasChanged).Select(select);
}

// One field of a sub-state, without repeats. Lists, and records without equality, are new every time.
template <class Sub, class Field>
Stream<Field> Observe(Sub VeloraState::* subState, Field Sub::* field) {
    Stream<Field> values = Observe(subState).Select(field);
    if constexpr (std::ranges::range<Field> && !std::is_same_v<Field, std::string>) {
        return values;
    } else {
        return values.DistinctUntilChanged();
    }
}

// For whatever shows a sub-state: calls the handler at once with the live one, and from then on as Observe does.
template <class Sub>
Subscription Follow(Lifetime lifetime, Sub VeloraState::* subState,
                    std::type_identity_t<std::function<void(const Sub&)>> handler) {
    if (const Sub& live = OrinRedux::State().*subState; !live.Changed) RunGuarded([&] { handler(Sub(live)); });
    return Observe(subState).Subscribe(std::move(lifetime), std::move(handler));
}

// For whatever shows a field: calls the handler at once with the live value, and from then on as Observe does.
template <class Sub, class Field>
Subscription Follow(Lifetime lifetime, Sub VeloraState::* subState, Field Sub::* field,
                    std::type_identity_t<std::function<void(const Field&)>> handler) {
    const bool deliversFirstValue = (OrinRedux::State().*subState).Changed;
    const auto shared = std::make_shared<decltype(handler)>(std::move(handler));
    const auto subscription =
        Observe(subState, field).Subscribe(std::move(lifetime), [shared](const Field& value) { (*shared)(value); });
    if (!deliversFirstValue) RunGuarded([&] { (*shared)(Field(OrinRedux::State().*subState.*field)); });
    return subscription;
}

}  // namespace corvane
