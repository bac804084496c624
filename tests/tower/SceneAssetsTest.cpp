// The "MeshController" section of the game scene data: defaults without it, the values it sets,
// and a clear error naming the field for values the tower cannot use.
#include "tower/SceneAssets.h"

#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Keldrin::JsonField;
using Keldrin::MeshControllerAssets;
using Keldrin::SceneAssetsReader;

// Reads the text as a whole scene document, so the section has to be wrapped in its
// "MeshController" key. Errors from parsing or reading pass to the caller.
MeshControllerAssets Read(const std::string& text) {
    SceneAssetsReader reader;
    MeshControllerAssets out;
    reader.ReadMeshController(Engine::Resources::ParseJson(text, "scene"), out, JsonField("scene"));
    return out;
}

// An absent section is no error: the footprint stays 30 by 30 with one painting, and materials and
// meshes stay null.
TEST(SceneAssetsMeshController, DefaultsWithoutTheSection) {
    const MeshControllerAssets a = Read("{}");
    EXPECT_EQ(a.Width, 30);
    EXPECT_EQ(a.Depth, 30);
    EXPECT_EQ(a.PaintingsCount, 1);
    EXPECT_EQ(a.Translucent, nullptr);
    EXPECT_TRUE(a.TranslucentShaders.empty());
    EXPECT_EQ(a.CoinMesh, nullptr);
}

TEST(SceneAssetsMeshController, TheSectionSetsFootprintMaterialsAndPaintings) {
    // 63 is the largest painting count accepted, as 64 is refused in the test below.
    const MeshControllerAssets a = Read(R"({"MeshController": {"Width": 20, "Depth": 24, "PaintingsCount": 63,
        "Translucent": {"Name": "glass", "Shader": "Keldrin/Translucent"},
        "TranslucentShaders": ["Keldrin/Translucent", "Keldrin/Unlit"],
        "PaintingMaterial": {"Name": "pictures", "Shader": "Keldrin/LitTextured"}}})");
    EXPECT_EQ(a.Width, 20);
    EXPECT_EQ(a.Depth, 24);
    EXPECT_EQ(a.PaintingsCount, 63);
    ASSERT_NE(a.Translucent, nullptr);
    EXPECT_EQ(a.Translucent->Name(), "glass");
    ASSERT_EQ(a.TranslucentShaders.size(), 2u);
    // Compared by pointer: the list refers to the engine's own shader, the one Find returns for
    // that name.
    EXPECT_EQ(a.TranslucentShaders[1], Engine::Shader::Find("Keldrin/Unlit"));
    ASSERT_NE(a.PaintingMaterial, nullptr);
    EXPECT_EQ(a.PaintingMaterial->Name(), "pictures");
}

TEST(SceneAssetsMeshController, UnusableValuesNameTheirField) {
    struct Case {
        const char* section;
        const char* field;
    };
    // The values sit just outside what is accepted: 31 is one above the default width of 30, and 0
    // leaves no depth. For these two the expected text is only the section's name. The shader list
    // fails both for an unknown name and for a string in place of an array.
    const Case cases[] = {
        {R"({"Width": 31})", "MeshController"},
        {R"({"Depth": 0})", "MeshController"},
        {R"({"PaintingsCount": 64})", "MeshController.PaintingsCount"},
        {R"({"TranslucentShaders": ["Keldrin/Nothing"]})", "TranslucentShaders"},
        {R"({"TranslucentShaders": "Keldrin/Translucent"})", "TranslucentShaders"},
        {R"({"CoinMesh": "Models/Effects/none"})", "CoinMesh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        try {
            Read(std::string(R"({"MeshController": )") + c.section + "}");
            // Reached only when Read did not throw; the failure is recorded and the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

} // namespace
