/*
 * Checks mesh data from its setters through to combined meshes. Triangles are clockwise seen from
 * the front, and normals, bounds and combining have to agree with that. Direct edits are announced
 * with MarkModified, which moves the version that shows a change. Combining transforms each part's
 * vertices and normals, shifts its indices past the vertices before it, and fills in colours or
 * normals a part lacks.
 */
#include "engine/render/Mesh.h"

#include <glm/ext/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <array>

namespace {

using Engine::Color;
using Engine::CombineInstance;
using Engine::Mesh;

// The top face of a unit cube, wound clockwise seen from above (b, b+2, b+1, b+2, b+3, b+1).
Mesh TopQuad() {
    Mesh m;
    const std::array<glm::vec3, 4> v = {glm::vec3(-0.5f, 1, -0.5f), {0.5f, 1, -0.5f}, {-0.5f, 1, 0.5f}, {0.5f, 1, 0.5f}};
    const std::array<uint32_t, 6> t = {0, 2, 1, 2, 3, 1};
    m.SetVertices(v);
    m.SetTriangles(t);
    return m;
}

// Compares within 1e-5, since rotations and normalising leave small rounding errors.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(MeshTest, NormalsOfClockwiseTopFacePointUp) {
    Mesh m = TopQuad();
    m.RecalculateNormals();
    ASSERT_EQ(m.Normals().size(), 4u);
    for (const glm::vec3& n : m.Normals()) {
        ExpectVec(n, {0, 1, 0});
    }
}

TEST(MeshTest, BoundsFollowVerticesAndEmptyMeshHasZeroBox) {
    Mesh m = TopQuad();
    ExpectVec(m.GetBounds().Min(), {-0.5f, 1, -0.5f});
    ExpectVec(m.GetBounds().Max(), {0.5f, 1, 0.5f});
    m.Clear();
    m.RecalculateBounds();
    // Recalculating with no vertices gives a box of zero size and not one left at its starting
    // limits.
    ExpectVec(m.GetBounds().extents, {0, 0, 0});
}

TEST(MeshTest, MissingColorsReadAsWhite) {
    Mesh m = TopQuad();
    EXPECT_TRUE(m.Colors().empty());
    // With no colour array, any vertex reads as white, so callers need not test for one.
    EXPECT_EQ(m.ColorAt(2), Color::White());
    const std::array<Color, 4> c = {Color(1, 0, 0, 1), Color(0.5f, 0, 0, 1), Color(0.3f, 0, 0, 1), Color(1, 0, 0, 1)};
    m.SetColors(c);
    EXPECT_EQ(m.ColorAt(1), Color(0.5f, 0, 0, 1));
}

TEST(MeshTest, BadTrianglesAreRejectedAndKeepTheOldOnes) {
    Mesh m = TopQuad();
    // Four vertices allow indices 0 to 3, so 4 is the first one out of range.
    const std::array<uint32_t, 3> outOfRange = {0, 1, 4};
    const std::array<uint32_t, 2> notTriples = {0, 1};
    EXPECT_THROW(m.SetTriangles(outOfRange), std::out_of_range);
    EXPECT_THROW(m.SetTriangles(notTriples), std::invalid_argument);
    // Both refusals happen before the stored triangles change, so the quad still has its two.
    EXPECT_EQ(m.TriangleCount(), 2u);
}

TEST(MeshTest, EveryChangeMovesTheVersionAndRefillInPlaceKeepsCapacity) {
    Mesh m = TopQuad();
    m.MarkDynamic();
    uint64_t v = m.Version();
    // Remembers where the vertices are stored, to show below that a refill does not allocate.
    const auto* data = m.Vertices().data();
    m.EditVertices()[0].y = 2.0f;
    m.MarkModified();
    EXPECT_GT(m.Version(), v);
    v = m.Version();
    m.Clear();
    const std::array<glm::vec3, 3> three = {glm::vec3(0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)};
    m.SetVertices(three);
    EXPECT_GT(m.Version(), v);
    // Clear keeps the storage, and three vertices fit where four were, so the address stays the
    // same. The dynamic mark outlives Clear as well.
    EXPECT_EQ(m.Vertices().data(), data);
    EXPECT_TRUE(m.IsDynamic());
}

