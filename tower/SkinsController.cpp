#include "tower/SkinsController.h"

#include "engine/Log.h"
#include "tower/ResourcesController.h"

namespace Keldrin {
namespace {

std::string& TvName() {
    static std::string name = "tv";
    return name;
}

std::string& FingermanName() {
    static std::string name = "fingerman";
    return name;
}

const char* PathPrefix(NpcType type) {
    switch (type) {
    case NpcType::Human: return "Textures/Skins/";
    case NpcType::Cat: return "Textures/Skins/cat/";
    case NpcType::Cow: return "Textures/Skins/cow/";
    case NpcType::Imposter: return "Textures/Skins/imposter/";
    }
    return "";
}

} // namespace

const std::string& SkinsController::TV() { return TvName(); }
void SkinsController::SetTV(std::string name) { TvName() = std::move(name); }
const std::string& SkinsController::Fingerman() { return FingermanName(); }
void SkinsController::SetFingerman(std::string name) { FingermanName() = std::move(name); }

void SkinsController::Construct(ResourcesController& resources) {
    Sources sources;
    sources.Locations = [r = &resources]() -> const std::vector<LocationMaterials>& { return r->LocationMaterialsList(); };
    sources.ImposterMaterial = [r = &resources]() { return r->ImposterMaterial(); };
    sources.ImposterColorsByName = [r = &resources]() -> const OrderedMap<ImposterColors>& { return r->ImposterColorsByName(); };
    sources.LoadSkins = [] { return ResourcesController::LoadSkins(); };
    sources.LoadTexture = [](std::string_view path) { return Engine::Texture::Load(path); };
    SetSources(std::move(sources));
}

void SkinsController::SetSources(Sources sources) {
    _sources = std::move(sources);
    LoadAllSkins();
}

void SkinsController::LoadAllSkins() {
    if (!_sources.LoadSkins) {
        return;
    }
    try {
        _layoutSkins = _sources.LoadSkins();
    } catch (const std::exception& e) {
        // The table's reader names the fault; the characters go undressed rather than the scene down.
        Engine::Log::Exception(e, "[SkinsController] The skins table was not read:");
    }
}

void SkinsController::ClearAllSkins() {
    // Characters still wearing a dropped material keep it alive; nothing is destroyed under them.
    _skins.clear();
    for (NpcType type : {NpcType::Human, NpcType::Cat, NpcType::Cow, NpcType::Imposter}) {
        _skins[type];
    }
}

void SkinsController::LoadLocationSkins(int32_t location) {
    _location = location;
    ClearAllSkins();
    for (const auto& [layout, names] : _layoutSkins.Layouts) {
        for (const std::string& name : names) {
            LoadSkin(name, location);
        }
    }
    for (const auto& names : _layoutSkins.Types) {
        for (const std::string& name : names) {
            LoadSkin(name, location);
        }
    }
    for (const std::string& name : _layoutSkins.Bonus) {
        LoadSkin(name, location);
    }
    LoadSkin(TV(), location);
}

MaterialPtr SkinsController::MakeSkin(const std::string& path, int32_t location) const {
    MaterialPtr source;
    if (_sources.Locations) {
        const auto& locations = _sources.Locations();
        if (location >= 0 && static_cast<size_t>(location) < locations.size()) {
            source = locations[static_cast<size_t>(location)].Npc;
        }
    }
    auto material = source != nullptr ? std::make_shared<Engine::Material>(*source) : std::make_shared<Engine::Material>();
    // A texture that is not there leaves the copy without one; it is cached all the same.
    material->SetMainTexture(_sources.LoadTexture ? _sources.LoadTexture(path) : nullptr);
    return material;
}

void SkinsController::LoadSkin(const std::string& name, int32_t location) {
    auto& humans = KindMap(NpcType::Human);
    if (humans.find(name) != humans.end()) {
        return;
    }
    humans.emplace(name, MakeSkin(PathPrefix(NpcType::Human) + name, location));
}

MaterialPtr SkinsController::GetSkin(const std::string& name, NpcType type) {
    auto& skins = KindMap(type);
    if (auto it = skins.find(name); it != skins.end() && it->second != nullptr) {
        return it->second;
    }
    MaterialPtr material = MakeSkin(PathPrefix(type) + name, _location);
    skins[name] = material;
    return material;
}

MaterialPtr SkinsController::GetImposterSkin(const std::string& name) {
    auto& skins = KindMap(NpcType::Imposter);
    if (auto it = skins.find(name); it != skins.end() && it->second != nullptr) {
        return it->second;
    }
    MaterialPtr source = _sources.ImposterMaterial ? _sources.ImposterMaterial() : nullptr;
    auto material = source != nullptr ? std::make_shared<Engine::Material>(*source) : std::make_shared<Engine::Material>();
    const ImposterColors* colors = _sources.ImposterColorsByName ? _sources.ImposterColorsByName().Find(name) : nullptr;
    if (colors != nullptr) {
        material->SetColor("_Color", colors->Color);
        material->SetColor("_GlowColor", colors->Glow);
    } else {
        Engine::Log::Warning("[SkinsController] The imposter \"" + name + "\" has no colours; it wears the plain material");
    }
    skins[name] = material;
    return material;
}

std::vector<std::string> SkinsController::GetForLayout(int32_t index, std::string_view name) const {
    if (const auto* listed = _layoutSkins.Layouts.Find(name)) {
        return *listed;
    }
    if (index < 0) {
        return {};
    }
    if (static_cast<size_t>(index) >= _layoutSkins.Types.size()) {
        Engine::Log::Warning("[SkinsController] No skins for floor type " + std::to_string(index) + "; the floor gets none");
        return {};
    }
    return _layoutSkins.Types[static_cast<size_t>(index)];
}

} // namespace Keldrin
