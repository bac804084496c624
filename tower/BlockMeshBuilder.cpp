/*
 * Walks ranges of the block grid and turns their cells into meshes. Plain cubes go through
 * DrawBlock into scratch lists, which Fill copies into a mesh; cells with a mesh of their own are
 * gathered as pointer and matrix pairs, which Combine merges. The scratch lists, gather vectors
 * and merge slots belong to the builder, so builds must run one after another, and each walk over
 * the grid first clears the lists it uses. Merged meshes come from a pool, and intermediate ones
 * go back to it.
 */
#include "tower/BlockMeshBuilder.h"

#include "tower/BlockPlacement.h"
#include "tower/CubeMesh.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Keldrin {
namespace {

// Decides whether a cell casts corner shadow. Row -1 is answered from the kept row under the grid;
// any other cell outside the grid counts as open.
bool Solid(const BlockGrid& cubes, int x, int y, int z) {
    if (y == -1 && BlockGrid::Contains(x, 0, z)) {
        const MeshBlock* below = cubes.Below(x, z);   // The floor baked under row 0
        return below && below->Group == BlockGroup::Solid;
    }
    if (!BlockGrid::Contains(x, y, z)) {
        return false;
    }
    const MeshBlock* b = cubes.At(x, y, z).Block;
    return b && b->Group == BlockGroup::Solid;
}

// Unchecked indexing: y must be 0 to 49 and z 0 to 29. For x = 3 a row word of 8 gives true, since
// 8 >> 3 is 1.
bool InnerFlag(const InnerGrid& inner, int x, int y, int z) {
    return ((static_cast<uint32_t>(inner[static_cast<size_t>(y)][static_cast<size_t>(z)]) >> x) & 1u) != 0;
}

} // namespace

void BlockMeshBuilder::Lists::Clear() {
    vertices.clear();
    triangles.clear();
    uvs.clear();
    colors.clear();
}

void BlockMeshBuilder::Lists::Reserve(size_t v, size_t t) {
    vertices.reserve(v);
    triangles.reserve(t);
    uvs.reserve(v);
    colors.reserve(v);
}

// _uvs is bound to _solid.uvs, so both names reach the same list. Every merge slot starts on the
// empty mesh because CombineMeshes is always handed the whole array, used or not.
BlockMeshBuilder::BlockMeshBuilder(int32_t size, int32_t width, int32_t depth, float doorOffset)
    : _size(size), _width(width), _depth(depth), _doorOffset(doorOffset), _uvs(_solid.uvs) {
    _meshPool.reserve(90);
    _solid.Reserve(4096, 8192);
    _translucentLists.Reserve(256, 512);
    _customMeshes.reserve(128);
    _customMeshesTransform.reserve(128);
    _customTranslucentMeshes.reserve(128);
    _customTranslucentMeshesTransform.reserve(128);
    for (auto& entry : _combine) {
        entry.mesh = &_emptyMesh;
        entry.transform = glm::mat4(1.0f);
    }
}

void BlockMeshBuilder::PrepopulatePool(int count) {
    for (int i = 0; i < count; ++i) {
        _meshPool.push_back(std::make_shared<Engine::Mesh>());
    }
}

// Meshes are cleared when taken out, not when put back, so a pooled mesh keeps its old contents
// until its next use. The last one returned is the first handed out.
MeshPtr BlockMeshBuilder::GetMeshFromPool() {
    if (_meshPool.empty()) {
        return std::make_shared<Engine::Mesh>();
    }
    MeshPtr mesh = std::move(_meshPool.back());
    _meshPool.pop_back();
    mesh->Clear();
    return mesh;
}

void BlockMeshBuilder::PutMeshInPool(MeshPtr mesh) {
    if (mesh) {
        _meshPool.push_back(std::move(mesh));
    }
}

// ---------------------------------------------------------------------------------------------
// One cube