TEST(MeshTest, CombinePlacesVerticesAndOffsetsIndices) {
    Mesh quad = TopQuad();
    quad.RecalculateNormals();
    Mesh combined;
    const std::array<CombineInstance, 2> parts = {
        CombineInstance{&quad, glm::mat4(1.0f)},
        CombineInstance{&quad, glm::translate(glm::mat4(1.0f), glm::vec3(10, 0, 0))},
    };
    combined.CombineMeshes(parts);
    ASSERT_EQ(combined.VertexCount(), 8u);
    ASSERT_EQ(combined.TriangleCount(), 4u);
    ExpectVec(combined.Vertices()[4], {9.5f, 1, -0.5f});
    // The first quad fills index places 0 to 5. The second starts at place 6, with its 0, 2, 1
    // raised by the four vertices before it to 4, 6, 5.
    EXPECT_EQ(combined.Triangles()[6], 4u);
    EXPECT_EQ(combined.Triangles()[7], 6u);
    ExpectVec(combined.GetBounds().Max(), {10.5f, 1, 0.5f});
}

// One matrix and what combining should make of it; reversed is true where the matrix mirrors, that
// is, where its determinant is negative.
struct CombineCase {
    const char* name;
    glm::mat4 matrix;
    glm::vec3 expectedNormal;
    bool reversed;
};

// Normals need the inverse transpose because a non-uniform scale would tilt them otherwise.
// Mirroring turns clockwise into anticlockwise, so two indices of each triangle are swapped to
// keep the front outside. The half turn faces the quad down but does not mirror, so its winding
// stays.
TEST(MeshTest, CombineTurnsNormalsByInverseTransposeAndReversesMirroredWinding) {
    const CombineCase cases[] = {
        {"identity", glm::mat4(1.0f), {0, 1, 0}, false},
        {"non-uniform scale", glm::scale(glm::mat4(1.0f), glm::vec3(3, 0.5f, 1)), {0, 1, 0}, false},
        {"upside down", glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), glm::vec3(1, 0, 0)), {0, -1, 0}, false},
        {"mirror in x", glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)), {0, 1, 0}, true},
        {"mirror in y", glm::scale(glm::mat4(1.0f), glm::vec3(1, -1, 1)), {0, -1, 0}, true},
    };
    Mesh quad = TopQuad();
    quad.RecalculateNormals();
    for (const CombineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh combined;
        const std::array<CombineInstance, 1> parts = {CombineInstance{&quad, c.matrix}};
        combined.CombineMeshes(parts);
        ExpectVec(combined.Normals()[0], c.expectedNormal);
        // The quad begins 0, 2, 1; swapped it begins 0, 1, 2, so the second index tells which
        // happened.
        EXPECT_EQ(combined.Triangles()[1], c.reversed ? 1u : 2u);
        // The winding must agree with the carried normals: recomputing gives the same direction.
        Mesh check = combined;
        check.RecalculateNormals();
        ExpectVec(check.Normals()[0], c.expectedNormal);
    }
}

TEST(MeshTest, CombineFillsMissingColorsWithWhiteAndSkipsNullMeshes) {
    Mesh plain = TopQuad();
    Mesh tinted = TopQuad();
    const std::array<Color, 4> c = {Color(0.3f, 0, 0, 1), Color(0.3f, 0, 0, 1), Color(0.3f, 0, 0, 1), Color(0.3f, 0, 0, 1)};
    tinted.SetColors(c);
    Mesh combined;
    const std::array<CombineInstance, 3> parts = {CombineInstance{&plain, glm::mat4(1.0f)}, CombineInstance{nullptr, glm::mat4(1.0f)},
                                                  CombineInstance{&tinted, glm::mat4(1.0f)}};
    combined.CombineMeshes(parts);
    ASSERT_EQ(combined.Colors().size(), 8u);
    EXPECT_EQ(combined.Colors()[0], Color::White());
    // Vertex 4 is the first of the tinted quad: the null part in between takes up no vertices.
    EXPECT_EQ(combined.Colors()[4], Color(0.3f, 0, 0, 1));
    // Parts without normals get them from their own faces.
    ExpectVec(combined.Normals()[5], {0, 1, 0});
}

// The limit is checked before the target is touched. Eighty quads give 4 * 80 = 320 vertices, and
// the refused attempt with 81 leaves those 320 in place.
TEST(MeshTest, CombineTakesEightyAndRefusesMore) {
    Mesh quad = TopQuad();
    std::vector<CombineInstance> parts(Mesh::MaxCombined, CombineInstance{&quad, glm::mat4(1.0f)});
    Mesh combined;
    combined.CombineMeshes(parts);
    EXPECT_EQ(combined.VertexCount(), 4u * 80u);
    parts.push_back(CombineInstance{&quad, glm::mat4(1.0f)});
    EXPECT_THROW(combined.CombineMeshes(parts), std::invalid_argument);
    EXPECT_EQ(combined.VertexCount(), 4u * 80u);
}

} // namespace
