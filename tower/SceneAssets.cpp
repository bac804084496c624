/*
 * Turns the scene's JSON into live engine objects: shaders, meshes, textures, sprites, materials
 * and the lists that hold them. SceneAssetsReader keeps a texture and a sprite cache by path, so
 * Read, ReadScenery and ReadMainMaterials called on one reader share images, while materials and
 * meshes are read anew at each mention. A JsonField travels down beside the JSON value and names
 * the exact place in an error message. Absent keys fall back to a default or null, but a named
 * shader or mesh that can't be found is an error; a sprite image that can't be found is only noted
 * in a list.
 */
#include "tower/SceneAssets.h"

#include "engine/Object.h"
#include "engine/render/Light.h"
#include "engine/render/ObjLoader.h"
#include "engine/render/RenderSettings.h"
#include "tower/DataTables.h"

namespace Keldrin {
namespace {

using Engine::Json;

// Without the key, out keeps the value it came with, so the defaults of the receiving struct stay
// in force.
void ReadColor(const Json& object, const char* key, Engine::Color& out, const JsonField& at) {
    if (const Json* v = FindKey(object, key, at)) {
        out = ParseColor(*v, at / key);
    }
}

// Never hands back null on a normal return: an absent key gives the default shader, and a name the
// engine doesn't know goes to Fail. The caller gets a plain pointer and doesn't own the shader.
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

// Null means the key was absent, so users of an optional mesh must test for it. A path that is
// given but can't be loaded is an error instead. No cache is kept here: two keys with the same
// path each call the loader.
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

// Needs no reader state, so ReadArray can take it directly as the callback for one element. A key
// left out of a variant gives the engine's default shader, not the shader of another variant.
void ReadShaderVariant(const Json& json, ShaderVariant& out, const JsonField& at) {
    out.Earth = ReadShader(json, "Earth", at);
    out.Moon = ReadShader(json, "Moon", at);
    out.Water = ReadShader(json, "Water", at);
    out.Island = ReadShader(json, "Island", at);
    out.Ground = ReadShader(json, "Ground", at);
}

// Accepts both letter cases. Failure is -1 because 0 is itself a valid digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// Overwrites the fog and ambient light of the active render settings and creates a new light
// object on each call, so a second call would leave two suns in the scene.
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

// The length test comes first, which makes text[0] and the index pairs below valid. Alpha starts
// at 1, so the six-digit form is opaque: "#FF8000" gives 255/255 = 1, 128/255 = about 0.502, 0 and
// alpha 1.
Engine::Color ParseColor(const Json& value, const JsonField& at) {
    std::string text = ParseString(value, at);
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        at.Fail("\"" + text + "\" is not a colour #RRGGBB or #RRGGBBAA");
    }
    float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Seven characters give i = 0..2 and nine give i = 0..3, so c is never overrun and the last
    // pair ends on the last character.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = HexDigit(text[1 + i * 2]);
        int lo = HexDigit(text[2 + i * 2]);
        // Must be tested before the digits are combined: with hi = 1 and lo = -1 the sum would be
        // 15, which looks like a good value and would hide the error.
        if (hi < 0 || lo < 0) {
            at.Fail("\"" + text + "\" is not a colour #RRGGBB or #RRGGBBAA");
        }
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {c[0], c[1], c[2], c[3]};
}

// Remembers failures as well as successes. A path without an image is stored as null, so later
// requests return null from the cache and the path enters _missingSprites just once.
SpritePtr SceneAssetsReader::LoadSprite(const std::string& path) {
    auto it = _sprites.find(path);
    if (it != _sprites.end()) {
        return it->second;
    }
    SpritePtr sprite;
    if (auto texture = LoadTexture(path)) {
        auto s = std::make_shared<Engine::UI::Sprite>();
        // Keeps the part after the last slash, extension included: "icons/star.png" becomes
        // "star.png". Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the
        // whole path is the name.
        s->name = path.substr(path.find_last_of('/') + 1);
        s->texture = texture;
        // The sprite covers its whole texture, so the rectangle and the texture size carry the
        // same width and height.
        s->rect = {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        s->textureSize = glm::vec2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
        sprite = std::move(s);
    } else {
        _missingSprites.push_back(path);
    }
    return _sprites.emplace(path, sprite).first->second;
}

// An empty path counts as "no sprite": it gives null without trying a load and without an entry in
// _missingSprites.
SpritePtr SceneAssetsReader::ReadSprite(const Json& object, const char* key, const JsonField& at) {
    std::string path;
    ReadString(object, key, path, at);
    return path.empty() ? nullptr : LoadSprite(path);
}

// A missing image leaves a null in its slot instead of being skipped, so positions in out match
// those in the JSON list. Users that pick by index depend on this and must accept null.
void SceneAssetsReader::ReadSprites(const Json& object, const char* key, std::vector<SpritePtr>& out, const JsonField& at) {
    std::vector<std::string> paths;
    ReadStrings(object, key, paths, at);
    out.clear();
    for (const std::string& p : paths) {
        out.push_back(LoadSprite(p));
    }
}

// Stores whatever the load returned, null included, so each path is loaded at most once per
// reader. It reports nothing itself; LoadSprite does the noting for sprites.
std::shared_ptr<Engine::Texture> SceneAssetsReader::LoadTexture(const std::string& path) {
    auto it = _textures.find(path);
    if (it == _textures.end()) {
        it = _textures.emplace(path, Engine::Texture::Load(path)).first;
    }
    return it->second;
}

// Makes a new material on each call, so changing one result doesn't touch another, though both may
// share a texture from the cache. The shader is read first because the material is constructed
// from it.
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
    // Colours are set only when given; otherwise the material keeps what it was constructed with.
    if (const Json* v = FindKey(json, "Color", at)) {
        material->SetColor("_Color", ParseColor(*v, at / "Color"));
    }
    if (const Json* v = FindKey(json, "GlowColor", at)) {
        material->SetColor("_GlowColor", ParseColor(*v, at / "GlowColor"));
    }
    if (const Json* floats = FindKey(json, "Floats", at)) {
        if (!floats->is_object()) {
            (at / "Floats").Fail("is not an object of numbers");
        }
        // Each key is passed on unchanged as the name of the shader property, so new float
        // settings need no code here.
        for (const auto& [key, value] : floats->items()) {
            if (!value.is_number()) {
                (at / "Floats" / key.c_str()).Fail("is not a number");
            }
            material->SetFloat(key, value.get<float>());
        }
    }
    std::vector<std::string> keywords;
    ReadStrings(json, "Keywords", keywords, at);
    for (const std::string& k : keywords) {
        material->EnableKeyword(k);
    }
    return material;
}

// Fills out from the top-level keys and ends with the mesh controller section. The scenery isn't
// read here; ReadScenery is a separate call.
void SceneAssetsReader::Read(const Json& json, SceneAssets& out, const JsonField& at) {
    // An absent material becomes a plain default one rather than null, unlike in ReadScenery and
    // ReadMeshController, so users of these fields needn't test for null.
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
        // Looks in the current location entry and builds on f, not at, so an error names the entry
        // it lies in. Absent parts get a default material.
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
    // Goes through LoadTexture to share the cache. The empty test keeps an absent key from being
    // looked up as a path.
    std::string hatTexture;
    ReadString(json, "ImposterHatTexture", hatTexture, at);
    out.ImposterHatTexture = hatTexture.empty() ? nullptr : LoadTexture(hatTexture);
    out.ImposterMaterial = material("ImposterMaterial");
    out.ImposterHatMaterial = material("ImposterHatMaterial");
    out.ImposterGlassMaterial = material("ImposterGlassMaterial");
    ReadMeshController(json, out.MeshController, at);
}

namespace {

// The fallback serves only an absent key; a value of the wrong type is an error and isn't replaced
// quietly.
float ReadNumber(const Json& object, const char* key, float fallback, const JsonField& at) {
    const Json* v = FindKey(object, key, at);
    if (!v) {
        return fallback;
    }
    if (!v->is_number()) {
        (at / key).Fail("is not a number");
    }
    return v->get<float>();
}

// All or nothing: the size is checked before the elements are indexed, and a vector with one bad
// component is refused rather than partly filled.
glm::vec3 ReadVector(const Json& object, const char* key, glm::vec3 fallback, const JsonField& at) {
    const Json* v = FindKey(object, key, at);
    if (!v) {
        return fallback;
    }
    if (!v->is_array() || v->size() != 3 || !(*v)[0].is_number() || !(*v)[1].is_number() || !(*v)[2].is_number()) {
        (at / key).Fail("is not an array of three numbers");
    }
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
}

} // namespace

// The whole section and each group inside it are optional; an absent group leaves its fields in
// out as they were. Within a group that is present, an absent mesh or material is set to null,
// which tells the user of the assets that there is nothing to draw with.
void SceneAssetsReader::ReadScenery(const Json& json, SceneryAssets& out, const JsonField& at) {
    const Json* section = FindKey(json, "Scenery", at);
    if (!section) {
        return;
    }
    const JsonField f = at / "Scenery";
    RequireObject(*section, f);
    auto material = [this](const Json& object, const char* key, const JsonField& where) -> MaterialPtr {
        const Json* v = FindKey(object, key, where);
        return v ? ReadMaterial(*v, where / key) : nullptr;
    };
    auto materials = [this](const Json& object, const char* key, std::vector<MaterialPtr>& list, const JsonField& where) {
        ReadArray(object, key, list, where, [this](const Json& v, MaterialPtr& m, const JsonField& mf) { m = ReadMaterial(v, mf); });
    };
    out.EarthGroundMesh = ReadMesh(*section, "EarthGroundMesh", f);
    out.MoonGroundMesh = ReadMesh(*section, "MoonGroundMesh", f);
    out.EarthWaterMesh = ReadMesh(*section, "EarthWaterMesh", f);
    out.IslandMesh = ReadMesh(*section, "IslandMesh", f);
    out.CraterMesh = ReadMesh(*section, "CraterMesh", f);
    out.GroundMaterial = material(*section, "GroundMaterial", f);
    out.WaterMaterial = material(*section, "WaterMaterial", f);
    out.IslandMaterial = material(*section, "IslandMaterial", f);
    out.CraterMaterial = material(*section, "CraterMaterial", f);
    ReadArray(*section, "Islands", out.Islands, f, [](const Json& v, IslandPlace& island, const JsonField& i) {
        island.Position = ReadVector(v, "Position", glm::vec3(0.0f), i);
        // Defaults to 1, not 0, so an island without a scale keeps its mesh's own size.
        island.Scale = ReadVector(v, "Scale", glm::vec3(1.0f), i);
        island.Turn = ReadNumber(v, "Turn", 0.0f, i);
        // Position falls back to zero, so an island that gives no position at all is refused here
        // too, not only one with an explicit height of 0.
        if (island.Position.y == 0.0f) {
            (i / "Position").Fail("puts an island at height 0, where its water depth has no value");
        }
    });
    if (const Json* planet = FindKey(*section, "Planet", f)) {
        const JsonField pf = f / "Planet";
        out.PlanetMesh = ReadMesh(*planet, "Body", pf);
        out.CloudsMesh = ReadMesh(*planet, "Clouds", pf);
        out.GlowMesh = ReadMesh(*planet, "Glow", pf);
        materials(*planet, "Materials", out.PlanetMaterials, pf);
        out.CloudsMaterial = material(*planet, "CloudsMaterial", pf);
        out.GlowMaterial = material(*planet, "GlowMaterial", pf);
    }
    if (const Json* next = FindKey(*section, "NextPlanet", f)) {
        const JsonField nf = f / "NextPlanet";
        out.NextPlanetMesh = ReadMesh(*next, "Mesh", nf);
        out.NextPlanetPosition = ReadVector(*next, "Position", glm::vec3(0.0f), nf);
        out.NextPlanetScale = ReadNumber(*next, "Scale", 1.0f, nf);
        materials(*next, "Materials", out.NextPlanetMaterials, nf);
    }
    if (const Json* stars = FindKey(*section, "Stars", f)) {
        out.StarsMesh = ReadMesh(*stars, "Mesh", f / "Stars");
        out.StarsMaterial = material(*stars, "Material", f / "Stars");
    }
    if (const Json* rocks = FindKey(*section, "Asteroids", f)) {
        const JsonField af = f / "Asteroids";
        out.AsteroidMesh = ReadMesh(*rocks, "Mesh", af);
        out.AsteroidMaterial = material(*rocks, "Material", af);
        ReadInt(*rocks, "Count", out.AsteroidsCount, af);
        // Both ends are allowed, so 0 is a valid way to have no asteroids. The check runs only
        // when the group is present.
        if (out.AsteroidsCount < 0 || out.AsteroidsCount > 64) {
            (af / "Count").Fail("must lie in 0..64");
        }
    }
    ReadColor(*section, "SpaceColor", out.SpaceColor, f);
}

// Without the section, out is left untouched and none of the range checks run.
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
    // Checked after both reads, on the values now in out, and before any material or mesh is
    // loaded. Both 1 and 30 are accepted.
    if (out.Width < 1 || out.Width > 30 || out.Depth < 1 || out.Depth > 30) {
        f.Fail("Width and Depth must lie in 1..30, the block grid's footprint");
    }
    out.Translucent = material("Translucent");
    if (const Json* shaders = FindKey(*section, "TranslucentShaders", f)) {
        const JsonField sf = f / "TranslucentShaders";
        if (!shaders->is_array()) {
            sf.Fail("must be an array of shader names");
        }
        // Cleared only once the key is known to hold an array, so a list given in the data
        // replaces what was there, while an absent key leaves it alone.
        out.TranslucentShaders.clear();
        for (size_t i = 0; i < shaders->size(); ++i) {
            const JsonField item = sf[i];
            std::string name = ParseString((*shaders)[i], item);
            const Engine::Shader* shader = Engine::Shader::Find(name);
            // There is no fallback to the default shader here, unlike in ReadShader, so the list
            // never receives a null.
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
    // Tests the value in out whether or not the key was given, so a default in the struct must
    // also lie in 1..63.
    if (out.PaintingsCount < 1 || out.PaintingsCount > 63) {
        (f / "PaintingsCount").Fail("must lie in 1..63: the painting texture has 63 picture cells");
    }
}

// Reads just the "Main" material of each location, without the rest of the scene assets. The
// materials are new objects, separate from those Read puts in Locations.
std::vector<MaterialPtr> SceneAssetsReader::ReadMainMaterials(const Json& json, const JsonField& at) {
    std::vector<MaterialPtr> out;
    const Json* locations = FindKey(json, "Locations", at);
    // An absent or wrongly typed list gives an empty result, not an error.
    if (!locations || !locations->is_array()) {
        return out;
    }
    for (size_t i = 0; i < locations->size(); ++i) {
        const JsonField f = (at / "Locations")[i];
        const Json* main = FindKey((*locations)[i], "Main", f);
        // A location without "Main" still adds a default material, so out[i] belongs to location
        // i.
        out.push_back(main ? ReadMaterial(*main, f / "Main") : std::make_shared<Engine::Material>());
    }
    return out;
}

} // namespace Keldrin
