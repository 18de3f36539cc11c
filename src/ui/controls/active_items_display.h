// A count badge, shown only while there is something to count.
#pragma once

#include "ui/controls/label.h"

namespace corvane {

class ActiveItemsDisplay final : public Label {
public:
    ActiveItemsDisplay(Control* parent, std::string name) : Label(parent, std::move(name)) {
        UpdateActiveItemsAmount(0);
    }

    void UpdateActiveItemsAmount(int amount) {
        SetText(std::to_string(amount));
        SetActive(amount > 0);
    }
};

}  // namespace corvane
