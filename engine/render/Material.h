#pragma once
// A shader with named parameters ("_Color", "_MainTex", "_GlowColor"), keywords ("HAS_SHADOWS") and a render queue.

#include "engine/render/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Material {
public:
    explicit Material(const Shader* shader = nullptr);      // None: the default shader
    // A material file ("PFX": {"Shader": "Keldrin/Blit", "Colors": {"_Color": [r, g, b, a]},
    // "Floats": {"_Intensity": 1}, "Textures": {"_MainTex": "Textures/x"}, "Keywords": [...]}).
    // None when the file is missing; a malformed one throws ResourceError naming it.
    static std::shared_ptr<Material> Load(std::string_view path);
    Material(const Material& other);                         // A copy with its own parameters
    Material& operator=(const Material& other);

    const Shader& GetShader() const { return *_shader; }
    void SetShader(const Shader* shader);                    // Also resets the render queue to the shader's
    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { _renderQueue = queue; }
    bool IsTransparent() const;                              // Drawn in the back-to-front pass

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    void SetColor(std::string_view name, const Color& color);
    Color GetColor(std::string_view name, const Color& fallback = Color::White()) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    Color GetMainColor() const { return GetColor("_Color"); } // "_Color"
    void SetMainColor(const Color& color) { SetColor("_Color", color); }
    std::shared_ptr<Texture> GetMainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Name() const { return _name; }

private:
    template <typename T>
    using Table = std::vector<std::pair<std::string, T>>;

    const Shader* _shader;
    int _renderQueue;
    Table<float> _floats;
    Table<Color> _colors;
    Table<std::shared_ptr<Texture>> _textures;
    std::vector<std::string> _keywords;
    std::string _name;
};

} // namespace Engine
