// Buttons that any code may register while it runs, for trying something out on a device.
#pragma once

#include <functional>

#include "ui/controls/button.h"
#include "ui/controls/control_list.h"
#include "ui/controls/label.h"
#include "ui/tabs/view.h"

namespace corvane {

enum class DebugElementType { Button };

struct DebugElementInfo {
    DebugElementType ElementType{};
    std::string Text;
    std::function<void()> Callback;
};

class DebugActionsView final : public View {
public:
    DebugActionsView() : View("Debug/Tabs/General/DebugActions") {}

    // The list belongs to the process. A view shows it as it was when the view was activated.
    static void AddButton(std::string text, std::function<void()> callback);
    static void AddElement(DebugElementType elementType, std::string text, std::function<void()> callback);
    // The first one with that text, if there is one.
    static void RemoveElement(std::string_view text);

private:
    struct ActionButton final : Button {
        Label Caption{this, "caption"};
    };

    void OnActivation() override;
    void OnDeactivation() override { buttons.Clear(); }

    ItemList<ActionButton> buttons{this, "buttons"};
};

}  // namespace corvane
