#pragma once
// The assets of the game scene that the resources component hands out: icons, materials, the odd
// floors, shader variants per quality level and imposter bundles. Read from the resource
// "Scenes/GameScene"; sprites, meshes and textures are named by resource path.

#include "features/OddFloor.h"
#include "tower/JsonField.h"
#include "tower/MaterialInfo.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Keldrin {

// The icons of one floor type.
struct FloorIcon {
    std::string Medium, Big, MediumBw, Resource, Ring;  // Sprites
    std::string ResourceMesh;                           // Mesh
    int32_t Speed = 0;
};

// The materials of one location.
struct LocationMaterials {
    MaterialInfo Main, Npc, CharacterAvatar;
};

// The shaders of one quality level.
struct ShaderVariant {
    std::string Earth, Moon, Water, Island, Ground;
};

struct ImposterBundle {
    std::string Name;
    std::string Sprite;
    std::string Hat;  // Mesh
    glm::vec4 Color{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 GlowColor{1.0f, 1.0f, 1.0f, 1.0f};
};

// Two colours of one imposter.
struct ImposterColors {
    glm::vec4 Color{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 Glow{1.0f, 1.0f, 1.0f, 1.0f};
};

struct SceneAssets {
    static constexpr const char* Resource = "Scenes/GameScene";

    MaterialInfo DefaultMaterial;   // Template of chest materials
    MaterialInfo UnlitMaterial;     // Template of unlit chest materials
    std::vector<std::string> MilestonesIcons, LandmarksIcons, Icons;
    std::vector<FloorIcon> FloorsIcons;
    std::vector<LocationMaterials> Locations;
    MaterialInfo MoonPlanetMaterial;
    MaterialInfo BwIconsMaterial;
    std::vector<OddFloor> OddFloors;
    std::vector<std::string> CharacterRank;
    std::vector<ShaderVariant> ShaderVariants;  // Index = quality level
    std::vector<ImposterBundle> ImposterBundles;
    std::string ImposterHatTexture;
    MaterialInfo ImposterMaterial, ImposterHatMaterial, ImposterGlassMaterial;
};

// Colours are "#RRGGBB" or "#RRGGBBAA".
glm::vec4 ParseColor(const Engine::Json& value, const JsonField& at);
void ReadJson(const Engine::Json& json, MaterialInfo& out, const JsonField& at);
void ReadJson(const Engine::Json& json, SceneAssets& out, const JsonField& at);

} // namespace Keldrin
