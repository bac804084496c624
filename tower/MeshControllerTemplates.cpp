/*
 * Builds the set of template objects and materials that the tower's pools and merged floors copy
 * from. Each template becomes a child of one inactive holder, with a mesh filter and renderer plus
 * the behaviours its copies need; the chest alone uses a skinned renderer. Supplied meshes and
 * materials are used as given, and a plain box or a tinted material fills in where one is absent.
 * The result holds plain pointers to the holder's children, so the holder has to outlive its
 * users.
 */
#include "tower/MeshControllerTemplates.h"

#include "core/Economy.h"
#include "core/Rotator.h"
#include "engine/render/Color.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "features/BonusChest.h"
#include "tower/Bounce.h"
#include "tower/Coin.h"
#include "tower/CubeMesh.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/Pickup.h"
#include "tower/Smoke.h"
#include "ui/UIController.h"

#include <array>

namespace Keldrin {
namespace {

// A box of the given size standing on y = 0, with normals, for templates that have no mesh yet.
std::shared_ptr<Engine::Mesh> Box(glm::vec3 size) {
    // Width and depth are halved but height is not, which centres the box on the vertical axis
    // with its base at 0. A size of {0.5, 0.12, 0.5} spans -0.25 to 0.25 across and 0 to 0.12
    // upwards.
    const float x = size.x * 0.5f, y = size.y, z = size.z * 0.5f;
    // Each of the six faces has four corners of its own instead of sharing eight, so
    // RecalculateNormals gives flat sides with sharp edges. Every row lists one face in the corner
    // order that the index pattern below expects.
    const std::array<glm::vec3, 24> v = {{
        {-x, 0, -z}, {x, 0, -z}, {-x, y, -z}, {x, y, -z},
        {-x, y, -z}, {x, y, -z}, {-x, y, z}, {x, y, z},
        {-x, 0, z}, {-x, 0, -z}, {-x, y, z}, {-x, y, -z},
        {x, 0, z}, {-x, 0, z}, {x, y, z}, {-x, y, z},
        {x, 0, -z}, {x, 0, z}, {x, y, -z}, {x, y, z},
        {-x, 0, z}, {x, 0, z}, {-x, 0, -z}, {x, 0, -z},
    }};
    std::array<uint32_t, 36> t{};
    for (uint32_t k = 0; k < 6; ++k) {
        const uint32_t b = 4 * k;
        // Two triangles share the diagonal from b + 1 to b + 2 and wind the same way. For k = 2, b
        // is 8 and the indices 8, 10, 9, 10, 11, 9 fill places 12 to 17.
        const std::array<uint32_t, 6> face = {b, b + 2, b + 1, b + 2, b + 3, b + 1};
        std::copy(face.begin(), face.end(), t.begin() + 6 * k);
    }
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(v);
    mesh->SetTriangles(t);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

// A supplied material comes back as it is, shared and untinted; the shader and colour count only
// when there is none.
MaterialPtr Colored(const MaterialPtr& given, const char* shader, Engine::Color color) {
    if (given) {
        return given;
    }
    auto m = std::make_shared<Engine::Material>(Engine::Shader::Find(shader));
    m->SetColor("_Color", color);
    return m;
}

// A null mesh is accepted and leaves the filter empty, as for cubes and chunks, whose geometry is
// assigned on the copies.
Engine::GameObject& Template(Engine::GameObject& holder, const char* name, std::shared_ptr<Engine::Mesh> mesh, MaterialPtr material) {
    Engine::GameObject& o = Engine::GameObject::Create(name, &holder);
    o.AddComponent<Engine::MeshFilter>().SetSharedMesh(std::move(mesh));
    o.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(std::move(material));
    return o;
}

} // namespace

// The render queue is set on a copy, so the main material keeps its own queue.
MaterialPtr MakeChunkMaterial(const MaterialPtr& main) {
    auto m = main ? std::make_shared<Engine::Material>(*main) : std::make_shared<Engine::Material>(Engine::Shader::Find("Keldrin/Block"));
    m->SetRenderQueue(1950);
    return m;
}

MeshControllerScene MakeMeshControllerTemplates(Engine::GameObject& holder, const MeshControllerAssets& assets,
                                                std::vector<MaterialPtr> mainMaterials) {
    // Templates never show or update; their copies are activated by the pools.
    holder.SetActive(false);
    MeshControllerScene s;
    s.Width = assets.Width;
    s.Depth = assets.Depth;
    // Later lines read MainMaterials[0] without a check, so the list must hold at least one
    // material from here on.
    if (mainMaterials.empty()) {
        mainMaterials.push_back(std::make_shared<Engine::Material>(Engine::Shader::Find("Keldrin/Block")));
    }
    s.MainMaterials = std::move(mainMaterials);
    s.Translucent = assets.Translucent;
    // The substitute borrows the texture of the first main material, so translucent blocks take
    // their picture from the same atlas.
    if (!s.Translucent) {
        s.Translucent = std::make_shared<Engine::Material>(Engine::Shader::Find("Keldrin/Translucent"));
        s.Translucent->SetMainTexture(s.MainMaterials[0]->GetMainTexture());
    }
    s.TranslucentShaders = assets.TranslucentShaders;

    Engine::GameObject& cube = Template(holder, "Cube", nullptr, s.MainMaterials[0]);
    cube.AddComponent<CubeMesh>();
    cube.AddComponent<Bounce>();
    s.Cube = &cube;
    // This one carries Bounce but no CubeMesh, so it falls like a cube while its shape has to be
    // supplied separately.
    Engine::GameObject& custom = Template(holder, "Custom cube", nullptr, s.MainMaterials[0]);
    custom.AddComponent<Bounce>();
    s.CustomCube = &custom;
    s.MeshChunk = &Template(holder, "Mesh chunk", nullptr, MakeChunkMaterial(s.MainMaterials[0]));
    s.TranslucentMeshChunk = &Template(holder, "Translucent mesh chunk", nullptr, s.Translucent);

    Engine::GameObject& coin = Template(holder, "Coin", assets.CoinMesh ? assets.CoinMesh : Box({0.5f, 0.12f, 0.5f}),
                                        Colored(assets.CoinMaterial, "Keldrin/LitTextured", {1.0f, 0.78f, 0.2f, 1.0f}));
    coin.AddComponent<Coin>();
    coin.AddComponent<Rotator>();
    s.Coin = &coin;
    s.Smoke = &Template(holder, "Smoke", assets.SmokeMesh ? assets.SmokeMesh : Box({0.6f, 0.4f, 0.6f}),
                        Colored(assets.SmokeMaterial, "Keldrin/Unlit", {0.92f, 0.92f, 0.92f, 1.0f}));
    s.Smoke->AddComponent<Smoke>();
    Engine::GameObject& pickup = Template(holder, "Pickup", assets.PickupMesh ? assets.PickupMesh : Box({0.5f, 0.5f, 0.5f}),
                                          Colored(assets.PickupMaterial, "Keldrin/LitTextured", {0.5f, 0.8f, 1.0f, 1.0f}));
    pickup.AddComponent<Pickup>();
    pickup.AddComponent<Rotator>();
    s.Resource = &pickup;
    // The chest's renderer is a skinned one, so the chest materials reach it.
    Engine::GameObject& chest = Engine::GameObject::Create("Chest", &holder);
    auto& chestRenderer = chest.AddComponent<Engine::SkinnedMeshRenderer>();
    chestRenderer.SetSharedMesh(assets.ChestMesh ? assets.ChestMesh : Box({0.8f, 0.7f, 0.6f}));
    chestRenderer.SetSharedMaterial(std::make_shared<Engine::Material>(Engine::Shader::Find("Keldrin/LitTextured")));
    s.Chest = &chest;
    s.GlowBox = &Template(holder, "Glow box", assets.GlowBoxMesh ? assets.GlowBoxMesh : Box({1.1f, 1.1f, 1.1f}),
                          Colored(assets.GlowBoxMaterial, "Keldrin/Translucent", {1.0f, 0.9f, 0.4f, 0.35f}));
    // The box has its base at y = 0, so a 1.6 high figure stands on its position instead of
    // sinking halfway into the floor.
    s.Figure = &Template(holder, "Figure", assets.FigureMesh ? assets.FigureMesh : Box({0.5f, 1.6f, 0.4f}),
                         Colored(assets.FigureMaterial, "Keldrin/LitTextured", {0.9f, 0.55f, 0.35f, 1.0f}));
    return s;
}

} // namespace Keldrin
