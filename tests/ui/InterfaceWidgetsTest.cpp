/*
 * Drives small interface widgets through simulated frames and checks the positions, scales,
 * texture coordinates and sprites that result after known amounts of time. The tests build bare
 * objects on the inherited fixture, advance them with Frames(count, seconds) and read the outcome
 * back, while pointer events are handed straight to the handlers. Where a component needs its data
 * before it wakes, the object is built inactive and switched on afterwards. The click test also
 * needs shipped resources and an audio setup, so a derived fixture adds both and puts the earlier
 * resource root back at the end.
 */
#include "core/AmbientMusic.h"
#include "core/SoundController.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/UiFixture.h"
#include "support/TempResources.h"
#include "ui/AnimatedImage.h"
#include "ui/ButtonAnimation.h"
#include "ui/ColorCorrection.h"
#include "ui/CurveMesh.h"
#include "ui/LongPressEventTrigger.h"
#include "ui/PulseButton.h"
#include "ui/SideButtons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

using Engine::GameObject;

class InterfaceWidgetsTest : public TestSupport::UiFixture {
protected:
    float Y(GameObject& o) { return o.GetTransform().LocalPosition().y; }
    // Left at its defaults and shared by the simulated presses, releases, exits and clicks.
    Engine::UI::PointerEventData _event;
};

TEST_F(InterfaceWidgetsTest, SideButtonsCloseTheirGapsGlidingAndJumpIntoPlaceWhenShown) {
    auto& column = Engine::GameObject::Create("Side");
    auto& columnButtons = column.AddComponent<Keldrin::SideButtons>();
    GameObject* b[3];
    for (int i = 0; i < 3; ++i) b[i] = &Engine::GameObject::Create("B" + std::to_string(i), &column);
    Frames(1, 0.05);
    // Slots 155 × 0.5 + 155 × i; a button placed at start jumps there.
    EXPECT_FLOAT_EQ(columnButtons.PositionOf(4), 697.5f);
    // Slot 1 is 77.5 + 155 = 232.5 and slot 2 is 77.5 + 310 = 387.5, so hiding b[1] must bring
    // b[2] down by one slot.
    EXPECT_FLOAT_EQ(Y(*b[0]), 77.5f);
    EXPECT_FLOAT_EQ(Y(*b[1]), 232.5f);
    EXPECT_FLOAT_EQ(Y(*b[2]), 387.5f);

    b[1]->SetActive(false);
    Frames(1, 0.0);   // The column tightens after the frame; the glide starts on the next tweens
    Frames(2, 0.05);
    // Halfway through the 0.2 s glide the value only has to lie strictly between the two slots, so
    // the test does not fix the easing curve.
    float midway = Y(*b[2]);
    EXPECT_LT(midway, 387.5f);
    EXPECT_GT(midway, 232.5f);
    Frames(2, 0.05);
    EXPECT_FLOAT_EQ(Y(*b[2]), 232.5f);   // 0.2 s
    // More frames must not carry the button past its slot once it has arrived.
    Frames(3, 0.05);
    EXPECT_FLOAT_EQ(Y(*b[2]), 232.5f);
    // A hidden button holds no slot, so index 1 now belongs to b[2].
    EXPECT_EQ(columnButtons.SlotButton(1), b[2]->GetComponent<Keldrin::SideButton>());

    // The returning button takes the first free slot, not its old one: b[2] keeps 232.5 and b[1]
    // lines up behind it at 387.5. From here on the order of the slots differs from the order of
    // the children.
    b[1]->SetActive(true);
    Frames(1, 0.05);
    EXPECT_FLOAT_EQ(Y(*b[1]), 387.5f);   // At once, without a glide
    EXPECT_FLOAT_EQ(Y(*b[2]), 232.5f);
    EXPECT_FLOAT_EQ(Y(*b[0]), 77.5f);
}