void BlockMeshBuilder::DrawBlock(const BlockGrid& cubes, int x, int y, int z, Lists& out, const TextureParam& texture,
                                 BlockModelType type, const InnerGrid* inner) {
    // A cube is centred on its cell in x and z but stands on its row in y: with size 1, cell (4,
    // 2, 6) spans 3.5 to 4.5, 2 to 3 and 5.5 to 6.5.
    const float s = static_cast<float>(_size);
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    const float fz = static_cast<float>(z);
    constexpr float h = 0.5f;

    // A side is hidden by a neighbour of the same type, or by an inner cell whatever it holds. The
    // bounds test has to come first, because neither the grid nor the inner flags check their
    // indices.
    auto sideVisible = [&](int nx, int ny, int nz) {
        if (!BlockGrid::Contains(nx, ny, nz)) {
            return true;
        }
        const MeshBlock* n = cubes.At(nx, ny, nz).Block;
        if (inner && InnerFlag(*inner, nx, ny, nz)) {
            return false;
        }
        return !n || n->Type != type;
    };
    auto face = [&](const std::array<glm::vec3, 4>& corners, TextureCoordinates cell, const std::array<Engine::Color, 4>& colors) {
        // Each face gets four vertices of its own, so its colours, atlas cell and normals do not
        // mix with those of the next face. The base index is taken before the corners are added:
        // the second face has b = 4 and the triangles 4, 6, 5 and 6, 7, 5. Corners must come as
        // lower pair, then upper pair, for this winding to hold.
        auto b = static_cast<uint32_t>(out.vertices.size());
        for (const auto& c : corners) {
            out.vertices.push_back(c);
        }
        for (uint32_t i : {b, b + 2, b + 1, b + 2, b + 3, b + 1}) {
            out.triangles.push_back(i);
        }
        // One step is 1/32 of the atlas, so a cell with U = 3 covers u from 0.09375 to 0.125.
        float u = static_cast<float>(cell.U) * TextureStep;
        float v = static_cast<float>(cell.V) * TextureStep;
        out.uvs.push_back({u, v});
        out.uvs.push_back({u + TextureStep, v});
        out.uvs.push_back({u, v + TextureStep});
        out.uvs.push_back({u + TextureStep, v + TextureStep});
        for (const auto& c : colors) {
            out.colors.push_back(c);
        }
    };
    auto shadowIf = [](bool a) { return a ? Shadow : White; };
    // Used where two neighbours meet at one corner: none gives 1.0 in the red channel, one gives
    // 0.5, both give 0.3.
    auto bothOrEither = [](bool a, bool b) { return a && b ? FullShadow : (a || b ? Shadow : White); };

    // -Z
    if (sideVisible(x, y, z - 1)) {
        // The cell below the neighbour darkens both lower corners, and the one beside it darkens
        // both corners at x + 1, so only the lower corner there can take full shadow. With ground
        // alone the four values are 0.5, 0.5, 1, 1. In row 0 the lookup goes to row -1, the kept
        // row.
        bool below = Solid(cubes, x, y - 1, z - 1);
        bool beside = Solid(cubes, x + 1, y, z - 1);
        face({glm::vec3(fx - h, fy, fz - h), glm::vec3(fx + s - h, fy, fz - h), glm::vec3(fx - h, fy + s, fz - h),
              glm::vec3(fx + s - h, fy + s, fz - h)},
             texture.Side, {shadowIf(below), bothOrEither(below, beside), White, shadowIf(beside)});
    }
    // -X
    if (sideVisible(x - 1, y, z)) {
        // Same scheme turned a quarter: the corners at z + 1 come first, and the side neighbour is
        // the one at z + 1.
        bool below = Solid(cubes, x - 1, y - 1, z);
        bool beside = Solid(cubes, x - 1, y, z + 1);
        face({glm::vec3(fx - h, fy, fz + s - h), glm::vec3(fx - h, fy, fz - h), glm::vec3(fx - h, fy + s, fz + s - h),
              glm::vec3(fx - h, fy + s, fz - h)},
             texture.Side, {bothOrEither(below, beside), shadowIf(below), shadowIf(beside), White});
    }
    // Top: above the last row lies open sky, so the face is drawn.
    bool topVisible = true;
    // The inner flags are not asked here: a top face under an inner cell is drawn unless that cell
    // holds a block of the same type.
    if (BlockGrid::Contains(x, y + 1, z)) {
        const MeshBlock* above = cubes.At(x, y + 1, z).Block;
        topVisible = !above || above->Type != type;
    }
    if (topVisible) {
        // Each corner looks at the three cells that touch it in the row above. A single solid
        // block at (x + 1, y + 1, z) darkens corners 1 and 3 and leaves 0 and 2 light. Only the
        // last corner goes on to full shadow, when all three of its cells are solid.
        auto n = [&](int dx, int dz) { return Solid(cubes, x + dx, y + 1, z + dz); };
        Engine::Color c0 = n(-1, 0) || n(-1, -1) || n(0, -1) ? Shadow : White;
        Engine::Color c1 = n(1, -1) || n(1, 0) || n(0, -1) ? Shadow : White;
        Engine::Color c2 = n(0, 1) || n(-1, 0) || n(-1, 1) ? Shadow : White;
        bool a = n(1, 0);
        bool b = n(1, 1);
        bool c = n(0, 1);
        Engine::Color c3 = a && b && c ? FullShadow : (a || b || c ? Shadow : White);
        face({glm::vec3(fx - h, fy + s, fz - h), glm::vec3(fx + s - h, fy + s, fz - h), glm::vec3(fx - h, fy + s, fz + s - h),
              glm::vec3(fx + s - h, fy + s, fz + s - h)},
             texture.Top, {c0, c1, c2, c3});
    }
    // +Z
    if (sideVisible(x, y, z + 1)) {
        // Here the corners run from high x to low x, the reverse of the -Z face, so the shared
        // index order makes this face look outward. The side neighbour moves to x - 1 accordingly.
        bool below = Solid(cubes, x, y - 1, z + 1);
        bool beside = Solid(cubes, x - 1, y, z + 1);
        face({glm::vec3(fx + s - h, fy, fz + h), glm::vec3(fx - h, fy, fz + h), glm::vec3(fx + s - h, fy + s, fz + h),
              glm::vec3(fx - h, fy + s, fz + h)},
             texture.Side, {shadowIf(below), bothOrEither(below, beside), White, shadowIf(beside)});
    }
    // +X
    if (sideVisible(x + 1, y, z)) {
        // Corners run from low z to high z, opposite to the -X face, for the same outward winding.
        bool below = Solid(cubes, x + 1, y - 1, z);
        bool beside = Solid(cubes, x + 1, y, z - 1);
        face({glm::vec3(fx + h, fy, fz - h), glm::vec3(fx + h, fy, fz + s - h), glm::vec3(fx + h, fy + s, fz - h),
              glm::vec3(fx + h, fy + s, fz + s - h)},
             texture.Side, {bothOrEither(below, beside), shadowIf(below), shadowIf(beside), White});
    }
}

