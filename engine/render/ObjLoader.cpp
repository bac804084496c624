/*
 * Turns OBJ text into a mesh with one vertex per distinct combination of position, normal and
 * texture coordinate. Loading finds and reads the file, then hands its bytes to the parser, which
 * checks indices, merges repeated corners, mirrors x and flips the winding. Normals missing from
 * the whole file are computed from the faces at the end.
 */
#include "engine/render/ObjLoader.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/platform/FileBytes.h"

#include <tiny_obj_loader.h>

#include <unordered_map>

namespace Engine {
namespace {

// One face corner as the reader reports it; a negative n or t means the corner has no normal or
// texture coordinate.
struct IndexKey {
    int v, n, t;
    bool operator==(const IndexKey&) const = default;
};

struct IndexKeyHash {
    size_t operator()(const IndexKey& k) const {
        // Going through uint32_t gives a missing index of -1 a defined unsigned value before the
        // multiplication.
        return (size_t(uint32_t(k.v)) * 73856093u) ^ (size_t(uint32_t(k.n)) * 19349663u) ^ (size_t(uint32_t(k.t)) * 83492791u);
    }
};

} // namespace

std::shared_ptr<Mesh> ObjLoader::Parse(std::string_view text, std::string_view name) {
    tinyobj::ObjReaderConfig config;
    // The loops below take every three indices as one triangle, so larger polygons must be split
    // by the reader.
    config.triangulate = true;
    config.vertex_color = false;
    tinyobj::ObjReader reader;
    if (!reader.ParseFromString(std::string(text), std::string(), config)) {
        throw ResourceError("Mesh \"" + std::string(name) + "\" is not valid OBJ: " + reader.Error());
    }
    const tinyobj::attrib_t& attrib = reader.GetAttrib();
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<Color> colors;
    std::vector<uint32_t> triangles;
    // Maps a corner to its output vertex. Corners 1/1/1 and 1/2/1 share a position but not a
    // texture coordinate, so they become two vertices.
    std::unordered_map<IndexKey, uint32_t, IndexKeyHash> seen;
    bool hasNormals = !attrib.normals.empty();
    bool hasUVs = !attrib.texcoords.empty();
    bool hasColors = false;
    // Colours that are all 1 count as none; the mesh reports white without the array anyway.
    for (float c : attrib.colors) {
        hasColors = hasColors || c != 1.0f;
    }
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        for (const tinyobj::index_t& index : shape.mesh.indices) {
            // The reader lets indices past the lists through; they would read outside them.
            auto fits = [](int i, size_t components, size_t size) { return size_t(i + 1) * components <= size; };
            // A position is required, while the other two may be absent. For positions, index 3
            // needs (3 + 1) * 3 = 12 floats in the list.
            if (index.vertex_index < 0 || !fits(index.vertex_index, 3, attrib.vertices.size()) ||
                (index.normal_index >= 0 && !fits(index.normal_index, 3, attrib.normals.size())) ||
                (index.texcoord_index >= 0 && !fits(index.texcoord_index, 2, attrib.texcoords.size()))) {
                throw ResourceError("Mesh \"" + std::string(name) + "\" has a face index out of range");
            }
            IndexKey key{index.vertex_index, index.normal_index, index.texcoord_index};
            // The candidate index is the current vertex count, which is right only if a new key
            // appends exactly one position below.
            auto [it, inserted] = seen.try_emplace(key, uint32_t(positions.size()));
            if (inserted) {
                size_t v = size_t(index.vertex_index);
                // OBJ is right-handed: mirroring x gives the same shape in the left-handed frame.
                positions.emplace_back(-attrib.vertices[3 * v], attrib.vertices[3 * v + 1], attrib.vertices[3 * v + 2]);
                if (hasColors) {
                    colors.emplace_back(attrib.colors[3 * v], attrib.colors[3 * v + 1], attrib.colors[3 * v + 2], 1.0f);
                }
                if (hasNormals) {
                    // A corner without a normal still pushes a zero one, since normals must stay
                    // parallel to positions; UVs do the same.
                    glm::vec3 n(0.0f);
                    if (index.normal_index >= 0) {
                        size_t ni = size_t(index.normal_index);
                        n = {-attrib.normals[3 * ni], attrib.normals[3 * ni + 1], attrib.normals[3 * ni + 2]};
                    }
                    normals.push_back(n);
                }
                if (hasUVs) {
                    glm::vec2 uv(0.0f);
                    if (index.texcoord_index >= 0) {
                        size_t ti = size_t(index.texcoord_index);
                        uv = {attrib.texcoords[2 * ti], attrib.texcoords[2 * ti + 1]};
                    }
                    uvs.push_back(uv);
                }
            }
            triangles.push_back(it->second);
        }
    }
    // Mirroring reverses the winding too; swapping two corners keeps the fronts outside.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        std::swap(triangles[i + 1], triangles[i + 2]);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(std::string(name));
    // Must precede SetTriangles, which throws for indices beyond the vertices already set.
    mesh->SetVertices(positions);
    mesh->SetTriangles(triangles);
    mesh->SetUVs(uvs);
    mesh->SetColors(colors);
    if (hasNormals) {
        mesh->SetNormals(normals);
    } else {
        // Needs the triangles in place and already rewound, or the normals would point inward.
        mesh->RecalculateNormals();
    }
    return mesh;
}

// A missing file is only a warning and gives null, while one that is found but unreadable throws,
// as malformed text does in Parse.
std::shared_ptr<Mesh> ObjLoader::Load(std::string_view path) {
    auto file = Resources::FindFile(path, {".obj"});
    if (!file) {
        Log::Warning("[ObjLoader] Mesh \"" + std::string(path) + "\" not found");
        return nullptr;
    }
    auto bytes = ReadFileBytes(*file);
    if (!bytes) {
        throw ResourceError("Mesh \"" + std::string(path) + "\" cannot be read from " + *file);
    }
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path);
}

} // namespace Engine
