#pragma once
// Shaders by name: which GPU program draws a material, and the render queue it starts with.

#include <string>
#include <string_view>

namespace Engine {

// The GPU programs the renderer knows.
enum class ShaderProgram {
    Block,          // Atlas texture darkened by the vertex colour's red channel, lit and fogged
    Translucent,    // As Block, alpha-blended
    LitTextured,    // Main texture times colour, lit and fogged
    Unlit,          // Main texture times colour and vertex colour, no light, no fog
    AdditiveGlow,   // Additive "_GlowColor" (or "_Color") times texture, no depth write
    Blit,           // Full-screen copy of "_MainTex" times "_Color" (post effects)
    Ground,         // Lit main texture, darkened towards the sea colour below "_WaterLevel" by "_WaterDepth"
    Water,          // Alpha-blended sea: "_Color", opaque towards the horizon, with the sun's glint
    Planet,         // Lit globe texture with detail at "_Level1"/"_Level2" (mixed by "_TranslationDetail"), fading by "_Translation"
    Glow,           // Additive rim of a shell: "_Color", strongest at the silhouette
    UnlitGrayscale, // As Unlit, turned to its luminance (locked and unaffordable interface images)
};

namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
// Queues above this are drawn back to front with blending.
inline constexpr int LastOpaque = 2500;
} // namespace RenderQueue

class Shader {
public:
    Shader(std::string name, ShaderProgram program, int renderQueue);

    static const Shader* Find(std::string_view name);       // A built-in shader by name ("Keldrin/Block"); none when unknown
    static const Shader& Default();                          // "Keldrin/LitTextured"

    const std::string& Name() const { return _name; }
    ShaderProgram Program() const { return _program; }
    int RenderQueue() const { return _renderQueue; }          // The queue a material gets when it takes this shader

private:
    std::string _name;
    ShaderProgram _program;
    int _renderQueue;
};

} // namespace Engine
