/*
 * Keeps typed preferences as text entries in a local and a global INI file and tells subscribers
 * about changes. Getters and setters come down to Read and Write, which pick the file by the key
 * and open both files when needed. A setter changes the file object in memory, then SaveAndNotify
 * saves and calls the subscribers, or only queues the key while SaveTogether runs. Vectors,
 * rotations and colours are spread over several entries, each named by the key plus a letter.
 */
#include "core/preferences/tessel.h"

#include <ranges>
#include <stdexcept>

#include "core/preferences/ini_file.h"
#include "core/preferences/invariant_text.h"
#include "engine/lifetime/scope_exit.h"
#include "platform/device/device.h"

namespace corvane::Tessel {
namespace {

constexpr char DefaultConfigName[] = "config";

// The suffix of a component's entry, and its value.
using Components = std::vector<std::pair<std::string_view, float>>;

// Both files belong to the device whose lifetime is stored with them; Files compares it with the
// current device's to notice a change.
struct OpenFiles {
    Lifetime DeviceLifetime;
    IniFile Local;
    IniFile Global;
};

struct Listener : Subscription::State {
    PreferenceKey Key;
    PreferenceChangedDelegate Action;
};

std::optional<OpenFiles> files;
// Shared pointers let NotifyListeners work on a copy of the list that keeps its listeners alive.
// Ended ones stay here until the next AddListener.
std::vector<std::shared_ptr<Listener>> listeners;
Event<ManagedPreferencesChangedArgs> changed;
ValueStream<bool> isUnsaved{false};
// While SaveTogether runs: the keys to notify of once it has saved.
std::optional<std::vector<PreferenceKey>> heldNotices;

// Even a plain getter can open the files here and so raise the Load notices. Load comes back here
// through SaveToFile; that does not recurse further because Load has by then filled files with the
// current lifetime.
OpenFiles& Files() {
    if (!files || files->DeviceLifetime != Device::Current().Lifetime()) Load(DefaultConfigName);
    if (!files) throw std::logic_error("The preferences could not be opened");
    return *files;
}

void Check(const PreferenceKey& key) {
    if (!key.IsValid()) throw PreferenceKey::InvalidPreferenceKeyException(key);
}

IniFile& FileOf(const PreferenceKey& key) {
    // Checked first, so that an invalid key throws without opening any file.
    Check(key);
    return key.IsGlobal ? Files().Global : Files().Local;
}

std::optional<std::string> Read(const PreferenceKey& key) {
    return FileOf(key).Read(key.Namespace, key.Key);
}

void Write(const PreferenceKey& key, std::string_view text) {
    FileOf(key).Write(key.Namespace, key.Key, text);
}

void NotifyListeners(PreferencesEvent event, const PreferenceKey& key) {
    const auto present = listeners;  // Listeners may come and go meanwhile.
    for (auto listener = present.rbegin(); listener != present.rend(); ++listener) {
        // IsActive is asked just before each call, so a listener ended by an earlier one in the
        // same round is skipped. One added during the round is not in the copy and waits for the
        // next.
        if ((*listener)->Key == key && (*listener)->IsActive()) RunGuarded([&] { (*listener)->Action(event); });
    }
}

void NotifyLoad() {
    changed.Emit({PreferencesEvent::Load, PreferenceKey::Empty});
    // Distinct keys are gathered first because NotifyListeners calls every listener of a key: two
    // listeners of one key would otherwise be called twice each. Copies are needed since callbacks
    // may alter the list.
    std::vector<PreferenceKey> keys;
    for (const auto& listener : listeners) {
        if (std::ranges::find(keys, listener->Key) == keys.end()) keys.push_back(listener->Key);
    }
    for (const PreferenceKey& key : keys) NotifyListeners(PreferencesEvent::Load, key);
}

void Notify(const PreferenceKey& key) {
    changed.Emit({PreferencesEvent::Changed, key});
    NotifyListeners(PreferencesEvent::Changed, key);
}

// Notices go out even if the save failed, as the new value already holds in memory. A key set
// twice within SaveTogether is queued, and later notified, twice.
void SaveAndNotify(const PreferenceKey& key) {
    if (heldNotices) return heldNotices->push_back(key);
    SaveToFile();
    Notify(key);
}

// A missing file is no error for remove, but a failed deletion throws before the entries in memory
// are touched. The new object also drops unsaved changes. Listeners of both files' keys get the
// Load notice.
void Reset(IniFile& file) {
    std::filesystem::remove(file.Path());
    file = IniFile(file.Path());
    SaveToFile();
    NotifyLoad();
}

// These letters become part of the stored entry names, so changing one would cut off values
// already saved.
Components Split(Vector2 value) {
    return {{"X", value.x}, {"Y", value.y}};
}

Components Split(Vector3 value) {
    return {{"X", value.x}, {"Y", value.y}, {"Z", value.z}};
}

Components Split(Quaternion value) {
    return {{"X", value.x}, {"Y", value.y}, {"Z", value.z}, {"W", value.w}};
}

Components Split(Color value) {
    return {{"R", value.R}, {"G", value.G}, {"B", value.B}, {"A", value.A}};
}

PreferenceKey ComponentKey(const PreferenceKey& key, std::string_view suffix) {
    Check(key);
    return key.GetModifiedKey(suffix);
}

PreferenceKey ComponentKey(const PreferenceKey& key, Axis axis) {
    // Relies on the order of Axis: Z has the number 2 and picks the "Z" of "XYZW".
    return ComponentKey(key, std::string_view("XYZW").substr(static_cast<size_t>(axis), 1));
}

float ReadComponent(const PreferenceKey& key, std::string_view suffix) {
    return GetFloat(ComponentKey(key, suffix), 0);
}

template <class T>
bool UsesDefault(const PreferenceKey& key, const T& defaultValue) {
    return std::ranges::any_of(Split(defaultValue), [&](const auto& component) {
        // A missing entry reads as "", which does not parse either. With X stored as 1.5, Y
        // missing and a default of (3, 4), the result is (3, 4), not (1.5, 4).
        return !InvariantText::ParseFloat(GetString(ComponentKey(key, component.first), ""));
    });
}

// Changes memory only. Going through Write rather than SetFloat avoids a save and a notice for
// each component.
void WriteComponents(const PreferenceKey& key, const Components& components) {
    for (const auto& [suffix, value] : components) Write(ComponentKey(key, suffix), Format("{0}", value));
}

void SetComponents(const PreferenceKey& key, const Components& components) {
    WriteComponents(key, components);
    SaveAndNotify(key);
}

void RegisterComponents(const PreferenceKey& key, Components components) {
    // Only presence counts, so an entry that does not parse is kept. If X is stored and Y is not,
    // just Y is written.
    std::erase_if(components, [&](const auto& each) { return HasManagedPreference(ComponentKey(key, each.first)); });
    WriteComponents(key, components);
    SaveToFile();
}

void DeleteComponents(const PreferenceKey& key, const Components& components) {
    // DeleteKey saves and notifies by itself, so a Vector2 gives notices for its X key, its Y key
    // and then the key itself. Within SaveTogether these share one save.
    for (const auto& component : components) DeleteKey(ComponentKey(key, component.first));
    SaveAndNotify(key);
}

int EulerIndex(Axis axis) {
    if (axis == Axis::W) throw std::out_of_range("There are only three Euler angles");
    return static_cast<int>(axis);
}

}  // namespace

void Load(const std::string& configName) {
    EngineLog::Write(LogLevel::Warning,
                     "Global config support only works on Windows. Will save to persistent Data Path instead");
    const IDevice& device = Device::Current();
    const std::filesystem::path& folder = device.Folders().Persistent;
    // Replacing the files drops unsaved changes and invalidates references that Files gave out.
    // The name "config" gives "config.ini" and "global_config.ini".
    files.emplace(device.Lifetime(), IniFile(folder / (configName + ".ini")),
                  IniFile(folder / ("global_" + configName + ".ini")));
    // Whatever another device's files did not take is gone with them.
    if (isUnsaved.Value()) isUnsaved.Set(false);
    SaveToFile();
    NotifyLoad();
}

void SaveToFile() {
    if (heldNotices) return;
    bool isSaved = true;
    for (IniFile* file : {&Files().Local, &Files().Global}) {
        // Caught per file, so a failure of the local file does not keep the global one from being
        // saved.
        try {
            file->Save();
        } catch (...) {
            isSaved = false;
            EngineLog::WriteException(std::current_exception());
        }
    }
    // The two flags are opposites when up to date, so equality means the state has changed: false
    // and false, after a first failure, sets true.
    if (isUnsaved.Value() == isSaved) isUnsaved.Set(!isSaved);
}

const ValueStream<bool>& IsUnsaved() {
    return isUnsaved;
}

void SaveTogether(const std::function<void()>& setters) {
    // A nested call just runs its setters; the outermost one saves and notifies.
    if (heldNotices) return setters();
    heldNotices.emplace();
    std::vector<PreferenceKey> keys;
    {
        // Released even if a setter throws, or later saves would stay held. In that case the
        // queued notices are dropped and the changes wait in memory for the next save. The release
        // must precede SaveToFile, which does nothing while notices are held.
        const ScopeExit release([&] { keys = *std::exchange(heldNotices, std::nullopt); });
        setters();
    }
    SaveToFile();
    for (const PreferenceKey& key : keys) Notify(key);
}

void DeleteLocalConfig() {
    Reset(Files().Local);
}

void DeleteGlobalConfig() {
    Reset(Files().Global);
}

const Event<ManagedPreferencesChangedArgs>& Changed() {
    return changed;
}

Subscription AddListener(const PreferenceKey& key, Lifetime lifetime, PreferenceChangedDelegate action) {
    Check(key);
    std::erase_if(listeners, [](const auto& listener) { return !listener->IsActive(); });
    return Subscription(
        listeners.emplace_back(std::make_shared<Listener>(Listener{{std::move(lifetime)}, key, std::move(action)})));
}

// True for an empty or unparsable entry too, but false for the bare key of a vector, whose entries
// carry suffixes.
bool HasManagedPreference(const PreferenceKey& key) {
    return Read(key).has_value();
}

void DeleteKey(const PreferenceKey& key) {
    FileOf(key).Delete(key.Namespace, key.Key);
    SaveAndNotify(key);
}

std::string GetString(const PreferenceKey& key, std::string_view defaultValue) {
    return Read(key).value_or(std::string(defaultValue));
}

int32_t GetInt(const PreferenceKey& key, int32_t defaultValue) {
    const int64_t value = GetLong(key, defaultValue);
    // A stored 3000000000 does not fit and gives the default instead of a wrapped number.
    return std::in_range<int32_t>(value) ? static_cast<int32_t>(value) : defaultValue;
}

int64_t GetLong(const PreferenceKey& key, int64_t defaultValue) {
    return InvariantText::ParseInteger(GetString(key, "")).value_or(defaultValue);
}

float GetFloat(const PreferenceKey& key, float defaultValue) {
    return InvariantText::ParseFloat(GetString(key, "")).value_or(defaultValue);
}

bool GetBool(const PreferenceKey& key, bool defaultValue) {
    // Any number but 0 within the 32-bit range is true. The text "true" is no number and gives the
    // default.
    return GetInt(key, defaultValue) != 0;
}

DateTime GetDateTime(const PreferenceKey& key, DateTime defaultValue) {
    return InvariantText::ParseDateTime(GetString(key, "")).value_or(defaultValue);
}

DateTime GetDateTime(const PreferenceKey& key) {
    const int64_t ticks = GetLong(key, 0);
    // Ticks outside the valid range give a default DateTime.
    return ticks >= 0 && ticks <= DateTime::MaxTicks ? DateTime::FromTicks(ticks) : DateTime();
}

void SetString(const PreferenceKey& key, std::string_view value) {
    Write(key, value);
    SaveAndNotify(key);
}

void SetInt(const PreferenceKey& key, int32_t value) {
    SetLong(key, value);
}

void SetLong(const PreferenceKey& key, int64_t value) {
    SetString(key, std::to_string(value));
}

void SetFloat(const PreferenceKey& key, float value) {
    SetString(key, Format("{0}", value));
}

void SetBool(const PreferenceKey& key, bool value) {
    SetInt(key, value);
}

void SetDateTime(const PreferenceKey& key, DateTime value) {
    // Fractions of a second and the kind are not written; reading the text back gives local time.
    SetString(key, value.ToString("MM/dd/yyyy HH:mm:ss"));
}

Vector2 GetVector2(const PreferenceKey& key, std::optional<Vector2> defaultValue) {
    if (defaultValue && UsesDefault(key, *defaultValue)) return *defaultValue;
    return {ReadComponent(key, "X"), ReadComponent(key, "Y")};
}

Vector3 GetVector3(const PreferenceKey& key, std::optional<Vector3> defaultValue) {
    if (defaultValue && UsesDefault(key, *defaultValue)) return *defaultValue;
    return {GetVector2(key), ReadComponent(key, "Z")};
}

Quaternion GetQuaternion(const PreferenceKey& key, std::optional<Quaternion> defaultValue) {
    if (defaultValue && UsesDefault(key, *defaultValue)) return *defaultValue;
    // W comes first in this constructor. With nothing stored, all four components are 0, which is
    // not a valid rotation, so the Euler methods normalize first.
    return {ReadComponent(key, "W"), GetVector3(key)};
}

Color GetColor(const PreferenceKey& key, std::optional<Color> defaultValue) {
    if (defaultValue && UsesDefault(key, *defaultValue)) return *defaultValue;
    return {ReadComponent(key, "R"), ReadComponent(key, "G"), ReadComponent(key, "B"), ReadComponent(key, "A")};
}

void SetVector2(const PreferenceKey& key, Vector2 value) {
    SetComponents(key, Split(value));
}

void SetVector3(const PreferenceKey& key, Vector3 value) {
    SetComponents(key, Split(value));
}

void SetQuaternion(const PreferenceKey& key, Quaternion value) {
    SetComponents(key, Split(value));
}

void SetColor(const PreferenceKey& key, Color value) {
    SetComponents(key, Split(value));
}

// Subscribers are not told, so whoever shows this colour must be updated by the caller.
void SetColorSilent(const PreferenceKey& key, Color value) {
    WriteComponents(key, Split(value));
    SaveToFile();
}

void DeleteVector2Key(const PreferenceKey& key) {
    // Only the suffixes of the split value are used here; its numbers do not matter.
    DeleteComponents(key, Split(Vector2(0)));
}

void DeleteVector3Key(const PreferenceKey& key) {
    DeleteComponents(key, Split(Vector3(0)));
}

void DeleteQuaternionKey(const PreferenceKey& key) {
    DeleteComponents(key, Split(NoRotation));
}

void DeleteColorKey(const PreferenceKey& key) {
    DeleteComponents(key, Split(Color()));
}

float GetComponent(const PreferenceKey& key, Axis axis) {
    return GetFloat(ComponentKey(key, axis), 0);
}

void SetComponent(const PreferenceKey& key, Axis axis, float value) {
    Write(ComponentKey(key, axis), Format("{0}", value));
    // Notifies the key of the whole value, not that of the component.
    SaveAndNotify(key);
}

float GetEulerOfQuaternion(const PreferenceKey& key, Axis axis) {
    return ToEuler(glm::normalize(GetQuaternion(key)))[EulerIndex(axis)];
}

void SetEulerOfQuaternion(const PreferenceKey& key, Axis axis, float degrees) {
    // All three angles are derived from the stored rotation, one is replaced, and all four
    // components are rewritten. glm::normalize turns an all-zero quaternion into the identity, so
    // this also works before anything is stored.
    Vector3 angles = ToEuler(glm::normalize(GetQuaternion(key)));
    angles[EulerIndex(axis)] = degrees;
    SetQuaternion(key, FromEuler(angles));
}

void RegisterManagedPreference(const PreferenceKey& key, std::string_view defaultValue) {
    if (!HasManagedPreference(key)) Write(key, defaultValue);
    // Saves even when the entry existed, which also retries changes left by a failed save.
    SaveToFile();
}

void RegisterManagedPreference(const PreferenceKey& key, Vector2 defaultValue) {
    RegisterComponents(key, Split(defaultValue));
}

void RegisterManagedPreference(const PreferenceKey& key, Vector3 defaultValue) {
    RegisterComponents(key, Split(defaultValue));
}

void RegisterManagedPreference(const PreferenceKey& key, Quaternion defaultValue) {
    RegisterComponents(key, Split(defaultValue));
}

void RegisterManagedPreference(const PreferenceKey& key, Color defaultValue) {
    RegisterComponents(key,
                       {{"A", defaultValue.A}, {"R", defaultValue.R}, {"G", defaultValue.G}, {"B", defaultValue.B}});
}

}  // namespace corvane::Tessel
