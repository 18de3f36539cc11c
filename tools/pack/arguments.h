// The command line of a content tool: options, and the folders of a show.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace corvane {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whatever is unknown or missing is thrown as a UsageError.
class Arguments {
public:
    Arguments(const std::vector<std::string>& words, const std::set<std::string>& flags,
              const std::set<std::string>& valued);

    // A flag that was given has an empty value.
    std::optional<std::string> Find(const std::string& option) const;
    std::string Get(const std::string& option) const;
    const std::vector<std::filesystem::path>& Folders() const;

private:
    std::map<std::string, std::string> options;
    std::vector<std::filesystem::path> folders;
};

// The body of main(): prints what `run` throws, and returns 2 for a wrong command line and 1 for any other failure.
int RunTool(std::string_view name, const std::function<void(const std::vector<std::string>&)>& run, int argc,
            char** argv);

}  // namespace corvane
