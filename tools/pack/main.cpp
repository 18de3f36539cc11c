// corvane-pack: the content build. docs/content.md describes its input and output.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <set>

#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "pack/packer.h"
#include "pack/secrets.h"
#include "presentation/presentation_components.h"

namespace corvane {
namespace {

constexpr std::string_view Help =
    R"(Usage: corvane-pack --secrets FILE --application DIR --output DIR [OPTION]... SHOW...
       corvane-pack --new-secrets FILE
       corvane-pack --components

Turns an authored show into the packages of the tablet and the headset, the signed headset installer and one
encrypted archive per domain. Several SHOW folders are laid over each other, the last on top.

  --secrets FILE      the keys and service addresses of the installation
  --application DIR   the applications' own version, settings, texts and assets (the project's data folder)
  --output DIR        receives control/, headset/ and archives/; an earlier output is replaced
  --version FILE      a version.json to use in place of the application's
  --built-in DOMAIN   puts that domain into the tablet's package, which then imports no archives
  --quiet             shows no progress
  --new-secrets FILE  writes a secrets file with fresh keys
  --components        lists the component types that models may use
  --help              shows this text

docs/content.md tells how to author a show.
)";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Options by name; one that takes no value has an empty one.
using Options = std::map<std::string, std::string>;

Options Parse(const std::vector<std::string>& arguments, std::vector<std::filesystem::path>& folders) {
    const std::set<std::string> flags{"--quiet", "--components", "--help"};
    const std::set<std::string> valued{"--secrets", "--application", "--output",
                                       "--version", "--built-in",    "--new-secrets"};
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string& name = *argument;
        if (flags.contains(name)) {
            options[name];
        } else if (valued.contains(name)) {
            if (++argument == arguments.end()) throw UsageError(name + " needs a value");
            options[name] = *argument;
        } else if (name.starts_with('-')) {
            throw UsageError(name + " is not an option");
        } else {
            folders.emplace_back(name);
        }
    }
    return options;
}

void Run(const std::vector<std::string>& arguments) {
    std::vector<std::filesystem::path> folders;
    Options options = Parse(arguments, folders);
    if (options.contains("--help")) return fmt::print("{}", Help);
    if (options.contains("--new-secrets")) return Secrets::CreateFile(options["--new-secrets"]);

    Engine engine;
    RegisterPresentationComponents(engine.ComponentTypes());
    if (options.contains("--components"))
        return fmt::print("{}\n", fmt::join(engine.ComponentTypes().TypeNames(), "\n"));

    for (const std::string name : {"--secrets", "--application", "--output"}) {
        if (options[name].empty()) throw UsageError(name + " is missing");
    }
    if (folders.empty()) throw UsageError("no show folder is named");
    const Progress progress = [isQuiet = options.contains("--quiet")](const std::string& step) {
        if (isQuiet) return;
        fmt::print("{}\n", step);
        std::fflush(stdout);
    };
    Pack({folders, options["--application"], options["--secrets"], options["--output"], options["--version"],
          options["--built-in"]},
         progress);
    progress("Packed into " + options["--output"]);
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
    try {
        corvane::Run({argv + 1, argv + argc});
    } catch (const corvane::UsageError& error) {
        fmt::print(stderr, "corvane-pack: {}; see --help\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "corvane-pack: {}\n", error.what());
        return 1;
    }
}
