/*
 * Checks the reward popup for milestones and landmarks, from the entrance to the reported close.
 * Show chooses the variant, sets the texts and starts the animation; the button pays through the
 * first callback, and the second is called only once the popup has slid out. Frames moves the
 * animations on, so the states in between can be checked step by step.
 */
#include "features/MilestoneLandmarkPopup.h"

#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/ShippedLayoutFixture.h"
#include "ui/InterfaceLayouts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Keldrin {
namespace {

using Engine::GameObject;

// The shipped popup layout, without the scene's texts and icons.
class RewardPopupLayoutTest : public TestSupport::ShippedLayoutFixture {
protected:
    void SetUp() override {
        ShippedLayoutFixture::SetUp();
        _popup = &LoadShipped<MilestoneLandmarkPopup>("Milestones/MilestoneLandmarkPopup", _root);
    }
    Engine::Transform& Panel() { return Child(*_root, "Panel").GetTransform(); }
    // Read anew on each call, because the panel moves between frames.
    float PanelY() { return Part<Engine::UI::RectTransform>(*_root, "Panel").AnchoredPosition().y; }

    GameObject* _root = nullptr;
    MilestoneLandmarkPopup* _popup = nullptr;
};

TEST_F(RewardPopupLayoutTest, RisesIntoPlacePaysOnceAndSlidesOutBeforeReportingTheClose) {
    std::vector<std::string> calls;
    // Both callbacks write to one list, so the test sees their order as well as how often each was
    // called.
    _popup->Show(Milestones::Clouds, [&](glm::vec2) { calls.push_back("clicked"); }, [&] { calls.push_back("closed"); });
    EXPECT_TRUE(_root->ActiveSelf());
    // The entrance starts 100 below its place and at half size, and both are set by Show itself
    // before any frame runs.
    EXPECT_FLOAT_EQ(PanelY(), -100.0f);
    EXPECT_FLOAT_EQ(Panel().LocalScale().x, 0.5f);
    EXPECT_EQ(Part<Engine::UI::Text>(*_root, "Panel/Reward/Text").GetText(), "10<sprite=2>");
    // The milestone variant: three icons and the phrase, no landmark.
    EXPECT_TRUE(Child(*_root, "Panel/Current").ActiveSelf());
    EXPECT_TRUE(Child(*_root, "Panel/Phrase").ActiveSelf());
    EXPECT_FALSE(Child(*_root, "Panel/Landmark").ActiveSelf());
    EXPECT_FALSE(Child(*_root, "Panel/Texts").ActiveSelf());
    Frames(6, 0.1);   // 0.6 s: in place, the featured icon tilted to -10 and grown
    EXPECT_NEAR(PanelY(), 0.0f, 1e-3f);
    EXPECT_NEAR(Panel().LocalScale().x, 1.0f, 1e-3f);
    Engine::Transform& icon = Child(*_root, "Panel/Current").GetTransform();
    EXPECT_GT(icon.LocalScale().x, 1.1f);
    Frames(20, 0.1);   // The sequence has ended level and at full size
    EXPECT_NEAR(icon.LocalScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(std::fmod(icon.LocalEulerAngles().z + 360.0f, 360.0f), 0.0f, 1e-2f);

    Engine::UI::Button& ok = Part<Engine::UI::Button>(*_root, "Panel/Ok");
    // The first press pays and starts the slide out. The popup stays active during it, so a second
    // press can still arrive and must not pay again.
    ok.InvokeClick();
    ok.InvokeClick();   // Pressed again while sliding out: paid once
    EXPECT_EQ(calls, (std::vector<std::string>{"clicked"}));
    EXPECT_TRUE(_root->ActiveSelf());
    // After 0.2 s the popup is still sliding and only the click is in the list. The close is
    // reported by 0.4 s, when the root is inactive.
    Frames(2, 0.1);
    EXPECT_TRUE(calls.size() == 1u);
    Frames(2, 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"clicked", "closed"}));
    EXPECT_FALSE(_root->ActiveSelf());
    EXPECT_NEAR(PanelY(), -100.0f, 1e-3f);
}

TEST_F(RewardPopupLayoutTest, TheLandmarkVariantShowsTheBuildingInsteadOfTheMilestones) {
    // The third value, 2, is the reward shown in the pill below, and the name is shown with an
    // exclamation mark added.
    Landmark eiffel{81, 204, 2, "Eiffel", "A tower of iron"};
    // The milestone variant is shown first, so the landmark variant has to hide parts that were
    // switched on before. Both callbacks are null here, and the popup must open and close without
    // them.
    _popup->Show(Milestones::Clouds, nullptr, nullptr);
    _popup->Hide();
    Frames(4, 0.1);
    _popup->Show(eiffel, nullptr, nullptr);
    EXPECT_FALSE(Child(*_root, "Panel/Current").ActiveSelf());
    EXPECT_FALSE(Child(*_root, "Panel/Previous").ActiveSelf());
    EXPECT_FALSE(Child(*_root, "Panel/Phrase").ActiveSelf());
    EXPECT_TRUE(Child(*_root, "Panel/Landmark").ActiveSelf());
    EXPECT_EQ(Part<Engine::UI::Text>(*_root, "Panel/Texts/Name").GetText(), "Eiffel!");
    EXPECT_EQ(Part<Engine::UI::Text>(*_root, "Panel/Texts/Description").GetText(), "A tower of iron");
    EXPECT_EQ(Part<Engine::UI::Text>(*_root, "Panel/Reward/Text").GetText(), "2<sprite=2>");
    // A second showing starts the entrance again from below.
    EXPECT_FLOAT_EQ(PanelY(), -100.0f);
}

} // namespace
} // namespace Keldrin
