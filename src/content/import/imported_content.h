// What the hosting folder holds, as kept in the preferences: for each imported domain, its archive's build time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

class ImportedContent final {
public:
    static ImportedContent Load();
    void Save() const;

    const std::vector<std::string>& Ids() const { return ids; }
    // Whether that build of the domain, or a later one, has been imported.
    bool IsUpToDate(const std::string& id, std::int64_t buildUnixMillis) const;

    void Set(const std::string& id, std::int64_t buildUnixMillis);
    void Remove(const std::string& id);

private:
    std::size_t IndexOf(const std::string& id) const;

    std::vector<std::string> ids;
    std::vector<std::string> timestamps;
};

}  // namespace corvane
