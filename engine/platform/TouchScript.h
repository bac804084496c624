#pragma once
// Timed touches replayed by frame number (--script FILE), so a headless run can press and hold the screen.
//
// One event a line; '#' starts a comment. Positions are pixels from the bottom left.
//   down FRAME FINGER X Y      a finger lands
//   move FRAME FINGER X Y      it moves
//   up FRAME FINGER X Y        it lifts
//   cancel FRAME FINGER        the system takes it away
//   hold FROM TO FINGER X Y    lands at frame FROM and lifts at frame TO
//   tap FRAME FINGER X Y       lands at FRAME and lifts one frame later
//   key FRAME escape           the back key: down at FRAME, up at FRAME + 1
//   background FRAME           the app leaves after frame FRAME and returns before the next one

#include "engine/platform/TouchInput.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class TouchScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TouchScript {
public:
    enum class Action { Down, Move, Up, Cancel, KeyEscape, KeyEscapeUp };
    struct Step {
        int64_t frame;
        Action action;
        int fingerId;
        glm::vec2 position;
    };

    static TouchScript Parse(std::string_view text, std::string_view name);  // TouchScriptError naming the file and line
    static TouchScript Load(const std::string& file);                         // TouchScriptError when unreadable or malformed

    // Queues the steps of this frame into the touch state (call before the input phase settles it).
    void Apply(int64_t frame, TouchInput& touches);
    const std::vector<Step>& Steps() const { return _steps; }
    int64_t LastFrame() const { return _steps.empty() ? -1 : _steps.back().frame; }
    bool LeavesAfter(int64_t frame) const;                                     // A background step at that frame

private:
    std::vector<Step> _steps;
    std::vector<int64_t> _background;                                          // Frames, in order
    size_t _next = 0;
};

} // namespace Engine
