/*
 * Loads the game's content tables and cross-checks them, collecting the faults as texts. The entry
 * point at the end builds a ResourcesController, and a load error there becomes the only result;
 * otherwise a Checker goes through the loaded tables by reference and appends to one shared list.
 * Some checks compare names, counts and ranges in memory, others read skins, localisations, models
 * and layout sources again, and one places the floors with a MapGenerator under a rigged random
 * source. That source is shared state, so the placement check has to take it out when its loops
 * end.
 */
#include "tower/ContentCheck.h"

#include "core/StringsMap.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/render/ObjLoader.h"
#include "tower/BlockPlacement.h"
#include "tower/LayoutJson.h"
#include "tower/LayoutWriter.h"
#include "tower/MapGenerator.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace Keldrin {
namespace {

// The messages below spell these limits out as text ("8 floor types", "-1..7", "0..31", "1..32"),
// so a change here needs those strings changed too.
constexpr int FloorTypesCount = 8;
constexpr int MaxKeyHeight = 31;

using ListRef = std::pair<const char*, const std::vector<BlockType>*>;

// Pairs each block list with the name that messages and the list tests of CheckLayout use. The
// pointers lead into the floor passed in, so the result is good only while that floor lives; the
// array itself is returned by value, which a range-for keeps alive for its loop.
std::array<ListRef, 8> ListsOf(const Floor& floor) {
    const Layout& l = floor.Layout;
    return {{{"Stairs", &l.Stairs}, {"Furniture", &l.Furniture}, {"InnerWalls", &l.InnerWalls}, {"Floor", &l.Floor},
             {"Doors", &l.Doors}, {"OuterWalls", &l.OuterWalls}, {"Ceiling", &l.Ceiling}, {"Bonus", &l.Bonus}}};
}

// Highest palette index that a block of the floor uses, taken over all its lists; -1 when there
// are no blocks, which lets such a floor fit even an empty palette.
int MaxId(const Floor& floor) {
    int max = -1;
    for (const auto& [name, list] : ListsOf(floor)) {
        for (const BlockType& b : *list) {
            max = std::max(max, b.Id);
        }
    }
    return max;
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

class Checker {
public:
    explicit Checker(ResourcesController& r) : _r(r) {}

    void Problem(std::string text) { problems.push_back(std::move(text)); }

    // The order of the calls is the order of the reported problems. A check that reports something
    // does not hold back the later ones, so one bad name can turn up under several checks.
    void Run() {
        CheckTiers();
        CheckGroups();
        CheckPalettes();
        for (const auto& [name, floor] : _r.AllFloors()) {
            CheckLayout(name, floor);
        }
        CheckPaletteFit();
        CheckPreviews();
        CheckCharacters();
        CheckSkins();
        CheckLayoutSources();
        CheckLocalizations();
        CheckModels();
        CheckSymmetries();
        CheckPlacements();
        for (const std::string& sprite : _r.MissingSprites()) {
            Problem("\"" + std::string(SceneAssets::Resource) + "\" names the sprite \"" + sprite + "\", which has no image");
        }
    }

    std::vector<std::string> problems;

private:
    // Draws the ends of every integer range in turn, so the random shift takes its extremes.
    class ExtremeShifts final : public Engine::RandomSource {
    public:
        // Bit 0 of the pattern decides the first, third and later odd draws, bit 1 the second,
        // fourth and later even ones.
        explicit ExtremeShifts(int pattern) : _pattern(pattern) {}
        // Pattern 1 answers Range(0, 5) with 4 on the first draw and with 0 on the second; pattern
        // 2 does the reverse. An empty range gives min but still counts as a draw.
        int Range(int min, int maxExclusive) override {
            bool high = ((_pattern >> (_draw++ % 2)) & 1) != 0;
            return maxExclusive <= min ? min : (high ? maxExclusive - 1 : min);
        }
        float Range(float min, float) override { return min; }
        float Value() override { return 0.0f; }

    private:
        int _pattern;
        int _draw = 0;
    };

    // Every layout with every turn, both mirrors and the extreme shifts must keep its blocks on the
    // 30 x 30 grid and within the key heights.
    void CheckPlacements() {
        if (!_r.Blocks().Find("error")) {
            return;
        }
        MapGenerator map(_r, Engine::Lazy<Sequence>());
        try {
            map.SetBlocks(_r.Blocks());
        } catch (const Engine::ResourceError&) {
            return;  // Reported by the layout checks.
        }
        // Drawn before the source is replaced below, so the extreme shifts have no say in it; this
        // one palette serves for all the layouts.
        std::string palette = _r.GetRandomPaletteForTier(0);
        for (const auto& [name, floor] : _r.AllFloors()) {
            // Up to 4 turns x 4 flip pairs x 4 shift patterns = 64 placements for a layout. The
            // flag stands in all three loop conditions, so the first failing placement ends the
            // search and a layout yields at most one problem here.
            bool reported = false;
            for (int deg = 0; deg < 360 && !reported; deg += 90) {
                for (int flips = 0; flips < 4 && !reported; ++flips) {
                    for (int pattern = 0; pattern < 4 && !reported; ++pattern) {
                        // A new source for each placement restarts the draw count, so the
                        // pattern's bits line up with the first and second integer draws of
                        // Create() each time.
                        Engine::Random::SetSource(std::make_shared<ExtremeShifts>(pattern));
                        FloorSettings s(name, palette, deg, (flips & 1) != 0, (flips & 2) != 0, 0, 0, true);
                        s.IsFixedRotation = true;
                        try {
                            FloorType& f = map.Create(floor, s);
                            if (f.OffGrid > 0) {
                                Problem("layout \"" + name + "\" turned " + std::to_string(deg) + (s.FlipX ? ", flipped by x" : "") +
                                        (s.FlipZ ? ", flipped by z" : "") + " and shifted " + std::to_string(s.DeltaX) + ":" +
                                        std::to_string(s.DeltaZ) + " puts " + std::to_string(f.OffGrid) + " blocks off the 30 x 30 grid");
                                reported = true;
                            }
                        } catch (const std::exception& e) {
                            // Any standard exception counts, not just ResourceError, so a layout
                            // that throws does not end the check for the rest.
                            Problem("layout \"" + name + "\" cannot be placed: " + e.what());
                            reported = true;
                        }
                    }
                }
            }
        }
        // The source is set through a static call and outlasts this method, so the rigged one must
        // not stay installed for whoever draws next.
        Engine::Random::SetSource(nullptr);
    }

    // Order and Tiers are compared from one side: a name in Order needs an entry, while an entry
    // in Tiers that Order leaves out is not reported. An empty Main list is reported for tiers
    // outside Order as well.
    void CheckTiers() {
        const Palettes& p = _r.AllPalettes();
        if (p.Order.empty()) {
            Problem("\"palettes\" Order is empty");
        }
        for (const std::string& tier : p.Order) {
            if (!p.Tiers.Contains(tier)) {
                Problem("\"palettes\" Order names the tier \"" + tier + "\", which has no entry in Tiers");
            }
        }
        for (const auto& [name, tier] : p.Tiers) {
            if (tier.Main.empty()) {
                Problem("\"palettes\" tier \"" + name + "\" has no Main palettes");
            }
        }
    }

    // Groups are compared in both directions: a name in Order needs a non-empty entry in Types,
    // and an entry in Types must stand in Order. Layout names are then held to one group at most,
    // with "hall" and the bonus layouts held to none.
    void CheckGroups() {
        const Layouts& l = _r.AllLayouts();
        if (static_cast<int>(l.Order.size()) != FloorTypesCount) {
            Problem("\"layouts\" Order has " + std::to_string(l.Order.size()) + " groups, the game has 8 floor types");
        }
        for (const std::string& group : l.Order) {
            const auto* names = l.Types.Find(group);
            if (!names) {
                Problem("\"layouts\" Order names the group \"" + group + "\", which has no entry in Types");
            } else if (names->empty()) {
                Problem("\"layouts\" group \"" + group + "\" has no layouts");
            }
        }
        std::set<std::string> bonus;
        for (const BonusLayout& b : _r.AllBonusLayouts()) {
            bonus.insert(b.Layout);
        }
        std::map<std::string, std::string> owner;
        for (const auto& [group, names] : l.Types) {
            if (!Contains(l.Order, group)) {
                Problem("\"layouts\" group \"" + group + "\" is not in Order");
            }
            for (const std::string& name : names) {
                // emplace leaves an existing entry alone, so owner keeps the first group met and
                // the message can name both. A name listed twice in one group also fails to insert
                // and is reported with that group on both sides.
                auto [it, added] = owner.emplace(name, group);
                if (!added) {
                    Problem("Layout \"" + name + "\" belongs to the groups \"" + it->second + "\" and \"" + group + "\"");
                }
                if (name == "hall") {
                    Problem("Layout \"hall\" must belong to no group, but stands in \"" + group + "\"");
                }
                if (bonus.contains(name)) {
                    Problem("Bonus layout \"" + name + "\" must belong to no group, but stands in \"" + group + "\"");
                }
            }
        }
        // Walks the enum values from Cake to Imposter inclusive and uses each as an index into
        // NextFloorTypeNames, so the kinds must stay contiguous and in step with that table.
        for (int kind = static_cast<int>(NextFloorType::Cake); kind <= static_cast<int>(NextFloorType::Imposter); ++kind) {
            auto has = [&](const OddFloor& odd) { return static_cast<int>(odd.Floor) == kind; };
            if (std::none_of(_r.OddFloors().begin(), _r.OddFloors().end(), has)) {
                Problem(std::string("\"") + SceneAssets::Resource + "\" has no odd floor of the kind \"" + NextFloorTypeNames[kind] + "\"");
            }
        }
        for (const OddFloor& odd : _r.OddFloors()) {
            if (!bonus.contains(odd.Layout)) {
                Problem("Odd floor layout \"" + odd.Layout + "\" does not stand in \"bonus_floors\"");
            }
        }
    }

    void CheckPalettes() {
        for (const auto& [name, palette] : _r.AllPalettesLoaded()) {
            for (size_t i = 0; i < palette.Colors.size(); ++i) {
                const std::string& block = palette.Colors[i];
                if (!block.empty() && !_r.Blocks().Contains(block)) {
                    Problem("Palette \"" + name + "\" entry " + std::to_string(i) + " names the block \"" + block +
                            "\", which is not in the block catalogue");
                }
            }
        }
        for (const BonusLayout& b : _r.AllBonusLayouts()) {
            if (!_r.AllPalettesLoaded().Contains(b.Palette)) {
                Problem("Bonus layout \"" + b.Layout + "\" uses the palette \"" + b.Palette + "\", which stands in no tier's Main");
            }
        }
    }

    void CheckLayout(const std::string& name, const Floor& floor) {
        const std::string at = "Layout \"" + name + "\"";
        if (floor.Layout.Floor.empty()) {
            Problem(at + " has an empty floor plate");
        }
        bool onFootprint = false;
        for (const auto& [list, blocks] : ListsOf(floor)) {
            for (size_t i = 0; i < blocks->size(); ++i) {
                const BlockType& b = (*blocks)[i];
                std::string entry = at + " " + list + "[" + std::to_string(i) + "]";
                if (b.X < 0 || b.X >= floor.Size.x || b.Z < 0 || b.Z >= floor.Size.z) {
                    Problem(entry + " at (" + std::to_string(b.X) + ", " + std::to_string(b.Z) + ") lies outside the layout's " +
                            std::to_string(floor.Size.x) + " x " + std::to_string(floor.Size.z) + " cells");
                }
                bool plate = std::string(list) == "Floor" || std::string(list) == "Ceiling";
                // Stair heights count from the top level, other heights from 0. With Size.y = 4, a
                // stair at Y = 0 has key 3 and one at Y = -3 has key 0, while Y = -4 gives -1 and
                // is reported.
                int key = std::string(list) == "Stairs" ? floor.Size.y - 1 + b.Y : b.Y;
                if (!plate && std::string(list) != "Bonus" && (key < 0 || key > MaxKeyHeight)) {
                    Problem(entry + " has key height " + std::to_string(key) + ", outside 0..31");
                }
                if (b.I && !_r.Blocks().Contains(b.I.Str())) {
                    Problem(entry + " shows the item \"" + b.I.Str() + "\", which is not in the block catalogue");
                }
                if (std::string(list) == "Floor" && b.X >= 0 && b.X < floor.Size.x && b.Z >= 0 && b.Z < floor.Size.z) {
                    onFootprint = true;
                }
            }
        }
        // An empty plate has been reported above, so this is for a plate whose blocks all lie
        // outside the layout's size.
        if (!floor.Layout.Floor.empty() && !onFootprint) {
            Problem(at + " has no floor-plate block on its footprint");
        }
        // Keys run from 0 to MaxKeyHeight, so a floor has at most 31 + 1 = 32 levels; a height of
        // 32 puts a stair with Y = 0 at key 31, the last one allowed.
        if (floor.Size.y < 1 || floor.Size.y > MaxKeyHeight + 1) {
            Problem(at + " has height " + std::to_string(floor.Size.y) + ", outside 1..32");
        }
    }

    // Palettes a layout can meet: any Main palette of any tier for a group layout and "hall"; its
    // own palette for a bonus or odd-floor layout.
    std::vector<std::pair<std::string, const Palette*>> PalettesFor(const std::string& layout) const {
        // The same palette can be added more than once, for instance when two tiers list it, and
        // the caller drops the repeats. Palettes that are not loaded are passed over.
        std::vector<std::pair<std::string, const Palette*>> result;
        bool bonusOnly = false;
        for (const BonusLayout& b : _r.AllBonusLayouts()) {
            if (b.Layout == layout) {
                bonusOnly = true;
                if (const Palette* p = _r.AllPalettesLoaded().Find(b.Palette)) {
                    result.emplace_back(b.Palette, p);
                }
            }
        }
        for (const BonusFloorCharacter& c : _r.BonusFloorCharacters()) {
            if (c.Layout.Layout == layout) {
                if (const Palette* p = _r.AllPalettesLoaded().Find(c.Layout.Palette)) {
                    result.emplace_back(c.Layout.Palette, p);
                }
            }
        }
        if (!bonusOnly) {
            for (const auto& [tierName, tier] : _r.AllPalettes().Tiers) {
                for (const std::string& name : tier.Main) {
                    if (const Palette* p = _r.AllPalettesLoaded().Find(name)) {
                        result.emplace_back(name, p);
                    }
                }
            }
        }
        return result;
    }

    void CheckPaletteFit() {
        for (const auto& [layout, floor] : _r.AllFloors()) {
            // Block Ids index the palette's Colors, so the largest Id of the layout decides the
            // fit: an Id of 12 needs at least 13 entries.
            int maxId = MaxId(floor);
            std::set<std::string> seen;
            for (const auto& [paletteName, palette] : PalettesFor(layout)) {
                // Insertion fails for a name already handled, so a palette shared by several tiers
                // is tested once for each layout.
                if (!seen.insert(paletteName).second) {
                    continue;
                }
                // The size is cast to int because maxId can be -1; compared as unsigned, -1 would
                // become a huge index and a floor without blocks would be reported.
                if (maxId >= static_cast<int>(palette->Colors.size())) {
                    Problem("Palette \"" + paletteName + "\" has " + std::to_string(palette->Colors.size()) +
                            " entries, but layout \"" + layout + "\" uses index " + std::to_string(maxId));
                    // Has to skip the stairs loop, which indexes Colors by Id with no bounds test
                    // of its own.
                    continue;
                }
                for (const BlockType& b : floor.Layout.Stairs) {
                    const std::string& block = palette->Colors[static_cast<size_t>(b.Id)];
                    const MeshBlock* kind = _r.Blocks().Find(block);
                    if (kind && !kind->HasMesh()) {
                        Problem("Stairs of layout \"" + layout + "\" draw \"" + block + "\" from palette \"" + paletteName +
                                "\", which has no mesh of its own");
                        break;
                    }
                }
            }
        }
    }

    void CheckPreviews() {
        const TiersPreview& t = _r.AllTiersPreview();
        for (const std::string& tier : _r.AllPalettes().Order) {
            if (!t.Previews.Contains(tier)) {
                Problem("\"tiers_preview\" has no preview of the tier \"" + tier + "\"");
            }
        }
        for (const auto& [tier, preview] : t.Previews) {
            for (const std::string& block : preview.Main) {
                if (!_r.Blocks().Contains(block)) {
                    Problem("\"tiers_preview\" preview \"" + tier + "\" names the block \"" + block + "\", which is not in the block catalogue");
                }
            }
        }
        for (const std::string& block : t.Loading) {
            if (!_r.Blocks().Contains(block)) {
                Problem("\"tiers_preview\" Loading names the block \"" + block + "\", which is not in the block catalogue");
            }
        }
    }

    void CheckCharacters() {
        for (const auto& character : _r.GetAllCharacters()) {
            const CharacterInfo& c = *character;
            if (c.Floor < -1 || c.Floor >= FloorTypesCount) {
                Problem("Character \"" + c.Name + "\" works on floor type " + std::to_string(c.Floor) + ", outside -1..7");
            }
            // With no rank sprites at all, ranks are not tested; otherwise the rank must be an
            // index into the list, so rank 3 needs at least 4 sprites.
            if (!_r.CharacterRank().empty() && (c.Rank < 0 || c.Rank >= static_cast<int>(_r.CharacterRank().size()))) {
                Problem("Character \"" + c.Name + "\" has rank " + std::to_string(c.Rank) + " without a rank sprite");
            }
        }
        for (const BonusFloorCharacter& c : _r.BonusFloorCharacters()) {
            if (!_r.AllFloors().Contains(c.Layout.Layout)) {
                Problem("Character \"" + c.Info->Name + "\" has the bonus layout \"" + c.Layout.Layout + "\", which is not loaded");
            }
            if (!_r.AllPalettesLoaded().Contains(c.Layout.Palette)) {
                Problem("Character \"" + c.Info->Name + "\" has the bonus palette \"" + c.Layout.Palette + "\", which stands in no tier's Main");
            }
        }
    }

    void CheckSkins() {
        Skins skins;
        try {
            // Skins are loaded here and not taken from the controller, so a read failure surfaces
            // as an exception at this point; it becomes one problem and ends only this check.
            skins = ResourcesController::LoadSkins();
        } catch (const Engine::ResourceError& e) {
            Problem(e.what());
            return;
        }
        if (static_cast<int>(skins.Types.size()) != FloorTypesCount) {
            Problem("\"skins\" Types has " + std::to_string(skins.Types.size()) + " entries, the game has 8 floor types");
        }
        for (const auto& [layout, names] : skins.Layouts) {
            if (layout != "hall" && !_r.AllFloors().Contains(layout)) {
                Problem("\"skins\" Layouts names the layout \"" + layout + "\", which is not loaded");
            }
        }
        auto checkSkin = [&](const std::string& skin) {
            if (!Engine::Resources::Exists("Textures/Skins/" + skin, {".png"})) {
                Problem("Skin \"" + skin + "\" has no texture \"Textures/Skins/" + skin + "\"");
            }
        };
        for (const auto& list : skins.Types) std::for_each(list.begin(), list.end(), checkSkin);
        for (const auto& [layout, list] : skins.Layouts) std::for_each(list.begin(), list.end(), checkSkin);
        std::for_each(skins.Bonus.begin(), skins.Bonus.end(), checkSkin);
    }

    // Every source reads, round-trips through the binary form, and matches the built binary.
    void CheckLayoutSources() {
        namespace fs = std::filesystem;
        fs::path dir = fs::path(Engine::Resources::Root()) / ContentCheck::LayoutSourcesPath;
        std::error_code ec;
        // A missing directory is not a problem: the check ends, and with it the search below for
        // binaries without a source. The error_code overload makes a failed lookup return false
        // where the other one would throw.
        if (!fs::is_directory(dir, ec)) {
            return;
        }
        std::set<std::string> sources;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            std::string name = entry.path().stem().string();
            // Recorded before the source is read, so one that fails to parse is not reported a
            // second time below as absent.
            sources.insert(name);
            std::string source = std::string(ContentCheck::LayoutSourcesPath) + name;
            try {
                Floor floor = LayoutJson::Read(Engine::Resources::LoadJson(source), source);
                Floor back = MapGenerator::ConvertFromBytes(LayoutWriter::ToBytes(floor, source), source);
                // The floors must be equal and their formatted JSON must match as well, which also
                // catches a difference that the comparison of floors might pass over.
                if (!(back == floor) || LayoutJson::Format(back) != LayoutJson::Format(floor)) {
                    Problem("Layout source \"" + source + "\" does not survive the round trip through the binary form");
                }
                // Contains comes first, so LoadFloor is called only for a layout that is loaded; a
                // source without a loaded binary gives no problem here.
                if (_r.AllFloors().Contains(name) && !(_r.LoadFloor(name) == floor)) {
                    Problem("Binary layout \"" + name + "\" differs from its source \"" + source + "\"; rebuild it");
                }
            } catch (const Engine::ResourceError& e) {
                Problem(e.what());
            }
        }
        for (const auto& [name, floor] : _r.AllFloors()) {
            if (!sources.contains(name)) {
                Problem("Binary layout \"" + name + "\" has no source in \"" + ContentCheck::LayoutSourcesPath + "\"");
            }
        }
    }

    // Every language names every layout, tier and character of the set.
    void CheckLocalizations() {
        namespace fs = std::filesystem;
        fs::path dir = fs::path(Engine::Resources::Root()) / "Localizations";
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) {
            return;
        }
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            std::string name = entry.path().stem().string();
            std::string at = "Localisation \"" + name + "\"";
            StringsMap map;
            try {
                map = StringsMap::LoadFromResources(name);
            } catch (const std::exception& e) {
                Problem(e.what());
                continue;
            }
            for (const auto& [layout, floor] : _r.AllFloors()) {
                if (!map.Layouts || !map.Layouts->contains(layout)) {
                    Problem(at + " has no Layouts name of \"" + layout + "\"");
                }
            }
            for (const char* location : {"earth", "moon"}) {
                // Without a Tiers table, names is only a value-initialised iterator that must not
                // be compared with a real one or dereferenced; the next test asks for the table
                // first and stops there.
                auto names = map.Tiers ? map.Tiers->find(location) : decltype(map.Tiers->end()){};
                if (!map.Tiers || names == map.Tiers->end()) {
                    Problem(at + " has no Tiers of \"" + location + "\"");
                    continue;
                }
                for (const std::string& tier : _r.AllPalettes().Order) {
                    if (!names->second.contains(tier)) {
                        Problem(at + " has no name of the tier \"" + tier + "\" in Tiers." + location);
                    }
                }
            }
            for (const auto& character : _r.GetAllCharacters()) {
                if (!map.CharactersName || !map.CharactersName->contains(character->Name)) {
                    Problem(at + " has no CharactersName of \"" + character->Name + "\"");
                }
            }
            // The pairs hold addresses, so *list is the optional table itself; an absent table is
            // reported just like one of the wrong length.
            for (auto [list, key] : {std::pair{&map.Types, "Types"}, std::pair{&map.TypesShort, "TypesShort"}}) {
                if (!*list || static_cast<int>((*list)->size()) != FloorTypesCount) {
                    Problem(at + " needs 8 " + key);
                }
            }
        }
    }

    // Models of "Prefabs" are drawn on atlas cell (0, 0) and moved per material; models of items
    // keep their coordinates, so each must stay inside one cell.
    void CheckModels() {
        // Atlas column or row of a coordinate, at 32 cells a side. The small addition lifts values
        // just under a border: 0.0624999 * 32 = 1.999997, which becomes cell 2 like the exact
        // 0.0625.
        auto cellOf = [](float t) { return static_cast<int>(std::floor(t * 32.0f + 1e-4f)); };
        for (const auto& [model, block] : _r.BlocksTable().Prefabs) {
            auto mesh = Engine::ObjLoader::Load("Models/Blocks/" + model);
            if (!mesh) {
                continue;  // Reported as a fatal error already
            }
            for (const glm::vec2& uv : mesh->UVs()) {
                // Both edges count as inside, since a face that fills the cell has corners at 0
                // and at AtlasCell.
                if (uv.x < 0.0f || uv.y < 0.0f || uv.x > AtlasCell || uv.y > AtlasCell) {
                    Problem("Model \"Models/Blocks/" + model + "\" of \"Prefabs\" leaves atlas cell (0, 0)");
                    break;
                }
            }
        }
        for (const auto& [name, block] : _r.BlocksTable().Items) {
            const MeshBlock* kind = _r.Blocks().Find(name);
            if (!kind || !kind->HasMesh() || kind->Mesh->UVs().empty()) {
                continue;
            }
            // The first corner sets the cell and the others are held against it, so it does not
            // matter which cell the item uses.
            const glm::vec2 first = kind->Mesh->UVs().front();
            for (const glm::vec2& uv : kind->Mesh->UVs()) {
                if (cellOf(uv.x) != cellOf(first.x) || cellOf(uv.y) != cellOf(first.y)) {
                    Problem("Model \"Models/Blocks/" + name + "\" spans more than one atlas cell");
                    break;
                }
            }
        }
    }

    // A mirrored floor shows its own-mesh blocks turned, not scaled: each model's Symmetry must
    // pick the turn that draws exactly the model's mirror image in its cell. Doors are never upside
    // down in a layout; their closing keeps only the yaw.
    void CheckSymmetries() {
        std::vector<std::pair<std::string, const MeshBlock*>> models;
        // begin() is dereferenced below, so the table must not be empty. Prefab blocks are looked
        // up as material_model, and the first material alone stands for each model.
        if (!_r.BlocksTable().Materials.Empty()) {
            const std::string& material = _r.BlocksTable().Materials.begin()->first;
            for (const auto& [model, block] : _r.BlocksTable().Prefabs) {
                models.emplace_back(model, _r.Blocks().Find(material + "_" + model));
            }
        }
        for (const auto& [name, block] : _r.BlocksTable().Items) {
            models.emplace_back(name, _r.Blocks().Find(name));
        }
        for (const auto& [model, kind] : models) {
            if (!kind || !kind->HasMesh() || kind->Type == BlockModelType::Painting) {
                continue;
            }
            const glm::mat4 plain = BlockPlacement::Live(kind, BlockType{}, glm::vec3(0.0f));
            // The seven non-empty combinations of the x, z and y mirrors, held in bits 0, 1 and 2:
            // 5 is 101 in binary, which mirrors x and y.
            for (int signs = 1; signs < 8; ++signs) {
                BlockType p;
                p.Xs = (signs & 1) ? -1 : 0;
                p.Zs = (signs & 2) ? -1 : 0;
                p.Ys = (signs & 4) ? -1 : 0;
                if (p.Ys == -1 && kind->Type == BlockModelType::Door) {
                    continue;
                }
                // The mirror about the cell's middle along the signs' axes.
                glm::vec3 scale(p.Xs == -1 ? -1.0f : 1.0f, p.Ys == -1 ? -1.0f : 1.0f, p.Zs == -1 ? -1.0f : 1.0f);
                // Read from right to left: the plain placement, down by 0.5, the scale, up again.
                // The middle of the cell is at x = z = 0 and y = 0.5, so under a y mirror a corner
                // at y = 0.2 goes to -0.3, then 0.3, then 0.8.
                glm::mat4 mirror = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.5f, 0.0f)) * glm::scale(glm::mat4(1.0f), scale) *
                                   glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, -0.5f, 0.0f)) * plain;
                // The placement that Live() picks for the signs is compared with the true
                // reflection; the first combination that differs is the only one reported for a
                // model.
                if (Corners(*kind->Mesh, BlockPlacement::Live(kind, p, glm::vec3(0.0f))) != Corners(*kind->Mesh, mirror)) {
                    std::string flips = std::string(p.Xs ? " x" : "") + (p.Zs ? " z" : "") + (p.Ys ? " y" : "");
                    Problem("Model \"Models/Blocks/" + model + "\" with Symmetry " + std::to_string(kind->Symmetry) +
                            " is not drawn as its mirror image when mirrored along" + flips);
                    break;
                }
            }
        }
    }

    // The mesh's corner positions under m, each once, sorted, on a 1/1000 grid. Corners rather
    // than triangles: a mirror turns the diagonal that splits each face.
    static std::vector<std::array<int, 3>> Corners(const Engine::Mesh& mesh, const glm::mat4& m) {
        std::vector<std::array<int, 3>> result;
        for (const glm::vec3& v : mesh.Vertices()) {
            glm::vec3 w = glm::vec3(m * glm::vec4(v, 1.0f));
            // Rounding to whole thousandths absorbs float noise between the two matrix products:
            // 0.49996 and 0.50004 both give 500.
            result.push_back({static_cast<int>(std::lround(w.x * 1000.0f)), static_cast<int>(std::lround(w.y * 1000.0f)),
                              static_cast<int>(std::lround(w.z * 1000.0f))});
        }
        // unique drops only neighbouring repeats, so the sort must come first. It also lets two
        // results compare equal whatever order their vertices came in.
        std::sort(result.begin(), result.end());
        result.erase(std::unique(result.begin(), result.end()), result.end());
        return result;
    }

    ResourcesController& _r;
};

} // namespace

std::vector<std::string> ContentCheck::Run() {
    ResourcesController resources;
    resources.Construct({});
    try {
        resources.Create();
    } catch (const Engine::ResourceError& e) {
        // The checks read the loaded tables, so after a failed load this error is the whole
        // result.
        return {e.what()};
    }
    Checker checker(resources);
    checker.Run();
    // A member of a local object is not moved implicitly on return, so without std::move the list
    // would be copied.
    return std::move(checker.problems);
}

} // namespace Keldrin
