#pragma once
// Owns the game's data: reads every table, palette, floor layout and block model once when the
// scene is created, builds the block catalogue, and afterwards only answers lookups. Lookups hand
// out references to the shared records; nothing is copied.

#include "features/BonusFloorCharacter.h"
#include "features/BonusLayout.h"
#include "features/NextFloorType.h"
#include "features/OddFloor.h"
#include "tower/BlockCatalogue.h"
#include "core/Localization.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "tower/CharacterInfo.h"
#include "tower/CostAndProfit.h"
#include "tower/DataTables.h"
#include "tower/Floor.h"
#include "tower/OrderedMap.h"
#include "tower/SceneAssets.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Keldrin {

// A scene component: it reads everything when it wakes and follows the device's quality setting
// until it is destroyed.
class ResourcesController : public Engine::Component {
public:
    static constexpr const char* Viewpoint = "viewpoint";
    static constexpr const char* BonusChest = "bonus_chest";
    static constexpr const char* ShadowsKeyword = "HAS_SHADOWS";

    // What the component calls out to; each may be left empty.
    struct Links {
        std::function<void(const ShaderVariant&)> SetQualityShaders;  // The mesh controller's
        Keldrin::Localization* Localization = nullptr;                 // On the same scene object
    };

    ResourcesController() = default;
    explicit ResourcesController(Links links) : _links(std::move(links)) {}
    ResourcesController(const ResourcesController& other);  // A clone reads its data anew when it wakes
    ~ResourcesController() override;
    void Construct(Links links);
    // Reads the scene assets, then palettes, layouts, block types, tier previews, characters and
    // the cost table, in this order. A fatal data error throws; what comes after it stays unread.
    void Create();
    void SetShadersForQuality(int quality);

    const std::vector<std::string>& GetAllTiers() const { return _allPalettes.Order; }
    const std::string& GetNameOfTier(int index) const;
    const std::string& GetRandomPaletteForTier(int index);
    int GetRandomForPalette(const std::vector<std::string>& list, int tier);
    const Palette& GetPalette(const std::string& paletteName) const;
    const std::string& GetRandomLayoutForType(int index) const;
    int GetIndexByLayoutName(const std::string& layout) const;
    const std::string& GetLayoutName(NextFloorType type) const;
    const BonusLayout& GetRandomBonusLevel(NextFloorType type) const;
    const Floor& LoadFloor(const std::string& name) const;
    static Skins LoadSkins();  // Reads the "skins" table anew
    const MaterialPtr& GetChestMaterial(const std::string& name);
    const MaterialPtr& GetUnlitChestMaterial(const std::string& name);
    const std::vector<std::string>& GetTierPreview(int tier) const;
    const std::vector<std::string>& GetLoadingBlocks() const { return _tiersPreview.Loading; }
    const std::vector<std::shared_ptr<const CharacterInfo>>& GetAllCharacters() const { return _characters; }
    void SetAllCharacters(std::vector<std::shared_ptr<const CharacterInfo>> characters) { _characters = std::move(characters); } // Tests
    const std::vector<BonusFloorCharacter>& BonusFloorCharacters() const { return _bonusFloorCharacters; }
    void SetBonusFloorCharacters(std::vector<BonusFloorCharacter> characters) { _bonusFloorCharacters = std::move(characters); } // Tests
    const std::vector<std::shared_ptr<const CharacterInfo>>& TapCharacters() const { return _tapCharacters; }
    const CostAndProfit::Grid& GetCostAndProfit() const { return _costAndProfit; }

    BlockCatalogue& Blocks() { return _blocks; }
    const BlockCatalogue& Blocks() const { return _blocks; }

    // The tables as read, for tools that check them.
    const Palettes& AllPalettes() const { return _allPalettes; }
    const Layouts& AllLayouts() const { return _allLayouts; }
    const std::vector<BonusLayout>& AllBonusLayouts() const { return _bonusLayouts; }
    const Keldrin::Blocks& BlocksTable() const { return _blocksContainer; }
    const TiersPreview& AllTiersPreview() const { return _tiersPreview; }
    const OrderedMap<Floor>& AllFloors() const { return _floors; }
    const OrderedMap<Palette>& AllPalettesLoaded() const { return _palettes; }

