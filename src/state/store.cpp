#include "state/store.h"

#include <utility>

#include "engine/log/engine_log.h"
#include "engine/text/format.h"

namespace corvane {

Stream<VeloraState> Store::Changes() const {
    return Stream<VeloraState>([this](Lifetime lifetime, Stream<VeloraState>::Handler handler) {
        // Shared, so that the first value passes through the same repeat filter as the later ones.
        const auto shared = std::make_shared<decltype(handler)>(std::move(handler));
        auto subscription = published.Subscribe(lifetime, [shared](const VeloraState& state) { (*shared)(state); });
        // A copy, because the handler may dispatch while it walks one of the lists.
        if (live.Changed && !lifetime.HasEnded()) RunGuarded([&] { (*shared)(VeloraState(live)); });
        return subscription;
    });
}

void Store::Publish() {
    if (!std::exchange(hasReduced, false)) return;
    const VeloraState copy = live.DeepCopy();
    live.ClearChangedFlags();
    published.Emit(copy);
}

// Only a creator that could not make its action gets here. Each refusal is worth its own line, whatever else the frame
// reduced: the request it stands for is lost.
void Store::WarnOfMissingAction(std::string_view name) {
    EngineLog::Write(LogLevel::Warning, Format("No reducer took the action '{0}'.", name));
}

}  // namespace corvane