// Normals and bounds are derived from the vertices and triangles, so they are computed after the
// lists are set.
void BlockMeshBuilder::Fill(Engine::Mesh& mesh, const Lists& lists) {
    mesh.Clear();
    mesh.SetVertices(lists.vertices);
    mesh.SetTriangles(lists.triangles);
    mesh.SetUVs(lists.uvs);
    mesh.SetColors(lists.colors);
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

// ---------------------------------------------------------------------------------------------
// Chunks, floors, stairs

void BlockMeshBuilder::BuildChunk(const BlockGrid& cubes, glm::ivec3 from, glm::ivec3 to, Engine::Mesh& mesh,
                                  Engine::Mesh& meshTranslucent) {
    // The range must lie inside the grid, since cells are read unchecked. No inner flags are
    // passed, so sides facing cells under the ceiling stay visible. Translucent blocks with their
    // own mesh are left out, as are types other than the two tested below.
    _solid.Clear();
    _translucentLists.Clear();
    for (int x = from.x; x < to.x; ++x) {
        for (int y = from.y; y < to.y; ++y) {
            for (int z = from.z; z < to.z; ++z) {
                const MeshBlock* b = cubes.At(x, y, z).Block;
                if (!b) {
                    continue;
                }
                if (b->Type == BlockModelType::Block) {
                    DrawBlock(cubes, x, y, z, _solid, b->Texture, BlockModelType::Block);
                } else if (b->Type == BlockModelType::Translucent && !b->HasMesh()) {
                    DrawBlock(cubes, x, y, z, _translucentLists, b->Texture, BlockModelType::Translucent);
                }
            }
        }
    }
    Fill(mesh, _solid);
    bool drewTranslucent = !_translucentLists.vertices.empty();
    // The translucent mesh is left untouched when it is empty and stays empty. When the last glass
    // cube of a chunk goes, it still has vertices, so it is cleared and not refilled.
    if (meshTranslucent.VertexCount() == 0 && !drewTranslucent) {
        return;
    }
    meshTranslucent.Clear();
    if (drewTranslucent) {
        Fill(meshTranslucent, _translucentLists);
    }
}

// Scales first, then turns, then moves. A factor of 0 means unset and becomes 1, as a zero scale
// would flatten the block; -1 mirrors it.
glm::mat4 BlockMeshBuilder::Placement(const BlockType& p, glm::vec3 position, int32_t extraDegrees) {
    auto factor = [](int32_t f) { return f == 0 ? 1.0f : static_cast<float>(f); };
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(static_cast<float>(p.D + extraDegrees)), glm::vec3(0, 1, 0));
    return glm::scale(m, glm::vec3(factor(p.Xs), factor(p.Ys), factor(p.Zs)));
}

