/*
 * Holds a text element's string and settings and turns them into textured quads. Setters only mark
 * the element dirty; the layout is rebuilt when Layout or Populate next runs and finds it dirty or
 * the rectangle changed. The default font and the global sprite library are shared by all elements
 * and created on first use. Alpha stays out of the layout and is multiplied in while drawing.
 */
#include "engine/ui/Text.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {
namespace {

struct Defaults {
    std::shared_ptr<Font> font;
    bool tried = false;
    SpriteSheetLibrary sprites;
};

Defaults& D() {
    static Defaults d;
    return d;
}

} // namespace

Text::Text() { _text.reserve(32); }

std::shared_ptr<Font> Text::DefaultFont() {
    Defaults& d = D();
    // A failed load is remembered too, so it is tried and logged once and not at every layout.
    if (d.font || d.tried) return d.font;
    d.tried = true;
    try {
        d.font = Font::Load("Fonts/NotoSans-Regular");
        // The font is already stored at this point: if a fall-back fails to load, the font stays
        // in use with the fall-backs added before it.
        AddScriptFallbacks(*d.font);
    } catch (const ResourceError& e) {
        Log::Exception(e, "[Text] The default font");
    }
    return d.font;
}

void Text::AddScriptFallbacks(Font& font) {
    for (const char* fallback : {"Fonts/NotoSansArabic-Regular", "Fonts/NotoSansHebrew-Regular",
                                 "Fonts/NotoSansDevanagari-Regular", "Fonts/NotoSansThai-Regular"}) {
        font.AddFallback(Font::Load(fallback));
    }
}

void Text::SetDefaultFont(std::shared_ptr<Font> font) {
    D().font = std::move(font);
    // Marks the choice as made, so setting a null font leaves the default empty instead of loading
    // the built-in one.
    D().tried = true;
}

SpriteSheetLibrary& Text::GlobalSprites() { return D().sprites; }

void Text::SetText(std::string_view text) {
    // Setting the same text again keeps the layout, so callers may do it every frame at the cost
    // of a comparison.
    if (text == _text) return;
    _text.assign(text);
    _dirty = true;
}

void Text::SetFont(std::shared_ptr<Font> font) {
    _font = std::move(font);
    _dirty = true;
}

void Text::SetFontSize(float size) {
    if (size == _settings.fontSize) return;
    _settings.fontSize = size;
    _dirty = true;
}

void Text::SetAutoSize(bool on, float minSize, float maxSize) {
    _settings.autoSize = on;
    _settings.minSize = minSize;
    _settings.maxSize = maxSize;
    _dirty = true;
}

void Text::SetAutoSizeMax(float maxSize) {
    _settings.maxSize = maxSize;
    _dirty = true;
}

void Text::SetAlignment(HorizontalAlignment h, VerticalAlignment v) {
    _settings.horizontal = h;
    _settings.vertical = v;
    _dirty = true;
}

void Text::SetWordWrap(bool on) {
    _settings.wordWrap = on;
    _dirty = true;
}

void Text::SetLineSpacing(float hundredths) {
    _settings.lineSpacing = hundredths;
    _dirty = true;
}

void Text::SetMaxVisibleCharacters(uint32_t count) {
    if (count == _settings.maxVisible) return;
    _settings.maxVisible = count;
    _dirty = true;
}

void Text::SetOutline(bool on, glm::vec2 offset, glm::vec4 color) {
    _settings.outline = on;
    _settings.outlineOffset = offset;
    _settings.outlineColor = color;
    _dirty = true;
}

void Text::SetSpriteSheet(std::shared_ptr<SpriteSheet> sheet) {
    _sheet = std::move(sheet);
    _dirty = true;
}

void Text::SetSpriteLibrary(const SpriteSheetLibrary* library) {
    // Held as a plain pointer and not owned, so the library must outlive its use here.
    _library = library;
    _dirty = true;
}

void Text::Relayout(const Rect& rect) {
    // The default is kept in _font, so a later SetDefaultFont does not reach this element unless
    // its font is set to none again.
    if (!_font) _font = DefaultFont();
    _settings.font = _font.get();
    // Alpha is applied when drawing, so fades do not lay the text out again.
    glm::vec4 c = Color();
    _settings.color = {c.r, c.g, c.b, 1.0f};
    // OnColorChanged compares against this, so a change of alpha alone does not mark the element
    // dirty.
    _laidOutRgb = {c.r, c.g, c.b};
    _settings.defaultSheet = _sheet.get();
    _settings.sheets = _library ? _library : &GlobalSprites();
    _layout.Build(_text, _settings, rect);
    _laidOutIn = rect;
    _dirty = false;
    ++_layoutCount;
}

const TextLayout& Text::Layout() {
    Rect rect = GetRectTransform().GetRect();
    // The rectangle is compared here because resizing the element does not go through a setter.
    if (_dirty || !(rect == _laidOutIn)) Relayout(rect);
    return _layout;
}

float Text::PreferredWidth() { return Layout().PreferredSize().x; }
float Text::PreferredHeight() { return Layout().PreferredSize().y; }
uint32_t Text::VisibleCharacterCount() { return Layout().VisibleCount(); }
float Text::FontSizeUsed() { return Layout().FontSizeUsed(); }

void Text::Populate(UIMeshSink& sink, const Rect& rect) {
    if (_dirty || !(rect == _laidOutIn)) Relayout(rect);
    // Without a font nothing is drawn, inline sprites included.
    if (!_font) return;
    const float alpha = Color().a;
    for (const TextQuad& q : _layout.Quads()) {
        UITexture t;
        if (q.sprite) {
            t.texture = q.sprite->texture.get();
        } else {
            t.atlas = &_font->Atlas();
            t.page = q.page;
        }
        glm::vec4 color = q.color;
        // Multiplied, not replaced, so a quad's own transparency survives a fade: 0.5 in an
        // element at 0.4 is drawn at 0.2.
        color.a *= alpha;
        sink.AddRect({q.min.x, q.min.y, q.max.x - q.min.x, q.max.y - q.min.y}, q.uvMin, q.uvMax, color, t);
    }
}

} // namespace Engine::UI
