#pragma once
// Triangle mesh with CPU-side arrays that stay readable; the renderer uploads a mesh when its version changes.

#include "engine/render/Bounds.h"
#include "engine/render/Color.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class Mesh;

// One mesh placed by a 4x4 matrix, as input to Mesh::CombineMeshes.
struct CombineInstance {
    const Mesh* mesh = nullptr;
    glm::mat4 transform{1.0f};
};

class Mesh {
public:
    static constexpr size_t MaxCombined = 80;              // Most meshes one CombineMeshes call takes

    Mesh();
    ~Mesh();
    Mesh(const Mesh& other);                                // Copies the arrays; the copy is a new GPU resource
    Mesh& operator=(const Mesh& other);

    void Clear();                                           // Empties every array (keeps capacity)
    void SetVertices(std::span<const glm::vec3> vertices);  // Copies positions into the mesh's own buffer
    void SetTriangles(std::span<const uint32_t> triangles); // Three indices per triangle, clockwise seen from the front
    void SetUVs(std::span<const glm::vec2> uvs);            // Texture coordinates, one per vertex (or none)
    void SetColors(std::span<const Color> colors);          // Vertex colours, one per vertex (or none: white)
    void SetNormals(std::span<const glm::vec3> normals);    // Normals, one per vertex (or none)

    const std::vector<glm::vec3>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Triangles() const { return _triangles; }
    const std::vector<glm::vec2>& UVs() const { return _uvs; }
    const std::vector<Color>& Colors() const { return _colors; }
    const std::vector<glm::vec3>& Normals() const { return _normals; }
    size_t VertexCount() const { return _vertices.size(); }
    size_t TriangleCount() const { return _triangles.size() / 3; }
    Color ColorAt(size_t vertex) const;                     // The vertex colour, white when the mesh has none

    // Direct access for refilling in place; call MarkModified afterwards.
    std::vector<glm::vec3>& EditVertices() { return _vertices; }
    std::vector<uint32_t>& EditTriangles() { return _triangles; }
    std::vector<glm::vec2>& EditUVs() { return _uvs; }
    std::vector<Color>& EditColors() { return _colors; }
    std::vector<glm::vec3>& EditNormals() { return _normals; }
    void MarkModified() { ++_version; }

    void RecalculateNormals();                              // Area-weighted normals from the triangles
    void RecalculateBounds();                               // Box around the vertices (empty mesh: zero box)
    const Bounds& GetBounds() const { return _bounds; }

    void MarkDynamic() { _dynamic = true; }                 // Hints that the mesh is refilled often
    bool IsDynamic() const { return _dynamic; }

    // Replaces this mesh with the given meshes placed by their matrices (at most MaxCombined, null meshes skipped).
    // Normals go through the inverse transpose; a mirroring matrix reverses the winding.
    void CombineMeshes(std::span<const CombineInstance> instances);

    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Name() const { return _name; }
    uint64_t Id() const { return _id; }                     // Unique for the life of the program
    uint64_t Version() const { return _version; }           // Changes whenever the contents change

    static void TakeReleased(std::vector<uint64_t>& out);   // Ids of meshes destroyed since the last call (renderer)

private:
    void Changed();

    std::vector<glm::vec3> _vertices;
    std::vector<uint32_t> _triangles;
    std::vector<glm::vec2> _uvs;
    std::vector<Color> _colors;
    std::vector<glm::vec3> _normals;
    Bounds _bounds;
    std::string _name;
    uint64_t _id;
    uint64_t _version = 1;
    bool _dynamic = false;
};

} // namespace Engine
