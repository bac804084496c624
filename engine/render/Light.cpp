/*
 * Tracks the enabled lights in a list of plain pointers, in the order they were enabled, and
 * copies a light's values into the render settings. The _registered flag keeps each light in the
 * list at most once and lets the disable, destroy and destructor paths all call Unregister.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<Light*>& Registry() {
    static std::vector<Light*> lights;
    return lights;
}

} // namespace

// A copy starts unregistered and joins the list through its own OnEnable.
Light::Light(const Light& other)
    : Component(other), _color(other._color), _intensity(other._intensity), _shadows(other._shadows) {}

Light::~Light() { Unregister(); }

// Disabling the front light hands the role to the next one; enabling it again puts it at the back.
Light* Light::FirstEnabled() { return Registry().empty() ? nullptr : Registry().front(); }

void Light::ApplyTo(RenderSettings& settings) const {
    settings.lightColor = _color;
    settings.lightIntensity = _intensity;
    settings.lightDirection = GetTransform().Forward();
}

void Light::OnEnable() {
    if (!_registered) {
        Registry().push_back(this);
        _registered = true;
    }
}

void Light::OnDisable() { Unregister(); }
void Light::OnDestroy() { Unregister(); }

void Light::Unregister() {
    if (_registered) {
        auto& list = Registry();
        list.erase(std::find(list.begin(), list.end(), this));
        _registered = false;
    }
}

} // namespace Engine
