/*
 * Checks the helpers that act on UI elements, audio sources and skinned renderers, using real
 * engine objects from the test fixtures. The UI tests build elements under one canvas and read
 * back their offsets, sizes and tween targets. The audio tests rely on the length of the last
 * frame, because each lerp call moves the value by that frame time and no further than its target.
 */
#include "core/Extensions.h"

#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Keldrin::Extensions;

class ExtensionsInterfaceTest : public TestSupport::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = &MakeCanvas();
    }
    void TearDown() override {
        // Tweens are held globally, so any left running would carry over into the next test. They
        // are dropped before the base class tears down.
        Engine::Tweens::Reset();
        UiFixture::TearDown();
    }
    Engine::UI::Canvas* canvas = nullptr;
};

TEST_F(ExtensionsInterfaceTest, SetAlphaKeepsTheColour) {
    Engine::UI::Image& image = MakeImage("icon", canvas->GetGameObject(), {0, 0}, {10, 10});
    image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    Extensions::SetAlpha(image, 0.25f);
    // Red, green and blue must come back unchanged; alpha alone is replaced.
    EXPECT_EQ(image.Color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.25f));
}

TEST_F(ExtensionsInterfaceTest, SetLeftAndRightMoveTheHorizontalOffsets) {
    auto& rect = *MakeRect("bar", canvas->GetGameObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0})
                      .GetComponent<Engine::UI::RectTransform>();
    Extensions::SetLeft(rect, 30.0f);
    // The right inset is measured inwards, so 20 is stored as an offset of -20. The left inset
    // keeps its sign.
    Extensions::SetRight(rect, 20.0f);
    EXPECT_FLOAT_EQ(rect.OffsetMin().x, 30.0f);
    EXPECT_FLOAT_EQ(rect.OffsetMax().x, -20.0f);
    EXPECT_FLOAT_EQ(rect.OffsetMin().y, 0.0f);
    EXPECT_FLOAT_EQ(rect.OffsetMax().y, 0.0f);
}

TEST_F(ExtensionsInterfaceTest, SetWithPrefferedSizeFitsTheTextWidth) {
    // The environment variable KELDRIN_RESOURCES has to name the resource root before this test
    // runs.
    Engine::Resources::SetRoot(std::getenv("KELDRIN_RESOURCES"));
    auto& object = MakeRect("label", canvas->GetGameObject(), {0, 0.5f}, {0, 0.5f}, {0, 7}, {10, 40});
    auto& text = object.AddComponent<Engine::UI::Text>();
    text.SetFontSize(40);
    text.SetText("12.3K");
    // One unit is added to the measured width. The assertion below makes sure the text really was
    // measured, since a preferred width of 0 would leave just that unit.
    const float width = text.PreferredWidth() + 1.0f;
    ASSERT_GT(width, 1.0f);
    Extensions::SetWithPrefferedSize(text);
    auto& rect = text.GetRectTransform();
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, width);
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 40.0f);
    // The x position becomes half the new width, while y and the height keep the 7 and 40 given at
    // creation.
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, width / 2.0f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 7.0f);
}

TEST_F(ExtensionsInterfaceTest, AnchorXAndFadeTweensTargetTheirElement) {
    Engine::UI::Image& image = MakeImage("icon", canvas->GetGameObject(), {0, 50}, {10, 10});
    auto& rect = image.GetRectTransform();
    Engine::Tween move = Extensions::DoAnchorOnlyX(rect, 100.0f, 0.5f, true);
    Engine::Tween fade = Extensions::DOFade(image, 0.0f, 0.5f);
    EXPECT_EQ(move.Target(), &rect);
    EXPECT_EQ(fade.Target(), &image);
    // Six frames of 0.1 s outlast the 0.5 s of both tweens, so the end values are reached.
    Frames(6, 0.1);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 50.0f);
    // The fade works on the renderer's colour. The colour of the image itself keeps its alpha of
    // 1.
    EXPECT_FLOAT_EQ(image.RendererColor().a, 0.0f);
    EXPECT_FLOAT_EQ(image.Color().a, 1.0f);
    // Killing by target stops the fade only.
    Extensions::DOFade(image, 1.0f, 1.0f);
    Extensions::DoAnchorOnlyX(rect, 0.0f, 1.0f);
    // Both tweens belong to the same game object but have different targets, the image and its
    // rect, so one is killed and the other goes on.
    EXPECT_EQ(Engine::Tweens::KillTarget(&image), 1);
    EXPECT_TRUE(Engine::Tweens::IsTweening(&rect));
}

