// Draws the interface demo offscreen through the real window, GL renderer and PNG writer, then checks pixels.
#include "engine/ui/UiDemoScene.h"

#include "engine/FrameLoop.h"
#include "engine/Resources.h"
#include "engine/platform/GameHost.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

#include "support/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace Engine;
using namespace Engine::UI;

using TestSupport::Luma;
using TestSupport::PinGlDriver;
using TestSupport::Png;

// The element's rectangle on the screen (world space of a root canvas is screen pixels).
Rect ScreenRect(GameObject& o) {
    Rect r = o.GetComponent<RectTransform>()->GetRect();
    glm::vec3 a = o.GetTransform().TransformPoint({r.x, r.y, 0});
    glm::vec3 b = o.GetTransform().TransformPoint({r.XMax(), r.YMax(), 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

class UiDemoSceneTest : public ::testing::Test {
protected:
    void TearDown() override {
        Engine::SceneManager::Reset();
        _ui.reset();
        _host.Stop();
        std::filesystem::remove(_file);
    }
    FrameLoop _loop;
    GameHost _host{_loop};
    std::unique_ptr<UIRenderer> _ui;
    std::filesystem::path _file =
        std::filesystem::temp_directory_path() / ("keldrin-ui-demo-" + std::to_string(::getpid()) + ".png");
};

TEST_F(UiDemoSceneTest, ScreenshotShowsTextSpritesAndHidesTheFadedGroup) {
    PinGlDriver();
    Resources::SetRoot(std::getenv("KELDRIN_RESOURCES"));
    HostOptions options = TestSupport::OffscreenShot(540, 1170, 3, _file.string());
    std::string error;
    if (!_host.Start(options, error)) {
        GTEST_SKIP() << "No GL ES 3 context could be made here (" << error << "); the screenshot test needs one";
    }
    _ui = std::make_unique<UIRenderer>(_host.Render().GetRenderer());
    _ui->Attach(_loop);
    SceneManager::RegisterScene(0, "Interface demo", UiDemoScene::Build);
    SceneManager::LoadScene(0);
    ASSERT_TRUE(_host.Run(error)) << error;

    Png png;
    ASSERT_TRUE(png.Load(_file.string())) << "no PNG at " << _file;
    ASSERT_EQ(png.width, 540);

    // Glyph pixels: bright ink inside each text's rectangle, and only the panel beside it.
    for (const char* name : {UiDemoScene::RichTextName, UiDemoScene::CyrillicName, UiDemoScene::ArabicName}) {
        GameObject* o = GameObject::Find(name);
        ASSERT_NE(o, nullptr) << name;
        Rect r = ScreenRect(*o);
        int bright = 0;
        for (float y = r.y; y < r.YMax(); y += 1.0f) {
            for (float x = r.x; x < r.XMax(); x += 1.0f) bright += Luma(png.At({x, y})) > 0.6f ? 1 : 0;
        }
        EXPECT_GT(bright, 150) << name << " shows no glyphs";
    }

    // The red square under the group at alpha 0 is not drawn: the panel shows through.
    GameObject* red = GameObject::Find(UiDemoScene::HiddenName);
    ASSERT_NE(red, nullptr);
    glm::vec3 behind = png.At(ScreenRect(*red).Center());
    EXPECT_LT(behind.r, 0.4f) << "the faded group's child is visible";
    EXPECT_NEAR(behind.r, behind.b, 0.2f);

    // The inline coin sits in the line: its quad is yellow on screen and centred between the
    // tops and bottoms of the line's letters.
    GameObject* richObject = GameObject::Find(UiDemoScene::RichTextName);
    Text* rich = richObject->GetComponent<Text>();
    const TextQuad* coin = nullptr;
    float glyphBottom = 1e9f, glyphTop = -1e9f;
    for (const TextQuad& q : rich->Layout().Quads()) {
        if (q.sprite && !coin) coin = &q;
        if (!q.sprite) {
            glyphBottom = std::min(glyphBottom, q.min.y);
            glyphTop = std::max(glyphTop, q.max.y);
        }
    }
    ASSERT_NE(coin, nullptr);
    glm::vec2 local = (coin->min + coin->max) * 0.5f;
    EXPECT_GT(local.y, glyphBottom);
    EXPECT_LT(local.y, glyphTop);
    glm::vec3 centre = richObject->GetTransform().TransformPoint({local.x, local.y, 0});
    glm::vec3 c = png.At({centre.x, centre.y});
    EXPECT_GT(c.r, 0.85f);
    EXPECT_GT(c.g, 0.65f);
    EXPECT_LT(c.b, 0.25f);
    EXPECT_TRUE(ScreenRect(*richObject).Contains({centre.x, centre.y}));
}

// A whole run without GL: scripted touches through the platform input reach the button and the list.
TEST_F(UiDemoSceneTest, ScriptedTapPressesTheButtonAndASwipeScrollsTheList) {
    Resources::SetRoot(std::getenv("KELDRIN_RESOURCES"));
    // 540 px wide: 0.48 px a unit; the canvas is 2437.5 units high, the panel 80 units in from the top.
    const float k = 540.0f / 1125.0f;
    const float buttonY = (1170.0f / k - 80.0f - 680.0f) * k;
    const float listY = (80.0f + 520.0f) * k;
    std::filesystem::path script = _file;
    script.replace_extension(".touches");
    {
        std::ofstream out(script);
        out << "tap 2 0 270 " << buttonY << "\n";
        out << "down 5 1 270 " << listY << "\n";
        for (int i = 1; i <= 10; ++i) out << "move " << 5 + i << " 1 270 " << listY + 20.0f * float(i) << "\n";
        out << "up 16 1 270 " << listY + 200.0f << "\n";
    }
    HostOptions options;
    options.headless = true;
    options.width = 540;
    options.height = 1170;
    options.frames = 20;
    options.script = script.string();
    options.audio = false;
    options.targetFrameRate = 0;
    std::string error;
    ASSERT_TRUE(_host.Start(options, error)) << error;
    _ui = std::make_unique<UIRenderer>(_host.Render().GetRenderer());
    _ui->Attach(_loop);
    SceneManager::RegisterScene(0, "Interface demo", UiDemoScene::Build);
    SceneManager::LoadScene(0);
    ASSERT_TRUE(_host.Run(error)) << error;
    std::filesystem::remove(script);

    GameObject* button = GameObject::Find(UiDemoScene::ButtonName);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetComponentInChildren<Text>()->GetText(), "Built!");
    GameObject* list = GameObject::Find(UiDemoScene::ListName);
    ASSERT_NE(list, nullptr);
    RectTransform* content = list->GetComponent<ScrollRect>()->Content();
    ASSERT_NE(content, nullptr);
    // 200 px of finger is about 416 units of list, carried on a little by inertia.
    EXPECT_GT(content->AnchoredPosition().y, 300.0f);
    EXPECT_GT(_ui->LastBatchCount(), 0);
}

} // namespace
