/*
 * Builds the mesh a falling block shows, writing only to the mesh the object owns; a kind's
 * ready-made mesh is merely handed to the filter. SetType picks between the two and, for the own
 * mesh, runs UpdateUVs, which rebuilds the unit cube and paints it with the kind's atlas cells.
 * OnEnable does the same painting for a kind stored earlier by SetTypeField. CreateCubes puts many
 * blocks into the own mesh and forgets the kind, so that a later enable does not turn them back
 * into one cube.
 */
#include "tower/CubeMesh.h"

#include "engine/render/MeshFilter.h"
#include "tower/BlockMeshBuilder.h"

#include <array>

namespace Keldrin {
namespace {

// The unit cube, four corners a face: -Z, top, -X, +Z, +X, bottom.
constexpr std::array<glm::vec3, 24> kVertices = {{
    {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 1, -0.5f}, {0.5f, 1, -0.5f},
    {-0.5f, 1, -0.5f}, {0.5f, 1, -0.5f}, {-0.5f, 1, 0.5f}, {0.5f, 1, 0.5f},
    {-0.5f, 0, 0.5f}, {-0.5f, 0, -0.5f}, {-0.5f, 1, 0.5f}, {-0.5f, 1, -0.5f},
    {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 1, 0.5f}, {-0.5f, 1, 0.5f},
    {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {0.5f, 1, -0.5f}, {0.5f, 1, 0.5f},
    {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f},
}};

// Faces share no corners, since a shared corner could hold only one UV pair. Face k takes corners
// 4k to 4k + 3 and indices 6k to 6k + 5: for k = 1 the triangles are 4, 6, 5 and 6, 7, 5.
constexpr std::array<uint32_t, 36> MakeTris() {
    std::array<uint32_t, 36> t{};
    for (uint32_t k = 0; k < 6; ++k) {
        uint32_t b = 4 * k;
        uint32_t i = 6 * k;
        t[i] = b;
        t[i + 1] = b + 2;
        t[i + 2] = b + 1;
        t[i + 3] = b + 2;
        t[i + 4] = b + 3;
        t[i + 5] = b + 1;
    }
    return t;
}
constexpr std::array<uint32_t, 36> kTris = MakeTris();
constexpr std::array<glm::vec2, 24> kZeroUv{};

// The pairs follow the corner order of a face, so reordering corners in kVertices or CreateCubes
// without changing this would turn or mirror the texture.
void PushCell(std::vector<glm::vec2>& uvs, TextureCoordinates cell) {
    float u = static_cast<float>(cell.U) * BlockMeshBuilder::TextureStep;
    float v = static_cast<float>(cell.V) * BlockMeshBuilder::TextureStep;
    float t = BlockMeshBuilder::TextureStep;
    uvs.push_back({u, v});
    uvs.push_back({u + t, v});
    uvs.push_back({u, v + t});
    uvs.push_back({u + t, v + t});
}

} // namespace

void CubeMesh::EnsureMesh() {
    if (_mesh) {
        return;
    }
    _mesh = std::make_shared<Engine::Mesh>();
    _mesh->MarkDynamic();
    _meshFilter = GetGameObject().GetComponent<Engine::MeshFilter>();
    if (!_meshFilter) {
        _meshFilter = &GetGameObject().AddComponent<Engine::MeshFilter>();
    }
    _meshFilter->SetSharedMesh(_mesh);
}

void CubeMesh::Awake() { EnsureMesh(); }

void CubeMesh::OnEnable() { UpdateUVs(); }

void CubeMesh::SetType(const MeshBlock* type) {
    EnsureMesh();
    _type = type;
    if (type && type->HasMesh()) {
        _meshFilter->SetSharedMesh(type->Mesh);
        return;
    }
    // For a null kind the own mesh keeps the geometry it last had, because UpdateUVs returns
    // early.
    _meshFilter->SetSharedMesh(_mesh);
    UpdateUVs();
}

void CubeMesh::RecalculateMesh() {
    EnsureMesh();
    _mesh->Clear();
    _mesh->SetVertices(kVertices);
    _mesh->SetTriangles(kTris);
    _mesh->SetUVs(kZeroUv);
    _mesh->RecalculateNormals();
    _mesh->RecalculateBounds();
}

void CubeMesh::UpdateUVs() {
    if (!_type) {
        return;
    }
    // Must come before the real UVs are set, as it clears the mesh and fills in zero ones.
    RecalculateMesh();
    // Sides (faces 0, 2, 3, 4) take the side cell; top and bottom (1, 5) the top cell.
    static std::vector<glm::vec2> uvs = [] {
        std::vector<glm::vec2> v;
        v.reserve(24);
        return v;
    }();
    uvs.clear();
    for (int face = 0; face < 6; ++face) {
        PushCell(uvs, face == 1 || face == 5 ? _type->Texture.Top : _type->Texture.Side);
    }
    _mesh->SetUVs(uvs);
}

void CubeMesh::CreateCubes(const std::vector<BlockInfo>& blocks, std::vector<glm::vec3>& vertices,
                           std::vector<uint32_t>& triangles, std::vector<glm::vec2>& uvs) {
    vertices.clear();
    triangles.clear();
    uvs.clear();
    EnsureMesh();
    _meshFilter->SetSharedMesh(_mesh);
    _type = nullptr;
    const float s = static_cast<float>(_size);
    constexpr float h = 0.5f;
    for (const BlockInfo& info : blocks) {
        if (!info.Block) {
            continue;
        }
        const float x = static_cast<float>(info.Parameters.X);
        const float y = static_cast<float>(info.Parameters.Y + info.Offset);
        const float z = static_cast<float>(info.Parameters.Z);
        const TextureParam& tex = info.Block->Texture;
        auto face = [&](std::array<glm::vec3, 4> corners, TextureCoordinates cell) {
            // Taken before the corners are added, so indices count from the start of the whole
            // mesh: five faces of four corners a block put the second block's first corner at 20.
            auto b = static_cast<uint32_t>(vertices.size());
            vertices.insert(vertices.end(), corners.begin(), corners.end());
            for (uint32_t i : {b, b + 2, b + 1, b + 2, b + 3, b + 1}) {
                triangles.push_back(i);
            }
            PushCell(uvs, cell);
        };
        // X = 2, Y = 3 and Offset = 1 give a cube from 1.5 to 2.5 in x and 4 to 5 in y. Unlike the
        // unit cube it has no bottom face. The +Z and +X faces use + h, which equals + s - h only
        // while _size is 1.
        face({glm::vec3(x - h, y, z - h), glm::vec3(x + s - h, y, z - h), glm::vec3(x - h, y + s, z - h), glm::vec3(x + s - h, y + s, z - h)}, tex.Side);
        face({glm::vec3(x - h, y, z + s - h), glm::vec3(x - h, y, z - h), glm::vec3(x - h, y + s, z + s - h), glm::vec3(x - h, y + s, z - h)}, tex.Side);
        face({glm::vec3(x - h, y + s, z - h), glm::vec3(x + s - h, y + s, z - h), glm::vec3(x - h, y + s, z + s - h), glm::vec3(x + s - h, y + s, z + s - h)}, tex.Top);
        face({glm::vec3(x + s - h, y, z + h), glm::vec3(x - h, y, z + h), glm::vec3(x + s - h, y + s, z + h), glm::vec3(x - h, y + s, z + h)}, tex.Side);
        face({glm::vec3(x + h, y, z - h), glm::vec3(x + h, y, z + s - h), glm::vec3(x + h, y + s, z - h), glm::vec3(x + h, y + s, z + s - h)}, tex.Side);
    }
    _mesh->Clear();
    _mesh->SetVertices(vertices);
    _mesh->SetTriangles(triangles);
    _mesh->SetUVs(uvs);
    _mesh->RecalculateNormals();
    _mesh->RecalculateBounds();
}

} // namespace Keldrin
