// A dropdown over the values of an enumeration, named in the active language.
#pragma once

#include <algorithm>

#include "core/services/service_locator.h"
#include "engine/text/enum_names.h"
#include "ui/controls/dropdown.h"
#include "ui/localization/localization_service.h"

namespace corvane {

template <NamedEnum E>
class EnumDropdown final : public Dropdown {
public:
    // Gives a value's key in the Generic store.
    using KeyOf = std::string (*)(E);

    EnumDropdown(Control* parent, std::string name, KeyOf keyOf, std::vector<E> offered = EnumValues<E>())
        : Dropdown(parent, std::move(name)), keyOf(keyOf), values(std::move(offered)) {
        NameOptions();
        localization.TextsChanged().Subscribe(Lifetime(), [this] { NameOptions(); });
        OnValueChanged.Subscribe(Lifetime(), [this](int index) { OnChosen.Emit(values.at(index)); });
    }

    bool Offers(E value) const { return std::ranges::count(values, value) > 0; }

    // For following the state: raises nothing, and keeps the selection if the value is not offered.
    void Select(E value) {
        if (Offers(value)) SetValueWithoutNotify(static_cast<int>(std::ranges::find(values, value) - values.begin()));
    }

    Event<E> OnChosen;

private:
    void NameOptions() {
        std::vector<std::string> names;
        names.reserve(values.size());
        for (const E value : values) names.push_back(localization.ResolveTextKey(keyOf(value)));
        SetOptions(std::move(names));
    }

    const LocalizationService& localization = ServiceLocator::Get<LocalizationService>();
    KeyOf keyOf;
    std::vector<E> values;
};

}  // namespace corvane
