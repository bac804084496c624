/*
 * Stores triangle geometry in parallel arrays and raises a version number when a setter replaces
 * one of them, so a renderer can tell by id and version when its uploaded copy is stale. Vertices
 * go in before triangles, because the triangle setter checks indices against the current vertex
 * count. Normals are either given or summed from the faces, and combining appends transformed
 * copies of other meshes using the same face summing. A destroyed mesh leaves its id in a
 * mutex-guarded list shared by all meshes, which the renderer drains.
 */
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>

namespace Engine {
namespace {

// Starts at 1, so 0 is never handed out as a first id; atomic, so meshes built on different
// threads still get different ids.
std::atomic<uint64_t> s_nextId{1};
std::mutex s_releasedMutex;
std::vector<uint64_t> s_released;
// Ids are only collected once a renderer asks for them, so meshes made without one leave nothing behind.
bool s_trackReleased = false;

// Adds to normals without clearing or normalizing, so the caller passes zeroed entries, one per
// position, and normalizes afterwards.
void AccumulateFaceNormals(const std::vector<glm::vec3>& positions, std::span<const uint32_t> triangles,
                           std::vector<glm::vec3>& normals) {
    const size_t count = positions.size();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Indices can be stale here: the Edit accessors bypass the check in SetTriangles, and
        // SetVertices may shrink the array later. Such faces add nothing.
        if (a >= count || b >= count || c >= count) {
            continue;
        }
        // With the front winding clockwise in a left-handed frame, (b - a) x (c - a) points outward;
        // its length weights the face by area.
        glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
}

// A vertex without faces, or with only degenerate ones, has a sum of length zero; returning zero
// avoids dividing by it and spreading NaN.
glm::vec3 SafeNormalize(const glm::vec3& v) {
    float len = glm::length(v);
    return len > 1e-20f ? v / len : glm::vec3(0.0f);
}

} // namespace

Mesh::Mesh() : _id(s_nextId++) {}

// The lock is taken before the flag is read, because TakeReleased sets that flag under the same
// mutex.
Mesh::~Mesh() {
    std::lock_guard lock(s_releasedMutex);
    if (s_trackReleased) {
        s_released.push_back(_id);
    }
}

Mesh::Mesh(const Mesh& other)
    : _vertices(other._vertices), _triangles(other._triangles), _uvs(other._uvs), _colors(other._colors),
      _normals(other._normals), _bounds(other._bounds), _name(other._name), _id(s_nextId++),
      _dynamic(other._dynamic) {}

// The id stays and only the version moves on: this is still the same mesh with new contents.
// Self-assignment leaves the version alone.
Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        _vertices = other._vertices;
        _triangles = other._triangles;
        _uvs = other._uvs;
        _colors = other._colors;
        _normals = other._normals;
        _bounds = other._bounds;
        _name = other._name;
        _dynamic = other._dynamic;
        Changed();
    }
    return *this;
}

// Appends to out without clearing it, and reports each id once. The first call also switches
// collecting on, so meshes destroyed before it are not reported.
void Mesh::TakeReleased(std::vector<uint64_t>& out) {
    std::lock_guard lock(s_releasedMutex);
    s_trackReleased = true;
    out.insert(out.end(), s_released.begin(), s_released.end());
    s_released.clear();
}

void Mesh::Changed() { ++_version; }

void Mesh::Clear() {
    _vertices.clear();
    _triangles.clear();
    _uvs.clear();
    _colors.clear();
    _normals.clear();
    _bounds = {};
    Changed();
}

// Refreshes the bounds, but existing triangles are not checked against the new vertex count.
void Mesh::SetVertices(std::span<const glm::vec3> vertices) {
    _vertices.assign(vertices.begin(), vertices.end());
    RecalculateBounds();
    Changed();
}

// Both checks run before the assignment, so a throw leaves the old triangles and version in place.
void Mesh::SetTriangles(std::span<const uint32_t> triangles) {
    if (triangles.size() % 3 != 0) {
        throw std::invalid_argument("Mesh '" + _name + "': triangle index count " + std::to_string(triangles.size()) +
                                    " is not a multiple of 3");
    }
    for (uint32_t index : triangles) {
        if (index >= _vertices.size()) {
            throw std::out_of_range("Mesh '" + _name + "': triangle index " + std::to_string(index) + " is out of " +
                                    std::to_string(_vertices.size()) + " vertices");
        }
    }
    _triangles.assign(triangles.begin(), triangles.end());
    Changed();
}

void Mesh::SetUVs(std::span<const glm::vec2> uvs) {
    _uvs.assign(uvs.begin(), uvs.end());
    Changed();
}

void Mesh::SetColors(std::span<const Color> colors) {
    _colors.assign(colors.begin(), colors.end());
    Changed();
}

void Mesh::SetNormals(std::span<const glm::vec3> normals) {
    _normals.assign(normals.begin(), normals.end());
    Changed();
}

// The test is per vertex, so a colour array shorter than the vertex array also yields white past
// its end.
Color Mesh::ColorAt(size_t vertex) const {
    return vertex < _colors.size() ? _colors[vertex] : Color::White();
}

