// The preferences store: typed values in two INI files of the device's persistent folder, opened on first use. Every
// setter saves at once and then notifies. A getter gives its default for an entry that is missing or does not parse.
// An invalid key throws InvalidPreferenceKeyException. Frame loop only.
#pragma once

#include "core/preferences/preference_key.h"
#include "core/utilities/enum_utils.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/streams/event.h"
#include "engine/streams/value_stream.h"
#include "engine/text/format.h"
#include "engine/time/date_time.h"

namespace corvane {

struct ManagedPreferencesChangedArgs {
    enum class PreferencesEvent { Load, Changed };

    PreferencesEvent EventType{};
    PreferenceKey Key;  // Empty for Load, which concerns every key.
};

using PreferencesEvent = ManagedPreferencesChangedArgs::PreferencesEvent;
using PreferenceChangedDelegate = std::function<void(PreferencesEvent)>;

namespace Tessel {

void Load(const std::string& configName);
// A file that cannot be written is logged; its changes hold in memory and go out with the next save.
void SaveToFile();
// True from a save that could not write a file until one that could: while it holds, changes last only as long as
// the application runs.
const ValueStream<bool>& IsUnsaved();
// Runs the setters with one save for all of them, as a file written takes long; then notifies of each, in order.
void SaveTogether(const std::function<void()>& setters);
void DeleteLocalConfig();
void DeleteGlobalConfig();

// Raised before the listeners of the key, which are called from the last added to the first.
const Event<ManagedPreferencesChangedArgs>& Changed();
Subscription AddListener(const PreferenceKey& key, Lifetime lifetime, PreferenceChangedDelegate action);

bool HasManagedPreference(const PreferenceKey& key);
void DeleteKey(const PreferenceKey& key);

std::string GetString(const PreferenceKey& key, std::string_view defaultValue);
int32_t GetInt(const PreferenceKey& key, int32_t defaultValue);
int64_t GetLong(const PreferenceKey& key, int64_t defaultValue);
float GetFloat(const PreferenceKey& key, float defaultValue);
bool GetBool(const PreferenceKey& key, bool defaultValue);
DateTime GetDateTime(const PreferenceKey& key, DateTime defaultValue);
// Reads the entry as a count of ticks.
DateTime GetDateTime(const PreferenceKey& key);

// Line breaks become blanks.
void SetString(const PreferenceKey& key, std::string_view value);
void SetInt(const PreferenceKey& key, int32_t value);
void SetLong(const PreferenceKey& key, int64_t value);
void SetFloat(const PreferenceKey& key, float value);
void SetBool(const PreferenceKey& key, bool value);
void SetDateTime(const PreferenceKey& key, DateTime value);

template <NamedEnum E>
E GetEnum(const PreferenceKey& key, E defaultValue) {
    return EnumUtils::Parse<E>(GetString(key, ""), LetterCase::Exact).value_or(defaultValue);
}

// Throws std::invalid_argument where the other form would give its default.
template <NamedEnum E>
E GetEnum(const PreferenceKey& key) {
    const std::optional<E> value = EnumUtils::Parse<E>(GetString(key, ""), LetterCase::Exact);
    if (!value) throw std::invalid_argument(key.ToString() + " does not name a member");
    return *value;
}

template <NamedEnum E>
void SetEnum(const PreferenceKey& key, E value) {
    SetString(key, EnumName(value));
}

// Vectors, rotations and colours take one entry for each component, but notify only their own key. Without a default,
// a missing component reads as 0; with one, any missing component gives the whole default.
Vector2 GetVector2(const PreferenceKey& key, std::optional<Vector2> defaultValue = std::nullopt);
Vector3 GetVector3(const PreferenceKey& key, std::optional<Vector3> defaultValue = std::nullopt);
Quaternion GetQuaternion(const PreferenceKey& key, std::optional<Quaternion> defaultValue = std::nullopt);
Color GetColor(const PreferenceKey& key, std::optional<Color> defaultValue = std::nullopt);

void SetVector2(const PreferenceKey& key, Vector2 value);
void SetVector3(const PreferenceKey& key, Vector3 value);
void SetQuaternion(const PreferenceKey& key, Quaternion value);
void SetColor(const PreferenceKey& key, Color value);
void SetColorSilent(const PreferenceKey& key, Color value);

void DeleteVector2Key(const PreferenceKey& key);
void DeleteVector3Key(const PreferenceKey& key);
void DeleteQuaternionKey(const PreferenceKey& key);
void DeleteColorKey(const PreferenceKey& key);

enum class Axis { X, Y, Z, W };

// One stored component of a vector or a rotation.
float GetComponent(const PreferenceKey& key, Axis axis);
void SetComponent(const PreferenceKey& key, Axis axis, float value);
// One Euler angle of a rotation, in degrees.
float GetEulerOfQuaternion(const PreferenceKey& key, Axis axis);
void SetEulerOfQuaternion(const PreferenceKey& key, Axis axis, float degrees);

// Writes the default where the entry is missing, and notifies nobody.
void RegisterManagedPreference(const PreferenceKey& key, std::string_view defaultValue);
void RegisterManagedPreference(const PreferenceKey& key, Vector2 defaultValue);
void RegisterManagedPreference(const PreferenceKey& key, Vector3 defaultValue);
void RegisterManagedPreference(const PreferenceKey& key, Quaternion defaultValue);
void RegisterManagedPreference(const PreferenceKey& key, Color defaultValue);

// A flag is stored as 1 or 0.
template <class Number>
    requires std::is_arithmetic_v<Number>
void RegisterManagedPreference(const PreferenceKey& key, Number defaultValue) {
    RegisterManagedPreference(key, Format("{0}", +defaultValue));
}

template <NamedEnum E>
void RegisterManagedPreference(const PreferenceKey& key, E defaultValue) {
    RegisterManagedPreference(key, EnumName(defaultValue));
}

}  // namespace Tessel
}  // namespace corvane
