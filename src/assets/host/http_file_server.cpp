/*
 * Maps the path of an HTTP request to a finished file under one folder and hands the open
 * descriptor to the listener. HandleRequest is the listener's callback: it logs the request, has
 * FindFile choose a file and ServeFile open it, and turns a miss into 404 and an exception into
 * 500. It changes no member, so requests do not affect one another. The listener keeps a pointer
 * to this object, which must stay in place while the listener exists.
 */
#include "assets/host/http_file_server.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include "content/asset_host_constants.h"
#include "core/logging/debug_console.h"
#include "core/logging/outside_log.h"
#include "engine/io/file_descriptor.h"
#include "engine/io/files.h"
#include "platform/device/device.h"
#include "platform/http/url.h"

namespace corvane {
namespace {

constexpr int NotFound = 404;
constexpr int InternalServerError = 500;

// A request may fail the same way as often as it is sent.
void LogFailure(const HttpListenerRequest& request, std::string_view error) {
    OutsideLog::Write(OutsideLog::AddressOf(request.RemoteEndPoint), [&] {
        DebugConsole::LogError(LogScope::Networking, fmt::format("Failed to handle HTTP-Request: {0}@'{1}. Error: {2}",
                                                                 request.Method, request.Path, error));
    });
}

HttpListenerResponse ServeFile(const std::filesystem::path& path, const HttpListenerRequest& request) {
    // The size is read from the open descriptor and not from the path, so it belongs to the very
    // file that is sent, even if the name is given to another file meanwhile.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status{};
    if (!file || ::fstat(file.Get(), &status) != 0) ThrowFileError("Cannot open", path);
    // The callback holds a copy of the request, as a transfer may be cut short after HandleRequest
    // has returned.
    return {.ContentType = std::string(HttpFileServer::ContentType),
            .ContentLength = status.st_size,
            .File = std::move(file),
            .OnCutShort = [request](std::string_view failure) { LogFailure(request, failure); }};
}

}  // namespace

HttpFileServer::HttpFileServer(std::filesystem::path path, int port, HttpListener::PeerFilter standingOf,
                               const HttpListenerLimits& limits)
    : path(std::move(path)), port(port), standingOf(std::move(standingOf)), limits(limits) {}

void HttpFileServer::Start() {
    DebugConsole::LogInfo(LogScope::Networking, "Starting HTTP File Server.");
    // A device with an address of its own serves only there, so that devices that share a machine share no port.
    listener.emplace(
        Device::Current().Network().FixedAddress().value_or(""), port,
        std::bind_front(&HttpFileServer::HandleRequest, this),
        HttpListener::Peers{
            .StandingOf = standingOf,
            .OwnAddresses = [] { return Device::Current().Network().Ipv4Addresses(); },
            .OnAcceptFailure = [](std::string_view failure) { DebugConsole::LogError(LogScope::Networking, failure); }},
        limits);
}

void HttpFileServer::Stop() {
    DebugConsole::LogInfo(LogScope::Networking, "Stopping HTTP File Server.");
    listener.reset();
}

HttpListenerResponse HttpFileServer::HandleRequest(const HttpListenerRequest& request) const {
    OutsideLog::Write(OutsideLog::AddressOf(request.RemoteEndPoint), [&] {
        DebugConsole::LogInfo(LogScope::Networking,
                              fmt::format("Received HTTP-Request from {0}: {1}@'{2}'", request.RemoteEndPoint,
                                          OutsideLog::Quoted(request.Method), OutsideLog::Quoted(request.Path)));
    });
    try {
        const auto file = FindFile(request.Path);
        return file ? ServeFile(*file, request) : HttpListenerResponse{.StatusCode = NotFound};
    } catch (const std::exception& error) {
        LogFailure(request, error.what());
        return {.StatusCode = InternalServerError};
    }
}

// DecodePath may give several names for one path. They are tried in order and the first that
// passes wins; a refused one only passes the turn to the next.
std::optional<std::filesystem::path> HttpFileServer::FindFile(std::string_view urlPath) const {
    if (!urlPath.starts_with('/')) return std::nullopt;
    for (const std::string& name : Url::DecodePath(urlPath.substr(1))) {
        std::error_code missing;
        auto file = ResolveInside(path, name);
        // With the error_code a file that cannot be examined is skipped and ends as 404; the
        // throwing overload could end in HandleRequest's 500.
        if (!file || !is_regular_file(*file, missing)) continue;
        // Judged where the name leads, so that neither a way round nor a link reaches work under way.
        std::error_code unresolved, unresolvedFolder;
        // Both sides are resolved, so a hosting folder that is itself reached through a link still
        // gives a plain relative way. If Videos/a.mp4 links to work/b in the same folder,
        // IsFinished judges work/b and not the name that was asked for.
        const auto way =
            weakly_canonical(*file, unresolved).lexically_relative(weakly_canonical(path, unresolvedFolder));
        if (!unresolved && !unresolvedFolder && AssetHostConstants::IsFinished(way)) return file;
    }
    return std::nullopt;
}

}  // namespace corvane
