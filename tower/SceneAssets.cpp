#include "tower/SceneAssets.h"

#include "engine/render/ObjLoader.h"
#include "tower/DataTables.h"

namespace Keldrin {
namespace {

using Engine::Json;

void ReadColor(const Json& object, const char* key, Engine::Color& out, const JsonField& at) {
    if (const Json* v = FindKey(object, key, at)) {
        out = ParseColor(*v, at / key);
    }
}

const Engine::Shader* ReadShader(const Json& object, const char* key, const JsonField& at) {
    const Json* v = FindKey(object, key, at);
    if (!v) {
        return &Engine::Shader::Default();
    }
    std::string name = ParseString(*v, at / key);
    const Engine::Shader* shader = Engine::Shader::Find(name);
    if (!shader) {
        (at / key).Fail("names the shader \"" + name + "\", which the engine does not have");
    }
    return shader;
}

std::shared_ptr<Engine::Mesh> ReadMesh(const Json& object, const char* key, const JsonField& at) {
    const Json* v = FindKey(object, key, at);
    if (!v) {
        return nullptr;
    }
    std::string path = ParseString(*v, at / key);
    auto mesh = Engine::ObjLoader::Load(path);
    if (!mesh) {
        (at / key).Fail("mesh resource \"" + path + "\" not found");
    }
    return mesh;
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

void ReadOddFloor(const Json& json, OddFloor& out, const JsonField& at) {
    ReadEnum(json, "Floor", out.Floor, NextFloorTypeNames, at);
    ReadString(json, "Layout", out.Layout, at);
    ReadString(json, "TranslationKey", out.TranslationKey, at);
    ReadString(json, "IconSprite", out.IconSprite, at);
    ReadString(json, "ImageSprite", out.ImageSprite, at);
}

void ReadShaderVariant(const Json& json, ShaderVariant& out, const JsonField& at) {
    out.Earth = ReadShader(json, "Earth", at);
    out.Moon = ReadShader(json, "Moon", at);
    out.Water = ReadShader(json, "Water", at);
    out.Island = ReadShader(json, "Island", at);
    out.Ground = ReadShader(json, "Ground", at);
}

void ReadImposterBundle(const Json& json, ImposterBundle& out, const JsonField& at) {
    ReadString(json, "Name", out.Name, at);
    ReadString(json, "Sprite", out.Sprite, at);
    out.Hat = ReadMesh(json, "Hat", at);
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

Engine::Color ParseColor(const Json& value, const JsonField& at) {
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

std::shared_ptr<Engine::Texture> SceneAssetsReader::LoadTexture(const std::string& path) {
    auto it = _textures.find(path);
    if (it == _textures.end()) {
        it = _textures.emplace(path, Engine::Texture::Load(path)).first;
    }
    return it->second;
}

MaterialPtr SceneAssetsReader::ReadMaterial(const Json& json, const JsonField& at) {
    auto material = std::make_shared<Engine::Material>(ReadShader(json, "Shader", at));
    std::string name;
    ReadString(json, "Name", name, at);
    material->SetName(name);
    std::string texture;
    ReadString(json, "MainTexture", texture, at);
    if (!texture.empty()) {
        material->SetMainTexture(LoadTexture(texture));
    }
    if (const Json* v = FindKey(json, "Color", at)) {
        material->SetColor("_Color", ParseColor(*v, at / "Color"));
    }
    if (const Json* v = FindKey(json, "GlowColor", at)) {
        material->SetColor("_GlowColor", ParseColor(*v, at / "GlowColor"));
    }
    std::vector<std::string> keywords;
    ReadStrings(json, "Keywords", keywords, at);
    for (const std::string& k : keywords) {
        material->EnableKeyword(k);
    }
    return material;
}

void SceneAssetsReader::Read(const Json& json, SceneAssets& out, const JsonField& at) {
    auto material = [&](const char* key) {
        const Json* v = FindKey(json, key, at);
        return v ? ReadMaterial(*v, at / key) : std::make_shared<Engine::Material>();
    };
    out.DefaultMaterial = material("DefaultMaterial");
    out.UnlitMaterial = material("UnlitMaterial");
    ReadStrings(json, "MilestonesIcons", out.MilestonesIcons, at);
    ReadStrings(json, "LandmarksIcons", out.LandmarksIcons, at);
    ReadStrings(json, "Icons", out.Icons, at);
    ReadArray(json, "FloorsIcons", out.FloorsIcons, at, ReadFloorIcon);
    ReadArray(json, "Locations", out.Locations, at, [this](const Json& v, LocationMaterials& l, const JsonField& f) {
        auto part = [&](const char* key) {
            const Json* m = FindKey(v, key, f);
            return m ? ReadMaterial(*m, f / key) : std::make_shared<Engine::Material>();
        };
        l.Main = part("Main");
        l.Npc = part("Npc");
        l.CharacterAvatar = part("CharacterAvatar");
    });
    out.MoonPlanetMaterial = material("MoonPlanetMaterial");
    out.BwIconsMaterial = material("BwIconsMaterial");
    ReadArray(json, "OddFloors", out.OddFloors, at, ReadOddFloor);
    ReadStrings(json, "CharacterRank", out.CharacterRank, at);
    ReadArray(json, "ShaderVariants", out.ShaderVariants, at, ReadShaderVariant);
    ReadArray(json, "ImposterBundles", out.ImposterBundles, at, ReadImposterBundle);
    std::string hatTexture;
    ReadString(json, "ImposterHatTexture", hatTexture, at);
    out.ImposterHatTexture = hatTexture.empty() ? nullptr : LoadTexture(hatTexture);
    out.ImposterMaterial = material("ImposterMaterial");
    out.ImposterHatMaterial = material("ImposterHatMaterial");
    out.ImposterGlassMaterial = material("ImposterGlassMaterial");
}

} // namespace Keldrin
