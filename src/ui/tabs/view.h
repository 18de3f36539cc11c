// The base of every operator view. Its tab creates it at start, initialises it once and shows it when it is chosen.
#pragma once

#include "ui/controls/control.h"

namespace corvane {

class View : public Control {
public:
    // The key of its title, by which its tab also tells it from the others.
    const std::string& LocalizedName() const { return localizedName.Get(); }

    virtual void Initialize() {}

    bool IsActive() const { return isActive; }
    void Activate();
    void Deactivate();

    // Whether its tab offers it. Both setters raise their event also when nothing changes.
    bool IsVisible() const { return isVisible; }
    void SetViewVisibility(bool visible);
    // The number on its button's badge.
    int ActiveItemsAmount() const { return activeItemsAmount; }
    void SetActiveItemsAmount(int count);

    Event<> OnVisibilityChanged;
    Event<> OnActiveItemsAmountChanged;

protected:
    explicit View(std::string localizedName) : localizedName(this, "localizedName", std::move(localizedName)) {}

    virtual void OnActivation() {}
    virtual void OnDeactivation() {}

private:
    Property<std::string> localizedName;
    bool isActive = false;
    bool isVisible = true;
    int activeItemsAmount = 0;
};

}  // namespace corvane
