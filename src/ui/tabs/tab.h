// The base of the operator screen's tabs. Each has a primary panel beside the rail and a secondary one below the
// viewer.
#pragma once

#include "ui/controls/control.h"

namespace corvane {

class Tab : public Control {
public:
    // The room that the rail and the two panels take from the viewer.
    static constexpr float MenuWidth = 570;
    static constexpr float PanelHeight = 371;

    // The key of its title.
    const std::string& LocalizedName() const { return localizedName.Get(); }

    virtual void Initialize() {}

    bool IsActive() const { return isActive; }
    void Activate();
    void Deactivate();

    bool IsAvailable() const { return isAvailable; }
    void SetAvailability(bool available);
    Event<bool> OnAvailabilityChanged;

    // From 0, with the panels in their places, to 1, with both off the screen.
    float Slide() const { return slide.Get(); }
    void SetSlide(float value) { slide.Set(value); }

protected:
    // The layout's root is a TabPage.
    Tab(std::string localizedName, std::string layout);

    virtual void OnActivation() {}
    virtual void OnDeactivation() {}

private:
    Property<std::string> localizedName;
    Property<float> menuWidth{this, "menuWidth", MenuWidth};
    Property<float> panelHeight{this, "panelHeight", PanelHeight};
    Property<float> slide{this, "slide"};
    bool isActive = false;
    bool isAvailable = true;
};

}  // namespace corvane
