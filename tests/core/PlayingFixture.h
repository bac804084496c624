#pragma once
// The real game scene played with the mouse: saves in a temp folder, touches settled each frame as the
// platform does, a tap helper and the quick-build slots' screen points.

#include "core/LocalSettings.h"
#include "core/SaveFiles.h"
#include "core/StartupFixture.h"
#include "engine/Dispatcher.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "support/TempFolder.h"
#include "ui/FloorLoopHud.h"
#include "ui/UIController.h"

#include <string>

namespace Keldrin {

class PlayingFixture : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        Engine::Dispatcher::SetMainThread();
        Engine::Input::Reset();
        _oldFolder = SaveFiles::Folder();
        SaveFiles::SetFolder(folder.Path().string());
        LocalSettings::Get().SetLastRatedLevel(0);
        _settle = loop->AddHook(Engine::FramePhase::Input, [] { Engine::Input::BeginFrame(); });
    }
    void TearDown() override {
        loop->RemoveHook(_settle);
        Engine::Input::Reset();
        Engine::SceneManager::Reset();
        SaveFiles::SetFolder(_oldFolder);
        StartupFixture::TearDown();
    }
    // A finger lands on the screen point and lifts a frame later.
    void Tap(glm::vec2 pixels) {
        Engine::Input::Touches().FingerDown(0, pixels);
        Frames(1);
        Engine::Input::Touches().FingerUp(0, pixels);
        Frames(1);
    }
    FloorLoopHud& Hud() { return *Game<UIController>().Hud(); }
    // The screen point of slot index, from the row's layout rule and the canvas scale.
    glm::vec2 SlotPoint(int index) {
        const float scale = Hud().GetCanvas().ScaleFactor();
        const glm::vec2 p = FloorLoopHud::SlotPosition(index, Engine::UI::Canvas::ReferenceWidth);
        return {(Engine::UI::Canvas::ReferenceWidth / 2.0f + p.x) * scale, p.y * scale};
    }

    TestSupport::TempFolder folder;

private:
    std::string _oldFolder;
    int _settle = 0;
};

} // namespace Keldrin
