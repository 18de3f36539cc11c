// The dialogs of the operator screen. There is no queue: a new one takes the place of the last.
#pragma once

#include <functional>
#include <string_view>

namespace corvane {

// All texts are keys of the Generic store. Either action may be empty; without an accept action there is no such
// button.
class IDialogs {
public:
    virtual ~IDialogs() = default;

    virtual void ShowDialogBox(std::string_view header, std::string_view description, std::string_view denyText,
                               std::string_view acceptText, std::function<void()> denyAction,
                               std::function<void()> acceptAction) = 0;
    virtual void ShowDialogBoxValue(std::string_view header, std::string_view description, std::string_view denyText,
                                    std::string_view acceptText, float initialValue, float minValue, float maxValue,
                                    float incrementValue, std::function<void()> denyAction,
                                    std::function<void(float)> acceptAction) = 0;
    virtual void Hide() = 0;
    virtual bool IsActive() const = 0;
};

}  // namespace corvane
