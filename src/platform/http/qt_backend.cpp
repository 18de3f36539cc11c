/*
 * Performs a request through Qt, blocking the calling thread in a local event loop. Each address,
 * the first and then those that redirections name, gets one exchange, whose status, headers and
 * body bytes go to the ResponseReceiver as they arrive. A timeout, a stop or a refusal by the
 * receiver ends the loop early. The receiver then closes the file and settles the result, so each
 * way out of Perform goes through its Finish.
 */
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>
#include <memory>

#include "platform/http/backends.h"

namespace corvane {
namespace {

// Once this much lies unread, Qt stops reading from the socket, so a slow disk slows the server
// down instead of filling memory.
constexpr qint64 ReceiveBufferBytes = 1 << 20;

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Gives 0 when no answer came, because the missing attribute converts to that.
int StatusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool IsSameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port() == b.port();
}

class QtTransfer {
public:
    QtTransfer(const HttpRequest& request, ResponseReceiver& receiver) : request(request), receiver(receiver) {
        // Connects straight to the host, whatever proxy is set for the application.
        manager.setProxy(QNetworkProxy::NoProxy);
    }

    // Redirections are followed here, because Qt would hand "Authorization" to whatever host they name.
    HttpResult Perform(std::stop_token stop) {
        // The stop comes from another thread: only Qt's own queued call crosses to this one, and the token tells why
        // the loop has ended. A call of ours would be handed over under Qt's locks, which the race detector cannot see.
        const std::stop_callback abort(stop,
                                       [this] { QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection); });
        // Started once, before the first exchange, so the time covers the redirections as well.
        if (request.Timeout) {
            QTimer::singleShot(*request.Timeout, &loop, [this] { Interrupt(HttpRequestState::TimedOut); });
        }
        QUrl url = origin;
        // The first request is not a redirection, so a limit of 3 would allow four exchanges.
        for (int redirects = 0; redirects <= MaxHttpRedirects; ++redirects) {
            if (!IsAllowed(url)) return receiver.Finish(HttpRequestState::Rejected, "Unsupported address");
            const auto reply = Exchange(url);
            // The queued quit leaves no reason behind. If the loop ended with the reply unfinished
            // and no reason noted, the stop token ended it. A reply that has finished is judged by
            // its answer instead.
            if (!interruption && !reply->isFinished() && stop.stop_requested()) {
                interruption = HttpRequestState::Aborted;
            }
            if (interruption) {
                const bool aborted = interruption == HttpRequestState::Aborted;
                // When the receiver itself refused the body, it has already recorded why, and its
                // Finish keeps that failure over the state and text given here.
                return receiver.Finish(*interruption, aborted ? "Request aborted" : "Request timeout");
            }
            const QUrl next = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
            if (next.isEmpty()) return Finish(*reply);
            url = url.resolved(next);
        }
        return receiver.Finish(HttpRequestState::Rejected, "Too many redirections");
    }

private:
    // A request that began with https never goes on over http. One that began with http may move
    // between the two.
    bool IsAllowed(const QUrl& url) const {
        return url.isValid() && (url.scheme() == "https" || (url.scheme() == "http" && origin.scheme() == "http"));
    }

    QNetworkRequest Prepare(const QUrl& url) const {
        QNetworkRequest prepared(url);
        // Without this Qt may follow redirections itself, and the checks in Perform and below
        // would not see them.
        prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        prepared.setRawHeader("Accept-Encoding", "identity");  // Lengths and ranges must count the file's own bytes.
        // These include the "Range" that the receiver's constructor added to a resuming request. A
        // header of the same name replaces one set above.
        for (const auto& [name, value] : request.Headers) {
            if (name == "Authorization" && !IsSameOrigin(url, origin)) continue;
            prepared.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        }
        if (url.scheme() == "https" && !request.TrustedAuthorityFile.empty()) {
            auto tls = QSslConfiguration::defaultConfiguration();
            // Replaces the system's authorities rather than adding to them, for this request
            // alone.
            tls.setCaCertificates(QSslCertificate::fromPath(QString::fromStdString(request.TrustedAuthorityFile)));
            prepared.setSslConfiguration(tls);
        }
        return prepared;
    }

    // GET and HEAD go out without request.Body; other methods carry it.
    QNetworkReply* Send(const QNetworkRequest& prepared) {
        if (request.Method == "HEAD") return manager.head(prepared);
        if (request.Method == "GET") return manager.get(prepared);
        return manager.sendCustomRequest(prepared, QByteArray::fromStdString(request.Method),
                                         QByteArray::fromStdString(request.Body));
    }

    // Runs one request until it finishes or is interrupted. The reply's signals arrive while the
    // loop runs, so connecting after sending misses none. The caller deletes the reply after the
    // loop has returned, and so never from within one of its signals.
    std::unique_ptr<QNetworkReply> Exchange(const QUrl& url) {
        std::unique_ptr<QNetworkReply> reply(Send(Prepare(url)));
        reply->setReadBufferSize(ReceiveBufferBytes);
        hasHead = false;
        QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] { Receive(*reply); });
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // The readyRead handler refers to the local variable above, so it must not outlive this
        // call.
        reply->disconnect(&loop);
        // Takes what is still buffered. It also reports the status and headers of an answer
        // without a body, for which readyRead may never have fired.
        Receive(*reply);
        return reply;
    }

    void Receive(QNetworkReply& reply) {
        // The first call of an exchange passes on the head, so the receiver knows the status
        // before it must decide where the bytes go.
        if (!std::exchange(hasHead, true)) {
            receiver.OnStatus(StatusOf(reply));
            for (const auto& [name, value] : reply.rawHeaderPairs()) receiver.OnHeader(View(name), View(value));
        }
        if (reply.bytesAvailable() > 0 && !receiver.OnBody(View(reply.readAll()))) Interrupt(HttpRequestState::Aborted);
    }

    void Interrupt(HttpRequestState reason) {
        interruption = reason;
        loop.quit();
    }

    HttpResult Finish(const QNetworkReply& reply) {
        // Qt counts an error status as a failure of the request; here it is an answer like any other.
        if (reply.error() == QNetworkReply::NoError || StatusOf(reply) >= 400) {
            return receiver.Finish(HttpRequestState::Finished);
        }
        // A failed handshake would fail again, so it is Rejected; other transport errors may pass.
        // A 200 whose connection broke midway also ends up here, as Error.
        const bool untrusted = reply.error() == QNetworkReply::SslHandshakeFailedError;
        return receiver.Finish(untrusted ? HttpRequestState::Rejected : HttpRequestState::Error,
                               reply.errorString().toStdString());
    }

    const HttpRequest& request;
    ResponseReceiver& receiver;
    // The address first asked for, against which redirections are measured for their scheme and
    // for "Authorization".
    const QUrl origin{QString::fromStdString(request.Url)};
    QEventLoop loop;
    QNetworkAccessManager manager;
    // Whether the current exchange has passed on its status and headers; Exchange resets it.
    bool hasHead = false;
    // Why the loop was ended early; empty while nothing has interrupted the transfer.
    std::optional<HttpRequestState> interruption;
};

}  // namespace

// The transfer is built on the calling thread because Qt's loop, timer and network manager belong
// to the thread that creates them.
HttpResult PerformWithQtNetwork(const HttpRequest& request, ResponseReceiver& receiver, std::stop_token stop) {
    return QtTransfer(request, receiver).Perform(std::move(stop));
}

}  // namespace corvane
