// An INI file that keeps whatever it does not understand. Changes are held in memory until Save.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class IniFile {
public:
    struct Change {
        std::string Section;
        std::string Name;
        std::optional<std::string> Value;  // None deletes the entry.
    };

    explicit IniFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path; }

    std::optional<std::string> Read(const std::string& section, const std::string& name) const;
    // Line breaks in the value become blanks. Throws std::invalid_argument for names that the format cannot hold.
    void Write(const std::string& section, const std::string& name, std::string_view value);
    void Delete(const std::string& section, const std::string& name);

    // Merges the changes into the file as it is now, creating it if need be, and takes over the result.
    // If that throws, the changes are kept for the next call.
    void Save();

private:
    void Record(Change change);
    void Parse(std::string_view text);

    std::filesystem::path path;
    std::map<std::string, std::map<std::string, std::string>> sections;
    std::vector<Change> changes;  // In the order first written.
};

}  // namespace corvane
