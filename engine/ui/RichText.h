#pragma once
// Rich-text markup parsed into runs: colour, size, inline sprites, line breaks and tabs.
//
// Tags: <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA|name> </color>, <size=N> <size=N%> </size>,
// <sprite=N>, <sprite="sheet" index=N>, <sprite name="name">, each with an optional tint=1, <br>.
// Each kind of tag keeps its own stack, so tags closed out of order, left open or closed without
// being opened are all harmless. Anything else between angle brackets is shown as written.

#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine::UI {

enum class TextRunKind : uint8_t { Text, Sprite, LineBreak, Tab };

// One stretch of text in one style, or one inline sprite, line break or tab.
struct TextRun {
    TextRunKind kind = TextRunKind::Text;
    uint32_t begin = 0;                  // Byte range of the run's characters in the source (Text)
    uint32_t end = 0;
    uint32_t firstVisible = 0;           // Visible-character index of the run's first character
    bool hasColor = false;               // A colour tag is in effect
    glm::vec4 color{1.0f};               // That colour (only when hasColor)
    float size = 0.0f;                   // Absolute size from a size tag; 0 when none
    float sizeScale = 1.0f;              // Relative size from a percentage size tag
    int spriteIndex = -1;                // Sprite: index in its sheet (-1 when given by name)
    std::string_view spriteSheet;        // Sprite: the named sheet, empty for the element's default
    std::string_view spriteName;         // Sprite: the sprite's name when given by name
    bool tint = false;                   // Sprite: coloured with the current text colour
};

class RichText {
public:
    // Parses source into runs, reusing the vector's storage; views in the runs point into source.
    static void Parse(std::string_view source, std::vector<TextRun>& runs);
    // Characters a typewriter reveal counts: code points, sprites, breaks and tabs, never tags.
    static uint32_t VisibleCount(std::string_view source);
    // Parses a colour value ("#f55", "#ff5555cc", "white"); false when it is not one.
    static bool ParseColor(std::string_view value, glm::vec4& color);
    // Decodes one UTF-8 code point at offset and advances it; malformed bytes give U+FFFD.
    static uint32_t DecodeUtf8(std::string_view text, size_t& offset);
};

} // namespace Engine::UI
