/*
 * Checks the state a material keeps on top of its shader: render queue, named parameters and
 * keywords. Changing the shader replaces the queue, absent parameters read as fallbacks, and a
 * copied material can be changed without touching its source while both use the same shader
 * object.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::Material;
using Engine::Shader;

TEST(MaterialTest, ShaderSwapResetsTheRenderQueueToTheShaders) {
    Material m(Shader::Find("Keldrin/Block"));
    m.SetRenderQueue(1950);
    EXPECT_EQ(m.RenderQueue(), 1950);
    m.SetShader(Shader::Find("Keldrin/BlockShadows"));
    // The override of 1950 does not outlive the swap; the queue becomes the new shader's own.
    EXPECT_EQ(m.RenderQueue(), 2000);
    m.SetShader(Shader::Find("Keldrin/Translucent"));
    EXPECT_EQ(m.RenderQueue(), 3000);
    EXPECT_TRUE(m.IsTransparent());
}

TEST(MaterialTest, UnknownShaderNameFindsNoneAndNullFallsBackToDefault) {
    EXPECT_EQ(Shader::Find("Keldrin/NoSuch"), nullptr);
    Material m(nullptr);
    EXPECT_EQ(m.GetShader().Name(), "Keldrin/LitTextured");
}

TEST(MaterialTest, NamedParametersWithFallbacks) {
    Material m;
    EXPECT_FALSE(m.HasProperty("_Color"));
    // Reading an absent colour gives white, although HasProperty says it is not there.
    EXPECT_EQ(m.GetColor("_Color"), Color::White());
    EXPECT_EQ(m.GetFloat("_WaterLevel", -1.0f), -1.0f);
    m.SetColor("_GlowColor", Color(2, 0.5f, 0, 1));
    m.SetFloat("_WaterLevel", 3.5f);
    // Setting a name again replaces its value.
    m.SetFloat("_WaterLevel", 4.0f);
    EXPECT_EQ(m.GetColor("_GlowColor"), Color(2, 0.5f, 0, 1));
    EXPECT_EQ(m.GetFloat("_WaterLevel"), 4.0f);
    auto tex = std::make_shared<Engine::Texture>(2, 2);
    m.SetMainTexture(tex);
    // The main texture is an ordinary parameter under this name, so both ways of access reach the
    // same texture.
    EXPECT_EQ(m.GetTexture("_MainTex"), tex);
    EXPECT_TRUE(m.HasProperty("_MainTex"));
}

TEST(MaterialTest, KeywordsToggleOnceEach) {
    Material m;
    m.EnableKeyword("HAS_SHADOWS");
    m.EnableKeyword("HAS_SHADOWS");
    EXPECT_TRUE(m.IsKeywordEnabled("HAS_SHADOWS"));
    // Enabling is not counted: one disable undoes two enables.
    m.DisableKeyword("HAS_SHADOWS");
    EXPECT_FALSE(m.IsKeywordEnabled("HAS_SHADOWS"));
}

TEST(MaterialTest, CopyIsIndependentOfItsSource) {
    Material shared(Shader::Find("Keldrin/Block"));
    shared.SetColor("_Color", Color(1, 0, 0, 1));
    Material copy = shared;
    copy.SetColor("_Color", Color(0, 1, 0, 1));
    copy.SetRenderQueue(1940);
    copy.EnableKeyword("HAS_SHADOWS");
    EXPECT_EQ(shared.GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(shared.RenderQueue(), 2000);
    EXPECT_FALSE(shared.IsKeywordEnabled("HAS_SHADOWS"));
    EXPECT_EQ(&copy.GetShader(), &shared.GetShader());
}

} // namespace
