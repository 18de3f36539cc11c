/*
 * Builds the localization key of a level or scope from its enum name, and falls back to the bare
 * name, with a warning, where there is no key.
 */
#include "core/logging/log_labels.h"

#include "core/logging/debug_console.h"

namespace corvane {
namespace {

template <class E>
std::string LabelKey(E value, E memberWithoutLabel, std::string_view typeName) {
    std::string name = EnumName(value);
    // Parsing the name back rules out a value that is no member of the enum.
    if (value != memberWithoutLabel && ParseEnum<E>(name)) return "Info/Tabs/General/Logs/" + name;
    DebugConsole::LogWarning(LogScope::Localization, Format("Missing {0} localization key: {1}", typeName, name));
    return name;
}

}  // namespace

std::string LogLevelExtensions::ToLocalizationKey(LogLevel level) {
    return LabelKey(level, LogLevel::None, "LogLevel");
}

std::string LogScopeExtensions::ToLocalizationKey(LogScope scope) {
    return LabelKey(scope, LogScope::BuildPipeline, "LogScope");
}

}  // namespace corvane
