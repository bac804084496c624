#pragma once
// Sprites: named areas of a texture with a border for slicing, and sheets of them by name and index.

#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Texture;
}

namespace Engine::UI {

// One area of a texture; sizes are in the texture's pixels, which are canvas units at scale 1.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;    // None draws white (solid quads, tests without a GPU)
    Rect rect;                           // Area in the texture, from its bottom-left corner (rows run bottom-up)
    glm::vec2 textureSize{1.0f};         // Whole texture in pixels
    glm::vec4 border{0.0f};              // Left, bottom, right, top pixels kept unscaled when sliced

    glm::vec2 Size() const { return rect.Size(); }
    // Texture coordinates of the top-left and bottom-right corners (v = 0 is the bottom row).
    glm::vec2 UvMin() const { return glm::vec2(rect.x, rect.YMax()) / textureSize; }
    glm::vec2 UvMax() const { return glm::vec2(rect.XMax(), rect.y) / textureSize; }
};

// Sprites cut from one texture, found by index or by name.
class SpriteSheet {
public:
    explicit SpriteSheet(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    int Add(std::shared_ptr<Sprite> sprite);                           // Appends; returns its index
    const Sprite* Get(int index) const;                                // None when out of range
    const Sprite* Find(std::string_view name) const;                   // None when absent
    std::shared_ptr<Sprite> GetShared(int index) const;
    int Count() const { return static_cast<int>(_sprites.size()); }
    // Cuts a texture into a grid of equal cells, row by row from the top-left, named "name_i".
    static std::shared_ptr<SpriteSheet> FromGrid(std::string name, std::shared_ptr<Texture> texture,
                                                 glm::vec2 textureSize, int columns, int rows);
    // Loads a sheet described by a JSON resource: {"texture": "UI/Icons", "sprites": [{"name": "coin",
    // "rect": [x, y, w, h], "border": [l, b, r, t]}]} with rects from the image's top-left, or
    // {"texture": ..., "grid": [columns, rows]}. The sheet is named after the file. A missing texture
    // leaves the sprites white (logged); a malformed description throws ResourceError naming the path.
    static std::shared_ptr<SpriteSheet> Load(std::string_view path);

private:
    std::string _name;
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

// The sheets rich text names in <sprite="sheet" index=N>.
class SpriteSheetLibrary {
public:
    void Add(std::shared_ptr<SpriteSheet> sheet);                      // Replaces a sheet of the same name
    const SpriteSheet* Find(std::string_view name) const;              // None when absent

private:
    std::vector<std::shared_ptr<SpriteSheet>> _sheets;
};

} // namespace Engine::UI
