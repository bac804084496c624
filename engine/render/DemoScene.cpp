/*
 * Builds a fixed scene in code, with its textures and quad and cube meshes generated rather than
 * loaded. Build resets the active render settings, then adds the camera, the light, the ground,
 * the cubes, a picture and a particle burst. The helpers above it make the shared resources, and
 * Place joins a mesh and a material to a new object. Positions and fog distances that others read
 * come from the header's constants.
 */
#include "engine/render/DemoScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <array>

namespace Engine::DemoScene {
namespace {

// Each pixel's cell comes from integer division: with size 64 and 8 cells, x = 7 gives cell 0 and
// x = 8 gives cell 1. An even sum of the two cell numbers takes colour a, an odd one b. size must
// be above zero.
std::shared_ptr<Texture> Checker(int size, int cells, Color a, Color b) {
    std::vector<uint8_t> pixels(size_t(size) * size_t(size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Color& c = ((x * cells / size) + (y * cells / size)) % 2 == 0 ? a : b;
            uint8_t* p = &pixels[(size_t(y) * size_t(size) + size_t(x)) * 4];
            // The cast cuts off the fraction, so 0.95 becomes 242. Channels must stay within 0 to
            // 1, since converting a float outside the byte's range is undefined.
            p[0] = uint8_t(c.r * 255.0f);
            p[1] = uint8_t(c.g * 255.0f);
            p[2] = uint8_t(c.b * 255.0f);
            p[3] = 255;
        }
    }
    auto texture = std::make_shared<Texture>(size, size, std::move(pixels));
    // Point filtering keeps the cell edges sharp when the texture is magnified.
    texture->SetFilter(FilterMode::Point);
    return texture;
}

// A soft round dot for the particles: alpha falls off from the centre.
std::shared_ptr<Texture> Dot(int size) {
    // Everything starts at 255, so the dot is white throughout and the loop writes only alpha.
    std::vector<uint8_t> pixels(size_t(size) * size_t(size) * 4, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Maps pixel centres to -1..1; in a 32-pixel dot the first column sits at -0.96875.
            // The half pixel keeps the dot symmetric.
            float dx = (float(x) + 0.5f) / float(size) * 2.0f - 1.0f, dy = (float(y) + 0.5f) / float(size) * 2.0f - 1.0f;
            // Falls from 1 at the centre to 0 on the unit circle. The corners lie outside it and
            // would go negative, so they are clamped before the square, which would turn them
            // positive again.
            float a = std::max(0.0f, 1.0f - (dx * dx + dy * dy));
            pixels[(size_t(y) * size_t(size) + size_t(x)) * 4 + 3] = uint8_t(a * a * 255.0f);
        }
    }
    return std::make_shared<Texture>(size, size, std::move(pixels));
}

GameObject& Place(const char* name, const glm::vec3& position, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    GameObject& o = GameObject::Create(name);
    o.GetTransform().SetPosition(position);
    o.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
    o.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
    return o;
}

// The quad is centred on x only: it starts at the object's origin and runs up when upright, or
// towards +z when flat.
std::shared_ptr<Mesh> Quad(float width, float depthOrHeight, bool upright) {
    auto mesh = std::make_shared<Mesh>();
    const float w = width * 0.5f;
    std::array<glm::vec3, 4> v;
    if (upright) {
        // Facing -z, towards the camera.
        v = {glm::vec3(-w, 0, 0), {w, 0, 0}, {-w, depthOrHeight, 0}, {w, depthOrHeight, 0}};
    } else {
        // Placed at z = -20 with a depth of 220, the ground therefore spans z from -20 to 200.
        v = {glm::vec3(-w, 0, 0), {w, 0, 0}, {-w, 0, depthOrHeight}, {w, 0, depthOrHeight}};
    }
    const std::array<glm::vec2, 4> uv = {glm::vec2(0, 0), {1, 0}, {0, 1}, {1, 1}};
    // The order sets the facing: the cross product of edges 0-2 and 0-1 points to -z for the
    // upright quad and to +y for the flat one. Swapping two indices of a triangle would turn it
    // over.
    const std::array<uint32_t, 6> t = {0, 2, 1, 2, 3, 1};
    mesh->SetVertices(v);
    mesh->SetTriangles(t);
    mesh->SetUVs(uv);
    mesh->RecalculateNormals();
    return mesh;
}

} // namespace

