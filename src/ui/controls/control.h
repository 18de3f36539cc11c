// The base of the control models. A control is plain C++ and needs no window; its layout sees its properties and its
// child controls under their names, and sends the operator's input back.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/json/json_reader.h"
#include "engine/lifetime/lifetime.h"
#include "engine/math/color.h"
#include "engine/streams/event.h"

namespace corvane {

class Control;
class RenderTexture;

// How a value reaches a layout: a colour as "#aarrggbb", and whatever converts to JSON as that.
using LayoutValue = std::variant<Json, std::shared_ptr<RenderTexture>>;

std::string ToLayoutColor(const Color& color);
LayoutValue ToLayoutValue(const Color& color);
LayoutValue ToLayoutValue(const std::optional<Color>& color);
LayoutValue ToLayoutValue(const std::shared_ptr<RenderTexture>& texture);
template <class T>
LayoutValue ToLayoutValue(const T& value) {
    return LayoutValue(std::in_place_type<Json>, value);
}

class PropertyBase {
public:
    PropertyBase(const PropertyBase&) = delete;
    PropertyBase& operator=(const PropertyBase&) = delete;

    std::string_view Name() const { return name; }
    virtual LayoutValue ForLayout() const = 0;

protected:
    PropertyBase(Control* owner, const char* name);
    ~PropertyBase() = default;

    void NotifyChanged() const;

private:
    Control* owner;
    std::string_view name;
};

// A value that a layout can bind to: `Property<float> fill{this, "fill"};`.
template <class T>
class Property final : public PropertyBase {
public:
    Property(Control* owner, const char* name, T initial = T())
        : PropertyBase(owner, name), value(std::move(initial)) {}

    const T& Get() const { return value; }
    void Set(T newValue) {
        if (value == newValue) return;
        value = std::move(newValue);
        NotifyChanged();
    }

    LayoutValue ForLayout() const override { return ToLayoutValue(value); }

private:
    T value;
};

class Control : public LifetimeOwner {
    // These come first, since the properties below enter themselves.
    Control* parent;
    std::vector<Control*> children;
    std::vector<const PropertyBase*> properties;
    Event<const PropertyBase*> propertyChanged;

public:
    // A member of another control names its owner and its field: `Button resetButton{this, "resetButton"};`.
    explicit Control(Control* parent = nullptr, std::string name = {});
    ~Control() override;

    // Also the objectName of the item that shows it.
    const std::string& Name() const { return name.Get(); }
    void SetName(std::string value) { name.Set(std::move(value)); }

    // The QML file, without its extension, of a control that a ControlLayer or a tab loads: one of the screen's own
    // module, Corvane.Ui, or "Module/File" for one of another library's module ("Views/VehicleView").
    const std::string& Layout() const { return layout.Get(); }
    void SetLayout(std::string value) { layout.Set(std::move(value)); }

    // An inactive control is hidden with all in it. It goes on following the state.
    bool IsActiveSelf() const { return active.Get(); }
    bool IsActiveInHierarchy() const;
    void SetActive(bool value);

    // A control that is not interactable is greyed out.
    bool IsInteractable() const { return interactable.Get(); }
    void SetInteractable(bool value) { interactable.Set(value); }

    // A control that receives no input looks as usual, but touches go to what lies beneath it.
    bool ReceivesInput() const { return receivesInput.Get(); }
    void SetReceivesInput(bool value) { receivesInput.Set(value); }

    float Alpha() const { return alpha.Get(); }
    void SetAlpha(float value) { alpha.Set(value); }

    // The control within this one that a path of names leads to, such as "headsets1/streamToggle". Each name may lie
    // at any depth below the one before. Throws if there is none of that type.
    template <class T = Control>
    T& Find(std::string_view path) {
        if (auto* found = dynamic_cast<T*>(FindPath(path))) return *found;
        throw std::out_of_range("No such control: " + std::string(path));
    }

    // Takes input from the layout, which calls `control.send(command, argument)`.
    virtual void Receive(std::string_view command, const Json& argument);

    const std::vector<Control*>& Children() const { return children; }
    const std::vector<const PropertyBase*>& Properties() const { return properties; }
    const Event<const PropertyBase*>& PropertyChanged() const { return propertyChanged; }

protected:
    // Whether the operator could use this control now, given that it is on screen.
    bool AcceptsInput() const;

    // This control, or one around it, has been hidden.
    virtual void OnHidden() {}
    // This control, or one around it, has been shown, and nothing hides it any more.
    virtual void OnShown() {}

private:
    friend PropertyBase;
    friend class ControlList;

    virtual void RemoveChild(Control& child);
    Control* FindPath(std::string_view path);
    void NotifyHidden();
    void NotifyShown();

    Property<std::string> name;
    Property<std::string> layout{this, "layout"};
    Property<bool> active{this, "active", true};
    Property<bool> interactable{this, "interactable", true};
    Property<bool> receivesInput{this, "receivesInput", true};
    Property<float> alpha{this, "alpha", 1};
};

// A part of a layout that is shown, hidden or faded as one.
using Panel = Control;

}  // namespace corvane
