#pragma once
// The assets of the game scene that the resources component hands out: icons, materials, the odd
// floors, shader variants per quality level and imposter bundles. Read from the resource
// "Scenes/GameScene"; sprites, meshes and textures are named by resource path.

#include "features/OddFloor.h"
#include "tower/JsonField.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Keldrin {

using SpritePtr = std::shared_ptr<const Engine::UI::Sprite>;

// The icons of one floor type.
struct FloorIcon {
    SpritePtr Medium, Big, MediumBw, Resource, Ring;
    std::shared_ptr<Engine::Mesh> ResourceMesh;
    int32_t Speed = 0;
};

using MaterialPtr = std::shared_ptr<Engine::Material>;

// The materials of one location.
struct LocationMaterials {
    MaterialPtr Main, Npc, CharacterAvatar;
};

// The shaders of one quality level.
struct ShaderVariant {
    const Engine::Shader* Earth = nullptr;
    const Engine::Shader* Moon = nullptr;
    const Engine::Shader* Water = nullptr;
    const Engine::Shader* Island = nullptr;
    const Engine::Shader* Ground = nullptr;
};

struct ImposterBundle {
    std::string Name;
    SpritePtr Sprite;
    std::shared_ptr<Engine::Mesh> Hat;
    Engine::Color Color;
    Engine::Color GlowColor;
};

// Two colours of one imposter.
struct ImposterColors {
    Engine::Color Color;
    Engine::Color Glow;
};

// What the scene sets on the tower controller and its templates. A template with no mesh gets a
// plain stand-in shape.
struct MeshControllerAssets {
    int32_t Width = 30;
    int32_t Depth = 30;
    MaterialPtr Translucent;                                  // Translucent blocks and doors
    std::vector<const Engine::Shader*> TranslucentShaders;    // Its shader per location
    std::shared_ptr<Engine::Mesh> CoinMesh, SmokeMesh, PickupMesh, ChestMesh, GlowBoxMesh, FigureMesh;
    MaterialPtr CoinMaterial, SmokeMaterial, PickupMaterial, GlowBoxMaterial, FigureMaterial;
    MaterialPtr PaintingMaterial;                             // Its texture holds 8 x 8 pictures
    int32_t PaintingsCount = 1;
};

// One island: its place and size under the ground and its turn about the vertical, in degrees.
struct IslandPlace {
    glm::vec3 Position{0.0f};
    glm::vec3 Scale{1.0f};
    float Turn = 0.0f;
};

// The scenery round the tower ("Scenery"): meshes, materials and where things stand.
struct SceneryAssets {
    std::shared_ptr<Engine::Mesh> EarthGroundMesh, MoonGroundMesh, EarthWaterMesh, IslandMesh, CraterMesh;
    std::shared_ptr<Engine::Mesh> PlanetMesh, CloudsMesh, GlowMesh, NextPlanetMesh, StarsMesh, AsteroidMesh;
    MaterialPtr GroundMaterial, WaterMaterial, IslandMaterial, CraterMaterial;
    MaterialPtr CloudsMaterial, GlowMaterial, StarsMaterial, AsteroidMaterial;
    std::vector<MaterialPtr> PlanetMaterials;       // The Earth's, the Moon's
    std::vector<MaterialPtr> NextPlanetMaterials;   // Seen from the Earth, from the Moon
    std::vector<IslandPlace> Islands;
    glm::vec3 NextPlanetPosition{0.0f};
    float NextPlanetScale = 1.0f;
    int32_t AsteroidsCount = 0;
    Engine::Color SpaceColor = Engine::Color::Black();
};

struct SceneAssets {
    static constexpr const char* Resource = "Scenes/GameScene";

    MaterialPtr DefaultMaterial;    // Template of chest materials
    MaterialPtr UnlitMaterial;      // Template of unlit chest materials
    std::vector<SpritePtr> MilestonesIcons, LandmarksIcons, Icons;
    std::vector<FloorIcon> FloorsIcons;
    std::vector<LocationMaterials> Locations;
    MaterialPtr MoonPlanetMaterial;
    MaterialPtr BwIconsMaterial;
    std::vector<OddFloor> OddFloors;
    std::vector<SpritePtr> CharacterRank;
    std::vector<ShaderVariant> ShaderVariants;  // Index = quality level
    std::vector<ImposterBundle> ImposterBundles;
    std::shared_ptr<Engine::Texture> ImposterHatTexture;
    MaterialPtr ImposterMaterial, ImposterHatMaterial, ImposterGlassMaterial;
    MeshControllerAssets MeshController;
};

// The tower scene's sun, ambient light and fog: fixed scene data until the scenery drives them.
// Makes the "Directional Light" object and sets the active render settings.
void BuildFixedSkyAndSun();

// Colours are "#RRGGBB" or "#RRGGBBAA".
Engine::Color ParseColor(const Engine::Json& value, const JsonField& at);

// Reads the assets, making their materials and loading their textures, sprites and meshes (each
// path once). An unknown shader or a missing mesh throws naming the field; a missing texture or
// sprite image leaves none (the layout tool's check reports it).
class SceneAssetsReader {
public:
    void Read(const Engine::Json& json, SceneAssets& out, const JsonField& at);
    // The "MeshController" section; defaults when there is none.
    void ReadMeshController(const Engine::Json& json, MeshControllerAssets& out, const JsonField& at);
    // The "Scenery" section; a missing mesh or an unknown shader throws naming the field.
    void ReadScenery(const Engine::Json& json, SceneryAssets& out, const JsonField& at);
    // The block material of each location ("Locations"[].Main).
    std::vector<MaterialPtr> ReadMainMaterials(const Engine::Json& json, const JsonField& at);
    MaterialPtr ReadMaterial(const Engine::Json& json, const JsonField& at);
    std::shared_ptr<Engine::Texture> LoadTexture(const std::string& path);
    SpritePtr LoadSprite(const std::string& path);  // The whole image as one sprite

    // Sprite paths met that had no image, for the check.
    const std::vector<std::string>& MissingSprites() const { return _missingSprites; }

private:
    SpritePtr ReadSprite(const Engine::Json& object, const char* key, const JsonField& at);
    void ReadSprites(const Engine::Json& object, const char* key, std::vector<SpritePtr>& out, const JsonField& at);

    std::map<std::string, std::shared_ptr<Engine::Texture>> _textures;
    std::map<std::string, SpritePtr> _sprites;
    std::vector<std::string> _missingSprites;
};

} // namespace Keldrin
