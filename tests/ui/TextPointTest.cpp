// Rising value texts on the shipped main canvas: a pool of 30, rise, stay, fade, back to the pool.
#include "ui/TextPoint.h"

#include "engine/Resources.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "ui/InterfaceLayouts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Keldrin {
namespace {

// Loads the shipped GameCanvas afresh for each test. The resource root is static state, so SetUp
// saves it and TearDown puts it back.
class TextPointTest : public TestSupport::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const char* shipped = std::getenv("KELDRIN_RESOURCES");
        // Checked before the root is changed. A fatal failure in SetUp makes gtest skip the test
        // body, so tests can use _texts without a null check.
        ASSERT_NE(shipped, nullptr);
        _oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(shipped);
        RegisterInterfaceLayoutTypes();
        _root = &Engine::UI::Layout::Load("GameCanvas");
        _texts = _root->GetComponentInChildren<RisingTexts>(true);
        ASSERT_NE(_texts, nullptr);
        Frames(1);
    }
    void TearDown() override {
        UiFixture::TearDown();
        Engine::Resources::SetRoot(_oldRoot);
    }
    Engine::GameObject& Texts() { return Child(_root, "RisingTexts/Texts"); }
    Engine::GameObject& Icons() { return Child(_root, "RisingTexts/Icons"); }
    static Engine::GameObject& Child(Engine::GameObject* root, const char* path) { return UiFixture::Child(*root, path); }
    // Relies on idle pool texts being inactive. Returns the first active child, or null if none
    // is, so it identifies a text reliably only while a single one is up.
    TextPoint* Shown() {
        for (Engine::GameObject* o : Texts().Children()) {
            if (o->ActiveSelf()) return o->GetComponent<TextPoint>();
        }
        return nullptr;
    }

    Engine::GameObject* _root = nullptr;
    RisingTexts* _texts = nullptr;
    std::string _oldRoot;
};

TEST_F(TextPointTest, ATextRisesStaysFadesAndGoesBackToThePoolWithItsIcon) {
    EXPECT_EQ(_texts->Count(), 30u);
    _texts->Show({400.0f, 1200.0f, 7.0f}, 1234.0, -1);
    TextPoint* point = Shown();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->GetText()->GetText(), "1.23K");
    EXPECT_EQ(point->GetTransform().Position(), glm::vec3(400.0f, 1200.0f, 0.0f));   // z ignored
    ASSERT_NE(point->Icon(), nullptr);
    EXPECT_EQ(point->Icon()->GetGameObject().Parent(), &Icons());   // beneath every text
    EXPECT_TRUE(point->Icon()->GetGameObject().ActiveSelf());
    Frames(1, 0.1);
    // Up 50 in the first 0.1 s. The icon must keep pace although it hangs under a different
    // parent.
    EXPECT_NEAR(point->GetTransform().Position().y, 1250.0f, 1e-3f);
    EXPECT_EQ(point->Icon()->GetTransform().Position(), point->GetTransform().Position());
    EXPECT_EQ(point->Step(), CoinAnimationStep::Show);
    Frames(2, 0.1);   // 0.3 s: past its 0.2 s
    EXPECT_EQ(point->Step(), CoinAnimationStep::Hiding);
    Frames(2, 0.1);
    // Two frames into the fade 0.6 is left, a loss of 0.2 a frame, so the four frames below
    // outlast the rest.
    EXPECT_NEAR(point->GetText()->RendererColor().a, 0.6f, 1e-4f);
    Frames(4, 0.1);   // faded out
    EXPECT_EQ(point->Step(), CoinAnimationStep::Hide);
    EXPECT_FALSE(point->GetGameObject().ActiveSelf());
    EXPECT_FALSE(point->Icon()->GetGameObject().ActiveSelf());
    // Shown again it starts opaque, with the same icon.
    const size_t icons = Icons().Children().size();
    _texts->Show({100.0f, 100.0f, 0.0f}, 5.0, 2);
    // An unchanged count shows that the text took its old icon back instead of adding one.
    EXPECT_EQ(Icons().Children().size(), icons);
    TextPoint* again = Shown();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetText()->GetText(), "5");
    EXPECT_FLOAT_EQ(again->GetText()->RendererColor().a, 1.0f);
}

TEST_F(TextPointTest, ThePoolGrowsOnlyWhenEveryTextIsInUse) {
    // The last argument cycles through -1, 0 and 1. No frame runs in the loop, so all 30 texts
    // stay in use.
    for (int i = 0; i < 30; ++i) _texts->Show({500.0f, 500.0f, 0.0f}, i, i % 3 - 1);
    EXPECT_EQ(_texts->Count(), 30u);
    _texts->Show({500.0f, 500.0f, 0.0f}, 31.0, 0);
    EXPECT_EQ(_texts->Count(), 31u);
    // One second, longer than the 0.9 s a text took to fade out in the test above.
    Frames(10, 0.1);   // all back in the pool
    for (int i = 0; i < 31; ++i) _texts->Show({500.0f, 500.0f, 0.0f}, i, -1);
    EXPECT_EQ(_texts->Count(), 31u);
    // One icon per text, even after a second round of shows.
    EXPECT_EQ(Icons().Children().size(), 31u);
}

} // namespace
} // namespace Keldrin