MeshPtr BlockMeshBuilder::BuildFloor(const BlockGrid& cubes, const InnerGrid& inner, int32_t height, MeshPtr& translucent) {
    // Height may not exceed the grid's 50 rows. A cell goes one of three ways: its own mesh is
    // gathered for merging, a plain cube is drawn, and anything else, such as glass without a
    // mesh, adds nothing to the bake.
    _solid.Clear();
    _customMeshes.clear();
    _customMeshesTransform.clear();
    _customTranslucentMeshes.clear();
    _customTranslucentMeshesTransform.clear();
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < height; ++y) {
            for (int z = 0; z < _depth; ++z) {
                if (InnerFlag(inner, x, y, z)) {
                    continue;
                }
                const BlockInfo& cell = cubes.At(x, y, z);
                const MeshBlock* b = cell.Block;
                if (!b) {
                    continue;
                }
                if (const Engine::Mesh* own = MeshOf(*b)) {
                    // Where its live object stood, so the bake does not move it.
                    glm::vec3 at(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
                    glm::mat4 m = BlockPlacement::Live(b, cell.Parameters, at);
                    // The split goes by group, not by model type, so doors end up in the
                    // translucent mesh together with the glass.
                    if (b->Group == BlockGroup::Door || b->Group == BlockGroup::Translucent) {
                        _customTranslucentMeshes.push_back(own);
                        _customTranslucentMeshesTransform.push_back(m);
                    } else {
                        _customMeshes.push_back(own);
                        _customMeshesTransform.push_back(m);
                    }
                } else if (b->Type == BlockModelType::Block) {
                    DrawBlock(cubes, x, y, z, _solid, b->Texture, BlockModelType::Block, &inner);
                }
            }
        }
    }
    MeshPtr result = GetMeshFromPool();
    Fill(*result, _solid);
    // The cube mesh joins the merge with an identity matrix because its vertices are already in
    // grid coordinates. It goes back to the pool only after Combine: pooled earlier, it could be
    // handed out as the merge target and cleared while still a source.
    if (!_customMeshes.empty()) {
        _customMeshes.push_back(result.get());
        _customMeshesTransform.push_back(glm::mat4(1.0f));
        MeshPtr merged = Combine(_customMeshes, _customMeshesTransform);
        PutMeshInPool(std::move(result));
        result = std::move(merged);
    }
    translucent = _customTranslucentMeshes.empty() ? nullptr : Combine(_customTranslucentMeshes, _customTranslucentMeshesTransform);
    return result;
}

