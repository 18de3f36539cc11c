// Bases for components that follow the preferences.
#pragma once

#include "core/preferences/tessel.h"
#include "engine/scene/component.h"

namespace corvane {

// Applies one preference when it is created, and again whenever that is loaded or changed.
class TesselBaseApplier : public Component {
public:
    explicit TesselBaseApplier(PreferenceKey key, std::string defaultValue = "0", bool registerPreference = true);

    const PreferenceKey& Key() const { return key; }
    const std::string& DefaultValue() const { return defaultValue; }

protected:
    virtual void OnBeforeCreated() {}
    virtual void ApplySettings() = 0;
    virtual void AfterCreated() {}
    virtual void AfterDestroyed() {}

    std::string GetKeyValueAsString() const { return Tessel::GetString(key, ""); }
    int GetKeyValueAsInt() const { return Tessel::GetInt(key, 0); }
    float GetKeyValueAsFloat() const { return Tessel::GetFloat(key, 0); }
    bool GetKeyValueAsBool() const { return Tessel::GetBool(key, false); }
    template <NamedEnum E>
    E GetKeyValueAsEnum() const {
        return Tessel::GetEnum(key, E());
    }

private:
    void OnCreated() final;
    void OnDestroyed() final;

    PreferenceKey key;
    std::string defaultValue;
    bool registerPreference;
    Subscription listener;
};

// Hears of every load and change. OnLoad also runs when it is created.
class TesselBaseBehaviour : public Component {
protected:
    void OnCreated() override;

    virtual void OnLoad() {}
    virtual void OnChanged(const PreferenceKey&) {}
};

// Hears of every load, and of the changes of one key.
class TesselBasePreference : public TesselBaseBehaviour {
public:
    explicit TesselBasePreference(PreferenceKey key) : key(std::move(key)) {}

    const PreferenceKey& Key() const { return key; }

protected:
    virtual void OnChanged() {}

private:
    void OnChanged(const PreferenceKey& changedKey) final;

    PreferenceKey key;
};

}  // namespace corvane