TEST_F(InterfaceWidgetsTest, ASixthVisibleSideButtonStaysWhereItIs) {
    auto& column = Engine::GameObject::Create("Side");
    column.AddComponent<Keldrin::SideButtons>();
    GameObject* last = nullptr;
    for (int i = 0; i < 6; ++i) {
        last = &Engine::GameObject::Create("B" + std::to_string(i), &column);
        // No slot lies at -5, since the lowest is 77.5, so a column that placed the sixth button
        // would visibly move it. Slots 0 to 4 go to the first five.
        last->GetTransform().SetLocalPosition({0.0f, -5.0f, 0.0f});
    }
    Frames(3, 0.1);
    EXPECT_FLOAT_EQ(Y(*last), -5.0f);
}

TEST_F(InterfaceWidgetsTest, PulseSwingsBetweenOneAndOnePointTwoTimesTheFactor) {
    auto& o = Engine::GameObject::Create("Speed");
    auto& pulse = o.AddComponent<Keldrin::PulseButton>();
    pulse.SetScaleFactor(0.6f);
    Frames(1, 0.1);   // time 0.8: 0.6 × (1 + 0.1 × (sin 0.8 + 1))
    EXPECT_NEAR(o.GetTransform().LocalScale().x, 0.6f * (1.0f + 0.1f * (std::sin(0.8f) + 1.0f)), 1e-5f);
    float lo = 10.0f, hi = 0.0f;
    // The phase gains 0.8 in 0.1 s, so these 2 s cover 16 radians, more than two full swings, and
    // pass both extremes. In steps of 0.08 radians the samples come well within the tolerance of
    // 0.6 × 1.0 and 0.6 × 1.2.
    for (int i = 0; i < 200; ++i) {
        Frames(1, 0.01);
        lo = std::min(lo, o.GetTransform().LocalScale().y);
        hi = std::max(hi, o.GetTransform().LocalScale().y);
    }
    EXPECT_NEAR(lo, 0.6f, 1e-3f);
    EXPECT_NEAR(hi, 0.72f, 1e-3f);
}

TEST_F(InterfaceWidgetsTest, LongPressNeedsMoreThanASecondAndFiresOncePerPress) {
    auto& o = Engine::GameObject::Create("Privacy");
    auto& trigger = o.AddComponent<Keldrin::LongPressEventTrigger>();
    int raised = 0;
    trigger.OnLongPress().Add([&] { ++raised; });
    trigger.OnPointerDown(_event);
    Frames(9, 0.1);   // 0.9 s
    trigger.OnPointerUp(_event);
    // With these frames 1.4 s have passed since the press, so a timer that ran on after the
    // release would raise the event here.
    Frames(5, 0.1);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(trigger.IsLongPressed());

    trigger.OnPointerDown(_event);
    Frames(11, 0.1);  // 1.1 s
    EXPECT_EQ(raised, 1);
    // Holding on for another second must not raise the event again; it takes a new press to arm
    // it.
    Frames(10, 0.1);
    trigger.OnPointerUp(_event);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(trigger.IsLongPressed());   // Until the next press
    trigger.OnPointerDown(_event);
    EXPECT_FALSE(trigger.IsLongPressed());
    Frames(5, 0.1);
    trigger.OnPointerExit(_event);          // Leaving the object cancels the press
    // 0.5 s before the exit and 1 s after it add up to more than the limit, so only a cancelled
    // timer keeps the count at 1.
    Frames(10, 0.1);
    EXPECT_EQ(raised, 1);
}

