// Short notices that slide onto the operator screen. Keys name texts of the Generic store.
#pragma once

#include <string_view>

#include "engine/text/enum_names.h"

namespace corvane {

enum class ToastType { Success, Info, Warning };
CORVANE_ENUM_NAMES(ToastType, Success, Info, Warning)

class IToasts {
public:
    virtual ~IToasts() = default;

    virtual void ShowToastLocalized(ToastType type, std::string_view messageKey) = 0;
    // The argument fills the text's "{0}".
    virtual void ShowToastLocalized(ToastType type, std::string_view messageKey, std::string_view argument) = 0;
};

}  // namespace corvane
