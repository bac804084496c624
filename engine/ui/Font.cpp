/*
 * Loads a font face through FreeType and turns code points into glyphs on demand. Load finds the
 * file; LoadFile opens it, sets the pixel size and reads the line metrics. GetGlyph then looks in
 * the cache, picks the face that maps the code point and has Rasterise copy the bitmap into the
 * atlas. Metrics and glyph boxes are kept as fractions of the em, so callers scale them by their
 * text size.
 */
#include "engine/ui/Font.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/RichText.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Engine::UI {
namespace {

FT_Library Library() {
    // One library for every face; fonts are used on the main thread only.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        // A throw leaves the static uninitialised, so the next call tries again.
        if (FT_Init_FreeType(&lib) != 0) throw ResourceError("FreeType could not start");
        return lib;
    }();
    return library;
}

} // namespace

// Owns the FreeType face, so a throw halfway through LoadFile still releases it. The pointer stays
// null when opening failed.
struct Font::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

// Defined here because destroying _face needs the complete Face type.
Font::~Font() = default;

std::shared_ptr<GlyphAtlas> Font::DefaultAtlas() {
    static std::shared_ptr<GlyphAtlas> atlas = std::make_shared<GlyphAtlas>();
    return atlas;
}

std::shared_ptr<Font> Font::Load(std::string_view path, std::shared_ptr<GlyphAtlas> atlas) {
    auto file = Resources::FindFile(path, {".ttf", ".otf"});
    if (!file) throw ResourceError("Font resource not found: " + std::string(path));
    return LoadFile(*file, std::move(atlas));
}

std::shared_ptr<Font> Font::LoadFile(const std::string& file, std::shared_ptr<GlyphAtlas> atlas) {
    std::shared_ptr<Font> font(new Font());
    font->_atlas = atlas ? std::move(atlas) : DefaultAtlas();
    font->_face = std::make_unique<Face>();
    if (FT_New_Face(Library(), file.c_str(), 0, &font->_face->face) != 0) {
        throw ResourceError("Font could not be read: " + file);
    }
    FT_Face face = font->_face->face;
    // FreeType selects a Unicode charmap on opening; a null charmap means code points cannot be
    // looked up.
    if (!face->charmap || !FT_IS_SCALABLE(face)) throw ResourceError("Font has no Unicode outlines: " + file);
    if (FT_Set_Pixel_Sizes(face, 0, SamplingSize) != 0) throw ResourceError("Font cannot be sized: " + file);
    // Design units become em fractions: with 1000 units per em, an ascender of 800 gives 0.8 and a
    // descender of -200 gives -0.2.
    float em = static_cast<float>(face->units_per_EM);
    font->_ascender = static_cast<float>(face->ascender) / em;
    font->_descender = static_cast<float>(face->descender) / em;
    font->_lineHeight = static_cast<float>(face->height) / em;
    font->_name = std::string(face->family_name ? face->family_name : "") + " " +
                  (face->style_name ? face->style_name : "");
    font->_glyphs.reserve(256);
    return font;
}

bool Font::HasGlyph(uint32_t codePoint) const {
    // Index 0 is the missing glyph. Fall-backs are not asked.
    return FT_Get_Char_Index(_face->face, codePoint) != 0;
}

// Add fall-backs before text is drawn: a code point already cached as missing is not looked up
// again.
void Font::AddFallback(std::shared_ptr<Font> font) {
    if (font && font.get() != this) _fallbacks.push_back(std::move(font));
}

void Font::Prepare(std::string_view utf8) {
    size_t at = 0;
    while (at < utf8.size()) GetGlyph(RichText::DecodeUtf8(utf8, at));
}

const Glyph& Font::GetGlyph(uint32_t codePoint) {
    auto it = _glyphs.find(codePoint);
    if (it != _glyphs.end()) return it->second;
    Glyph glyph;
    glyph.codePoint = codePoint;
    // The fall-back's outline is rasterised into this font's atlas, so one text uses one atlas.
    Face* source = _face.get();
    uint32_t index = FT_Get_Char_Index(_face->face, codePoint);
    // The first fall-back that maps the code point wins; the fall-backs' own fall-backs are not
    // searched.
    for (size_t i = 0; index == 0 && i < _fallbacks.size(); ++i) {
        index = FT_Get_Char_Index(_fallbacks[i]->_face->face, codePoint);
        if (index != 0) source = _fallbacks[i]->_face.get();
    }
    // Without any font that maps it, this font's empty box (glyph 0) stands in.
    if (index == 0) source = _face.get();
    glyph.found = index != 0;
    if (!Rasterise(*source, index, glyph)) glyph.found = false;
    // Failures are cached too, so a glyph that found no room in the atlas is neither retried nor
    // warned about again.
    return _glyphs.emplace(codePoint, glyph).first->second;
}

bool Font::Rasterise(Face& source, uint32_t glyphIndex, Glyph& glyph) {
    FT_Face face = source.face;
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return false;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_GlyphSlot slot = face->glyph;
    const float s = static_cast<float>(SamplingSize);
    // The advance is in 1/64 pixel: at a sampling size of 50, 1600 is 25 pixels or 0.5 em. Set
    // before the atlas is asked, so a glyph without room keeps its spacing.
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f / s;
    const FT_Bitmap& bitmap = slot->bitmap;
    int w = static_cast<int>(bitmap.width);
    int h = static_cast<int>(bitmap.rows);
    // A space has no bitmap: it succeeds with its advance alone and takes no atlas room.
    if (w == 0 || h == 0) return true;
    AtlasRegion region;
    if (!_atlas->Allocate(w, h, region)) {
        Log::Warning("[Font] Glyph atlas is full; a glyph of " + _name + " is not drawn");
        return false;
    }
    _atlas->Write(region, bitmap.buffer, bitmap.pitch);
    glyph.offset = {static_cast<float>(slot->bitmap_left) / s, static_cast<float>(slot->bitmap_top) / s};
    glyph.size = {static_cast<float>(w) / s, static_cast<float>(h) / s};
    float page = static_cast<float>(_atlas->PageSize());
    glyph.uvMin = {static_cast<float>(region.x) / page, static_cast<float>(region.y) / page};
    glyph.uvMax = {static_cast<float>(region.x + w) / page, static_cast<float>(region.y + h) / page};
    glyph.page = region.page;
    return true;
}

} // namespace Engine::UI
