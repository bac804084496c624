#pragma once
// Lays rich text out in a rectangle: lines, wrapping, alignment, auto-size, sprites, outline.
// One layout object per text element; its buffers are kept, so laying out again allocates nothing.

#include "engine/ui/Font.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace Engine::UI {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// How a text is laid out; sizes are in canvas units.
struct TextSettings {
    Font* font = nullptr;
    float fontSize = 36.0f;
    bool autoSize = false;               // Largest size between min and max that fits the rectangle
    float minSize = 18.0f;
    float maxSize = 72.0f;
    glm::vec4 color{1.0f};               // Colour outside colour tags; its alpha also fades tagged text
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wordWrap = true;
    float lineSpacing = 0.0f;            // Extra distance between lines in hundredths of the size (−30 tightens)
    uint32_t maxVisible = std::numeric_limits<uint32_t>::max(); // Typewriter reveal: characters shown
    const SpriteSheet* defaultSheet = nullptr;  // Sheet of <sprite=N>
    const SpriteSheetLibrary* sheets = nullptr; // Sheets of <sprite="name" index=N>
    bool outline = false;                // Outline effect: four copies offset diagonally behind the glyphs
    glm::vec2 outlineOffset{1.0f, -1.0f};
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.5f};
};

// One textured quad of laid-out text, in the rectangle's coordinates (y up).
struct TextQuad {
    glm::vec2 min{0.0f};                 // Lower-left corner
    glm::vec2 max{0.0f};                 // Upper-right corner
    glm::vec2 uvMin{0.0f};               // Texture coordinate at the top-left corner
    glm::vec2 uvMax{0.0f};               // Texture coordinate at the bottom-right corner
    glm::vec4 color{1.0f};
    const Sprite* sprite = nullptr;      // An inline sprite; none for a glyph of the font's atlas
    int page = 0;                        // Atlas page of a glyph
    uint32_t visibleIndex = 0;           // Position in the typewriter order
};

// One laid-out line.
struct TextLine {
    uint32_t firstItem = 0;
    uint32_t endItem = 0;
    float width = 0.0f;
    float baseline = 0.0f;               // y of the baseline in the rectangle
};

class TextLayout {
public:
    TextLayout();

    // Lays text out in rect; the quads and metrics below describe the result until the next call.
    void Build(std::string_view text, const TextSettings& settings, const Rect& rect);

    const std::vector<TextQuad>& Quads() const { return _quads; }
    const std::vector<TextLine>& Lines() const { return _lines; }
    const std::vector<TextRun>& Runs() const { return _runs; }
    float FontSizeUsed() const { return _sizeUsed; }         // The size chosen (auto-size) or set
    glm::vec2 PreferredSize() const { return _preferred; }   // Width of the longest unwrapped line, height of the lines
    glm::vec2 TextSize() const { return _textSize; }         // Extent of the lines as wrapped in the rectangle
    uint32_t VisibleCount() const { return _visibleCount; }  // Characters a full reveal shows
    bool Overflows() const { return _overflows; }            // Lines reach beyond the rectangle at the size used

private:
    // One glyph, sprite, space, tab or break, measured at size 1 (times its relative size).
    struct Item {
        TextRunKind kind = TextRunKind::Text;
        const Glyph* glyph = nullptr;
        const Sprite* sprite = nullptr;
        float scale = 1.0f;              // Size relative to the element's size
        float absolute = 0.0f;           // Size from a size tag (scaled with auto-size)
        float advance = 0.0f;            // In ems
        bool space = false;
        bool tint = false;
        glm::vec4 color{1.0f};
        uint32_t visibleIndex = 0;
    };

    void Collect(std::string_view text, const TextSettings& settings);
    float ItemSize(const Item& item, float size) const;
    float ItemAdvance(const Item& item, float size, float penX) const;
    // Breaks the items into lines at this size; returns the height of all lines.
    float BreakLines(const TextSettings& settings, float size, float width, bool wrap);
    void Emit(const TextSettings& settings, float size, const Rect& rect, float height);

    std::vector<TextRun> _runs;
    std::vector<Item> _items;
    std::vector<TextLine> _lines;
    std::vector<TextQuad> _quads;
    const TextSettings* _settings = nullptr;
    float _baseSize = 0.0f;
    float _sizeUsed = 0.0f;
    glm::vec2 _preferred{0.0f};
    glm::vec2 _textSize{0.0f};
    uint32_t _visibleCount = 0;
    bool _overflows = false;
};

} // namespace Engine::UI