MeshPtr BlockMeshBuilder::BuildPaintings(const BlockGrid& cubes, const InnerGrid& inner, int32_t height,
                                         const std::function<const Engine::Mesh*(const BlockInfo&)>& meshOf) {
    // Reuses the gather vectors of the floor bake. A painting for which meshOf returns null is
    // skipped, and the meshes it does return must stay alive until Combine has read them, as only
    // raw pointers are kept.
    _customMeshes.clear();
    _customMeshesTransform.clear();
    for (int x = 0; x < _width; ++x) {
        for (int y = 0; y < height; ++y) {
            for (int z = 0; z < _depth; ++z) {
                const BlockInfo& cell = cubes.At(x, y, z);
                if (!cell.Block || cell.Block->Type != BlockModelType::Painting || InnerFlag(inner, x, y, z)) {
                    continue;
                }
                if (const Engine::Mesh* own = meshOf(cell)) {
                    glm::vec3 at(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
                    _customMeshes.push_back(own);
                    _customMeshesTransform.push_back(BlockPlacement::Live(cell.Block, cell.Parameters, at));
                }
            }
        }
    }
    return _customMeshes.empty() ? nullptr : Combine(_customMeshes, _customMeshesTransform);
}

MeshPtr BlockMeshBuilder::BuildStairs(const BlockGrid& cubes, int32_t startX, int32_t endX, int32_t startY, int32_t endY,
                                      int32_t startZ, int32_t endZ, Engine::Mesh& solidMesh, MeshPtr finalMesh) {
    // Cells outside the grid are skipped, so the range may reach past an edge, for example from x
    // = -1. Cells under the ceiling are drawn too, as no inner grid is involved.
    _solid.Clear();
    _customMeshes.clear();
    _customMeshesTransform.clear();
    for (int x = startX; x < endX; ++x) {
        for (int y = startY; y < endY; ++y) {
            for (int z = startZ; z < endZ; ++z) {
                if (!BlockGrid::Contains(x, y, z)) {
                    continue;
                }
                const BlockInfo& cell = cubes.At(x, y, z);
                const MeshBlock* b = cell.Block;
                if (!b) {
                    continue;
                }
                if (const Engine::Mesh* own = MeshOf(*b)) {
                    glm::vec3 at(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
                    _customMeshes.push_back(own);
                    _customMeshesTransform.push_back(BlockPlacement::Live(b, cell.Parameters, at));
                } else if (b->Type == BlockModelType::Block) {
                    DrawBlock(cubes, x, y, z, _solid, b->Texture, BlockModelType::Block);
                }
            }
        }
    }
    // Without custom meshes the cubes go straight into finalMesh, which must not be null, and
    // solidMesh is left as it was.
    if (_customMeshes.empty()) {
        Fill(*finalMesh, _solid);
        return finalMesh;
    }
    Fill(solidMesh, _solid);
    _customMeshes.push_back(&solidMesh);
    _customMeshesTransform.push_back(glm::mat4(1.0f));
    // finalMesh is no source of this merge, so it can be pooled beforehand. Being the last one in,
    // it is what Combine takes out first, and with up to 80 sources it is the mesh returned.
    PutMeshInPool(std::move(finalMesh));
    return Combine(_customMeshes, _customMeshesTransform);
}

void BlockMeshBuilder::BuildCubes(CubeMesh& cubeMesh, const std::vector<BlockInfo>& blocks) {
    // Lends the solid scratch lists to the cube mesh; _uvs is the same list as _solid.uvs.
    cubeMesh.CreateCubes(blocks, _solid.vertices, _solid.triangles, _uvs);
}

// ---------------------------------------------------------------------------------------------
// Merging in batches of 80: every batch after the first starts with everything merged so far.

MeshPtr BlockMeshBuilder::Combine(std::vector<const Engine::Mesh*>& from, std::vector<glm::mat4>& fromTransform) {
    // Both vectors grow during the merge, as each intermediate result is inserted at the head of
    // the next batch. With 100 sources the first pass merges 80, the list becomes 101 long, and
    // the second pass takes 21: the result so far and the remaining 20. An empty list yields an
    // empty mesh.
    MeshPtr result = GetMeshFromPool();
    size_t n = from.size();
    MeshPtr previous;
    size_t i = 0;
    for (;;) {
        size_t k = std::min<size_t>(MaxCombinedMeshes, n - i);
        for (size_t j = 0; j < k; ++j) {
            _combine[j].mesh = from[i + j];
            _combine[j].transform = fromTransform[i + j];
        }
        // Slots left over from a longer batch would be merged again, so they are reset. After a
        // batch of 80, one of 21 resets slots 21 to 79; slots past the previous count are already
        // empty.
        for (size_t j = k; j < static_cast<size_t>(_lastMaxCombinedMeshes); ++j) {
            _combine[j].mesh = &_emptyMesh;
            _combine[j].transform = glm::mat4(1.0f);
        }
        _lastMaxCombinedMeshes = static_cast<int>(k);
        result->CombineMeshes(_combine);
        // The earlier result was a source of the merge just done, so it may return to the pool
        // only now.
        if (previous) {
            PutMeshInPool(std::move(previous));
        }
        i += MaxCombinedMeshes;
        if (i >= n) {
            break;
        }
        from.insert(from.begin() + static_cast<std::ptrdiff_t>(i), result.get());
        fromTransform.insert(fromTransform.begin() + static_cast<std::ptrdiff_t>(i), glm::mat4(1.0f));
        ++n;
        // Holding it here keeps the raw pointer in the list valid and the mesh out of the pool, so
        // the next target is a different mesh.
        previous = result;
        result = GetMeshFromPool();
    }
    // Intermediate results serve only as input, so bounds and normals are computed once, at the
    // end.
    result->RecalculateBounds();
    result->RecalculateNormals();
    return result;
}

} // namespace Keldrin
