/*
 * Turns the argument strings into a filled CommandLine, or into none plus an error text. Parse
 * walks the arguments once from left to right: plain switches set a flag, while options found in a
 * table pass the next argument to a handler that stores the value and judges it. The small parsers
 * in the unnamed namespace give those handlers a yes or no and accept a text only as a whole.
 * Nothing here prints or exits; the caller does that with the error and Usage.
 */
#include "app/CommandLine.h"

#include "services/FileNotificationsService.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

namespace Keldrin {
namespace {

// from_chars stops at the first character it can't use, so the ptr check is what refuses "12x". An
// empty text, a leading space or plus sign and a number too big for T fail through ec. On failure
// out may still have changed: "12x" leaves 12 in it, so callers must look at the result first.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "WxH" with both sides from 1 to 16384.
bool ParseSize(const std::string& text, int& width, int& height) {
    // Splits at the first 'x': "540x1170" gives 540 and 1170. In "1x2x3" the second part is "2x3",
    // which ParseNumber refuses, and "x5" fails on its empty first part.
    size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h) || w < 1 || h < 1 || w > 16384 ||
        h > 16384) {
        return false;
    }
    // Written only once both sides have passed, so a refused text leaves the caller's size as it
    // was.
    width = w;
    height = h;
    return true;
}

// An engine language name ("Belarusian") or a locale ("be_BY.UTF-8"); none for anything else.
std::optional<Engine::SystemLanguage> ParseLanguage(const std::string& text) {
    // Names are tried before locales. The locale parser reports failure as Unknown rather than as
    // an empty optional, so that value is turned into none below; otherwise --lang would accept it
    // as a language.
    if (auto byName = Engine::SystemLanguageFromName(text)) {
        return byName;
    }
    Engine::SystemLanguage byLocale = Engine::SystemLanguageFromLocale(text);
    if (byLocale == Engine::SystemLanguage::Unknown) {
        return std::nullopt;
    }
    return byLocale;
}

} // namespace

std::string CommandLine::Usage() {
    return "usage: keldrin [options]\n"
           "  --headless          run without a window or GL\n"
           "  --frames N          run N frames, then exit\n"
           "  --fixed-dt S        advance the clock by S seconds a frame\n"
           "  --seed N            seed of the engine random generator\n"
           "  --data-dir DIR      persistent data folder (default: " + DefaultDataDir() + ")\n"
           "  --resources DIR     resources folder (default: the built Resources/)\n"
           "  --window WxH        window size in pixels (default 540x1170)\n"
           "  --screenshot FILE   write the last frame as PNG (with --frames N: frame N)\n"
           "  --demo NAME         run a test scene: render, ui, tower (an inspection view of the\n"
           "                      shipped floors, not the game)\n"
           "  --floors N          floors of the tower demo (0 to 8, default 5)\n"
           "  --live              with --demo tower: the tower controller builds the floors block by\n"
           "                      block; hold the mouse (or a scripted hold) to build faster\n"
           "  --script FILE       replay timed touches from FILE\n"
           "  --lang NAME         system language, such as German or pt_BR (default: from the locale)\n"
           "  --floors-report N   print N generated floors (recipe, size, order flags) and exit\n"
           "  --services FILE     behaviour of the outside services' stand-ins (JSON)\n"
           "  --help              print this text\n"
           "inspection switches (for runs, not features):\n"
           "  --opened-from-notification ID\n"
           "                      the next return from the background comes from the notification ID\n"
           "                      (1 to 64 printable characters)\n"
           "  --spent-bonus-cycle every character already had its bonus floor in this run, so the\n"
           "                      next bonus floor is the golden chest (the cycle is never saved)\n";
}

std::string CommandLine::DefaultDataDir() {
    // A variable that is set but empty counts as not set, otherwise the folder would become
    // "/keldrin" at the file system root.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/keldrin";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/keldrin";
    }
    // With neither variable usable, the folder is relative to the working directory.
    return ".keldrin";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    using Handler = std::function<bool(const std::string&)>;
    // The handlers hold cl by reference, so this table must not outlive the call. Most store the
    // value before it is judged; that does no harm because a false result makes Parse return none
    // and drop cl. An option given twice keeps its last value: "--seed 1 --seed 2" ends with 2.
    // The optional fields tell "not given" from zero, so "--frames 0" is a real request. The seed
    // is parsed as unsigned, so "-1" is refused.
    const std::map<std::string, Handler> withValue = {
        {"--frames", [&](const std::string& v) { long n = 0; bool ok = ParseNumber(v, n) && n >= 0; cl.frames = n; return ok; }},
        {"--fixed-dt", [&](const std::string& v) { double s = 0; bool ok = ParseNumber(v, s) && s > 0; cl.fixedDt = s; return ok; }},
        {"--seed", [&](const std::string& v) { unsigned n = 0; bool ok = ParseNumber(v, n); cl.seed = n; return ok; }},
        {"--data-dir", [&](const std::string& v) { cl.dataDir = v; return !v.empty(); }},
        {"--resources", [&](const std::string& v) { cl.resourcesDir = v; return !v.empty(); }},
        {"--window", [&](const std::string& v) { return ParseSize(v, cl.windowWidth, cl.windowHeight); }},
        {"--screenshot", [&](const std::string& v) { cl.screenshot = v; return !v.empty(); }},
        {"--demo", [&](const std::string& v) { cl.demo = v; return v == "render" || v == "ui" || v == "tower"; }},
        {"--floors", [&](const std::string& v) { int n = 0; bool ok = ParseNumber(v, n) && n >= 0 && n <= 8; cl.floors = n; return ok; }},
        {"--script", [&](const std::string& v) { cl.script = v; return !v.empty(); }},
        {"--lang", [&](const std::string& v) { cl.language = ParseLanguage(v); return cl.language.has_value(); }},
        {"--floors-report", [&](const std::string& v) { long n = 0; bool ok = ParseNumber(v, n) && n >= 0 && n <= 100000; cl.floorsReport = static_cast<int>(n); return ok; }},
        {"--services", [&](const std::string& v) { cl.services = v; return !v.empty(); }},
        {"--opened-from-notification", [&](const std::string& v) {
            cl.openedFromNotification = v;
            return FileNotificationsService::IsValidIntent(v);
        }},
    };
    // The loop goes by index because an option with a value consumes two arguments.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--live") {
            cl.live = true;
        } else if (arg == "--spent-bonus-cycle") {
            cl.spentBonusCycle = true;
        } else if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (auto it = withValue.find(arg); it != withValue.end()) {
            // Checked before the increment below, which would otherwise read past the end when the
            // option is the last argument.
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            // The next argument is the value whatever it looks like, so a text starting with "--"
            // is not read as an option here.
            const std::string& value = args[++i];
            if (!it->second(value)) {
                error = "bad value for " + arg + ": " + value;
                return std::nullopt;
            }
        } else {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
    }
    // The --data-dir handler refuses an empty text, so empty here means the option was not given.
    // An empty resourcesDir is left for the caller to fill.
    if (cl.dataDir.empty()) {
        cl.dataDir = DefaultDataDir();
    }
    return cl;
}

} // namespace Keldrin