TEST_F(InterfaceWidgetsTest, CurveFillScrollsTheSpritesAreaOnlyWhenTheFillChanges) {
    auto& o = Engine::GameObject::Create("Path");
    // Stays inactive until SetSource() has run, so the curve wakes with its mesh and sprite
    // already known.
    o.SetActive(false);
    auto& graphic = o.AddComponent<Engine::UI::MeshGraphic>();
    auto& curve = o.AddComponent<Keldrin::CurveMesh>();
    auto mesh = std::make_shared<Engine::Mesh>();
    const glm::vec3 vertices[] = {{0, 0, 0}, {10, 0, 0}, {10, 20, 0}, {0, 20, 0}};
    const uint32_t triangles[] = {0, 2, 1, 0, 3, 2};
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->EditUVs() = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    auto sprite = std::make_shared<Engine::UI::Sprite>();
    sprite->textureSize = {256, 512};
    sprite->rect = {64, 128, 32, 256};   // x 0.25..0.375, y 0.25..0.75 of the texture
    curve.SetSource(mesh, sprite);
    o.SetActive(true);
    ASSERT_EQ(graphic.Uvs().size(), 4u);
    // Mesh coordinates from 0 to 1 are mapped into the sprite's area: the corner (1, 1) becomes
    // (0.25 + 0.125, 0.25 + 0.5).
    EXPECT_EQ(graphic.Uvs()[2], glm::vec2(0.375f, 0.75f));
    curve.SetFill(0.5f);
    Frames(1);
    // Half the fill moves every coordinate up by a quarter of the sprite's height: 0.5 × 0.25.
    EXPECT_EQ(graphic.Uvs()[0], glm::vec2(0.25f, 0.375f));
    // 0.75 + 0.125 = 0.875 lies above the sprite's own area; the shift is not clamped to it.
    EXPECT_EQ(graphic.Uvs()[2], glm::vec2(0.375f, 0.875f));
    // A value that no mapping yields is planted in the live array, so a rewrite in a later frame
    // would show.
    graphic.Uvs()[0] = {9, 9};   // Left alone unless the fill changes
    curve.SetFill(0.5f);
    Frames(1);
    EXPECT_EQ(graphic.Uvs()[0], glm::vec2(9, 9));
}

TEST_F(InterfaceWidgetsTest, AnAnimatedImageWithoutSpritesIsRefusedNamingIt) {
    // Stands before the component is added, so that a message logged while it wakes is caught as
    // well.
    Engine::LogCapture log;
    auto& o = Engine::GameObject::Create("Spinner");
    o.AddComponent<Engine::UI::Image>();
    auto& animated = o.AddComponent<Keldrin::AnimatedImage>();
    Frames(3);
    // With nothing to step through the component switches itself off, and the message carries the
    // object's name so that it can be found in the scene.
    EXPECT_FALSE(animated.IsEnabled());
    EXPECT_TRUE(log.Contains("\"Spinner\""));
}

TEST_F(InterfaceWidgetsTest, AnAnimatedImageLoopsAtItsFrameRate) {
    auto& o = Engine::GameObject::Create("Flame");
    o.SetActive(false);
    auto& image = o.AddComponent<Engine::UI::Image>();
    auto& animated = o.AddComponent<Keldrin::AnimatedImage>();
    std::vector<std::shared_ptr<Engine::UI::Sprite>> sprites;
    // The sprites are blank and told apart only by address, hence three separate objects.
    for (int i = 0; i < 3; ++i) sprites.push_back(std::make_shared<Engine::UI::Sprite>());
    animated.SetSprites(sprites);
    animated.SetFrameRate(10);
    o.SetActive(true);
    // Frames of 0.1 s: 0, 1, 2, then back to 0.
    const int expected[] = {0, 1, 2, 0, 1};
    // The first frame shows sprite 0, not sprite 1, so the fourth step is the one that wraps.
    for (int want : expected) {
        Frames(1, 0.1);
        EXPECT_EQ(image.GetSprite(), sprites[static_cast<size_t>(want)]);
    }
}

