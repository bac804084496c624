#include "engine/Http.h"

#include "engine/ThreadPool.h"

#include <curl/curl.h>

#include <cmath>
#include <exception>
#include <mutex>

namespace Engine {

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

// Requests wait on the network, so they get their own workers rather than blocking save writes.
ThreadPool& HttpWorkers() {
    static ThreadPool workers(2);
    return workers;
}

// Called by libcurl while the transfer runs (at least about once a second); non-zero ends it.
int CheckAbort(void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const CancellationToken*>(token)->IsCancellationRequested() ? 1 : 0;
}

HttpResponse Aborted() {
    HttpResponse response;
    response.Error = Http::AbortedError;
    return response;
}

} // namespace

namespace Http {

HttpResponse GetBlocking(const std::string& url, double timeoutSeconds, CancellationToken abort) {
    InitCurlOnce();
    if (abort.IsCancellationRequested()) {
        return Aborted();
    }
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        response.Error = "Couldn't create an HTTP request";
        return response;
    }
    long timeoutMs = (std::isfinite(timeoutSeconds) && timeoutSeconds > 0.0) ? static_cast<long>(timeoutSeconds * 1000.0) : 1L;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.Body);
    if (abort.CanBeCanceled()) {
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckAbort);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }
    CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.Status);
        response.Completed = true;
        if (!response.IsSuccess()) {
            response.Error = "HTTP " + std::to_string(response.Status);
        }
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        response = Aborted();
    } else {
        response.Error = errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code));
        response.Body.clear();
    }
    curl_easy_cleanup(curl);
    return response;
}

Task<HttpResponse> Get(std::string url, double timeoutSeconds, CancellationToken abort) {
    // The TLS library's exit clean-up must run after the workers have ended (statics end in reverse
    // order), or their per-thread state is lost.
    InitCurlOnce();
    CompletionSource<HttpResponse> source;
    if (abort.CanBeCanceled()) {
        // The caller hears of the abort at once; the worker ends the transfer at its next check.
        auto registration = std::make_shared<CancellationRegistration>(abort.Register([source] { source.TrySetResult(Aborted()); }));
        source.GetTask().OnCompleted([registration] { registration->Dispose(); });
    }
    HttpWorkers().Post([source, url = std::move(url), timeoutSeconds, abort] {
        try {
            source.TrySetResult(GetBlocking(url, timeoutSeconds, abort));
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    });
    return source.GetTask();
}

} // namespace Http

} // namespace Engine
