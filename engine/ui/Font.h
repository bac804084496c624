#pragma once
// A FreeType font: one glyph per code point, rasterised once into a shared atlas, no shaping.

#include "engine/ui/GlyphAtlas.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine::UI {

// One rasterised glyph; lengths are in ems (multiply by the font size).
struct Glyph {
    uint32_t codePoint = 0;
    bool found = false;          // False: the font and its fall-backs lack it (the empty box is shown)
    float advance = 0.0f;        // Pen movement after the glyph
    glm::vec2 offset{0.0f};      // Bitmap's left edge and top edge from the pen on the baseline (y up)
    glm::vec2 size{0.0f};        // Bitmap width and height
    glm::vec2 uvMin{0.0f};       // Atlas coordinates of the bitmap's top-left
    glm::vec2 uvMax{0.0f};       // and bottom-right
    int page = 0;                // Atlas page
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Loads a font resource ("Fonts/NotoSans-Regular", .ttf or .otf); throws ResourceError naming it.
    static std::shared_ptr<Font> Load(std::string_view path, std::shared_ptr<GlyphAtlas> atlas = nullptr);
    // Loads a font file by its file-system path; throws ResourceError naming it.
    static std::shared_ptr<Font> LoadFile(const std::string& file, std::shared_ptr<GlyphAtlas> atlas = nullptr);
    static std::shared_ptr<GlyphAtlas> DefaultAtlas();         // The atlas fonts share unless given one
    static constexpr int SamplingSize = 56;                    // Pixel size glyphs are rasterised at

    const Glyph& GetGlyph(uint32_t codePoint);                 // Rasterises on first use; fall-backs tried in order
    bool HasGlyph(uint32_t codePoint) const;                   // The font itself (not a fall-back) maps it
    void AddFallback(std::shared_ptr<Font> font);              // Tried for code points this font lacks
    void Prepare(std::string_view utf8);                       // Rasterises every code point of a text now

    const std::string& Name() const { return _name; }          // The family and style
    float Ascender() const { return _ascender; }               // Ems above the baseline
    float Descender() const { return _descender; }             // Ems below it (negative)
    float LineHeight() const { return _lineHeight; }           // Ems from baseline to baseline
    GlyphAtlas& Atlas() const { return *_atlas; }
    const std::shared_ptr<GlyphAtlas>& SharedAtlas() const { return _atlas; }

private:
    struct Face;
    Font() = default;
    bool Rasterise(Face& source, uint32_t glyphIndex, Glyph& glyph);

    std::unique_ptr<Face> _face;
    std::shared_ptr<GlyphAtlas> _atlas;
    std::vector<std::shared_ptr<Font>> _fallbacks;
    std::unordered_map<uint32_t, Glyph> _glyphs;
    std::string _name;
    float _ascender = 0.0f;
    float _descender = 0.0f;
    float _lineHeight = 0.0f;
};

} // namespace Engine::UI
