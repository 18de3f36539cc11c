/*
 * Turns preference events into virtual calls on components. An applier follows one key and
 * reapplies its setting. A behaviour hears of all keys, and a preference narrows that to its own.
 */
#include "core/preferences/tessel_components.h"

namespace corvane {

TesselBaseApplier::TesselBaseApplier(PreferenceKey key, std::string defaultValue, bool registerPreference)
    : key(std::move(key)), defaultValue(std::move(defaultValue)), registerPreference(registerPreference) {}

void TesselBaseApplier::OnCreated() {
    OnBeforeCreated();
    // Registration precedes the first ApplySettings below, which may read the key.
    if (registerPreference) Tessel::RegisterManagedPreference(key, defaultValue);
    listener = Tessel::AddListener(key, Lifetime(), [this](PreferencesEvent) { ApplySettings(); });
    ApplySettings();
    AfterCreated();
}

void TesselBaseApplier::OnDestroyed() {
    listener.Dispose();
    AfterDestroyed();
}

void TesselBaseBehaviour::OnCreated() {
    Tessel::Changed().Subscribe(Lifetime(), [this](const ManagedPreferencesChangedArgs& change) {
        if (change.EventType == PreferencesEvent::Load) {
            OnLoad();
        } else {
            OnChanged(change.Key);
        }
    });
    OnLoad();
}

void TesselBasePreference::OnChanged(const PreferenceKey& changedKey) {
    // Changes of other keys stop here; loads bypass this filter and reach OnLoad.
    if (changedKey == key) OnChanged();
}

}  // namespace corvane