void Mesh::RecalculateNormals() {
    _normals.assign(_vertices.size(), glm::vec3(0.0f));
    AccumulateFaceNormals(_vertices, _triangles, _normals);
    for (glm::vec3& n : _normals) {
        n = SafeNormalize(n);
    }
    Changed();
}

// Does not raise the version; callers that changed vertices do that themselves.
void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    // Starting from the first vertex rather than zero keeps the origin out of the box: x values 3
    // and 5 give 3 to 5, not 0 to 5.
    glm::vec3 lo = _vertices[0], hi = _vertices[0];
    for (const glm::vec3& v : _vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    _bounds = Bounds::FromMinMax(lo, hi);
}

void Mesh::CombineMeshes(std::span<const CombineInstance> instances) {
    if (instances.size() > MaxCombined) {
        throw std::invalid_argument("Mesh::CombineMeshes: " + std::to_string(instances.size()) +
                                    " meshes, at most " + std::to_string(MaxCombined));
    }
    size_t vertexTotal = 0, indexTotal = 0;
    bool anyUVs = false, anyColors = false;
    for (const CombineInstance& in : instances) {
        // This mesh cannot be its own source, since its arrays are emptied before the copying
        // starts. The same test in both passes keeps the totals in line with what is appended.
        if (in.mesh == nullptr || in.mesh == this) {
            continue;
        }
        vertexTotal += in.mesh->VertexCount();
        indexTotal += in.mesh->_triangles.size();
        anyUVs = anyUVs || !in.mesh->_uvs.empty();
        anyColors = anyColors || !in.mesh->_colors.empty();
    }
    _vertices.clear();
    _triangles.clear();
    _uvs.clear();
    _colors.clear();
    _normals.clear();
    _vertices.reserve(vertexTotal);
    _normals.reserve(vertexTotal);
    _triangles.reserve(indexTotal);
    // One source with UVs or colours is enough to give the result that array; sources without it
    // are padded below so the array still has one entry per vertex.
    if (anyUVs) {
        _uvs.reserve(vertexTotal);
    }
    if (anyColors) {
        _colors.reserve(vertexTotal);
    }
    for (const CombineInstance& in : instances) {
        if (in.mesh == nullptr || in.mesh == this) {
            continue;
        }
        const Mesh& src = *in.mesh;
        // Shifts the source's indices past the vertices already appended: after a first mesh of 4
        // vertices, index 2 of the second becomes 6.
        const auto base = static_cast<uint32_t>(_vertices.size());
        // Keeps normals perpendicular under uneven scale, which the plain matrix would not; they
        // are renormalized because their length changes too.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(in.transform)));
        for (const glm::vec3& v : src._vertices) {
            _vertices.push_back(glm::vec3(in.transform * glm::vec4(v, 1.0f)));
        }
        if (src._normals.size() == src._vertices.size()) {
            for (const glm::vec3& n : src._normals) {
                _normals.push_back(SafeNormalize(normalMatrix * n));
            }
        } else {
            // Zero placeholders keep normals aligned with vertices until the faces of this part
            // have been appended and can supply real ones.
            _normals.resize(_vertices.size(), glm::vec3(0.0f));
        }
        const bool mirrored = glm::determinant(glm::mat3(in.transform)) < 0.0f;
        const size_t firstIndex = _triangles.size();
        for (size_t i = 0; i + 2 < src._triangles.size(); i += 3) {
            uint32_t a = src._triangles[i], b = src._triangles[i + 1], c = src._triangles[i + 2];
            // A mirror turns clockwise faces anticlockwise; swapping two corners keeps the front outside.
            if (mirrored) {
                std::swap(b, c);
            }
            _triangles.push_back(base + a);
            _triangles.push_back(base + b);
            _triangles.push_back(base + c);
        }
        if (src._normals.size() != src._vertices.size()) {
            // Views only the triangles just appended. It points into _triangles, so nothing may be
            // pushed there while it is in use.
            std::span<const uint32_t> part(_triangles.data() + firstIndex, _triangles.size() - firstIndex);
            // Covers all vertices so far because the part's indices already include base; only
            // entries from base on are copied back, leaving earlier meshes' normals untouched.
            std::vector<glm::vec3> local(_vertices.size(), glm::vec3(0.0f));
            AccumulateFaceNormals(_vertices, part, local);
            for (size_t v = base; v < _vertices.size(); ++v) {
                _normals[v] = SafeNormalize(local[v]);
            }
        }
        if (anyUVs) {
            for (size_t v = 0; v < src._vertices.size(); ++v) {
                _uvs.push_back(v < src._uvs.size() ? src._uvs[v] : glm::vec2(0.0f));
            }
        }
        if (anyColors) {
            for (size_t v = 0; v < src._vertices.size(); ++v) {
                _colors.push_back(src.ColorAt(v));
            }
        }
    }
    RecalculateBounds();
    Changed();
}

} // namespace Engine
