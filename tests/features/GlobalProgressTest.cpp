/*
 * Checks the progress bar at the side of the screen: the badge width computed from its text, the
 * placing of the fill, landmark icon and dashes, and the pop, hide and show animations. The width
 * is a static calculation tested on its own, while the rest runs on the shipped layout, loaded
 * anew for each test. Animations advance only through Frames, so the frame counts must cover the
 * animation lengths.
 */
#include "features/GlobalProgress.h"

#include "engine/Resources.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/ShippedLayoutFixture.h"
#include "ui/InterfaceLayouts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Keldrin {
namespace {

using Engine::GameObject;

TEST(GlobalProgressBadgeTest, WidthFollowsTheSpaceNearestTheMiddle) {
    struct Case {
        const char* text;
        bool changes;
        float width;
    } cases[] = {
        {"ab cdefgh ijkl", true, 164.0f},     // 14 characters, spaces at 2 and 9, mid 7: 9 characters
        {"abcdefghijklmn", false, 0.0f},      // No space: the width stays
        {"abc defgh", false, 0.0f},           // The only space (3) lies before the middle (5)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float width = -1.0f;
        // Width is 16 per character of the longer line plus 20. In the first case the space at 9
        // is nearer to 7 than the one at 2, so the lines have 9 and 13 - 9 = 4 characters: 16 * 9
        // + 20 = 164. On false the width must not be used.
        EXPECT_EQ(GlobalProgress::BadgeWidth(c.text, width), c.changes);
        if (c.changes) {
            EXPECT_FLOAT_EQ(width, c.width);
        }
    }
    // "12 floors to Space" (18 characters, mid 9): spaces at 2, 9 and 12; the last one at or
    // before the middle is 9, the first past it 12: |9 - 9| < |12 - 9|, so max(9, 17 - 9) = 9.
    float width = 0.0f;
    ASSERT_TRUE(GlobalProgress::BadgeWidth("12 floors to Space", width));
    EXPECT_FLOAT_EQ(width, 16.0f * 9.0f + 20.0f);
}

class GlobalProgressLayoutTest : public TestSupport::ShippedLayoutFixture {
protected:
    void SetUp() override {
        ShippedLayoutFixture::SetUp();
        // Loading also fills _root, which the path lookups in the tests start from.
        _bar = &LoadShipped<GlobalProgress>("Hud/GlobalProgress", _root);
    }
    Engine::UI::RectTransform& Rect(const char* path) { return Part<Engine::UI::RectTransform>(*_root, path); }

    GameObject* _root = nullptr;
    GlobalProgress* _bar = nullptr;
};

TEST_F(GlobalProgressLayoutTest, FillMarkerAndDashesStandAtTheirHeights) {
    const float h = Own<Engine::UI::RectTransform>(*_root).Size().y;
    ASSERT_FLOAT_EQ(h, 760.0f);
    _bar->SetProgress(0.5f, "150 floors");
    // Half of 699 is 349.5, less 725 gives -375.5. The full bar ends at 699 - 725 = -26, which is
    // also where the 2.0 below is clamped.
    EXPECT_FLOAT_EQ(Rect("Fill").OffsetMax().y, 0.5f * (760.0f - 61.0f) - (760.0f - 35.0f));
    _bar->SetProgress(2.0f, "x");   // Clamped to full
    EXPECT_FLOAT_EQ(Rect("Fill").OffsetMax().y, (760.0f - 61.0f) - (760.0f - 35.0f));
    EXPECT_EQ(Part<Engine::UI::Text>(*_root, "Badge/Text").GetText(), "x");

    _bar->SetLandmarkIcon(3, 0.25f);
    EXPECT_TRUE(_bar->IsLandmarkShown());
    // A quarter of 700 plus 35 puts the icon at 210.
    EXPECT_EQ(Rect("Landmark").AnchoredPosition(), glm::vec2(-2.0f, 700.0f * 0.25f + 35.0f));

    const std::vector<float> nine{14 / 300.f, 24 / 300.f, 35 / 300.f, 46 / 300.f, 81 / 300.f, 103 / 300.f, 135 / 300.f,
                                  158 / 300.f, 207 / 300.f};
    _bar->UpdateLandmarks(nine);
    ASSERT_EQ(_bar->DashCount(), 9u);
    _bar->UpdateLandmarks({});
    EXPECT_EQ(_bar->DashCount(), 9u);   // Kept for later, hidden
    _bar->UpdateLandmarks({0.5f, 0.75f});
    EXPECT_EQ(_bar->DashCount(), 9u);
    int active = 0;
    // DashCount includes the hidden dashes, so the visible ones are counted among the children.
    // Two of the nine are reused for the two new marks.
    for (size_t i = 0; i < _root->GetTransform().ChildCount(); ++i) {
        GameObject& child = _root->GetTransform().GetChild(i).GetGameObject();
        if (child.Name() == "Dash" && child.ActiveSelf()) {
            ++active;
            EXPECT_FLOAT_EQ(child.GetComponent<Engine::UI::RectTransform>()->AnchoredPosition().x, -16.0f);
        }
    }
    EXPECT_EQ(active, 2);
}

TEST_F(GlobalProgressLayoutTest, PopsThenHidesItsBadgeAndStaysAwayWhileHiddenForGood) {
    Frames(1, 0.1);   // Start pops once
    GameObject& badge = Child(*_root, "Badge");
    EXPECT_TRUE(badge.ActiveSelf());
    Frames(4, 0.1);
    EXPECT_NEAR(badge.GetTransform().LocalScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(Child(*_root, "Badge/Text").ActiveSelf());
    // The steps add up to 2.7 s, and with the frames above 3.5 s have passed, so the badge is
    // gone.
    Frames(30, 0.1);   // 0.2 s in, 2 s shown, 0.2 s out, 0.3 s shrinking
    EXPECT_FALSE(badge.ActiveSelf());

    _bar->HideForever();
    Frames(7, 0.1);
    EXPECT_FLOAT_EQ(Own<Engine::UI::RectTransform>(*_root).AnchoredPosition().x, GlobalProgress::HiddenX);
    // Show must not undo HideForever; only ShowForever brings the bar back.
    _bar->Show();   // Ignored while hidden for good
    Frames(4, 0.1);
    EXPECT_FLOAT_EQ(Own<Engine::UI::RectTransform>(*_root).AnchoredPosition().x, GlobalProgress::HiddenX);
    _bar->ShowForever();
    Frames(4, 0.1);
    EXPECT_FLOAT_EQ(Own<Engine::UI::RectTransform>(*_root).AnchoredPosition().x, GlobalProgress::ShownX);
    EXPECT_TRUE(badge.ActiveSelf());   // Popped again on arrival
}

} // namespace
} // namespace Keldrin
