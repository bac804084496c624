#pragma once
// The skins of the blocks and the characters.

#include "engine/Container.h"
#include "tower/DataTables.h"
#include "tower/NpcType.h"
#include "tower/SceneAssets.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Keldrin {

class ResourcesController;

class SkinsController : public Engine::Injectable<SkinsController> {
public:
    void Construct(ResourcesController& resources);

    // The human skins of a floor: its layout's list when the table has one, else its type's.
    std::vector<std::string> GetForLayout(int32_t index, const std::string& name);
    // The material of skin name for a figure of kind type: a copy of the location's character
    // material showing that skin's texture, made once per kind and name.
    MaterialPtr GetSkin(const std::string& name, NpcType type);
    // The material of the imposter called name, tinted with its two colours.
    MaterialPtr GetImposterSkin(const std::string& name);

private:
    MaterialPtr CharacterMaterial() const;

    ResourcesController* _resources = nullptr;
    std::array<std::map<std::string, MaterialPtr, std::less<>>, 4> _skins;
    Skins _layoutSkins;
    bool _layoutSkinsRead = false;
    int32_t _location = 0;
};

} // namespace Keldrin
