/*
 * Turns a rich-text string into positioned quads for glyphs and inline sprites. Build flattens the
 * parsed runs into items measured in ems, so the same items can be broken into lines at several
 * sizes without parsing again. Each BreakLines call replaces the line list, text extent and
 * overflow flag left by the one before. Emit reads those lines, so the pass at the final size and
 * real width has to be the last one before it.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::max();
// Tab stops sit every four spaces of the element's size.
constexpr float TabSpaces = 4.0f;
// Auto-size halves the range this many times: finer than a hundredth of a unit for usual ranges.
constexpr int AutoSizeSteps = 12;

// Covers the space, the zero-width space and the ideographic space. A no-break space is not among
// them, so it offers no place to break a line.
bool IsBreakingSpace(uint32_t cp) { return cp == 0x20u || cp == 0x200Bu || cp == 0x3000u; }

} // namespace

TextLayout::TextLayout() {
    _runs.reserve(16);
    _items.reserve(64);
    _lines.reserve(4);
    _quads.reserve(64);
}

void TextLayout::Collect(std::string_view text, const TextSettings& settings) {
    RichText::Parse(text, _runs);
    _items.clear();
    Font& font = *settings.font;
    for (const TextRun& run : _runs) {
        Item item;
        item.kind = run.kind;
        item.scale = run.sizeScale;
        item.absolute = run.size;
        item.visibleIndex = run.firstVisible;
        item.color = run.hasColor ? glm::vec4(run.color.r, run.color.g, run.color.b, run.color.a * settings.color.a)
                                  : settings.color;
        switch (run.kind) {
        case TextRunKind::Text: {
            size_t at = run.begin;
            uint32_t visible = run.firstVisible;
            while (at < run.end) {
                uint32_t cp = RichText::DecodeUtf8(text, at);
                // The item keeps the glyph's address until Emit, so glyphs fetched earlier must
                // stay in place while later ones are looked up.
                item.glyph = &font.GetGlyph(cp);
                item.advance = item.glyph->advance;
                item.space = IsBreakingSpace(cp);
                item.visibleIndex = visible++;
                _items.push_back(item);
            }
            break;
        }
        case TextRunKind::Sprite: {
            const SpriteSheet* sheet = run.spriteSheet.empty()
                                           ? settings.defaultSheet
                                           : (settings.sheets ? settings.sheets->Find(run.spriteSheet) : nullptr);
            const Sprite* sprite = nullptr;
            if (sheet) sprite = run.spriteName.empty() ? sheet->Get(run.spriteIndex) : sheet->Find(run.spriteName);
            // A sprite that is not there takes no room, as if the tag were not written.
            if (!sprite || sprite->rect.height <= 0.0f) break;
            item.sprite = sprite;
            item.tint = run.tint;
            // Width for a height of one em: a 64 by 32 sprite advances 2 ems. The check above
            // keeps a zero height out of this division.
            item.advance = sprite->rect.width / sprite->rect.height;
            _items.push_back(item);
            break;
        }
        case TextRunKind::LineBreak:
        case TextRunKind::Tab: _items.push_back(item); break;
        }
    }
}

float TextLayout::ItemSize(const Item& item, float size) const {
    // Sizes from tags shrink along with auto-size: a tag of 24 in an element of size 48 that is
    // laid out at 24 gives 12.
    float s = item.absolute > 0.0f ? item.absolute * (size / _baseSize) : size;
    return s * item.scale;
}

float TextLayout::ItemAdvance(const Item& item, float size, float penX) const {
    if (item.kind == TextRunKind::LineBreak) return 0.0f;
    if (item.kind == TextRunKind::Tab) {
        float stop = _settings->font->GetGlyph(' ').advance * size * TabSpaces;
        if (stop <= 0.0f) return 0.0f;
        // Goes to the next stop after the pen. With stops every 40, a pen at 50 advances 30 to
        // reach 80, and a pen at 40 advances a full 40. The small term makes a pen that rounding
        // left just short of a stop count as being on it, instead of yielding a tab of almost no
        // width.
        return (std::floor(penX / stop + 1e-4f) + 1.0f) * stop - penX;
    }
    return item.advance * ItemSize(item, size);
}

float TextLayout::BreakLines(const TextSettings& settings, float size, float width, bool wrap) {
    _lines.clear();
    _overflows = false;
    if (_items.empty()) return 0.0f;
    const Font& font = *settings.font;
    const float spacing = settings.lineSpacing * 0.01f * size;
    const uint32_t count = static_cast<uint32_t>(_items.size());

    float height = 0.0f;
    float baseline = 0.0f;
    float maxWidth = 0.0f;
    bool split = false;
    auto finish = [&](uint32_t first, uint32_t end, float lineWidth) {
        float lineSize = 0.0f;
        for (uint32_t i = first; i < end; ++i) {
            if (_items[i].kind != TextRunKind::LineBreak) lineSize = std::max(lineSize, ItemSize(_items[i], size));
        }
        if (lineSize <= 0.0f) lineSize = size;
        // Baselines count down from 0 at the top of the text, and the step to a line uses that
        // line's own largest size. With ascender 0.8, descender -0.2, line height 1.2, size 50 and
        // no extra spacing, the baselines are -40 and -100 and the heights 50 and 110.
        baseline = _lines.empty() ? -font.Ascender() * lineSize : baseline - (font.LineHeight() * lineSize + spacing);
        height = -baseline - font.Descender() * lineSize;
        _lines.push_back({first, end, lineWidth, baseline});
        maxWidth = std::max(maxWidth, lineWidth);
    };

    uint32_t first = 0;
    float penX = 0.0f;
    float content = 0.0f;          // Pen after the last non-space: the line's width
    // The value count stands for "no space seen yet", since no item has that index.
    uint32_t lastSpace = count;    // Last space of this line, where it may break
    float contentAtSpace = 0.0f;
    for (uint32_t i = 0; i < count; ++i) {
        const Item& item = _items[i];
        if (item.kind == TextRunKind::LineBreak) {
            finish(first, i + 1, content);
            first = i + 1;
            penX = content = 0.0f;
            lastSpace = count;
            continue;
        }
        float advance = ItemAdvance(item, size, penX);
        // Spaces never start a wrap, so trailing ones may hang past the edge. The test i > first
        // leaves at least one item on each line, however narrow the rectangle, so the loop always
        // moves on.
        if (wrap && !item.space && i > first && penX + advance > width + 1e-3f) {
            if (lastSpace != count) {
                // The space stays on the line it ends but is left out of its width. At width 100
                // with advances of 20, "aaa bbb" breaks at the second b: the first line takes
                // items 0 to 3 with width 60, and the next starts at item 4.
                finish(first, lastSpace + 1, contentAtSpace);
                first = lastSpace + 1;
            } else {
                // A word longer than the line is cut between characters.
                finish(first, i, content);
                first = i;
                split = true;
            }
            lastSpace = count;
            penX = content = 0.0f;
            // The part of the word already passed moves to the new line and is measured again from
            // pen 0, because a tab's advance depends on where the pen stands.
            for (uint32_t j = first; j < i; ++j) {
                penX += ItemAdvance(_items[j], size, penX);
                if (!_items[j].space) content = penX;
            }
            advance = ItemAdvance(item, size, penX);
        }
        if (item.space) {
            lastSpace = i;
            contentAtSpace = content;
        }
        penX += advance;
        if (!item.space) content = penX;
    }
    // Text ending in a line break gets one more, empty line, which finish gives the element's size
    // as its height basis.
    if (first < count || _items.back().kind == TextRunKind::LineBreak) finish(first, count, content);
    _textSize = {maxWidth, height};
    // A word cut between characters counts as overflow even though its pieces fit, so auto-size
    // goes on to a smaller size rather than accept the cut.
    _overflows = split || maxWidth > width + 1e-3f;
    return height;
}

void TextLayout::Build(std::string_view text, const TextSettings& settings, const Rect& rect) {
    _settings = &settings;
    _quads.clear();
    _lines.clear();
    _sizeUsed = settings.autoSize ? settings.maxSize : settings.fontSize;
    // ItemSize divides by this, so a font size of zero or less is replaced by 1.
    _baseSize = settings.fontSize > 0.0f ? settings.fontSize : 1.0f;
    _preferred = _textSize = {0.0f, 0.0f};
    _overflows = false;
    _visibleCount = 0;
    if (!settings.font) return;
    Collect(text, settings);
    _visibleCount = RichText::VisibleCount(text);

    const float width = rect.width;
    auto fits = [&](float size) {
        float h = BreakLines(settings, size, width, settings.wordWrap);
        return !_overflows && h <= rect.height + 1e-3f;
    };
    if (settings.autoSize && !fits(settings.maxSize)) {
        float lo = settings.minSize;
        float hi = settings.maxSize;
        // The minimum is taken without a test: if no size tried fits, it is used and the overflow
        // flag tells the caller. With the range 18 to 72 the first try is 45, then 58.5 or 31.5.
        float best = lo;
        for (int step = 0; step < AutoSizeSteps; ++step) {
            float mid = (lo + hi) * 0.5f;
            if (fits(mid)) {
                best = mid;
                lo = mid;
            } else {
                hi = mid;
            }
        }
        _sizeUsed = best;
    }
    // The comma makes the unwrapped pass run before its width is read. The wrapped pass below then
    // overwrites the lines and extent, which also drops whatever the last auto-size try left
    // behind.
    float preferredWidth = (BreakLines(settings, _sizeUsed, Unbounded, false), _textSize.x);
    float height = BreakLines(settings, _sizeUsed, width, settings.wordWrap);
    _overflows = _overflows || height > rect.height + 1e-3f;
    _preferred = {preferredWidth, height};
    Emit(settings, _sizeUsed, rect, height);
}

void TextLayout::Emit(const TextSettings& settings, float size, const Rect& rect, float height) {
    const Font& font = *settings.font;
    float top = rect.YMax();
    // Half the free height goes above the text: 60 units of text in a rectangle of 100 start 20
    // below its top. Text that is too tall makes this negative and sticks out equally at both
    // ends.
    if (settings.vertical == VerticalAlignment::Middle) top -= (rect.height - height) * 0.5f;
    if (settings.vertical == VerticalAlignment::Bottom) top = rect.y + height;
    const float align = settings.horizontal == HorizontalAlignment::Left     ? 0.0f
                        : settings.horizontal == HorizontalAlignment::Center ? 0.5f
                                                                              : 1.0f;
    for (const TextLine& line : _lines) {
        // The free width times 0, 0.5 or 1: a line of 120 in a rectangle of 200 is shifted by 0,
        // 40 or 80.
        const float x0 = rect.x + (rect.width - line.width) * align;
        const float baseline = top + line.baseline;
        float penX = 0.0f;
        for (uint32_t i = line.firstItem; i < line.endItem; ++i) {
            const Item& item = _items[i];
            const float s = ItemSize(item, size);
            const float advance = ItemAdvance(item, size, penX);
            // Hidden items still move the pen, so the letters already shown do not shift during a
            // reveal.
            if (item.visibleIndex < settings.maxVisible) {
                if (item.glyph && item.glyph->size.x > 0.0f) {
                    const Glyph& g = *item.glyph;
                    TextQuad q;
                    // The glyph's offset points to its top edge, so the height is taken off to get
                    // the lower corner: offset 0.7 and height 0.9 at size 50 put it 10 below the
                    // baseline.
                    q.min = {x0 + penX + g.offset.x * s, baseline + (g.offset.y - g.size.y) * s};
                    q.max = q.min + g.size * s;
                    q.uvMin = g.uvMin;
                    q.uvMax = g.uvMax;
                    q.color = item.color;
                    q.page = g.page;
                    q.visibleIndex = item.visibleIndex;
                    _quads.push_back(q);
                } else if (item.sprite) {
                    // One em high, sunk by half the descender so it sits centred on the letters.
                    TextQuad q;
                    q.min = {x0 + penX, baseline + font.Descender() * 0.5f * s};
                    q.max = q.min + glm::vec2(item.advance * s, s);
                    q.uvMin = item.sprite->UvMin();
                    q.uvMax = item.sprite->UvMax();
                    // An untinted sprite keeps its own colours but still fades with the element.
                    q.color = item.tint ? item.color : glm::vec4(1.0f, 1.0f, 1.0f, settings.color.a);
                    q.sprite = item.sprite;
                    q.visibleIndex = item.visibleIndex;
                    _quads.push_back(q);
                }
            }
            penX += advance;
        }
    }
    if (!settings.outline || _quads.empty()) return;

    // Outline copies go first so the glyphs draw over them; moved within the kept buffer.
    size_t glyphs = 0;
    for (const TextQuad& q : _quads) glyphs += q.sprite ? 0u : 1u;
    const size_t n = _quads.size();
    _quads.resize(n + glyphs * 4);
    // Backward because the old and new ranges can overlap. Three glyphs and one sprite grow the
    // list from 4 to 16 quads: the originals move to 12 to 15 and the copies fill 0 to 11.
    std::move_backward(_quads.begin(), _quads.begin() + static_cast<ptrdiff_t>(n), _quads.end());
    const glm::vec2 d = settings.outlineOffset;
    const glm::vec2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    size_t out = 0;
    // Each glyph read writes four copies into the gap in front, which has exactly that much room,
    // so no original is overwritten.
    for (size_t i = glyphs * 4; i < _quads.size(); ++i) {
        const TextQuad& q = _quads[i];
        if (q.sprite) continue;
        for (const glm::vec2& o : offsets) {
            TextQuad c = q;
            c.min += o;
            c.max += o;
            c.color = {settings.outlineColor.r, settings.outlineColor.g, settings.outlineColor.b,
                       settings.outlineColor.a * q.color.a};
            _quads[out++] = c;
        }
    }
}

} // namespace Engine::UI
