/*
 * Shows and hides the planet with its clouds and glow, and scales and shades it by camera height.
 * SwitchMaterial picks the material whose shader values UpdateAll then sets, so before the first
 * switch UpdateAll changes only scale and glow. NextPlanet is a separate component that shows a
 * slowly turning body.
 */
#include "tower/PlanetSystem.h"

#include "engine/Time.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Keldrin {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

} // namespace

void PlanetSystem::SetParts(Engine::GameObject* planet, Engine::GameObject* clouds, Engine::GameObject* glow,
    std::vector<std::shared_ptr<Engine::Material>> materials) {
    _planet = planet;
    _clouds = clouds;
    _glow = glow;
    _materials = std::move(materials);
}

// Only switches parts on: passing false leaves clouds or glow as they were.
void PlanetSystem::Show(bool clouds, bool glow) {
    _isShowing = true;
    _isGlowShowing = glow;
    GetGameObject().SetActive(true);
    if (clouds) {
        SetActive(_clouds, true);
    }
    if (glow) {
        SetActive(_glow, true);
        SetGlowColor(EarthGlowColor);
    }
}

void PlanetSystem::Hide() {
    _isShowing = false;
    _isGlowShowing = false;
    GetGameObject().SetActive(false);
}

void PlanetSystem::SwitchMaterial(int index) {
    if (index < 0 || index >= static_cast<int>(_materials.size())) {
        return;
    }
    // Kept even when the planet has no renderer, since UpdateAll writes to it.
    _material = _materials[static_cast<size_t>(index)];
    if (_planet != nullptr) {
        if (auto* renderer = _planet->GetComponent<Engine::MeshRenderer>()) {
            renderer->SetSharedMaterial(_material);
        }
    }
}

void PlanetSystem::ShowMoonGlow() {
    SetActive(_glow, true);
    _isGlowShowing = true;
    SetGlowColor(MoonGlowColor);
}

void PlanetSystem::SetGlowColor(const Engine::Color& color) {
    if (_glow == nullptr) {
        return;
    }
    // Colours the shared material itself, so everything drawn with it changes.
    if (auto* renderer = _glow->GetComponent<Engine::MeshRenderer>(); renderer && renderer->SharedMaterial()) {
        renderer->SharedMaterial()->SetColor("_Color", color);
    }
}

// camY must be above zero, as it is a divisor and goes into a logarithm.
void PlanetSystem::UpdateAll(float camY) {
    const float h = camY;
    // Capped at 10 / 3 for heights up to 800, which gives a scale of 33.3; at 2000 the scale is
    // 5.33.
    const float near = std::min(8000.0f / h, 10.0f) / 3.0f;
    const float scale = 3.0f * near * near;
    GetGameObject().GetTransform().SetLocalScale(glm::vec3(scale));
    if (_isGlowShowing && _glow != nullptr) {
        // Glow scale is 1.5 up to height 1200 and 1.225 at 2400; its offset sinks from 170 to 80
        // at height 3000.
        _glow->GetTransform().SetLocalScale(glm::vec3(0.95f + 0.55f * Clamp01(1200.0f / h)));
        _glow->GetTransform().SetLocalPosition({0.0f, 170.0f - 90.0f * Clamp01(h / 3000.0f), 0.0f});
    }
    if (_material == nullptr) {
        return;
    }
    _material->SetFloat("_Translation", Clamp01((h - 1000.0f) / 2000.0f));
    // Height 3000 has level 11.55: detail 0.55, _Level1 48.8 and _Level2 24.4. At 4096 detail
    // falls back to 0 and _Level1 takes over the former _Level2, so the bands follow on.
    const float level = static_cast<float>(std::log2(static_cast<double>(h)));
    const float d = std::floor(level);
    _material->SetFloat("_TranslationDetail", Clamp01(level - d));
    _material->SetFloat("_Level1", 100000.0f * std::exp2(-d));
    _material->SetFloat("_Level2", 100000.0f * std::exp2(-(d + 1.0f)));
}

// An index out of range still shows the object, with the material it had.
void NextPlanet::Show(int index) {
    _isNextPlanetShow = true;
    GetGameObject().SetActive(true);
    if (index >= 0 && index < static_cast<int>(_nextPlanetMaterials.size())) {
        if (auto* renderer = GetGameObject().GetComponent<Engine::MeshRenderer>()) {
            renderer->SetSharedMaterial(_nextPlanetMaterials[static_cast<size_t>(index)]);
        }
    }
}

void NextPlanet::Hide() {
    _isNextPlanetShow = false;
    GetGameObject().SetActive(false);
}

void NextPlanet::Update() {
    // One degree per second of game time about its own up axis.
    GetGameObject().GetTransform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), Engine::Time::DeltaTime());
}

} // namespace Keldrin
