/*
 * Passes a link on only if its scheme checks out, records it in one static state shared by the
 * functions here, then gives it to the installed opener or, with none, to the log.
 */
#include "engine/OpenUrl.h"

#include "engine/Log.h"

#include <algorithm>
#include <cctype>

namespace Engine {

namespace {

struct UrlState {
    UrlOpener opener;
    std::vector<std::string> opened;
};

UrlState& State() {
    static UrlState state;
    return state;
}

bool IsHttps(std::string_view url) {
    constexpr std::string_view scheme = "https:";
    return url.size() > scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

} // namespace

bool OpenUrl(std::string_view url) {
    if (!IsHttps(url)) {
        Log::Warning("[OpenUrl] Refused a link that is not https: " + std::string(url));
        return false;
    }
    std::string link(url);
    // Recorded before the opener runs, so a link that fails to open is listed too.
    State().opened.push_back(link);
    if (!State().opener) {
        Log::Info("[OpenUrl] " + link);
        return true;
    }
    if (!State().opener(link)) {
        Log::Warning("[OpenUrl] The browser could not open " + link);
        return false;
    }
    return true;
}

void SetUrlOpener(UrlOpener opener) { State().opener = std::move(opener); }
const std::vector<std::string>& OpenedUrls() { return State().opened; }
void ClearOpenedUrls() { State().opened.clear(); }

} // namespace Engine
