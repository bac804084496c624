/*
 * Parses a text script into steps sorted by frame and replays them as input. Parse checks each
 * line and throws on the first bad one, Load feeds it a file's bytes, and Apply walks the sorted
 * steps with the cursor _next, sending touches to the given TouchInput and the escape key to
 * Input. Background frames are kept in a list of their own that only LeavesAfter consults, so they
 * do not count towards LastFrame.
 */
#include "engine/platform/TouchScript.h"

#include "engine/platform/FileBytes.h"
#include "engine/platform/Input.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace Engine {
namespace {

// Splitting on whitespace also drops the carriage return of a line that ends in CR LF.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w) {
        words.push_back(w);
    }
    return words;
}

template <typename T>
bool Number(const std::string& text, T& out) {
    // The whole word must be used up, so "12x" is refused rather than read as 12. from_chars
    // ignores the locale and takes no leading plus sign.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

} // namespace

TouchScript TouchScript::Parse(std::string_view text, std::string_view name) {
    TouchScript script;
    size_t lineNumber = 0;
    size_t start = 0;
    // The last line may lack a newline: end then becomes text.size(), and start moves one past it,
    // which ends the loop. A start equal to the size is still valid for substr and gives an empty
    // line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        std::vector<std::string> w = Words(line);
        if (w.empty()) {
            continue;
        }
        // Builds the error and leaves the throw to the caller; lines count from 1, with blank and
        // comment lines included.
        auto fail = [&](const std::string& why) {
            return TouchScriptError(std::string(name) + ":" + std::to_string(lineNumber) + ": " + why);
        };
        const std::string& verb = w[0];
        int64_t frame = 0, until = 0;
        int finger = 0;
        float x = 0, y = 0;
        // X and Y must be the last two words, so extra words are refused as well as missing ones.
        // The results land in x and y above.
        auto position = [&](size_t at) {
            if (w.size() != at + 2 || !Number(w[at], x) || !Number(w[at + 1], y)) {
                throw fail("expected X Y after the finger");
            }
        };
        if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
            if (w.size() < 3 || !Number(w[1], frame) || !Number(w[2], finger) || frame < 0) {
                throw fail("expected " + verb + " FRAME FINGER X Y");
            }
            position(3);
            Action action = verb == "move" ? Action::Move : verb == "up" ? Action::Up : Action::Down;
            script._steps.push_back({frame, action, finger, {x, y}});
            if (verb == "tap") {
                // "tap 10 0 50 80" becomes Down at frame 10 and Up at frame 11, both at (50, 80).
                script._steps.push_back({frame + 1, Action::Up, finger, {x, y}});
            }
        } else if (verb == "hold") {
            // The lift must come after the landing, so a hold lasts at least one frame; "hold 5 5
            // 0 1 1" is refused.
            if (w.size() < 4 || !Number(w[1], frame) || !Number(w[2], until) || !Number(w[3], finger) || frame < 0 ||
                until <= frame) {
                throw fail("expected hold FROM TO FINGER X Y with FROM < TO");
            }
            position(4);
            script._steps.push_back({frame, Action::Down, finger, {x, y}});
            script._steps.push_back({until, Action::Up, finger, {x, y}});
        } else if (verb == "cancel") {
            if (w.size() != 3 || !Number(w[1], frame) || !Number(w[2], finger) || frame < 0) {
                throw fail("expected cancel FRAME FINGER");
            }
            script._steps.push_back({frame, Action::Cancel, finger, {}});
        } else if (verb == "key") {
            if (w.size() != 3 || !Number(w[1], frame) || w[2] != "escape" || frame < 0) {
                throw fail("expected key FRAME escape");
            }
            script._steps.push_back({frame, Action::KeyEscape, 0, {}});
            script._steps.push_back({frame + 1, Action::KeyEscapeUp, 0, {}});
        } else if (verb == "background") {
            if (w.size() != 2 || !Number(w[1], frame) || frame < 0) {
                throw fail("expected background FRAME");
            }
            script._background.push_back(frame);
        } else {
            throw fail("unknown step '" + verb + "'");
        }
    }
    // Lines may be written in any order. A stable sort keeps steps of the same frame in script
    // order, which matters for a Down and a Move of one finger, and it lets LastFrame read the
    // last element.
    std::stable_sort(script._steps.begin(), script._steps.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    // LeavesAfter does a binary search, which needs sorted frames.
    std::sort(script._background.begin(), script._background.end());
    return script;
}

TouchScript TouchScript::Load(const std::string& file) {
    auto bytes = ReadFileBytes(file);
    if (!bytes) {
        throw TouchScriptError("cannot read touch script " + file);
    }
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), file);
}

bool TouchScript::LeavesAfter(int64_t frame) const {
    return std::binary_search(_background.begin(), _background.end(), frame);
}

// Each step is sent once, since the cursor only moves forward. Steps of frames that were skipped
// are caught up here: after frame 3, a call with frame 6 also sends those of 4 and 5. Calling with
// an earlier frame does not rewind.
void TouchScript::Apply(int64_t frame, TouchInput& touches) {
    while (_next < _steps.size() && _steps[_next].frame <= frame) {
        const Step& s = _steps[_next++];
        switch (s.action) {
        case Action::Down: touches.FingerDown(s.fingerId, s.position); break;
        case Action::Move: touches.FingerMove(s.fingerId, s.position); break;
        case Action::Up: touches.FingerUp(s.fingerId, s.position); break;
        case Action::Cancel: touches.FingerCancel(s.fingerId); break;
        case Action::KeyEscape: Input::PressKey(KeyCode::Escape); break;
        case Action::KeyEscapeUp: Input::ReleaseKey(KeyCode::Escape); break;
        }
    }
}

} // namespace Engine
