/*
 * Loads the tower's data tables once and answers lookups on them by name, tier or type. Awake
 * subscribes to quality changes and runs Create, which fills the palettes, floors, blocks,
 * characters and costs; the getters then draw random entries or find named ones. Most lookups hand
 * out references into these tables, so a result must not be kept across another Create. Broken
 * data is reported as early as possible: several checks fail during loading, and a missing key
 * throws a ResourceError at the lookup.
 */
#include "tower/ResourcesController.h"

#include "core/LocalSettings.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/render/ObjLoader.h"
#include "engine/render/Texture.h"
#include "tower/MapGenerator.h"

#include <algorithm>

namespace Keldrin {
namespace {

constexpr const char* PalettesPath = "Floors/Palettes/";
constexpr const char* ModelsPath = "Models/Blocks/";
constexpr const char* ChestTexturesPath = "Textures/Chests/";

// Never returns, so callers can use the looked-up pointer right after their null check.
[[noreturn]] void MissingKey(const std::string& what, const std::string& name) {
    throw Engine::ResourceError(what + " \"" + name + "\" was not loaded");
}

} // namespace

// Copies only the links. The clone fills its own tables in Awake and makes its own subscription,
// so neither object removes the other's.
ResourcesController::ResourcesController(const ResourcesController& other) : Component(other), _links(other._links) {}

// Covers an object destroyed without OnDestroy, whose callback would otherwise still point to it.
// After OnDestroy the handle is invalid and nothing is removed twice.
ResourcesController::~ResourcesController() {
    if (_qualityChanged.Valid()) {
        LocalSettings::QualityChanged.Remove(_qualityChanged);
    }
}

void ResourcesController::Construct(Links links) { _links = std::move(links); }

void ResourcesController::Awake() {
    _qualityChanged = LocalSettings::QualityChanged.Add([this](int quality) { SetShadersForQuality(quality); });
    Create();
}

void ResourcesController::OnDestroy() {
    LocalSettings::QualityChanged.Remove(_qualityChanged);
    _qualityChanged = {};
}

// ReadSceneAssets has to come before ReadCharacters, which takes the imposter bundles from
// _assets.
void ResourcesController::Create() {
    ReadSceneAssets();
    ReadPalette();
    ReadLevels();
    ReadBlockTypes();
    ReadTiersPreview();
    ReadCharacters();
    ReadCostAndProfit();
}

void ResourcesController::ReadSceneAssets() {
    // Starts from an empty record so that nothing from an earlier read remains.
    _assets = SceneAssets();
    Engine::Json json = Engine::Resources::LoadJson(SceneAssets::Resource);
    SceneAssetsReader reader;
    reader.Read(json, _assets, JsonField(SceneAssets::Resource));
    _missingSprites = reader.MissingSprites();
}

void ResourcesController::ReadPalette() {
    _palettes.Clear();
    _allPalettes = LoadFromResources<Palettes>("palettes");
    // Checked at loading, so a missing bonus tier shows up at once and not when a bonus floor
    // first needs it.
    if (!_allPalettes.Tiers.Contains("bonus")) {
        JsonField("palettes", "Tiers").Fail("has no tier \"bonus\"");
    }
    // Tiers hold only palette names; each name in a Main list is a resource of its own and is
    // stored under that name for GetPalette.
    for (const auto& [tierName, tier] : _allPalettes.Tiers) {
        for (const std::string& name : tier.Main) {
            _palettes.Set(name, LoadFromResources<Palette>(PalettesPath + name));
        }
    }
}

// Converts every layout up front into _floors, keyed by layout name, so LoadFloor is only a
// lookup. Bonus layouts are also kept under that name with their own settings for
// GetRandomBonusLevel.
void ResourcesController::ReadLevels() {
    _floors.Clear();
    _bonusFloorsLayouts.Clear();
    _allLayouts = LoadFromResources<Layouts>("layouts");
    _bonusLayouts = LoadFromResources<BonusLayouts>("bonus_floors").Floors;
    // Loaded by its fixed name, whether or not the tables list it.
    _floors.Set("hall", MapGenerator::ConvertFromBytes(std::string("hall")));
    for (const BonusLayout& bonus : _bonusLayouts) {
        _bonusFloorsLayouts.Set(bonus.Layout, bonus);
        _floors.Set(bonus.Layout, MapGenerator::ConvertFromBytes(bonus.Layout));
    }
    for (const auto& [group, names] : _allLayouts.Types) {
        for (const std::string& name : names) {
            _floors.Set(name, MapGenerator::ConvertFromBytes(name));
        }
    }
}

// Missing or unknown text counts as furniture, so a misspelt group raises no error.
BlockGroup ResourcesController::GetBlockGroup(const std::optional<std::string>& text) {
    if (!text) return BlockGroup::Furniture;
    if (*text == "solid") return BlockGroup::Solid;
    if (*text == "door") return BlockGroup::Door;
    if (*text == "translucent") return BlockGroup::Translucent;
    if (*text == "npc") return BlockGroup::Npc;
    return BlockGroup::Furniture;
}

// The order decides: the name "painting" beats any group, and a group beats the mesh, so a door
// with its own model is still a Door. An absent group matches none of the texts and leaves the
// choice to hasMesh.
BlockModelType ResourcesController::GetCustomType(const std::string& name, const std::optional<std::string>& group, bool hasMesh) {
    if (name == "painting") return BlockModelType::Painting;
    if (group == "door") return BlockModelType::Door;
    if (group == "npc") return BlockModelType::Npc;
    if (group == "translucent") return BlockModelType::Translucent;
    return hasMesh ? BlockModelType::Custom : BlockModelType::Block;
}

// Fills _blocks from two sources: each model combined with each material, then the single items.
// Two models and three materials give six entries, named like "material_model". An item with the
// same name as such an entry is set later.
void ResourcesController::ReadBlockTypes() {
    _blocksContainer = LoadFromResources<Keldrin::Blocks>("blocks");
    _blocks.Clear();
    JsonField table("blocks");
    // Every model exists once per material, moved to the material's atlas cell.
    for (const auto& [model, block] : _blocksContainer.Prefabs) {
        std::string path = ModelsPath + model;
        std::shared_ptr<Engine::Mesh> source = Engine::ObjLoader::Load(path);
        if (!source) {
            (table / "Prefabs" / model).Fail("model resource \"" + path + "\" not found");
        }
        for (const auto& [materialName, material] : _blocksContainer.Materials) {
            // Each material needs its own copy, because the UVs are changed in place and the
            // source serves the next material too.
            auto mesh = std::make_shared<Engine::Mesh>(*source);
            // A texture at U 3, V 1 moves the UVs by three cells and one cell. This fits only if
            // the model's own UVs lie in the first cell.
            glm::vec2 offset(static_cast<float>(material.Texture.U) * AtlasCell, static_cast<float>(material.Texture.V) * AtlasCell);
            for (glm::vec2& uv : mesh->EditUVs()) {
                uv += offset;
            }
            // The UVs were changed through a reference, so the mesh has to be told.
            mesh->MarkModified();
            mesh->SetName(materialName + "_" + model);
            MeshBlock kind;
            kind.Sound = Name::Intern(material.Sound);
            kind.Walkthrough = block.Walkthrough;
            kind.Mesh = std::move(mesh);
            kind.Chest = block.Chest;
            kind.Group = GetBlockGroup(block.Group);
            kind.Symmetry = block.Symmetry;
            // These blocks always have a model, so any group other than Door becomes Custom,
            // whereas items go through GetCustomType.
            kind.Type = kind.Group == BlockGroup::Door ? BlockModelType::Door : BlockModelType::Custom;
            _blocks.Set(materialName + "_" + model, kind);
        }
    }
    for (const auto& [name, block] : _blocksContainer.Items) {
        MeshBlock kind;
        kind.Walkthrough = block.Walkthrough;
        // With a material, the item takes its sound and texture from there and is Solid, and its
        // own sound, texture and group are not used for those fields.
        if (block.Material) {
            const Mat* material = _blocksContainer.Materials.Find(*block.Material);
            if (!material) {
                (table / "Items" / name / "Material").Fail("names the material \"" + *block.Material + "\", which has no entry");
            }
            kind.Sound = Name::Intern(material->Sound);
            kind.Texture = TextureParam(material->Texture);
            kind.Group = BlockGroup::Solid;
        } else {
            kind.Group = GetBlockGroup(block.Group);
            kind.Sound = Name::Intern(block.Sound);
            kind.Texture = block.Texture;
        }
        // Most items are plain cubes without a model: only look for the ones that exist.
        std::string path = ModelsPath + name;
        if (Engine::Resources::Exists(path, {".obj"})) {
            kind.Mesh = Engine::ObjLoader::Load(path);
        }
        // Uses the item's own group text, even when a material made its group Solid. An item
        // without a mesh and without a special group becomes a plain Block.
        kind.Type = GetCustomType(name, block.Group, kind.HasMesh());
        kind.Chest = block.Chest;
        kind.Symmetry = block.Symmetry;
        _blocks.Set(name, kind);
    }
    // The generator draws "error" for block names the catalogue lacks.
    if (!_blocks.Contains("error")) {
        (table / "Items").Fail("has no block \"error\"");
    }
}

void ResourcesController::ReadTiersPreview() { _tiersPreview = LoadFromResources<TiersPreview>("tiers_preview"); }

// Builds one record per character and files it in up to three lists: all characters, those with a
// bonus layout and those marked for taps. The lists share the same record, which is const once
// stored.
void ResourcesController::ReadCharacters() {
    Characters table = LoadFromResources<Characters>("characters");
    _characters.clear();
    _bonusFloorCharacters.clear();
    _tapCharacters.clear();
    _characters.reserve(table.Items.Count());
    Localization* texts = _links.Localization;
    // The names and descriptions are read in the loop below, so the texts must be initialised
    // first. Without a localization both fields keep their defaults.
    if (texts && !texts->IsInit()) {
        texts->Init();
    }
    for (const auto& [name, data] : table.Items) {
        auto info = std::make_shared<CharacterInfo>();
        info->Name = name;
        info->Floor = data.Floor;
        info->Bonus = data.Bonus;
        info->Rank = data.Rank;
        if (texts) {
            info->DisplayedName = texts->GetCharacterDisplayedName(name);
            info->Description = texts->GetCharacterDescription(name);
        }
        info->Mesh = data.Mesh;
        std::shared_ptr<const CharacterInfo> stored = std::move(info);
        _characters.push_back(stored);
        if (data.Layout) {
            _bonusFloorCharacters.emplace_back(stored, *data.Layout);
        }
        if (data.Tap) {
            _tapCharacters.push_back(stored);
        }
    }
    _imposterHats.Clear();
    _imposterSprites.Clear();
    _imposterColorsByName.Clear();
    // Splits each bundle into three tables under the same name, so hat, sprite and colours can be
    // looked up separately.
    for (const ImposterBundle& bundle : _assets.ImposterBundles) {
        _imposterHats.Set(bundle.Name, bundle.Hat);
        _imposterSprites.Set(bundle.Name, bundle.Sprite);
        _imposterColorsByName.Set(bundle.Name, ImposterColors{bundle.Color, bundle.GlowColor});
    }
}

void ResourcesController::ReadCostAndProfit() { _costAndProfit = CostAndProfit::Load(); }

// Runs on each quality change. The warning for missing variants does not end the method: the moon
// material's shadow keyword is still set.
void ResourcesController::SetShadersForQuality(int quality) {
    if (_assets.ShaderVariants.empty()) {
        Engine::Log::Warning("[Resources] No shader variants in " + std::string(SceneAssets::Resource));
    } else {
        // A quality level without its own variant takes the nearest one.
        int last = static_cast<int>(_assets.ShaderVariants.size()) - 1;
        // With three variants, quality 5 takes index 2 and quality -1 takes index 0. The empty
        // list is handled above, because clamp needs an upper bound that is not below the lower
        // one.
        int index = std::clamp(quality, 0, last);
        if (index != quality) {
            Engine::Log::Warning("[Resources] No shader variant for quality " + std::to_string(quality));
        }
        if (_links.SetQualityShaders) {
            _links.SetQualityShaders(_assets.ShaderVariants[static_cast<size_t>(index)]);
        }
    }
    // Only quality 1 turns the shadow keyword on; every other level, higher ones included, turns
    // it off.
    if (quality == 1) {
        _assets.MoonPlanetMaterial->EnableKeyword(ShadowsKeyword);
    } else {
        _assets.MoonPlanetMaterial->DisableKeyword(ShadowsKeyword);
    }
}

// Tiers past the end repeat the last one: with four names, index 9 gives the fourth. A negative
// index or an empty order throws.
const std::string& ResourcesController::GetNameOfTier(int index) const {
    const auto& order = _allPalettes.Order;
    if (order.empty() || index < 0) {
        throw Engine::ResourceError("No tier " + std::to_string(index) + " in \"palettes\" Order");
    }
    return order[static_cast<size_t>(std::min(index, static_cast<int>(order.size()) - 1))];
}

const std::string& ResourcesController::GetRandomPaletteForTier(int index) {
    const std::string& tierName = GetNameOfTier(index);
    const Tier* tier = _allPalettes.Tiers.Find(tierName);
    if (!tier) {
        MissingKey("Tier", tierName);
    }
    if (tier->Main.empty()) {
        throw Engine::ResourceError("Tier \"" + tierName + "\" has no Main palettes");
    }
    // The repeat check remembers the index as passed in, not the one limited by GetNameOfTier, so
    // 9 and 10 count as different tiers even when both mean the last.
    return tier->Main[static_cast<size_t>(GetRandomForPalette(tier->Main, index))];
}

// Avoids the same palette twice in a row within a tier by moving on to the next entry: with three
// entries and 2 drawn again, the result is 0. That makes the entry after the last one twice as
// likely as others. A list of one can only repeat. The list must not be empty; the caller checks
// that.
int ResourcesController::GetRandomForPalette(const std::vector<std::string>& list, int tier) {
    int count = static_cast<int>(list.size());
    int r = Engine::Random::Range(0, count);
    if (tier == _lastPaletteTier && r == _lastPalette) {
        r = r + 1 >= count ? 0 : r + 1;
    }
    _lastPalette = r;
    _lastPaletteTier = tier;
    return r;
}

const Palette& ResourcesController::GetPalette(const std::string& paletteName) const {
    const Palette* p = _palettes.Find(paletteName);
    if (!p) {
        MissingKey("Palette", paletteName);
    }
    return *p;
}

// Unlike tiers, an index past the end throws instead of taking the last group. Draws are
// independent, so the same layout can come twice in a row.
const std::string& ResourcesController::GetRandomLayoutForType(int index) const {
    const auto& order = _allLayouts.Order;
    if (index < 0 || static_cast<size_t>(index) >= order.size()) {
        throw Engine::ResourceError("No layout group " + std::to_string(index) + " in \"layouts\" Order");
    }
    const std::vector<std::string>* list = _allLayouts.Types.Find(order[static_cast<size_t>(index)]);
    if (!list) {
        MissingKey("Layout group", order[static_cast<size_t>(index)]);
    }
    if (list->empty()) {
        throw Engine::ResourceError("Layout group \"" + order[static_cast<size_t>(index)] + "\" has no layouts");
    }
    int r = Engine::Random::Range(0, static_cast<int>(list->size()));
    return (*list)[static_cast<size_t>(r)];
}

// Gives the position of the layout's group in Order, with 0 also standing for the hall. -1 marks a
// special layout or a group that Order lacks, and -2 a name that is not known at all. Groups are
// searched first, so a special name listed in a group gets that group's position.
int ResourcesController::GetIndexByLayoutName(const std::string& layout) const {
    if (layout == "hall") {
        return 0;
    }
    for (const auto& [group, names] : _allLayouts.Types) {
        if (std::find(names.begin(), names.end(), layout) != names.end()) {
            auto it = std::find(_allLayouts.Order.begin(), _allLayouts.Order.end(), group);
            return it == _allLayouts.Order.end() ? -1 : static_cast<int>(it - _allLayouts.Order.begin());
        }
    }
    static const char* const special[] = {"bonus_chest", "hell_jailed_cat", "end_portal", "viewpoint", "duck", "cafeteria"};
    for (const char* name : special) {
        if (layout == name) {
            return -1;
        }
    }
    return -2;
}

const std::string& ResourcesController::GetLayoutName(NextFloorType type) const {
    // Static because the method returns references, which must outlive the call.
    static const std::string bonusChest = BonusChest;
    static const std::string viewpoint = Viewpoint;
    if (type == NextFloorType::RandomBonus) {
        return bonusChest;
    }
    if (type == NextFloorType::Viewpoint) {
        return viewpoint;
    }
    for (const OddFloor& odd : _assets.OddFloors) {
        if (odd.Floor == type) {
            return odd.Layout;
        }
    }
    // A type with no odd floor entry falls back to the chest layout.
    return bonusChest;
}

// Picks nothing at random itself: the type fixes the layout name, and a name missing from the
// bonus table throws.
const BonusLayout& ResourcesController::GetRandomBonusLevel(NextFloorType type) const {
    const std::string& name = GetLayoutName(type);
    const BonusLayout* bonus = _bonusFloorsLayouts.Find(name);
    if (!bonus) {
        MissingKey("Bonus layout", name);
    }
    return *bonus;
}

const Floor& ResourcesController::LoadFloor(const std::string& name) const {
    const Floor* floor = _floors.Find(name);
    if (!floor) {
        MissingKey("Layout", name);
    }
    return *floor;
}

// Reads the resource again on every call; the controller keeps no copy.
Skins ResourcesController::LoadSkins() { return LoadFromResources<Skins>("skins"); }

// Copies the template on the first request for a name and returns the cached copy after that. The
// key is the name alone, so lit and unlit materials need separate caches. The returned reference
// survives later insertions, since an unordered_map does not move its elements.
const MaterialPtr& ResourcesController::ChestMaterial(const std::string& name, const MaterialPtr& templ,
                                                      std::unordered_map<std::string, MaterialPtr>& cache) {
    auto it = cache.find(name);
    if (it != cache.end()) {
        return it->second;
    }
    auto material = std::make_shared<Engine::Material>(*templ);
    // A missing texture gives a material without one.
    material->SetMainTexture(Engine::Texture::Load(ChestTexturesPath + name));
    material->SetName(templ->Name() + " " + name);
    return cache.emplace(name, std::move(material)).first->second;
}

const MaterialPtr& ResourcesController::GetChestMaterial(const std::string& name) {
    return ChestMaterial(name, _assets.DefaultMaterial, _materials);
}

const MaterialPtr& ResourcesController::GetUnlitChestMaterial(const std::string& name) {
    return ChestMaterial(name, _assets.UnlitMaterial, _unlitMaterials);
}

// The tier goes through GetNameOfTier, so one past the end shows the last tier's preview.
const std::vector<std::string>& ResourcesController::GetTierPreview(int tier) const {
    const std::string& name = GetNameOfTier(tier);
    const TiersPreview::Preview* preview = _tiersPreview.Previews.Find(name);
    if (!preview) {
        MissingKey("Tier preview", name);
    }
    return preview->Main;
}

} // namespace Keldrin
