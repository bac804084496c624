#pragma once
// The materials that dress the walking characters: a copy of the location's character material with
// the skin's texture (humans, cats, cows), or the imposter material tinted with that imposter's
// colours. Made on first use and cached per kind and name; a location load preloads the human
// skins of the "skins" table.

#include "engine/Container.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "tower/DataTables.h"
#include "tower/NpcType.h"
#include "tower/SceneAssets.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Keldrin {

class ResourcesController;

class SkinsController : public Engine::Injectable<SkinsController> {
public:
    // Where the skins come from: the resources in the game, stand-ins in tests.
    struct Sources {
        std::function<const std::vector<LocationMaterials>&()> Locations;
        std::function<MaterialPtr()> ImposterMaterial;
        std::function<const OrderedMap<ImposterColors>&()> ImposterColorsByName;
        std::function<Skins()> LoadSkins;
        std::function<std::shared_ptr<Engine::Texture>(std::string_view)> LoadTexture;
    };

    void Construct(ResourcesController& resources);   // Then reads the "skins" table
    void SetSources(Sources sources);                  // The same with other sources


    static const std::string& TV();
    static void SetTV(std::string name);
    static const std::string& Fingerman();
    static void SetFingerman(std::string name);

    void LoadAllSkins();                       // Reads the "skins" table again
    void ClearAllSkins();
    void LoadLocationSkins(int32_t location);  // Switches to a location and preloads its human skins
    std::vector<std::string> GetForLayout(int32_t index, std::string_view name) const;
    MaterialPtr GetSkin(const std::string& name, NpcType type);
    MaterialPtr GetImposterSkin(const std::string& name);

    int32_t Location() const { return _location; }
    const Skins& LayoutSkins() const { return _layoutSkins; }

private:
    void LoadSkin(const std::string& name, int32_t location);
    MaterialPtr MakeSkin(const std::string& path, int32_t location) const;
    std::map<std::string, MaterialPtr, std::less<>>& KindMap(NpcType type) { return _skins[type]; }

    Sources _sources;
    std::map<NpcType, std::map<std::string, MaterialPtr, std::less<>>> _skins;
    Skins _layoutSkins;
    int32_t _location = 0;
};

} // namespace Keldrin
