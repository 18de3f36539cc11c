/*
 * Sorts the words into options and folders on construction, where unknown options fail at once.
 * What is missing fails later, when a tool asks for it through Get or Folders.
 */
#include "pack/arguments.h"

#include <fmt/format.h>

namespace corvane {

Arguments::Arguments(const std::vector<std::string>& words, const std::set<std::string>& flags,
                     const std::set<std::string>& valued) {
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string& name = *word;
        if (flags.contains(name)) {
            // Indexing alone creates the entry, which lets Find tell a given flag from an absent
            // one.
            options[name];
        } else if (valued.contains(name)) {
            // The next word is taken as it stands, even with a leading dash. A repeated option
            // keeps its last value.
            if (++word == words.end()) throw UsageError(name + " needs a value");
            options[name] = *word;
        } else if (name.starts_with('-')) {
            throw UsageError(name + " is not an option");
        } else {
            folders.emplace_back(name);
        }
    }
}

std::optional<std::string> Arguments::Find(const std::string& option) const {
    const auto found = options.find(option);
    return found == options.end() ? std::nullopt : std::optional(found->second);
}

std::string Arguments::Get(const std::string& option) const {
    std::string value = Find(option).value_or("");
    if (value.empty()) throw UsageError(option + " is missing");
    return value;
}

const std::vector<std::filesystem::path>& Arguments::Folders() const {
    if (folders.empty()) throw UsageError("no show folder is named");
    return folders;
}

int RunTool(std::string_view name, const std::function<void(const std::vector<std::string>&)>& run, int argc,
            char** argv) {
    // UsageError is itself a std::exception, so its handler has to come first, or exit code 2
    // would never be returned.
    try {
        run({argv + 1, argv + argc});
        return 0;
    } catch (const UsageError& error) {
        fmt::print(stderr, "{}: {}; see --help\n", name, error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return 1;
    }
}

}  // namespace corvane
