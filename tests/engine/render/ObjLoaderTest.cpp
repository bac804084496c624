/*
 * Parses OBJ text into meshes and loads them by resource path. The conversion negates x to go from
 * right-handed to left-handed space and has to keep the winding in step with the normals.
 * Malformed text throws an error with the mesh's name, while a file that is not there gives a null
 * mesh.
 */
#include "engine/render/ObjLoader.h"

#include "engine/Resources.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// A right-handed OBJ triangle in the z = 0 plane facing +z (anticlockwise seen from +z).
constexpr const char* FacingPlusZ =
    "v 0 0 0\nv 1 0 0\nv 0 1 0\n"
    "vt 0 0\nvt 1 0\nvt 0 1\n"
    "vn 0 0 1\n"
    "f 1/1/1 2/2/1 3/3/1\n";

TEST(ObjLoaderTest, ConvertsToLeftHandedByMirroringXAndKeepsFrontsOutside) {
    auto mesh = Engine::ObjLoader::Parse(FacingPlusZ, "tri");
    ASSERT_EQ(mesh->VertexCount(), 3u);
    // The second vertex, x = 1 in the text, lands at -1; its texture coordinate below keeps its 1.
    EXPECT_FLOAT_EQ(mesh->Vertices()[1].x, -1.0f);
    EXPECT_FLOAT_EQ(mesh->Normals()[0].z, 1.0f);
    EXPECT_FLOAT_EQ(mesh->UVs()[1].x, 1.0f);
    // The winding agrees with the file's normal after the conversion.
    Engine::Mesh check = *mesh;
    check.RecalculateNormals();
    EXPECT_NEAR(check.Normals()[0].z, 1.0f, 1e-5f);
}

TEST(ObjLoaderTest, QuadsAreTriangulatedAndSharedCornersReused) {
    // The two triangles share two corners, so four vertices are stored and not six. The text has
    // no normals, yet the mesh gets one for each vertex.
    auto mesh = Engine::ObjLoader::Parse("v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n", "quad");
    EXPECT_EQ(mesh->VertexCount(), 4u);
    EXPECT_EQ(mesh->TriangleCount(), 2u);
    EXPECT_EQ(mesh->Normals().size(), 4u);
    EXPECT_TRUE(mesh->Colors().empty());
}

TEST(ObjLoaderTest, MalformedTextIsAnErrorNamingTheMesh) {
    try {
        // The face asks for vertices 2 and 9 where only one is defined.
        Engine::ObjLoader::Parse("v 0 0 0\nf 1 2 9\n", "Models/Blocks/broken");
        FAIL() << "no error";
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Models/Blocks/broken"), std::string::npos);
    }
}

TEST(ObjLoaderTest, LoadsByResourcePathAndMissingIsNone) {
    auto dir = std::filesystem::temp_directory_path() / ("keldrin-obj-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Models");
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is loaded.
    std::ofstream(dir / "Models/tri.obj") << FacingPlusZ;
    std::string old = Engine::Resources::Root();
    Engine::Resources::SetRoot(dir.string());
    auto mesh = Engine::ObjLoader::Load("Models/tri");
    auto missing = Engine::ObjLoader::Load("Models/none");
    // The root is shared by the whole process, so it is put back before the asserts, which could
    // leave the test early.
    Engine::Resources::SetRoot(old);
    std::filesystem::remove_all(dir);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Name(), "Models/tri");
    EXPECT_EQ(missing, nullptr);
}

} // namespace
