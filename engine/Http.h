#pragma once
// Plain HTTP requests over libcurl; the transfer runs on a worker, the result continues on the main thread.
//
//   Engine::HttpResponse reply = co_await Engine::Http::Get("https://example.org/time.php", 5.0);
//   if (reply.IsSuccess()) { Parse(reply.Body); }

#include "engine/Cancellation.h"
#include "engine/Task.h"

#include <string>

namespace Engine {

// The outcome of one request: a transport error, or a status and the body.
struct HttpResponse {
    bool Completed = false;                                // The server answered (any status)
    long Status = 0;                                       // HTTP status; 0 without an answer
    std::string Body;                                      // The body as received
    std::string Error;                                     // Why it failed: transport error or "HTTP <status>"

    bool IsSuccess() const { return Completed && Status >= 200 && Status < 300; }
};

namespace Http {

// GET with a time-out for the whole request and the system's certificate validation; never throws.
// Cancelling `abort` ends the request: the task completes at once with the error "Request aborted"
// and the transfer is cut on its worker.
Task<HttpResponse> Get(std::string url, double timeoutSeconds, CancellationToken abort = {});
// The same, blocking the calling thread (workers, tools).
HttpResponse GetBlocking(const std::string& url, double timeoutSeconds, CancellationToken abort = {});

inline constexpr const char* AbortedError = "Request aborted";

} // namespace Http

} // namespace Engine
