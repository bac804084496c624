/*
 * Turns the scene's "Figures" section into inactive template objects and hands back pointers to
 * them. LoadNpcTemplates reads the scene and catches failures, MakeNpcTemplates goes through the
 * known keys, and one Reader builds each figure's root and then its parts, level by level. A field
 * that cannot be used ends the whole read through an exception, while an absent key just leaves
 * its pointer null.
 */
#include "tower/NpcTemplates.h"

#include "tower/MapGenerator.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"
#include "tower/SkinsController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ObjLoader.h"
#include "engine/render/Shader.h"
#include "tower/FigurePoses.h"
#include "tower/SceneAssets.h"

#include <map>

namespace Keldrin {
namespace {

// Relies on Fail throwing, since the lines after the check read three numbers without looking
// again.
glm::vec3 ReadVector(const Engine::Json& v, const JsonField& at) {
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
        at.Fail("is not three numbers");
    }
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// Lives for one read of the scene, so figures and parts that name the same mesh path share one
// loaded mesh.
class Reader {
public:
    std::shared_ptr<Engine::Mesh> Mesh(const std::string& path, const JsonField& at) {
        // Indexing adds an empty entry for a new path, and the load below fills it through the
        // reference. The field is used only to name the place in an error.
        auto& mesh = _meshes[path];
        if (!mesh) {
            mesh = Engine::ObjLoader::Load(path);
            if (!mesh) {
                at.Fail("mesh resource \"" + path + "\" not found");
            }
        }
        return mesh;
    }

    Engine::GameObject* Figure(Engine::GameObject& holder, const Engine::Json& scene, const char* key, const JsonField& at) {
        const Engine::Json* v = FindKey(scene, key, at);
        if (!v) {
            return nullptr;
        }
        const JsonField f = at / key;
        std::string kind;
        ReadString(*v, "Kind", kind, f);
        Engine::GameObject& root = Engine::GameObject::Create(key, &holder);
        root.AddComponent<Npc>();
        root.AddComponent<Engine::Animator>(kind);
        root.AddComponent<FigureLimbs>();
        // Parts start on the plain character material unless they name their own; skins replace it.
        Parts(root, *v, f, std::make_shared<Engine::Material>(Engine::Shader::Find("Keldrin/LitTextured")));
        return &root;
    }

private:
    // Children are created in list order, and that order matters: an imposter's hat, body,
    // backpack and face are found as children 0 to 3.
    void Parts(Engine::GameObject& parent, const Engine::Json& v, const JsonField& f, const MaterialPtr& plain) {
        const Engine::Json* parts = FindKey(v, "Parts", f);
        if (!parts) {
            return;
        }
        if (!parts->is_array()) {
            (f / "Parts").Fail("is not a list of parts");
        }
        for (size_t i = 0; i < parts->size(); ++i) {
            const JsonField p = (f / "Parts")[i];
            const Engine::Json& part = (*parts)[i];
            RequireObject(part, p);
            std::string name, mesh;
            ReadString(part, "Name", name, p);
            ReadString(part, "Mesh", mesh, p);
            Engine::GameObject& child = Engine::GameObject::Create(name, &parent);
            if (const Engine::Json* pivot = FindKey(part, "Pivot", p)) {
                // The position is local, so a nested part's pivot is measured from the part it
                // hangs on, not from the root.
                child.GetTransform().SetLocalPosition(ReadVector(*pivot, p / "Pivot"));
            }
            auto& renderer = child.AddComponent<Engine::SkinnedMeshRenderer>();
            renderer.SetSharedMesh(Mesh(mesh, p / "Mesh"));
            const Engine::Json* material = FindKey(part, "Material", p);
            // Parts without a material of their own share one plain material object within the
            // figure.
            renderer.SetSharedMaterial(material ? _materials.ReadMaterial(*material, p / "Material") : plain);
            // Passes on plain and not this part's material, so a nested part without its own goes
            // back to plain.
            Parts(child, part, p, plain);
        }
    }

    std::map<std::string, std::shared_ptr<Engine::Mesh>> _meshes;
    SceneAssetsReader _materials;
};

} // namespace

NpcPrefabs MakeNpcTemplates(Engine::GameObject& holder, const Engine::Json& scene, const JsonField& at) {
    RegisterFigurePoses();
    // Switched off before anything is created under it, so no template is ever active in the
    // scene.
    holder.SetActive(false);
    NpcPrefabs out;
    const Engine::Json* figures = FindKey(scene, "Figures", at);
    if (!figures) {
        return out;
    }
    const JsonField f = at / "Figures";
    Reader reader;
    out.Npc = reader.Figure(holder, *figures, "_npcPrefab", f);
    out.Cat = reader.Figure(holder, *figures, "_catPrefab", f);
    out.Cow = reader.Figure(holder, *figures, "_cowPrefab", f);
    out.Imposter = reader.Figure(holder, *figures, "_imposterPrefab", f);
    if (const Engine::Json* glow = FindKey(*figures, "_glowSpherePrefab", f)) {
        const JsonField g = f / "_glowSpherePrefab";
        std::string mesh;
        ReadString(*glow, "Mesh", mesh, g);
        Engine::GameObject& sphere = Engine::GameObject::Create("_glowSpherePrefab", &holder);
        sphere.AddComponent<Engine::MeshFilter>().SetSharedMesh(reader.Mesh(mesh, g / "Mesh"));
        SceneAssetsReader materials;
        const Engine::Json* material = FindKey(*glow, "Material", g);
        sphere.AddComponent<Engine::MeshRenderer>().SetSharedMaterial(
            material ? materials.ReadMaterial(*material, g / "Material")
                     : std::make_shared<Engine::Material>(Engine::Shader::Find("Keldrin/Translucent")));
        out.GlowSphere = &sphere;
    }
    return out;
}

// One bad field loses the whole set, not just its figure, because the pointers already gathered go
// with the exception.
NpcPrefabs LoadNpcTemplates(Engine::GameObject& holder) {
    try {
        return MakeNpcTemplates(holder, Engine::Resources::LoadJson(SceneAssets::Resource), JsonField(SceneAssets::Resource));
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[NpcController] Figure templates not read");
        // Needed again here because reading the scene can throw before MakeNpcTemplates has
        // switched the holder off. Templates made before a later failure stay under it, inactive.
        holder.SetActive(false);
        return {};
    }
}

} // namespace Keldrin
