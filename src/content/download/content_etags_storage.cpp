/*
 * Keeps the ETags of downloaded packages in a JSON file, read and written on a worker. Loading
 * forgives everything and falls back to an empty database, while a failed save reaches the caller.
 */
#include "content/download/content_etags_storage.h"

#include <nlohmann/json.hpp>

#include "core/logging/debug_console.h"
#include "core/utilities/string_extensions.h"
#include "engine/io/atomic_file.h"
#include "engine/io/files.h"
#include "engine/json/json_reader.h"
#include "engine/tasks/worker.h"
#include "engine/text/format.h"

namespace corvane {

void ETagEntry::Read(JsonFields& fields) {
    fields.Optional("Id", Id);
    fields.Optional("ETag", ETag);
    fields.IgnoreUnknown();
}

void ContentETagsDatabase::Read(JsonFields& fields) {
    fields.Optional("Entries", Entries);
    fields.IgnoreUnknown();
}

void ContentETagsDatabase::Remove(const std::string& id) {
    std::erase_if(Entries, [&](const ETagEntry& entry) { return entry.Id == id; });
}

// An unreadable file costs new downloads but does not stop the run: with no entries, each required
// package counts as outdated.
Task<ContentETagsDatabase> ContentETagsStorage::LoadAsync() const {
    return RunOnWorker([file = filePath]() -> ContentETagsDatabase {
        try {
            const std::string text = exists(file) ? ReadFile(file) : "";
            if (StringExtensions::IsBlank(text)) return {};
            return JsonDocument(text, {.Source = file.string()}).Root().As<ContentETagsDatabase>();
        } catch (const std::exception& error) {
            DebugConsole::LogWarning(LogScope::System,
                                     Format("Failed to load content eTags database. Error: {0}", error));
            return {};
        }
    });
}

// The text is made before the worker starts, so the caller's database is not touched from there.
// The token is checked only once, at the start.
Task<> ContentETagsStorage::SaveAsync(const ContentETagsDatabase& database, const CancellationToken& token) const {
    using Document = nlohmann::ordered_json;
    token.ThrowIfCancelled();
    Document entries = Document::array();
    for (const ETagEntry& entry : database.Entries) entries.push_back({{"Id", entry.Id}, {"ETag", entry.ETag}});
    // Invalid UTF-8 in a tag is replaced; by default, dump would throw.
    const std::string text = Document{{"Entries", entries}}.dump(4, ' ', false, Document::error_handler_t::replace);
    return RunOnWorker([file = filePath, text] { WriteFileAtomically(file, text); });
}

}  // namespace corvane
