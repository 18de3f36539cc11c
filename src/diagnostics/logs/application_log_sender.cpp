/*
 * A per-frame callback takes one entry from the collector, passes its message and stack trace
 * through WireFormat::FitText, and sends it with the client id.
 */
#include "diagnostics/logs/application_log_sender.h"

#include "core/logging/application_log_collector.h"
#include "engine/tasks/timers.h"
#include "net/wire/wire_format.h"

namespace corvane {

ApplicationLogSender::ApplicationLogSender(const INetworkClient& client, INetworkClientSender& sender,
                                           std::string clientId) {
    // Client and sender are captured by reference, so both must outlive the callback.
    Timers::EveryFrame(Lifetime(), [&client, &sender, clientId = std::move(clientId)] {
        // Checked before GetLogEntry, so that no entry leaves the queue without a connection.
        if (client.ClientState().ConnectionState != ConnectionStatus::Connected) return;
        if (auto entry = ApplicationLogCollector::GetLogEntry()) {
            WireFormat::FitText(entry->Message);
            WireFormat::FitText(entry->StackTrace);
            sender.SendMessageToServer(ClientLogMsg{{}, clientId, std::move(entry)});
        }
    });
}

}  // namespace corvane
