/*
 * Fills the table records from JSON, with one ReadJson overload per record type. LoadFromResources
 * calls the overload of the outermost record, and the helpers below call further overloads for
 * nested objects, arrays and maps, chosen by the type of the field being filled. The JsonField
 * handed down grows by a key or index at each level, so an error deep in a table can name its
 * exact place.
 */
#include "tower/DataTables.h"

namespace Keldrin {
namespace {

using Engine::Json;

// Reads an object-valued key into a record, when present.
template <typename T>
void ReadRecord(const Json& object, const char* key, T& out, const JsonField& at) {
    // Without the key, out keeps the value it had, which for a fresh record is the field's
    // default.
    if (const Json* v = FindKey(object, key, at)) {
        ReadJson(*v, out, at / key);
    }
}

template <typename T>
void ReadRecords(const Json& object, const char* key, std::vector<T>& out, const JsonField& at) {
    // The lambda lets the element type T choose the ReadJson overload.
    ReadArray(object, key, out, at, [](const Json& v, T& item, const JsonField& f) { ReadJson(v, item, f); });
}

template <typename T>
void ReadRecordMap(const Json& object, const char* key, OrderedMap<T>& out, const JsonField& at) {
    ReadMap(object, key, out, at, [](const Json& v, T& item, const JsonField& f) { ReadJson(v, item, f); });
}

// Reads one list that is itself an element of an array or a map value, hence the same signature as
// the lambdas above. The old content is replaced, and an empty array gives an empty list.
void ReadStringList(const Json& v, std::vector<std::string>& out, const JsonField& at) {
    if (!v.is_array()) {
        at.Fail("must be an array");
    }
    out.clear();
    for (size_t i = 0; i < v.size(); ++i) {
        out.push_back(ParseString(v[i], at[i]));
    }
}

} // namespace

void ReadJson(const Json& json, Tier& out, const JsonField& at) {
    ReadStrings(json, "Main", out.Main, at);
    ReadStrings(json, "Bonus", out.Bonus, at);
}

// Order is kept apart from the map because it carries the tier order; its names are not matched
// against the keys of Tiers here.
void ReadJson(const Json& json, Palettes& out, const JsonField& at) {
    ReadStrings(json, "Order", out.Order, at);
    ReadRecordMap(json, "Tiers", out.Tiers, at);
}

void ReadJson(const Json& json, Palette& out, const JsonField& at) {
    ReadStrings(json, "Colors", out.Colors, at);
}

void ReadJson(const Json& json, Layouts& out, const JsonField& at) {
    ReadStrings(json, "Order", out.Order, at);
    ReadMap(json, "Types", out.Types, at, ReadStringList);
}

void ReadJson(const Json& json, BonusLayout& out, const JsonField& at) {
    ReadString(json, "Layout", out.Layout, at);
    ReadString(json, "Palette", out.Palette, at);
}

void ReadJson(const Json& json, BonusLayouts& out, const JsonField& at) {
    ReadRecords(json, "Floors", out.Floors, at);
}

// Counted in atlas cells, not texture units; CubeMesh multiplies by TextureStep.
void ReadJson(const Json& json, TextureCoordinates& out, const JsonField& at) {
    ReadInt(json, "U", out.U, at);
    ReadInt(json, "V", out.V, at);
}

void ReadJson(const Json& json, TextureParam& out, const JsonField& at) {
    ReadRecord(json, "Top", out.Top, at);
    ReadRecord(json, "Side", out.Side, at);
}

void ReadJson(const Json& json, Block& out, const JsonField& at) {
    ReadString(json, "Sound", out.Sound, at);
    ReadString(json, "Group", out.Group, at);
    ReadBool(json, "Chest", out.Chest, at);
    ReadRecord(json, "Texture", out.Texture, at);
    ReadBool(json, "Walkthrough", out.Walkthrough, at);
    ReadString(json, "Material", out.Material, at);
    ReadInt(json, "Symmetry", out.Symmetry, at);
}

// Texture is a single U, V cell here, not the Top and Side pair of a Block.
void ReadJson(const Json& json, Mat& out, const JsonField& at) {
    ReadString(json, "Sound", out.Sound, at);
    ReadRecord(json, "Texture", out.Texture, at);
}

// Prefabs and Items go through the same Block reader, so a key added there is accepted in both.
void ReadJson(const Json& json, Blocks& out, const JsonField& at) {
    ReadRecordMap(json, "Prefabs", out.Prefabs, at);
    ReadRecordMap(json, "Materials", out.Materials, at);
    ReadRecordMap(json, "Items", out.Items, at);
}

void ReadJson(const Json& json, TiersPreview::Preview& out, const JsonField& at) {
    ReadStrings(json, "Main", out.Main, at);
    ReadMap(json, "Bonus", out.Bonus, at, [](const Json& v, std::string& s, const JsonField& f) { s = ParseString(v, f); });
}

void ReadJson(const Json& json, TiersPreview& out, const JsonField& at) {
    ReadRecordMap(json, "Previews", out.Previews, at);
    ReadStrings(json, "Loading", out.Loading, at);
}

void ReadJson(const Json& json, CharacterData& out, const JsonField& at) {
    ReadString(json, "Mesh", out.Mesh, at);
    ReadInt(json, "Floor", out.Floor, at);
    ReadEnum(json, "Bonus", out.Bonus, CharacterBoostNames, at);
    if (const Json* v = FindKey(json, "Layout", at)) {
        // The optional must hold a layout before it can be read into. Without the key it stays
        // empty in a fresh record, meaning the character has no bonus floor of its own.
        out.Layout.emplace();
        ReadJson(*v, *out.Layout, at / "Layout");
    }
    ReadInt(json, "Rank", out.Rank, at);
    ReadBool(json, "Tap", out.Tap, at);
}

void ReadJson(const Json& json, Characters& out, const JsonField& at) {
    ReadRecordMap(json, "Items", out.Items, at);
}

// Types is indexed by position and Layouts by name, but their elements are both string lists:
// [["a", "b"], ["c"]] gives Types[0] two names and Types[1] one.
void ReadJson(const Json& json, Skins& out, const JsonField& at) {
    ReadArray(json, "Types", out.Types, at, ReadStringList);
    ReadMap(json, "Layouts", out.Layouts, at, ReadStringList);
    ReadStrings(json, "Bonus", out.Bonus, at);
}

} // namespace Keldrin
