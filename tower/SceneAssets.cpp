#include "tower/SceneAssets.h"

#include "tower/DataTables.h"

namespace Keldrin {
namespace {

using Engine::Json;

void ReadColor(const Json& object, const char* key, glm::vec4& out, const JsonField& at) {
    if (const Json* v = FindKey(object, key, at)) {
        out = ParseColor(*v, at / key);
    }
}

template <typename T, typename F>
void ReadList(const Json& object, const char* key, std::vector<T>& out, const JsonField& at, F&& read) {
    ReadArray(object, key, out, at, read);
}

void ReadMaterial(const Json& object, const char* key, MaterialInfo& out, const JsonField& at) {
    if (const Json* v = FindKey(object, key, at)) {
        ReadJson(*v, out, at / key);
    }
}

void ReadFloorIcon(const Json& json, FloorIcon& out, const JsonField& at) {
    ReadString(json, "Medium", out.Medium, at);
    ReadString(json, "Big", out.Big, at);
    ReadString(json, "MediumBw", out.MediumBw, at);
    ReadString(json, "Resource", out.Resource, at);
    ReadString(json, "Ring", out.Ring, at);
    ReadString(json, "ResourceMesh", out.ResourceMesh, at);
    ReadInt(json, "Speed", out.Speed, at);
}

void ReadLocation(const Json& json, LocationMaterials& out, const JsonField& at) {
    ReadMaterial(json, "Main", out.Main, at);
    ReadMaterial(json, "Npc", out.Npc, at);
    ReadMaterial(json, "CharacterAvatar", out.CharacterAvatar, at);
}

void ReadOddFloor(const Json& json, OddFloor& out, const JsonField& at) {
    ReadEnum(json, "Floor", out.Floor, NextFloorTypeNames, at);
    ReadString(json, "Layout", out.Layout, at);
    ReadString(json, "TranslationKey", out.TranslationKey, at);
    ReadString(json, "IconSprite", out.IconSprite, at);
    ReadString(json, "ImageSprite", out.ImageSprite, at);
}

void ReadShaderVariant(const Json& json, ShaderVariant& out, const JsonField& at) {
    ReadString(json, "Earth", out.Earth, at);
    ReadString(json, "Moon", out.Moon, at);
    ReadString(json, "Water", out.Water, at);
    ReadString(json, "Island", out.Island, at);
    ReadString(json, "Ground", out.Ground, at);
}

void ReadImposterBundle(const Json& json, ImposterBundle& out, const JsonField& at) {
    ReadString(json, "Name", out.Name, at);
    ReadString(json, "Sprite", out.Sprite, at);
    ReadString(json, "Hat", out.Hat, at);
    ReadColor(json, "Color", out.Color, at);
    ReadColor(json, "GlowColor", out.GlowColor, at);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

glm::vec4 ParseColor(const Json& value, const JsonField& at) {
    std::string text = ParseString(value, at);
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        at.Fail("\"" + text + "\" is not a colour #RRGGBB or #RRGGBBAA");
    }
    float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = HexDigit(text[1 + i * 2]);
        int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) {
            at.Fail("\"" + text + "\" is not a colour #RRGGBB or #RRGGBBAA");
        }
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {c[0], c[1], c[2], c[3]};
}

void ReadJson(const Json& json, MaterialInfo& out, const JsonField& at) {
    ReadString(json, "Name", out.Name, at);
    ReadString(json, "Shader", out.Shader, at);
    ReadString(json, "MainTexture", out.MainTexture, at);
    ReadColor(json, "Color", out.Color, at);
    ReadColor(json, "GlowColor", out.GlowColor, at);
    ReadStrings(json, "Keywords", out.Keywords, at);
}

void ReadJson(const Json& json, SceneAssets& out, const JsonField& at) {
    ReadMaterial(json, "DefaultMaterial", out.DefaultMaterial, at);
    ReadMaterial(json, "UnlitMaterial", out.UnlitMaterial, at);
    ReadStrings(json, "MilestonesIcons", out.MilestonesIcons, at);
    ReadStrings(json, "LandmarksIcons", out.LandmarksIcons, at);
    ReadStrings(json, "Icons", out.Icons, at);
    ReadList(json, "FloorsIcons", out.FloorsIcons, at, ReadFloorIcon);
    ReadList(json, "Locations", out.Locations, at, ReadLocation);
    ReadMaterial(json, "MoonPlanetMaterial", out.MoonPlanetMaterial, at);
    ReadMaterial(json, "BwIconsMaterial", out.BwIconsMaterial, at);
    ReadList(json, "OddFloors", out.OddFloors, at, ReadOddFloor);
    ReadStrings(json, "CharacterRank", out.CharacterRank, at);
    ReadList(json, "ShaderVariants", out.ShaderVariants, at, ReadShaderVariant);
    ReadList(json, "ImposterBundles", out.ImposterBundles, at, ReadImposterBundle);
    ReadString(json, "ImposterHatTexture", out.ImposterHatTexture, at);
    ReadMaterial(json, "ImposterMaterial", out.ImposterMaterial, at);
    ReadMaterial(json, "ImposterHatMaterial", out.ImposterHatMaterial, at);
    ReadMaterial(json, "ImposterGlassMaterial", out.ImposterGlassMaterial, at);
}

} // namespace Keldrin
