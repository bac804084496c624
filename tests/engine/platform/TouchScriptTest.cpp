/*
 * Parses text scripts of touches, keys and background steps, and replays them by frame number. The
 * first tests apply a script straight to a touch state or look at its parsed steps. The later ones
 * start a headless host on a script file and record what game code sees during the frames. Scene,
 * input and the probe's log pointer are shared by the whole process, so these tests reset what
 * they used.
 */
#include "engine/platform/TouchScript.h"

#include "engine/FrameLoop.h"
#include "engine/Object.h"
#include "engine/platform/GameHost.h"
#include "engine/platform/Input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace {

using Engine::TouchPhase;
using Engine::TouchScript;

TEST(TouchScriptTest, HoldFromFrameToFrameReplaysThroughTheTouchState) {
    // The hold presses at frame 2 and lifts at frame 5, so the touch is seen in four frames, the
    // last of them as Ended.
    TouchScript script = TouchScript::Parse("# hold the screen\nhold 2 5 0 270 585\n", "hold.txt");
    Engine::TouchInput touches;
    std::vector<int> pressedFrames;
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < 8; ++frame) {
        // Applied before BeginFrame, so that a step for frame 2 already shows in frame 2.
        script.Apply(frame, touches);
        touches.BeginFrame();
        if (touches.TouchCount() > 0) {
            pressedFrames.push_back(frame);
            phases.push_back(touches.GetTouch(0).phase);
        }
    }
    EXPECT_EQ(pressedFrames, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Stationary,
                                               TouchPhase::Ended}));
}

TEST(TouchScriptTest, StepsAreSortedByFrameAndTapLiftsOneFrameLater) {
    // The tap turns into a press at frame 3 and a lift at frame 4, so four lines make five steps.
    // The move is also at frame 4, but its line comes later and it sorts after the lift.
    TouchScript script = TouchScript::Parse("up 9 1 5 5\ntap 3 2 1.5 2.5\ndown 1 1 5 5\nmove 4 1 6 5\n", "mixed");
    const auto& s = script.Steps();
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].frame, 1);
    EXPECT_EQ(s[1].frame, 3);
    EXPECT_EQ(s[2].frame, 4);
    EXPECT_EQ(s[2].action, TouchScript::Action::Up);
    EXPECT_FLOAT_EQ(s[2].position.y, 2.5f);
    EXPECT_EQ(script.LastFrame(), 9);
}

TEST(TouchScriptTest, BadLinesNameTheFileAndLine) {
    const struct { const char* text; const char* where; } cases[] = {
        {"down 1 0 5\n", "s.txt:1:"},
        {"\n\nhold 5 5 0 1 1\n", "s.txt:3:"},
        {"swipe 1 0 1 1\n", "s.txt:1: unknown step 'swipe'"},
        {"down -1 0 1 1\n", "s.txt:1:"},
        {"key 3 space\n", "s.txt:1:"},
        {"down 1 0 1 1 extra\n", "s.txt:1:"},
        {"background\n", "s.txt:1: expected background FRAME"},
        {"background -2\n", "s.txt:1:"},
    };
    for (const auto& c : cases) {
        try {
            TouchScript::Parse(c.text, "s.txt");
            // Reached only if Parse didn't throw. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Engine::TouchScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

// A headless, silent host replaying the script.
Engine::HostOptions HeadlessWith(const std::string& script, std::optional<long> frames = std::nullopt) {
    Engine::HostOptions options;
    options.headless = true;
    options.audio = false;
    options.script = script;
    options.frames = frames;
    return options;
}

TEST(TouchScriptTest, HeadlessHostReplaysAScriptFileIntoTheGamesInput) {
    // The process id keeps test processes running side by side from sharing a file.
    auto file = std::filesystem::temp_directory_path() / ("keldrin-script-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << "hold 1 3 0 100 200\nkey 2 escape\n";
    Engine::Input::Reset();
    Engine::FrameLoop loop;
    Engine::GameHost host(loop);
    std::string error;
    ASSERT_TRUE(host.Start(HeadlessWith(file.string()), error)) << error;
    std::vector<std::string> log;
    // Each Update writes one line: the touch count, the first touch's phase number, then marks for
    // the Escape key going down or up.
    loop.AddHook(Engine::FramePhase::Update, [&] {
        std::string line = std::to_string(Engine::Input::TouchCount());
        if (Engine::Input::TouchCount() > 0) {
            line += ":" + std::to_string(int(Engine::Input::GetTouch(0).phase));
        }
        if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
            line += ":back";
        }
        if (Engine::Input::GetKeyUp(Engine::KeyCode::Escape)) {
            line += ":up";
        }
        log.push_back(line);
    });
    loop.RunFrames(5);
    host.Stop();
    std::filesystem::remove(file);
    Engine::SceneManager::Reset();
    // Frames 0 to 4. The hold gives Began (0), Stationary (2) and Ended (3) in frames 1 to 3; the
    // key goes down in frame 2 and up again in frame 3.
    EXPECT_EQ(log, (std::vector<std::string>{"0", "1:0", "1:2:back", "1:3:up", "0"}));
}

// Points at the running test's local log. LifetimeProbe uses it unchecked, so it must be set
// before the host runs and cleared only after the scene is reset.
std::vector<std::string>* g_lifetime = nullptr;

class LifetimeProbe : public Engine::Component {
public:
    void Update() override { g_lifetime->push_back("frame"); }
    void OnApplicationPause(bool paused) override { g_lifetime->push_back(paused ? "leave" : "return"); }
};

TEST(TouchScriptTest, BackgroundStepLeavesAfterItsFrameAndReturnsUnlessItIsTheLast) {
    auto file = std::filesystem::temp_directory_path() / ("keldrin-bg-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << "background 1\nbackground 3\n";
    TouchScript parsed = TouchScript::Load(file.string());
    EXPECT_TRUE(parsed.LeavesAfter(1));
    EXPECT_FALSE(parsed.LeavesAfter(2));
    // Background lines are kept apart from the touch steps, so this script has none.
    EXPECT_TRUE(parsed.Steps().empty());
    std::vector<std::string> lifetime;
    g_lifetime = &lifetime;
    Engine::GameObject::Create("probe").AddComponent<LifetimeProbe>();
    Engine::FrameLoop loop;
    Engine::GameHost host(loop);
    std::string error;
    // The limit of 4 makes frame 3 the last one, which the host needs to know to leave without
    // returning.
    ASSERT_TRUE(host.Start(HeadlessWith(file.string(), 4), error)) << error;
    loop.RunFrames(4);
    host.Stop();
    std::filesystem::remove(file);
    Engine::SceneManager::Reset();
    g_lifetime = nullptr;
    // Frames 0 and 1 run, the app leaves and returns, frames 2 and 3 run, and the second leave has
    // no return because no frame follows.
    EXPECT_EQ(lifetime, (std::vector<std::string>{"frame", "frame", "leave", "return", "frame", "frame", "leave"}));
}

TEST(TouchScriptTest, MissingScriptFileFailsTheStart) {
    Engine::FrameLoop loop;
    Engine::GameHost host(loop);
    Engine::HostOptions options;
    options.headless = true;
    options.audio = false;
    // The start must fail, and the message must name the path that couldn't be read.
    options.script = "/nonexistent/touches.txt";
    std::string error;
    EXPECT_FALSE(host.Start(options, error));
    EXPECT_NE(error.find("/nonexistent/touches.txt"), std::string::npos);
}

} // namespace
