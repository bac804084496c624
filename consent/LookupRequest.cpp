/*
 * Runs one GET as a coroutine that polls the request each frame and reports failure in the result:
 * an error text when no request was started, or TimedOut when it was aborted.
 */
#include "consent/LookupRequest.h"

#include "engine/Network.h"
#include "engine/Time.h"

namespace Vantor {

Engine::Task<LookupResult> FetchLookup(std::string url, double timeoutSeconds) {
    LookupResult result;
    if (url.empty() || url.front() == '/') {
        result.Response.Error = "No host set for " + url;
        co_return result;
    }
    // Offline the device gets no answer; the desktop's switch stands for that.
    if (!Engine::Network::IsReachable()) {
        result.Response.Error = "No internet connection";
        co_return result;
    }
    Engine::CancellationTokenSource abort;
    double started = Engine::Time::RealtimeSinceStartup();
    Engine::Task<Engine::HttpResponse> request = Engine::Http::Get(url, timeoutSeconds, abort.Token());
    while (!request.IsCompleted()) {
        // Checked only while the request is unfinished, so a reply already complete is kept even
        // if a long frame passed the limit.
        if (Engine::Time::RealtimeSinceStartup() - started > timeoutSeconds) {
            abort.Cancel();
            result.TimedOut = true;
            co_return result;
        }
        co_await Engine::Tasks::NextFrame();
    }
    result.Response = request.Result();
    co_return result;
}

} // namespace Vantor
