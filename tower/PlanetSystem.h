#pragma once
// The planet under the tower with its cloud layer and glow shell, and the next destination in the sky.

#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace Keldrin {

class PlanetSystem : public Engine::Component {
public:
    static constexpr Engine::Color EarthGlowColor{0.4f, 0.6509804f, 1.0f, 1.0f};
    static constexpr Engine::Color MoonGlowColor{0.6871745f, 0.2745098f, 0.9529412f, 1.0f};

    // The body, clouds and glow children and the planet materials by location (0 the Earth, 1 the Moon).
    void SetParts(Engine::GameObject* planet, Engine::GameObject* clouds, Engine::GameObject* glow,
        std::vector<std::shared_ptr<Engine::Material>> materials);

    bool IsShowing() const { return _isShowing; }
    bool IsGlowShowing() const { return _isGlowShowing; }
    void Show(bool clouds, bool glow);
    void Hide();
    void SwitchMaterial(int index);
    void ShowMoonGlow();
    void UpdateAll(float camY);                           // Scale, glow and planet bands by height above the planet
    const Engine::Material* CurrentMaterial() const { return _material.get(); }

private:
    void SetGlowColor(const Engine::Color& color);

    Engine::GameObject* _planet = nullptr;
    Engine::GameObject* _clouds = nullptr;
    Engine::GameObject* _glow = nullptr;
    std::vector<std::shared_ptr<Engine::Material>> _materials;
    bool _isShowing = false;
    bool _isGlowShowing = false;
    std::shared_ptr<Engine::Material> _material;
};

class NextPlanet : public Engine::Component {
public:
    void SetMaterials(std::vector<std::shared_ptr<Engine::Material>> materials) { _nextPlanetMaterials = std::move(materials); }
    bool IsNextPlanetShow() const { return _isNextPlanetShow; }
    void Show(int index);
    void Hide();

protected:
    void Update() override;

private:
    std::vector<std::shared_ptr<Engine::Material>> _nextPlanetMaterials;
    bool _isNextPlanetShow = false;
};

} // namespace Keldrin
