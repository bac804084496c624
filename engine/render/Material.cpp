/*
 * Stores a material's named floats, colours and textures in small tables beside its shader, render
 * queue and keywords. Setters overwrite or append by name, and getters fall back when a name is
 * absent. Load builds a material from JSON through the same setters and rejects anything it does
 * not recognise.
 */
#include "engine/render/Material.h"

#include "engine/Resources.h"

#include <algorithm>

namespace Engine {
namespace {

// A linear search that returns a pointer into the table, or null when the name is absent. The
// pointer is good only until the table next grows, so callers read it at once.
template <typename T>
const T* FindIn(const std::vector<std::pair<std::string, T>>& table, std::string_view name) {
    for (const auto& [key, value] : table) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

// Overwriting in place keeps each name unique, which FindIn relies on, as it stops at the first
// match. A new name is copied into an owned string, so the caller's view need not outlive the
// call.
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

// _renderQueue is read from _shader, so _shader must be declared before it in the class: members
// are initialised in declaration order. A null shader becomes the default one, so _shader is never
// null here.
Material::Material(const Shader* shader)
    : _shader(shader ? shader : &Shader::Default()), _renderQueue(_shader->RenderQueue()) {}

// The copy gets tables of its own but shares the shader and the textures they point to.
Material::Material(const Material& other) = default;
Material& Material::operator=(const Material& other) = default;

// Takes the new shader's queue, dropping any queue held before; properties and keywords stay.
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

// Null can mean an absent name or a stored null texture; HasProperty tells them apart.
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto* v = FindIn(_textures, name);
    return v ? *v : nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    // Tests whether an entry exists, not its value, so a float of 0 or a null texture still
    // counts.
    return FindIn(_floats, name) || FindIn(_colors, name) || FindIn(_textures, name);
}

void Material::EnableKeyword(std::string_view keyword) {
    // Keeps the list free of duplicates when a keyword is enabled twice.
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

// A missing file gives null, while a file with bad content throws ResourceError naming the
// material, so callers have two outcomes to handle.
std::shared_ptr<Material> Material::Load(std::string_view path) {
    if (!Resources::Exists(path, {".json"})) return nullptr;
    Json json = Resources::LoadJson(path);
    std::string where = "Material \"" + std::string(path) + "\"";
    auto fail = [&](const std::string& problem) { throw ResourceError(where + ": " + problem); };
    if (!json.is_object()) fail("needs an object");
    const Shader* shader = nullptr;
    if (json.contains("Shader")) {
        if (!json["Shader"].is_string()) fail("\"Shader\" needs a name");
        shader = Shader::Find(json["Shader"].get<std::string>());
        // Stops here because the constructor would quietly turn the null into the default shader.
        if (!shader) fail("unknown shader \"" + json["Shader"].get<std::string>() + "\"");
    }
    auto material = std::make_shared<Material>(shader);
    // Keeps what follows the last slash: "blocks/stone" is named "stone", and a path without a
    // slash is used whole.
    material->SetName(std::string(path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1)));
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = *it;
        // Already handled above, since the shader is needed to construct the material.
        if (key == "Shader") continue;
        if (key == "Colors" && v.is_object()) {
            for (auto c = v.begin(); c != v.end(); ++c) {
                const Json& a = *c;
                if (!a.is_array() || (a.size() != 3 && a.size() != 4) ||
                    !std::all_of(a.begin(), a.end(), [](const Json& x) { return x.is_number(); })) {
                    fail("colour \"" + c.key() + "\" needs [r, g, b] or [r, g, b, a]");
                }
                // Three numbers mean opaque: [1, 0, 0] is stored with an alpha of 1.
                material->SetColor(c.key(), {a[0].get<float>(), a[1].get<float>(), a[2].get<float>(),
                                             a.size() == 4 ? a[3].get<float>() : 1.0f});
            }
        } else if (key == "Floats" && v.is_object()) {
            for (auto f = v.begin(); f != v.end(); ++f) {
                if (!f->is_number()) fail("float \"" + f.key() + "\" needs a number");
                material->SetFloat(f.key(), f->get<float>());
            }
        } else if (key == "Textures" && v.is_object()) {
            for (auto t = v.begin(); t != v.end(); ++t) {
                if (!t->is_string()) fail("texture \"" + t.key() + "\" needs a path");
                material->SetTexture(t.key(), Texture::Load(t->get<std::string>()));
            }
        } else if (key == "Keywords" && v.is_array()) {
            for (const Json& k : v) {
                if (!k.is_string()) fail("\"Keywords\" needs names");
                material->EnableKeyword(k.get<std::string>());
            }
        } else {
            // Also reached by a known key of the wrong type, such as "Floats" holding an array, so
            // a misspelt or misshapen entry is an error rather than being ignored.
            fail("unknown or malformed key \"" + key + "\"");
        }
    }
    return material;
}

} // namespace Engine