// Gives each test a silent, stopped source with a long clip: 100000 samples at 1000 per second
// last 100 seconds, so playback does not run out during a test.
class ExtensionsAudioTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        source = &Engine::GameObject::Create("music").AddComponent<Engine::AudioSource>(mixer);
        source->SetClip(std::make_shared<Engine::AudioClip>("tone", 1, 1000, std::vector<float>(100000, 0.1f)));
        source->SetVolume(0.0f);
    }
    Engine::AudioMixer mixer{1000};
    Engine::AudioSource* source = nullptr;
};

TEST_F(ExtensionsAudioTest, VolumeLerpStartsRampsAndStops) {
    // Sets the frame time to 0.25, which is the step of the next lerp: the volume goes from 0 to
    // 0.25, and the source is started because it was stopped.
    Frames(1, 0.25);
    Extensions::VolumeLerp(*source, 1.0f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
    Frames(1, 0.25);
    // 0.25 less one step of 0.25 reaches 0, and that stops the source in the same call.
    Extensions::VolumeLerp(*source, 0.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    EXPECT_FALSE(source->IsPlaying());
    // Stopped, not paused: a restart begins at the start.
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    // Silent and stopped stays stopped.
    Extensions::VolumeLerp(*source, 0.0f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(ExtensionsAudioTest, VolumeLerpWithResumePausesAndResumes) {
    source->Play();
    source->SetVolume(0.1f);
    Frames(1, 0.25);
    // 0.1 is less than one step, so the volume lands on 0 instead of going below. With the last
    // argument true the source can be taken up again by the next call.
    Extensions::VolumeLerp(*source, 0.0f, true);
    EXPECT_FALSE(source->IsPlaying());
    Extensions::VolumeLerp(*source, 1.0f, true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
}

TEST_F(ExtensionsAudioTest, PitchLerpOnlyWhilePlaying) {
    Frames(1, 0.25);
    Extensions::PitchLerp(*source, 1.5f);
    // The source is not playing yet, so the call must leave the pitch at 1.
    EXPECT_FLOAT_EQ(source->Pitch(), 1.0f);
    source->Play();
    Extensions::PitchLerp(*source, 1.5f);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.25f);
    // A full step from 1.25 would give 1.5; the pitch halts at the target of 1.3.
    Extensions::PitchLerp(*source, 1.3f);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.3f);
}

TEST_F(ExtensionsAudioTest, SkinAndHatSetTheSharedMaterialAndMesh) {
    auto& a = Engine::GameObject::Create("a").AddComponent<Engine::SkinnedMeshRenderer>();
    auto& b = Engine::GameObject::Create("b").AddComponent<Engine::SkinnedMeshRenderer>();
    auto material = std::make_shared<Engine::Material>();
    Engine::SkinnedMeshRenderer* renderers[] = {&a, &b};
    Extensions::SetSkin(renderers, material);
    // Comparing the pointers shows that both renderers share one material and did not get copies.
    EXPECT_EQ(a.SharedMaterial(), material);
    EXPECT_EQ(b.SharedMaterial(), material);
    auto hat = std::make_shared<Engine::Mesh>();
    Extensions::SetImposterHat(a, hat);
    EXPECT_EQ(a.SharedMesh(), hat);
}

} // namespace
