// The settings files that content carries, the domains with their vehicles among them, and the version file of an
// archive. Each input is read as every record: it is refused with a JsonError or read whole.
#include "engine/json/json_reader.h"
#include "engine/log/engine_log.h"
#include "fuzz/fuzzer.h"
#include "model/settings/application_settings.h"

namespace corvane {

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
    return {};
}

void Fuzz(std::span<const std::uint8_t> input) {
    EngineLog::SetConsoleOutput(false);
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    std::optional<JsonDocument> document;
    try {
        document.emplace(text, JsonContext{.Source = "settings.json", .AssetRoot = CORVANE_DATA_FOLDER});
    } catch (const JsonError&) {
        return;
    }
    const auto read = [&](auto& record) {
        try {
            if constexpr (std::is_same_v<std::decay_t<decltype(record)>, CorvaneVersion>) {
                document->Root().ReadInto(record.RuntimeVersion);
            } else {
                document->Root().ReadInto(record);
            }
        } catch (const JsonError&) {
        }
    };
    ApplicationSettings settings;
    std::apply([&](auto&... records) { (read(records), ...); }, ApplicationSettings::Records(settings));
}

}  // namespace corvane
