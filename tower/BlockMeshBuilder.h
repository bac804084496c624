#pragma once
// Builds every mesh of the tower from the block grid: chunk meshes (solid and translucent), the
// baked mesh of a finished floor, the stairs mesh, and the merged cubes of a falling group.
// Plain cubes are drawn face by face with the faces between equal neighbours left out, one atlas
// cell per face and an ambient-occlusion factor per corner in the red channel of the colour.

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "tower/BlockGrid.h"
#include "tower/BlockInfo.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Keldrin {

class CubeMesh;

using MeshPtr = std::shared_ptr<Engine::Mesh>;

class BlockMeshBuilder {
public:
    static constexpr float TextureStep = 0.03125f;
    static constexpr int MaxCombinedMeshes = 80;

    BlockMeshBuilder(int32_t size, int32_t width, int32_t depth, float doorOffset);

    std::vector<glm::vec2>& Uvs() { return _uvs; }

    void PrepopulatePool(int count);                         // Pushes count new empty meshes
    MeshPtr GetMeshFromPool();                               // A cleared mesh, new when the pool is empty
    void PutMeshInPool(MeshPtr mesh);                        // Gives a mesh back; none is ignored
    size_t PoolSize() const { return _meshPool.size(); }

    // Refills the two meshes of a chunk from the grid cells in [from, to).
    void BuildChunk(const BlockGrid& cubes, glm::ivec3 from, glm::ivec3 to, Engine::Mesh& mesh, Engine::Mesh& meshTranslucent);
    // Bakes levels 0..height-1 into one mesh (from the pool); translucent gets the doors and glass, or none.
    MeshPtr BuildFloor(const BlockGrid& cubes, const InnerGrid& inner, int32_t height, MeshPtr& translucent);
    // The blocks around the stairs; returns finalMesh itself or, with custom meshes, a merged mesh
    // from the pool (and pools finalMesh).
    // The paintings of grid rows 0 to height - 1 outside the inner cells as one mesh, each drawn
    // with the mesh meshOf gives it, placed as it stood live; none without paintings.
    MeshPtr BuildPaintings(const BlockGrid& cubes, const InnerGrid& inner, int32_t height,
                           const std::function<const Engine::Mesh*(const BlockInfo&)>& meshOf);
    MeshPtr BuildStairs(const BlockGrid& cubes, int32_t startX, int32_t endX, int32_t startY, int32_t endY,
                        int32_t startZ, int32_t endZ, Engine::Mesh& solidMesh, MeshPtr finalMesh);
    void BuildCubes(CubeMesh& cubeMesh, const std::vector<BlockInfo>& blocks);

    static glm::mat4 Placement(const BlockType& p, glm::vec3 position, int32_t extraDegrees = 0);

private:
    friend class BlockMeshBuilderTestAccess;

    struct Lists {
        std::vector<glm::vec3> vertices;
        std::vector<uint32_t> triangles;
        std::vector<glm::vec2> uvs;
        std::vector<Engine::Color> colors;
        void Clear();
        void Reserve(size_t v, size_t t);
    };

    void DrawBlock(const BlockGrid& cubes, int x, int y, int z, Lists& out, const TextureParam& texture,
                   BlockModelType type, const InnerGrid* inner = nullptr);
    static void Fill(Engine::Mesh& mesh, const Lists& lists);
    MeshPtr Combine(std::vector<const Engine::Mesh*>& from, std::vector<glm::mat4>& fromTransform);
    static const Engine::Mesh* MeshOf(const MeshBlock& block) { return block.Mesh.get(); }

    int32_t _size;
    int32_t _width;
    int32_t _depth;
    float _doorOffset;
    std::vector<MeshPtr> _meshPool;
    Lists _solid;
    std::vector<glm::vec2>& _uvs;
    Lists _translucentLists;
    std::vector<const Engine::Mesh*> _customMeshes;
    std::vector<glm::mat4> _customMeshesTransform;
    std::vector<const Engine::Mesh*> _customTranslucentMeshes;
    std::vector<glm::mat4> _customTranslucentMeshesTransform;
    std::vector<MeshPtr> _merged;                            // Keeps intermediate batches alive while merging
    std::array<Engine::CombineInstance, MaxCombinedMeshes> _combine;
    Engine::Mesh _emptyMesh;
    int _lastMaxCombinedMeshes = MaxCombinedMeshes;

    static constexpr Engine::Color White{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Color Shadow{0.5f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Color FullShadow{0.3f, 0.0f, 0.0f, 1.0f};
};

} // namespace Keldrin
