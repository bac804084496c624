#include "engine/ui/Sprite.h"

namespace Engine::UI {

int SpriteSheet::Add(std::shared_ptr<Sprite> sprite) {
    int index = Count();
    _sprites.push_back(std::move(sprite));
    return index;
}

const Sprite* SpriteSheet::Get(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _sprites[static_cast<size_t>(index)].get();
}

std::shared_ptr<Sprite> SpriteSheet::GetShared(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _sprites[static_cast<size_t>(index)];
}

const Sprite* SpriteSheet::Find(std::string_view name) const {
    // Linear: sheets hold a few dozen sprites and names are looked up when text changes.
    for (const auto& s : _sprites) {
        if (s->name == name) return s.get();
    }
    return nullptr;
}

std::shared_ptr<SpriteSheet> SpriteSheet::FromGrid(std::string name, std::shared_ptr<Texture> texture,
                                                   glm::vec2 textureSize, int columns, int rows) {
    auto sheet = std::make_shared<SpriteSheet>(name);
    float w = textureSize.x / static_cast<float>(columns);
    float h = textureSize.y / static_cast<float>(rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto s = std::make_shared<Sprite>();
            s->name = name + "_" + std::to_string(r * columns + c);
            s->texture = texture;
            s->textureSize = textureSize;
            s->rect = {w * static_cast<float>(c), textureSize.y - h * static_cast<float>(r + 1), w, h};
            sheet->Add(std::move(s));
        }
    }
    return sheet;
}

void SpriteSheetLibrary::Add(std::shared_ptr<SpriteSheet> sheet) {
    for (auto& s : _sheets) {
        if (s->Name() == sheet->Name()) {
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
