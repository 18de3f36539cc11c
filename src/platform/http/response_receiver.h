// Takes an answer from a backend, piece by piece, into memory or into the request's file. It alone decides what may
// be written where and whether the body is whole, so that both backends are equally careful.
#pragma once

#include <atomic>
#include <string_view>

#include "engine/io/file_descriptor.h"
#include "engine/io/writeback.h"
#include "platform/http/http_request.h"

namespace corvane {

class ResponseReceiver {
public:
    // Adds the "Range" header to a request that resumes.
    ResponseReceiver(HttpRequest& request, std::atomic<std::int64_t>& receivedBytes);

    // Begins an answer, forgetting the redirection or interim answer before it.
    void OnStatus(int statusCode);
    void OnHeader(std::string_view name, std::string_view value);
    // False when the transfer must stop.
    bool OnBody(std::string_view bytes);
    // Closes the file and judges the outcome, given how the backend's transfer ended.
    HttpResult Finish(HttpRequestState state, std::string error = {});

private:
    bool SavesToFile() const;
    bool OpenFile();
    bool WriteToFile(std::string_view bytes);
    void CloseFile(bool sync);
    bool Fail(HttpRequestState state, std::string error);
    bool FailToSave();

    const HttpRequest& request;
    std::atomic<std::int64_t>& receivedBytes;
    HttpResult result;
    bool failed = false;
    FileDescriptor file;
    // The disk writes the body while it arrives, so that the sync at the end has little left to wait for.
    Writeback writeback;
    std::int64_t fileSize = 0;
    std::optional<std::int64_t> expectedFileSize;
};

}  // namespace corvane
