/*
 * Keeps two parallel lists, domain IDs and build times as text, in which equal positions belong
 * together. Load reads both from the preferences, Set and Remove change them in step in memory,
 * and nothing is kept until Save is called.
 */
#include "content/import/imported_content.h"

#include <algorithm>
#include <charconv>

#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel_wrapper.h"

namespace corvane {

using PreferenceKeyConstants::ImportedContentIds;
using PreferenceKeyConstants::ImportedContentTimestamps;

ImportedContent ImportedContent::Load() {
    ImportedContent content;
    content.ids = TesselWrapper::GetList(ImportedContentIds);
    content.timestamps = TesselWrapper::GetList(ImportedContentTimestamps);
    // Lists of different lengths cannot be paired, so every time is given up while the IDs stay.
    // IsUpToDate cannot parse "unknown" and answers false.
    if (content.timestamps.size() != content.ids.size()) content.timestamps.assign(content.ids.size(), "unknown");
    return content;
}

void ImportedContent::Save() const {
    // Each list is saved on its own. In this order a crash costs an import, but never pairs an id with another's time.
    if (TesselWrapper::GetList(ImportedContentIds) != ids) TesselWrapper::SetList(ImportedContentTimestamps, {});
    TesselWrapper::SetList(ImportedContentIds, ids);
    TesselWrapper::SetList(ImportedContentTimestamps, timestamps);
}

bool ImportedContent::IsUpToDate(const std::string& id, std::int64_t buildUnixMillis) const {
    const auto index = IndexOf(id);
    if (index == ids.size()) return false;
    const std::string& text = timestamps[index];
    std::int64_t imported = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), imported);
    // The whole text must be a number. With "1700" stored, build 1700 is up to date and 1800 is
    // not.
    return error == std::errc{} && end == text.data() + text.size() && imported >= buildUnixMillis;
}

void ImportedContent::Set(const std::string& id, std::int64_t buildUnixMillis) {
    if (IndexOf(id) == ids.size()) ids.push_back(id);
    // Gives a newly added ID its slot; for a known ID the size stays as it is.
    timestamps.resize(ids.size());
    timestamps[IndexOf(id)] = std::to_string(buildUnixMillis);
}

void ImportedContent::Remove(const std::string& id) {
    const auto index = IndexOf(id);
    if (index == ids.size()) return;
    ids.erase(ids.begin() + index);
    timestamps.erase(timestamps.begin() + index);
}

std::size_t ImportedContent::IndexOf(const std::string& id) const {
    // Gives ids.size() for an unknown ID, so callers compare before they index.
    return std::ranges::find(ids, id) - ids.begin();
}

}  // namespace corvane
