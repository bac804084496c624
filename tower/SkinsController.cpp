/*
 * Supplies the skin names a floor may use and turns a name into a material that later requests
 * share. The names come from a table read on the first request. Materials are copies of a base
 * material from ResourcesController, kept per kind under their name; without a base they start
 * from the Keldrin/LitTextured shader. Construct stores only a pointer, so the resources must
 * outlive this object.
 */
#include "tower/SkinsController.h"

#include "engine/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "tower/ResourcesController.h"

namespace Keldrin {
namespace {

// The folder ends in a slash because GetSkin appends the name directly: Cat with "tabby" loads
// "Textures/Skins/cat/tabby".
const char* Prefix(NpcType type) {
    switch (type) {
    case NpcType::Human: return "Textures/Skins/";
    case NpcType::Cat: return "Textures/Skins/cat/";
    case NpcType::Cow: return "Textures/Skins/cow/";
    case NpcType::Imposter: return "Textures/Skins/imposter/";
    }
    return "";
}

} // namespace

void SkinsController::Construct(ResourcesController& resources) { _resources = &resources; }

std::vector<std::string> SkinsController::GetForLayout(int32_t index, const std::string& name) {
    if (!_layoutSkinsRead) {
        // Set before the read, so a table that fails to load is logged once and not read again on
        // later calls.
        _layoutSkinsRead = true;
        try {
            _layoutSkins = ResourcesController::LoadSkins();
        } catch (const std::exception& e) {
            Engine::Log::Exception(e, "[SkinsController] The skins table");
        }
    }
    // A layout listed with an empty list gets that empty list, not the one of its type.
    if (const auto* listed = _layoutSkins.Layouts.Find(name)) {
        return *listed;
    }
    if (index < 0 || static_cast<size_t>(index) >= _layoutSkins.Types.size()) {
        return {};
    }
    return _layoutSkins.Types[static_cast<size_t>(index)];
}

MaterialPtr SkinsController::CharacterMaterial() const {
    if (_resources) {
        const auto& locations = _resources->LocationMaterialsList();
        if (static_cast<size_t>(_location) < locations.size() && locations[static_cast<size_t>(_location)].Npc) {
            return locations[static_cast<size_t>(_location)].Npc;
        }
    }
    return nullptr;
}

MaterialPtr SkinsController::GetSkin(const std::string& name, NpcType type) {
    // The kind's number is the array index, so NpcType values must stay within the four slots of
    // _skins.
    auto& kind = _skins[static_cast<size_t>(type)];
    if (auto it = kind.find(name); it != kind.end() && it->second) {
        return it->second;
    }
    const MaterialPtr origin = CharacterMaterial();
    // The texture is set on a copy, since setting it on origin would change the location's shared
    // material.
    auto material = origin ? std::make_shared<Engine::Material>(*origin)
                           : std::make_shared<Engine::Material>(Engine::Shader::Find("Keldrin/LitTextured"));
    material->SetMainTexture(Engine::Texture::Load(std::string(Prefix(type)) + name));
    kind[name] = material;
    return material;
}

MaterialPtr SkinsController::GetImposterSkin(const std::string& name) {
    auto& kind = _skins[static_cast<size_t>(NpcType::Imposter)];
    if (auto it = kind.find(name); it != kind.end() && it->second) {
        return it->second;
    }
    const MaterialPtr origin = _resources ? _resources->ImposterMaterial() : nullptr;
    auto material = origin ? std::make_shared<Engine::Material>(*origin)
                           : std::make_shared<Engine::Material>(Engine::Shader::Find("Keldrin/LitTextured"));
    if (_resources) {
        // A name without an entry keeps the colours of the material it was copied from.
        if (const ImposterColors* colors = _resources->ImposterColorsByName().Find(name)) {
            material->SetColor("_Color", colors->Color);
            material->SetColor("_GlowColor", colors->Glow);
        }
    }
    kind[name] = material;
    return material;
}

} // namespace Keldrin
