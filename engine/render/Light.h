#pragma once
// The scene's directional light: its colour, intensity and shadows; it shines along its object's +z.

#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/render/RenderSettings.h"

#include <vector>

namespace Engine {

enum class LightShadows { None, Hard };

class Light : public Component {
public:
    Light() = default;
    Light(const Light& other);
    ~Light() override;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    LightShadows Shadows() const { return _shadows; }
    void SetShadows(LightShadows shadows) { _shadows = shadows; }

    static Light* FirstEnabled();                           // The light the renderer uses, none when no light is on
    void ApplyTo(RenderSettings& settings) const;           // Copies colour, intensity and direction

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unregister();

    Color _color{1.0f, 0.957f, 0.839f, 1.0f};
    float _intensity = 1.0f;
    LightShadows _shadows = LightShadows::None;
    bool _registered = false;
};

} // namespace Engine