    // Scene assets.
    const std::vector<SpritePtr>& MilestonesIcons() const { return _assets.MilestonesIcons; }
    const std::vector<SpritePtr>& LandmarksIcons() const { return _assets.LandmarksIcons; }
    const std::vector<SpritePtr>& Icons() const { return _assets.Icons; }
    const std::vector<FloorIcon>& FloorsIcons() const { return _assets.FloorsIcons; }
    const std::vector<LocationMaterials>& LocationMaterialsList() const { return _assets.Locations; }
    const MaterialPtr& BwIconsMaterial() const { return _assets.BwIconsMaterial; }
    const MaterialPtr& MoonPlanetMaterial() const { return _assets.MoonPlanetMaterial; }
    const std::vector<OddFloor>& OddFloors() const { return _assets.OddFloors; }
    const std::vector<SpritePtr>& CharacterRank() const { return _assets.CharacterRank; }
    const std::vector<ShaderVariant>& ShaderVariants() const { return _assets.ShaderVariants; }
    const OrderedMap<std::shared_ptr<Engine::Mesh>>& ImposterHats() const { return _imposterHats; }
    const OrderedMap<SpritePtr>& ImposterSprites() const { return _imposterSprites; }
    // Sprite images the scene assets name but that were not found.
    const std::vector<std::string>& MissingSprites() const { return _missingSprites; }
    const OrderedMap<ImposterColors>& ImposterColorsByName() const { return _imposterColorsByName; }
    const MaterialPtr& ImposterMaterial() const { return _assets.ImposterMaterial; }
    const MaterialPtr& ImposterHatMaterial() const { return _assets.ImposterHatMaterial; }
    const MaterialPtr& ImposterGlassMaterial() const { return _assets.ImposterGlassMaterial; }
    const std::shared_ptr<Engine::Texture>& ImposterHatTexture() const { return _assets.ImposterHatTexture; }

    static BlockGroup GetBlockGroup(const std::optional<std::string>& text);
    static BlockModelType GetCustomType(const std::string& name, const std::optional<std::string>& group, bool hasMesh);

protected:
    void Awake() override;       // Subscribes to quality changes, then Create()
    void OnDestroy() override;   // Unsubscribes

private:
    void ReadSceneAssets();
    void ReadPalette();
    void ReadLevels();
    void ReadBlockTypes();
    void ReadTiersPreview();
    void ReadCharacters();
    void ReadCostAndProfit();
    const MaterialPtr& ChestMaterial(const std::string& name, const MaterialPtr& templ,
                                     std::unordered_map<std::string, MaterialPtr>& cache);

    Links _links;
    Engine::EventHandle _qualityChanged;
    int _lastPalette = -1;
    int _lastPaletteTier = -1;
    Palettes _allPalettes;
    Layouts _allLayouts;
    std::vector<BonusLayout> _bonusLayouts;
    TiersPreview _tiersPreview;
    Keldrin::Blocks _blocksContainer;
    std::unordered_map<std::string, MaterialPtr> _materials;
    std::unordered_map<std::string, MaterialPtr> _unlitMaterials;
    BlockCatalogue _blocks;
    OrderedMap<BonusLayout> _bonusFloorsLayouts;
    std::vector<std::shared_ptr<const CharacterInfo>> _characters;
    SceneAssets _assets;
    OrderedMap<std::shared_ptr<Engine::Mesh>> _imposterHats;
    OrderedMap<SpritePtr> _imposterSprites;
    std::vector<std::string> _missingSprites;
    OrderedMap<ImposterColors> _imposterColorsByName;
    OrderedMap<Floor> _floors;
    OrderedMap<Palette> _palettes;
    std::vector<BonusFloorCharacter> _bonusFloorCharacters;
    std::vector<std::shared_ptr<const CharacterInfo>> _tapCharacters;
    CostAndProfit::Grid _costAndProfit{};
};

} // namespace Keldrin
