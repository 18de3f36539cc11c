#include "diagnostics/logs/application_log_sender.h"

#include "core/logging/application_log_collector.h"
#include "engine/tasks/timers.h"
#include "net/wire/wire_format.h"

namespace corvane {
namespace {

// The show protocol carries texts of limited length. A longer one goes shortened, to whole UTF-8 characters, rather
// than not at all.
void FitForWire(std::string& text) {
    if (text.size() <= WireFormat::MaxStringBytes) return;
    std::size_t end = WireFormat::MaxStringBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
}

}  // namespace

ApplicationLogSender::ApplicationLogSender(const INetworkClient& client, INetworkClientSender& sender,
                                           std::string clientId) {
    Timers::EveryFrame(Lifetime(), [&client, &sender, clientId = std::move(clientId)] {
        if (client.ClientState().ConnectionState != ConnectionStatus::Connected) return;
        if (auto entry = ApplicationLogCollector::GetLogEntry()) {
            FitForWire(entry->Message);
            FitForWire(entry->StackTrace);
            sender.SendMessageToServer(ClientLogMsg{{}, clientId, std::move(entry)});
        }
    });
}

}  // namespace corvane
