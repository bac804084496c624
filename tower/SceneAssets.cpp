#include "tower/SceneAssets.h"

#include "engine/Object.h"
#include "engine/render/Light.h"
#include "engine/render/ObjLoader.h"
#include "engine/render/RenderSettings.h"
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

void ReadShaderVariant(const Json& json, ShaderVariant& out, const JsonField& at) {
    out.Earth = ReadShader(json, "Earth", at);
    out.Moon = ReadShader(json, "Moon", at);
    out.Water = ReadShader(json, "Water", at);
    out.Island = ReadShader(json, "Island", at);
    out.Ground = ReadShader(json, "Ground", at);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

void BuildFixedSkyAndSun() {
    Engine::RenderSettings& s = Engine::RenderSettings::Active();
    s.fog = true;
    s.fogStartDistance = 70.0f;
    s.fogEndDistance = 190.0f;
    s.fogColor = {0.7122642f, 0.9124619f, 1.0f, 1.0f}; // The Earth's fog; its flow sets the same
    s.ambientLight = {0.46f, 0.48f, 0.55f, 1.0f};
    Engine::GameObject& sun = Engine::GameObject::Create("Directional Light");
    sun.GetTransform().LookAt(glm::vec3(0.35f, -0.85f, 0.4f));
    Engine::Light& light = sun.AddComponent<Engine::Light>();
    light.SetColor({1.0f, 0.95f, 0.86f, 1.0f});
    light.SetIntensity(1.05f);
}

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

SpritePtr SceneAssetsReader::LoadSprite(const std::string& path) {
    auto it = _sprites.find(path);
    if (it != _sprites.end()) {
        return it->second;
    }
    SpritePtr sprite;
    if (auto texture = LoadTexture(path)) {
        auto s = std::make_shared<Engine::UI::Sprite>();
        s->name = path.substr(path.find_last_of('/') + 1);
        s->texture = texture;
        s->rect = {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        s->textureSize = glm::vec2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
        sprite = std::move(s);
    } else {
        _missingSprites.push_back(path);
    }
    return _sprites.emplace(path, sprite).first->second;
}

SpritePtr SceneAssetsReader::ReadSprite(const Json& object, const char* key, const JsonField& at) {
    std::string path;
    ReadString(object, key, path, at);
    return path.empty() ? nullptr : LoadSprite(path);
}

void SceneAssetsReader::ReadSprites(const Json& object, const char* key, std::vector<SpritePtr>& out, const JsonField& at) {
    std::vector<std::string> paths;
    ReadStrings(object, key, paths, at);
    out.clear();
    for (const std::string& p : paths) {
        out.push_back(LoadSprite(p));
    }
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
    ReadSprites(json, "MilestonesIcons", out.MilestonesIcons, at);
    ReadSprites(json, "LandmarksIcons", out.LandmarksIcons, at);
    ReadSprites(json, "Icons", out.Icons, at);
    ReadArray(json, "FloorsIcons", out.FloorsIcons, at, [this](const Json& v, FloorIcon& icon, const JsonField& f) {
        icon.Medium = ReadSprite(v, "Medium", f);
        icon.Big = ReadSprite(v, "Big", f);
        icon.MediumBw = ReadSprite(v, "MediumBw", f);
        icon.Resource = ReadSprite(v, "Resource", f);
        icon.Ring = ReadSprite(v, "Ring", f);
        icon.ResourceMesh = ReadMesh(v, "ResourceMesh", f);
        ReadInt(v, "Speed", icon.Speed, f);
    });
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
    ReadArray(json, "OddFloors", out.OddFloors, at, [this](const Json& v, OddFloor& odd, const JsonField& f) {
        ReadEnum(v, "Floor", odd.Floor, NextFloorTypeNames, f);
        ReadString(v, "Layout", odd.Layout, f);
        ReadString(v, "TranslationKey", odd.TranslationKey, f);
        odd.IconSprite = ReadSprite(v, "IconSprite", f);
        odd.ImageSprite = ReadSprite(v, "ImageSprite", f);
    });
    ReadSprites(json, "CharacterRank", out.CharacterRank, at);
    ReadArray(json, "ShaderVariants", out.ShaderVariants, at, ReadShaderVariant);
    ReadArray(json, "ImposterBundles", out.ImposterBundles, at, [this](const Json& v, ImposterBundle& b, const JsonField& f) {
        ReadString(v, "Name", b.Name, f);
        b.Sprite = ReadSprite(v, "Sprite", f);
        b.Hat = ReadMesh(v, "Hat", f);
        ReadColor(v, "Color", b.Color, f);
        ReadColor(v, "GlowColor", b.GlowColor, f);
    });
    std::string hatTexture;
    ReadString(json, "ImposterHatTexture", hatTexture, at);
    out.ImposterHatTexture = hatTexture.empty() ? nullptr : LoadTexture(hatTexture);
    out.ImposterMaterial = material("ImposterMaterial");
    out.ImposterHatMaterial = material("ImposterHatMaterial");
    out.ImposterGlassMaterial = material("ImposterGlassMaterial");
    ReadMeshController(json, out.MeshController, at);
}

void SceneAssetsReader::ReadMeshController(const Json& json, MeshControllerAssets& out, const JsonField& at) {
    const Json* section = FindKey(json, "MeshController", at);
    if (!section) {
        return;
    }
    const JsonField f = at / "MeshController";
    auto material = [&](const char* key) -> MaterialPtr {
        const Json* v = FindKey(*section, key, f);
        return v ? ReadMaterial(*v, f / key) : nullptr;
    };
    ReadInt(*section, "Width", out.Width, f);
    ReadInt(*section, "Depth", out.Depth, f);
    if (out.Width < 1 || out.Width > 30 || out.Depth < 1 || out.Depth > 30) {
        f.Fail("Width and Depth must lie in 1..30, the block grid's footprint");
    }
    out.Translucent = material("Translucent");
    if (const Json* shaders = FindKey(*section, "TranslucentShaders", f)) {
        const JsonField sf = f / "TranslucentShaders";
        if (!shaders->is_array()) {
            sf.Fail("must be an array of shader names");
        }
        out.TranslucentShaders.clear();
        for (size_t i = 0; i < shaders->size(); ++i) {
            const JsonField item = sf[i];
            std::string name = ParseString((*shaders)[i], item);
            const Engine::Shader* shader = Engine::Shader::Find(name);
            if (!shader) {
                item.Fail("names the shader \"" + name + "\", which the engine does not have");
            }
            out.TranslucentShaders.push_back(shader);
        }
    }
    out.CoinMesh = ReadMesh(*section, "CoinMesh", f);
    out.SmokeMesh = ReadMesh(*section, "SmokeMesh", f);
    out.PickupMesh = ReadMesh(*section, "PickupMesh", f);
    out.ChestMesh = ReadMesh(*section, "ChestMesh", f);
    out.GlowBoxMesh = ReadMesh(*section, "GlowBoxMesh", f);
    out.FigureMesh = ReadMesh(*section, "FigureMesh", f);
    out.CoinMaterial = material("CoinMaterial");
    out.SmokeMaterial = material("SmokeMaterial");
    out.PickupMaterial = material("PickupMaterial");
    out.GlowBoxMaterial = material("GlowBoxMaterial");
    out.FigureMaterial = material("FigureMaterial");
    out.PaintingMaterial = material("PaintingMaterial");
    ReadInt(*section, "PaintingsCount", out.PaintingsCount, f);
    if (out.PaintingsCount < 1 || out.PaintingsCount > 63) {
        (f / "PaintingsCount").Fail("must lie in 1..63: the painting texture has 63 picture cells");
    }
}

std::vector<MaterialPtr> SceneAssetsReader::ReadMainMaterials(const Json& json, const JsonField& at) {
    std::vector<MaterialPtr> out;
    const Json* locations = FindKey(json, "Locations", at);
    if (!locations || !locations->is_array()) {
        return out;
    }
    for (size_t i = 0; i < locations->size(); ++i) {
        const JsonField f = (at / "Locations")[i];
        const Json* main = FindKey((*locations)[i], "Main", f);
        out.push_back(main ? ReadMaterial(*main, f / "Main") : std::make_shared<Engine::Material>());
    }
    return out;
}

} // namespace Keldrin
