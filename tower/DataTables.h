#pragma once
// The JSON data tables of the game and their records, read by LoadFromResources.

#include "engine/Resources.h"
#include "features/BonusLayout.h"
#include "tower/CharacterInfo.h"
#include "tower/JsonField.h"
#include "tower/OrderedMap.h"
#include "tower/TextureParam.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Keldrin {

// The palettes of one tier.
struct Tier {
    std::vector<std::string> Main;   // Palettes of ordinary floors
    std::vector<std::string> Bonus;  // Not used by the tower
};

// "palettes": the tiers in tier order.
struct Palettes {
    std::vector<std::string> Order;
    OrderedMap<Tier> Tiers;
};

// "Floors/Palettes/<name>": entry i is the block kind drawn wherever a layout entry has Id i.
struct Palette {
    std::vector<std::string> Colors;
};

// "layouts": the layout groups, index = floor-type index.
struct Layouts {
    std::vector<std::string> Order;
    OrderedMap<std::vector<std::string>> Types;
};

// One row of the "blocks" table.
struct Block {
    std::string Sound;
    std::optional<std::string> Group;
    bool Chest = false;
    TextureParam Texture;
    bool Walkthrough = false;
    std::optional<std::string> Material;
    int32_t Symmetry = 0;
};

// A block material: its landing sound and atlas cell.
struct Mat {
    std::string Sound;
    TextureCoordinates Texture;
};

// "blocks": models (each once per material), materials, and items.
struct Blocks {
    OrderedMap<Block> Prefabs;
    OrderedMap<Mat> Materials;
    OrderedMap<Block> Items;
};

// "tiers_preview".
struct TiersPreview {
    struct Preview {
        std::vector<std::string> Main;      // Block names shown as the tier's preview
        OrderedMap<std::string> Bonus;      // Not used
    };
    OrderedMap<Preview> Previews;
    std::vector<std::string> Loading;       // Block names of the loading screen
};

// One character of the "characters" table.
struct CharacterData {
    std::string Mesh;
    int32_t Floor = 0;                      // Floor-type index, -1 for any
    CharacterBoost Bonus = CharacterBoost::GlobalSpeedBoost;
    std::optional<BonusLayout> Layout;      // The character's own bonus floor
    int32_t Rank = 0;
    bool Tap = false;                       // Can be won in the tap challenge
};

// "characters".
struct Characters {
    OrderedMap<CharacterData> Items;
};

// "skins": human skins by floor type, by layout, and for bonus floors.
struct Skins {
    std::vector<std::vector<std::string>> Types;
    OrderedMap<std::vector<std::string>> Layouts;
    std::vector<std::string> Bonus;
};

void ReadJson(const Engine::Json& json, Tier& out, const JsonField& at);
void ReadJson(const Engine::Json& json, Palettes& out, const JsonField& at);
void ReadJson(const Engine::Json& json, Palette& out, const JsonField& at);
void ReadJson(const Engine::Json& json, Layouts& out, const JsonField& at);
void ReadJson(const Engine::Json& json, BonusLayout& out, const JsonField& at);
void ReadJson(const Engine::Json& json, BonusLayouts& out, const JsonField& at);
void ReadJson(const Engine::Json& json, TextureCoordinates& out, const JsonField& at);
void ReadJson(const Engine::Json& json, TextureParam& out, const JsonField& at);
void ReadJson(const Engine::Json& json, Block& out, const JsonField& at);
void ReadJson(const Engine::Json& json, Mat& out, const JsonField& at);
void ReadJson(const Engine::Json& json, Blocks& out, const JsonField& at);
void ReadJson(const Engine::Json& json, TiersPreview::Preview& out, const JsonField& at);
void ReadJson(const Engine::Json& json, TiersPreview& out, const JsonField& at);
void ReadJson(const Engine::Json& json, CharacterData& out, const JsonField& at);
void ReadJson(const Engine::Json& json, Characters& out, const JsonField& at);
void ReadJson(const Engine::Json& json, Skins& out, const JsonField& at);

// The whole text of a resource read into a record; errors name the resource and the field.
template <typename T>
T LoadFromResources(const std::string& name) {
    Engine::Json json = Engine::Resources::LoadJson(name);
    T record{};
    ReadJson(json, record, JsonField(name));
    return record;
}

} // namespace Keldrin
