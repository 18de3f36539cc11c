// Toasts that are only written down, for tests of what raises them.
#pragma once

#include <string>
#include <vector>

#include "model/notifications/i_toasts.h"

namespace corvane {

class RecordedToasts final : public IToasts {
public:
    struct Toast {
        ToastType Type;
        std::string Key;
        std::string Argument;

        bool operator==(const Toast&) const = default;
    };

    void ShowToastLocalized(ToastType type, std::string_view key) override { ShowToastLocalized(type, key, ""); }
    void ShowToastLocalized(ToastType type, std::string_view key, std::string_view argument) override {
        Shown.push_back({type, std::string(key), std::string(argument)});
    }

    std::vector<Toast> Shown;
};

}  // namespace corvane
