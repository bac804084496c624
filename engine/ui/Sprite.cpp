/*
 * Builds sprite sheets from JSON descriptions or even grids and looks sprites and sheets up by
 * index or name. Load reads the description, fetches the texture, then either hands over to
 * FromGrid or reads each listed sprite through Number, which turns bad values into a
 * ResourceError. Every sprite of a sheet shares one texture, and rectangles are flipped from
 * top-left to bottom-left origin as they are stored.
 */
#include "engine/ui/Sprite.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"

namespace Engine::UI {

// The sprite must not be null, since Find reads the name of the entries it passes.
int SpriteSheet::Add(std::shared_ptr<Sprite> sprite) {
    int index = Count();
    _sprites.push_back(std::move(sprite));
    return index;
}

const Sprite* SpriteSheet::Get(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _sprites[static_cast<size_t>(index)].get();
}

// Unlike Get, the result shares ownership, so the sprite can outlive its sheet.
std::shared_ptr<Sprite> SpriteSheet::GetShared(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _sprites[static_cast<size_t>(index)];
}

const Sprite* SpriteSheet::Find(std::string_view name) const {
    // Linear: sheets hold a few dozen sprites and names are looked up when text changes.
    for (const auto& s : _sprites) {
        // With duplicate names the sprite added first is found.
        if (s->name == name) return s.get();
    }
    return nullptr;
}

std::shared_ptr<SpriteSheet> SpriteSheet::FromGrid(std::string name, std::shared_ptr<Texture> texture,
                                                   glm::vec2 textureSize, int columns, int rows) {
    // The name is copied here because the cell names below are still built from it.
    auto sheet = std::make_shared<SpriteSheet>(name);
    float w = textureSize.x / static_cast<float>(columns);
    float h = textureSize.y / static_cast<float>(rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto s = std::make_shared<Sprite>();
            s->name = name + "_" + std::to_string(r * columns + c);
            s->texture = texture;
            s->textureSize = textureSize;
            // Row 0 is the top of the image: in a 256 by 128 texture cut 4 by 2, cell 5 is row 1,
            // column 1, and gets x 64, y 0, while cell 1 above it gets y 64.
            s->rect = {w * static_cast<float>(c), textureSize.y - h * static_cast<float>(r + 1), w, h};
            sheet->Add(std::move(s));
        }
    }
    return sheet;
}

namespace {

float Number(const Json& array, size_t i, std::string_view path, std::string_view field) {
    // Checks one element at a time, so a rect of three numbers passes for 0 to 2 and fails at
    // index 3 with "needs 4 numbers".
    if (!array.is_array() || array.size() <= i || !array[i].is_number()) {
        throw ResourceError("Sprite sheet \"" + std::string(path) + "\": \"" + std::string(field) +
                            "\" needs " + std::to_string(i + 1) + " numbers");
    }
    return array[i].get<float>();
}

} // namespace

std::shared_ptr<SpriteSheet> SpriteSheet::Load(std::string_view path) {
    Json json = Resources::LoadJson(path);
    if (!json.is_object() || !json.contains("texture") || !json["texture"].is_string()) {
        throw ResourceError("Sprite sheet \"" + std::string(path) + "\" has no \"texture\"");
    }
    std::string texturePath = json["texture"].get<std::string>();
    std::shared_ptr<Texture> texture = Texture::Load(texturePath);
    // Stands in for the size when there is no texture, so that texture coordinates, which divide
    // by it, do not divide by zero.
    glm::vec2 size{1.0f};
    if (texture) {
        size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        // Interface art is painted for the 1125-wide canvas and drawn smaller on most screens.
        texture->SetFilter(FilterMode::Trilinear);
        texture->SetWrap(WrapMode::Clamp);
    } else {
        Log::Warning("[Sprite] Texture \"" + texturePath + "\" of sheet \"" + std::string(path) + "\" is missing");
    }
    // Keeps what follows the last slash: "UI/Icons" gives "Icons", and a path without a slash is
    // used whole.
    std::string name(path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1));
    // A grid takes precedence; "sprites" is not read when both are present.
    if (json.contains("grid")) {
        const Json& grid = json["grid"];
        // Fractions are cut off before the check, so 0.5 columns counts as 0 and is rejected.
        int columns = static_cast<int>(Number(grid, 0, path, "grid"));
        int rows = static_cast<int>(Number(grid, 1, path, "grid"));
        if (columns <= 0 || rows <= 0) throw ResourceError("Sprite sheet \"" + std::string(path) + "\": empty grid");
        return FromGrid(name, texture, size, columns, rows);
    }
    if (!json.contains("sprites") || !json["sprites"].is_array()) {
        throw ResourceError("Sprite sheet \"" + std::string(path) + "\" has neither \"sprites\" nor \"grid\"");
    }
    auto sheet = std::make_shared<SpriteSheet>(name);
    for (const Json& entry : json["sprites"]) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = entry.value("name", std::string());
        sprite->texture = texture;
        sprite->textureSize = size;
        // A missing rect becomes a null value, which Number rejects with the sheet's path in the
        // message.
        const Json& r = entry.contains("rect") ? entry["rect"] : Json();
        float x = Number(r, 0, path, "rect"), y = Number(r, 1, path, "rect");
        float w = Number(r, 2, path, "rect"), h = Number(r, 3, path, "rect");
        // Written from the image's top-left; kept from its bottom-left like the texture's rows.
        sprite->rect = {x, size.y - y - h, w, h};
        if (entry.contains("border")) {
            const Json& b = entry["border"];
            sprite->border = {Number(b, 0, path, "border"), Number(b, 1, path, "border"), Number(b, 2, path, "border"),
                              Number(b, 3, path, "border")};
        }
        sheet->Add(std::move(sprite));
    }
    return sheet;
}

void SpriteSheetLibrary::Add(std::shared_ptr<SpriteSheet> sheet) {
    for (auto& s : _sheets) {
        if (s->Name() == sheet->Name()) {
            // The new sheet takes the old one's place. Plain pointers handed out by Find for the
            // old sheet stay valid only while something else owns it.
            s = std::move(sheet);
            return;
        }
    }
    _sheets.push_back(std::move(sheet));
}

const SpriteSheet* SpriteSheetLibrary::Find(std::string_view name) const {
    for (const auto& s : _sheets) {
        if (s->Name() == name) return s.get();
    }
    return nullptr;
}

} // namespace Engine::UI