// Adds what a click needs to be heard: the shipped resources and a sound controller constructed
// over the ambient music, which is given the fixture's mixer. The mixer is a member and so
// outlives TearDown().
class ClickBounceTest : public InterfaceWidgetsTest {
protected:
    void SetUp() override {
        InterfaceWidgetsTest::SetUp();
        // Saved ahead of the assertion below, because GoogleTest runs TearDown() even after a
        // fatal failure in SetUp(), and that restores this value.
        _oldRoot = Engine::Resources::Root();
        const char* shipped = std::getenv("KELDRIN_RESOURCES");
        ASSERT_NE(shipped, nullptr);
        Engine::Resources::SetRoot(shipped);
        auto& root = Engine::GameObject::Create("Audio");
        _ambient = &root.AddComponent<Keldrin::AmbientMusic>(_mixer);
        _sound = &root.AddComponent<Keldrin::SoundController>();
        _sound->Construct(*_ambient);
        // Zero seconds long: the new components get a frame to start in while the clock stands
        // still.
        Frames(1, 0.0);
    }
    void TearDown() override {
        InterfaceWidgetsTest::TearDown();
        Engine::Resources::SetRoot(_oldRoot);
    }
    // Counts the pool's sources that are sounding right now; the test compares it before and after
    // a click instead of expecting an absolute number.
    int Playing() const {
        int n = 0;
        for (const Engine::AudioSource* s : _sound->SoundPool()) n += s->IsPlaying() ? 1 : 0;
        return n;
    }
    std::string _oldRoot;
    Engine::AudioMixer _mixer{8000};
    Keldrin::AmbientMusic* _ambient = nullptr;
    Keldrin::SoundController* _sound = nullptr;
};

TEST_F(ClickBounceTest, AClickBouncesTheButtonAndADisabledOnePlaysTheInactiveSound) {
    auto& o = Engine::GameObject::Create("Upgrade");
    o.SetActive(false);
    auto& button = o.AddComponent<Engine::UI::Button>();
    auto& bounce = o.AddComponent<Keldrin::ButtonAnimation>();
    bounce.Construct(*_sound);
    o.SetActive(true);
    Frames(1, 0.05);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().x, 1.0f);   // Paused until clicked
    for (bool interactable : {true, false}) {
        SCOPED_TRACE(interactable);
        button.SetInteractable(interactable);
        int before = Playing();
        bounce.OnPointerClick(_event);
        // The click goes to the animation alone, not to the Button. It adds no playing source for
        // an interactable button and exactly one for a disabled one, while the bounce that follows
        // is the same for both.
        EXPECT_EQ(Playing() - before, interactable ? 0 : 1);
        Frames(2, 0.05);   // 0.1 s: at the top
        EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.08f, 1e-4f);
        Frames(2, 0.05);   // And back down
        EXPECT_NEAR(o.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    }
}

TEST_F(InterfaceWidgetsTest, ColourCorrectionReadsThePfxMaterialOrWarnsAndDoesNothing) {
    TestSupport::TempResources resources;
    auto& camera = Engine::GameObject::Create("Camera");
    {
        Engine::LogCapture log;
        auto& effect = camera.AddComponent<Keldrin::ColorCorrection>();
        EXPECT_EQ(effect.GetMaterial(), nullptr);
        EXPECT_TRUE(log.Contains("\"PFX\" is missing"));
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the component below reads it.
    std::ofstream(resources.Path() / "PFX.json")
        << R"({"Shader": "Keldrin/Blit", "Colors": {"_Color": [1.1, 1.0, 0.9, 1]}, "Floats": {"_Intensity": 0.5}})";
    auto& target = Engine::GameObject::Create("Teacher");
    auto& effect = target.AddComponent<Keldrin::ColorRenderTextureCorrection>();
    ASSERT_NE(effect.GetMaterial(), nullptr);
    EXPECT_EQ(effect.GetMaterial()->GetColor("_Color"), (Engine::Color{1.1f, 1.0f, 0.9f, 1.0f}));
    EXPECT_FLOAT_EQ(effect.GetMaterial()->GetFloat("_Intensity"), 0.5f);
    // Opening the stream again replaces the old contents. LoadMaterial() has to read the file anew
    // to notice the unknown shader, and it answers with null and a warning.
    std::ofstream(resources.Path() / "PFX.json") << R"({"Shader": "Nope/Nothing"})";
    Engine::LogCapture log;
    EXPECT_EQ(Keldrin::ColorCorrection::LoadMaterial(), nullptr);
    EXPECT_TRUE(log.Contains("unknown shader"));
}

} // namespace
