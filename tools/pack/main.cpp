// corvane-pack: the content build. docs/content.md describes its input and output.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <set>

#include "engine/engine.h"
#include "engine/scene/component_registry.h"
#include "pack/arguments.h"
#include "pack/packer.h"
#include "pack/secrets.h"
#include "presentation/presentation_components.h"

namespace corvane {
namespace {

// Run repeats these option names in its lists, split into those that stand alone and those that
// take a value. An option that is added or renamed here has to change there too.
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

// The order of the steps lets the short commands finish early: help and new secrets need no
// engine, and none of the three asks for the folders and files that a real run requires.
void Run(const std::vector<std::string>& words) {
    const Arguments arguments(words, {"--quiet", "--components", "--help"},
                              {"--secrets", "--application", "--output", "--version", "--built-in", "--new-secrets"});
    if (arguments.Find("--help")) return fmt::print("{}", Help);
    if (const auto file = arguments.Find("--new-secrets")) return Secrets::CreateFile(*file);

    Engine engine;
    // Comes before the listing, so that the presentation's types are part of it.
    RegisterPresentationComponents(engine.ComponentTypes());
    if (arguments.Find("--components")) return fmt::print("{}\n", fmt::join(engine.ComponentTypes().TypeNames(), "\n"));

    // Get is used for what a run must have, Find for what may be left out. An absent version file
    // or built-in domain is passed on as an empty string.
    const PackOptions options{.Sources = arguments.Folders(),
                              .Application = arguments.Get("--application"),
                              .Secrets = arguments.Get("--secrets"),
                              .Output = arguments.Get("--output"),
                              .VersionFile = arguments.Find("--version").value_or(""),
                              .BuiltInDomain = arguments.Find("--built-in").value_or("")};
    // Whether the run is quiet is looked up once and kept by value. The flush shows each step at
    // once even when the output goes to a pipe, where it would otherwise wait in a buffer. Notes
    // take another way, to stderr, so they neither depend on this flag nor mix with the progress
    // on stdout.
    const Progress progress = [isQuiet = arguments.Find("--quiet").has_value()](const std::string& step) {
        if (isQuiet) return;
        fmt::print("{}\n", step);
        std::fflush(stdout);
    };
    // Even a quiet run tells what it changed.
    for (const std::string& note : Pack(options, progress)) fmt::print(stderr, "{}\n", note);
    // Reached only when Pack has returned; an exception from it leaves Run before this line.
    progress("Packed into " + options.Output.string());
}

}  // namespace
}  // namespace corvane

// Nothing in Run catches exceptions, so they pass to RunTool, whose result becomes the exit code.
int main(int argc, char** argv) {
    return corvane::RunTool("corvane-pack", corvane::Run, argc, argv);
}
