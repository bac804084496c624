#include "engine/render/Material.h"

#include <algorithm>

namespace Engine {
namespace {

template <typename T>
const T* FindIn(const std::vector<std::pair<std::string, T>>& table, std::string_view name) {
    for (const auto& [key, value] : table) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

template <typename T>
void SetIn(std::vector<std::pair<std::string, T>>& table, std::string_view name, T value) {
    for (auto& [key, existing] : table) {
        if (key == name) {
            existing = std::move(value);
            return;
        }
    }
    table.emplace_back(std::string(name), std::move(value));
}

} // namespace

Material::Material(const Shader* shader)
    : _shader(shader ? shader : &Shader::Default()), _renderQueue(_shader->RenderQueue()) {}

Material::Material(const Material& other) = default;
Material& Material::operator=(const Material& other) = default;

void Material::SetShader(const Shader* shader) {
    _shader = shader ? shader : &Shader::Default();
    _renderQueue = _shader->RenderQueue();
}

bool Material::IsTransparent() const { return _renderQueue > RenderQueue::LastOpaque; }

void Material::SetFloat(std::string_view name, float value) { SetIn(_floats, name, value); }

float Material::GetFloat(std::string_view name, float fallback) const {
    const float* v = FindIn(_floats, name);
    return v ? *v : fallback;
}

void Material::SetColor(std::string_view name, const Color& color) { SetIn(_colors, name, color); }

Color Material::GetColor(std::string_view name, const Color& fallback) const {
    const Color* v = FindIn(_colors, name);
    return v ? *v : fallback;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetIn(_textures, name, std::move(texture));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto* v = FindIn(_textures, name);
    return v ? *v : nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    return FindIn(_floats, name) || FindIn(_colors, name) || FindIn(_textures, name);
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) {
        _keywords.emplace_back(keyword);
    }
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(_keywords, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

} // namespace Engine