// Each face has four vertices of its own, so neighbouring faces can keep separate normals, texture
// coordinates and colours at a shared corner. The arrays run in parallel, 24 entries each, and
// must stay in the same vertex order.
std::shared_ptr<Mesh> MakeCube(const Color& top, const Color& sideTop, const Color& sideBottom) {
    // Faces -Z, top, -X, +Z, +X, bottom; corners 0 and 1 low, 2 and 3 high on the sides.
    static const std::array<glm::vec3, 24> corners = {
        glm::vec3(-0.5f, 0, -0.5f), {0.5f, 0, -0.5f},  {-0.5f, 1, -0.5f}, {0.5f, 1, -0.5f},
        {-0.5f, 1, -0.5f},          {0.5f, 1, -0.5f},  {-0.5f, 1, 0.5f},  {0.5f, 1, 0.5f},
        {-0.5f, 0, 0.5f},           {-0.5f, 0, -0.5f}, {-0.5f, 1, 0.5f},  {-0.5f, 1, -0.5f},
        {0.5f, 0, 0.5f},            {-0.5f, 0, 0.5f},  {0.5f, 1, 0.5f},   {-0.5f, 1, 0.5f},
        {0.5f, 0, -0.5f},           {0.5f, 0, 0.5f},   {0.5f, 1, -0.5f},  {0.5f, 1, 0.5f},
        {-0.5f, 0, 0.5f},           {0.5f, 0, 0.5f},   {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f},
    };
    std::vector<uint32_t> triangles;
    std::vector<glm::vec2> uvs;
    std::vector<Color> colors;
    for (uint32_t face = 0; face < 6; ++face) {
        const uint32_t b = face * 4;
        // Face 1 starts at vertex 4 and adds the triangles 4, 6, 5 and 6, 7, 5.
        triangles.insert(triangles.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
        uvs.insert(uvs.end(), {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)});
        // Faces 1 and 5 are the top and the bottom, so the underside takes the top's colour as
        // well.
        if (face == 1 || face == 5) {
            colors.insert(colors.end(), {top, top, top, top});
        } else {
            // Follows the corner order of the side faces: the two low corners first, then the two
            // high ones, which gives a vertical gradient.
            colors.insert(colors.end(), {sideBottom, sideBottom, sideTop, sideTop});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("cube");
    mesh->SetVertices(corners);
    mesh->SetTriangles(triangles);
    mesh->SetUVs(uvs);
    mesh->SetColors(colors);
    mesh->RecalculateNormals();
    return mesh;
}

void Build(Scene&) {
    RenderSettings& s = RenderSettings::Active();
    // Assigned through the reference, so the active settings themselves go back to their defaults
    // before the demo's values are set; nothing set earlier carries over.
    s = RenderSettings{};
    s.fog = true;
    s.fogStartDistance = FogStart;
    s.fogEndDistance = FogEnd;
    s.fogColor = {0.78f, 0.82f, 0.90f, 1.0f};
    s.ambientLight = {0.30f, 0.32f, 0.38f, 1.0f};
    s.shadows = ShadowQuality::Hard;

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition(CameraPosition);
    cameraObject.GetTransform().LookAt(CameraTarget);
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetFieldOfView(60.0f);
    // Lies beyond FogEnd, so surfaces drawn with fog have fully taken the fog colour before the
    // far plane cuts them off.
    camera.SetFarClipPlane(60.0f);
    camera.SetBackgroundColor({0.08f, 0.10f, 0.22f, 1.0f});

    GameObject& lightObject = GameObject::Create("Directional Light");
    lightObject.GetTransform().LookAt(glm::vec3(0.4f, -0.8f, 0.45f));
    Light& light = lightObject.AddComponent<Light>();
    light.SetColor({1.0f, 0.96f, 0.88f, 1.0f});
    light.SetIntensity(1.0f);

    auto ground = std::make_shared<Material>(Shader::Find("Keldrin/LitTextured"));
    ground->SetColor("_Color", {0.45f, 0.62f, 0.38f, 1.0f});
    GameObject& groundObject = Place("Ground", {0.0f, 0.0f, -20.0f}, Quad(120.0f, 220.0f, false), ground);
    (void)groundObject;

    auto atlas = Checker(64, 8, {0.95f, 0.80f, 0.55f, 1.0f}, {0.85f, 0.62f, 0.40f, 1.0f});
    auto block = std::make_shared<Material>(Shader::Find("Keldrin/Block"));
    block->SetMainTexture(atlas);
    // Only red matters here, since the block program multiplies the surface colour by that
    // channel: 0.5 halves it.
    const Color lit(1, 0, 0, 1), shadow(0.5f, 0, 0, 1), fullShadow(0.3f, 0, 0, 1);
    Place("Cube shaded side", ShadedCube, MakeCube(lit, lit, lit), block);
    Place("Cube occluded", {0.0f, 0.0f, 3.0f}, MakeCube(lit, lit, shadow), block);
    // Stands exactly on the occluded cube, as the unit cube has its base at y = 0 and its top at y
    // = 1.
    Place("Cube deep", {0.0f, 1.0f, 3.0f}, MakeCube(lit, lit, lit), block);
    // Its origin is about 26.5 from the camera, so with fog from 8 to 30 only some 16 percent of
    // its own colour is left there.
    Place("Cube far", {1.5f, 0.0f, 14.0f}, MakeCube(lit, shadow, fullShadow), block);

    auto picture = std::make_shared<Material>(Shader::Find("Keldrin/Unlit"));
    picture->SetMainTexture(Checker(64, 4, {0.9f, 0.2f, 0.3f, 1.0f}, {0.98f, 0.95f, 0.9f, 1.0f}));
    Place("Textured quad", {2.8f, 0.0f, 4.0f}, Quad(1.6f, 1.6f, true), picture);

    GameObject& burst = GameObject::Create("Particle burst");
    burst.GetTransform().SetPosition({0.0f, 2.6f, 3.0f});
    auto glow = std::make_shared<Material>(Shader::Find("Keldrin/AdditiveGlow"));
    glow->SetColor("_GlowColor", {1.0f, 0.75f, 0.3f, 1.0f});
    glow->SetMainTexture(Dot(32));
    ParticleSettings ps;
    ps.looping = true;
    ps.duration = 1.2f;
    ps.burstCount = 40;
    ps.startSpeed = 2.5f;
    ps.startLifetime = 1.0f;
    ps.startSize = 0.3f;
    ps.coneAngle = 60.0f;
    ps.gravity = {0.0f, -3.0f, 0.0f};
    ps.startColor = {1.0f, 0.9f, 0.5f, 1.0f};
    // Alpha ends at zero, so a particle that reaches this colour has faded out.
    ps.endColor = {1.0f, 0.3f, 0.1f, 0.0f};
    ParticleSystem& particles = burst.AddComponent<ParticleSystem>();
    particles.SetSettings(ps);
    particles.SetMaterial(glow);
}

} // namespace Engine::DemoScene
