// A metric file left by an earlier run. Whatever it holds, loading it neither fails nor throws: a faulty file is
// logged and counts up to its fault, and every entry read has a real date.
#include "diagnostics/metrics/metrics_string_serializer.h"
#include "engine/io/atomic_file.h"
#include "engine/log/engine_log.h"
#include "fuzz/fuzzer.h"

namespace corvane {

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
    return {};
}

void Fuzz(std::span<const std::uint8_t> input) {
    EngineLog::SetConsoleOutput(false);
    const auto folder = ScratchFolder();
    WriteFileAtomically(folder / "Control_Metrics_2026-12-29_09-14-02.dat",
                        {reinterpret_cast<const char*>(input.data()), input.size()});
    const MetricFiles files{.FileDirectory = folder,
                            .FileNameFilter = "Control_Metrics",
                            .CurrentFilePath = folder / "Control_Metrics_2026-12-29_10-00-00.dat"};
    const LifetimeSource wanted;
    MetricsRawData data;
    files.Load(data, wanted.Get());
    int count = 0;
    for (const auto& [type, entries] : data.Entries) {
        count += static_cast<int>(entries.size());
        for (const MetricRawEntry& entry : entries) {
            (void)entry.DateTime.ToString();
            (void)entry.SessionDuration();
        }
    }
    if (count != data.EntriesCount) throw std::logic_error("The entries are miscounted");
}

}  // namespace corvane
