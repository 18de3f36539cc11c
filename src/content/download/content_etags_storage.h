// Remembers, in a JSON file beside the packages, the entity tag under which each was downloaded completely.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace corvane {

class JsonFields;

struct ETagEntry {
    std::string Id;
    std::string ETag;

    void Read(JsonFields& fields);
};

struct ContentETagsDatabase {
    std::vector<ETagEntry> Entries;

    void Read(JsonFields& fields);
    void Remove(const std::string& id);
};

class ContentETagsStorage final {
public:
    explicit ContentETagsStorage(std::filesystem::path filePath) : filePath(std::move(filePath)) {}

    // A file that is missing or cannot be read counts as empty.
    Task<ContentETagsDatabase> LoadAsync() const;
    // One save at a time.
    Task<> SaveAsync(const ContentETagsDatabase& database, const CancellationToken& token) const;

private:
    std::filesystem::path filePath;
};

}  // namespace corvane
