/*
 * Packs glyph bitmaps into square pages of 8-bit coverage. Allocate tries the last page and opens
 * a new one when the bitmap does not fit; AllocateOn places it on that page's open shelf. The
 * caller then passes the returned region to Write, which copies the pixels and raises the page's
 * version. Regions are not given back, so pages only fill up until the page limit is reached.
 */
#include "engine/ui/GlyphAtlas.h"

#include <cstring>

namespace Engine::UI {
namespace {
// Empty texels around each bitmap keep bilinear sampling from bleeding into neighbours.
constexpr int Padding = 2;
} // namespace

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages) : _pageSize(pageSize), _maxPages(maxPages) {}

bool GlyphAtlas::AllocateOn(Page& page, int width, int height, int& x, int& y) {
    int w = width + Padding;
    int h = height + Padding;
    // A bitmap that would cross the right edge closes the shelf, and the next one starts below the
    // tallest bitmap so far. On a 1024 page with cursorX 1000 and width 30, 1000 + 32 > 1024, so x
    // returns to 2.
    if (page.cursorX + w > _pageSize) {
        page.shelfY += page.shelfHeight;
        page.shelfHeight = 0;
        page.cursorX = Padding;
    }
    if (page.shelfY + h > _pageSize || page.cursorX + w > _pageSize) return false;
    x = page.cursorX;
    y = page.shelfY;
    page.cursorX += w;
    if (h > page.shelfHeight) page.shelfHeight = h;
    return true;
}

bool GlyphAtlas::Allocate(int width, int height, AtlasRegion& region) {
    // Padding is needed on both sides, so a 1024 page takes at most 1020 texels each way.
    if (width < 0 || height < 0 || width + 2 * Padding > _pageSize || height + 2 * Padding > _pageSize) return false;
    region.width = width;
    region.height = height;
    // Only the last page has room left: earlier ones were closed when they filled up.
    if (!_pages.empty() && AllocateOn(_pages.back(), width, height, region.x, region.y)) {
        region.page = PageCount() - 1;
        return true;
    }
    if (PageCount() >= _maxPages) return false;
    Page& page = _pages.emplace_back();
    page.pixels.assign(static_cast<size_t>(_pageSize) * static_cast<size_t>(_pageSize), 0);
    page.shelfY = Padding;
    page.cursorX = Padding;
    // A white texel in the corner lets solid quads share the text's texture.
    page.pixels[0] = 255;
    if (!AllocateOn(page, width, height, region.x, region.y)) return false;
    region.page = PageCount() - 1;
    return true;
}

void GlyphAtlas::Write(const AtlasRegion& region, const uint8_t* pixels, int pitch) {
    Page& page = _pages[static_cast<size_t>(region.page)];
    for (int row = 0; row < region.height; ++row) {
        uint8_t* dst = page.pixels.data() + static_cast<size_t>(region.y + row) * static_cast<size_t>(_pageSize) +
                       static_cast<size_t>(region.x);
        // Source rows lie pitch bytes apart, which may differ from the region's width.
        std::memcpy(dst, pixels + static_cast<std::ptrdiff_t>(row) * pitch, static_cast<size_t>(region.width));
    }
    ++page.version;
}

uint8_t GlyphAtlas::PixelAt(int page, int x, int y) const {
    return _pages[static_cast<size_t>(page)].pixels[static_cast<size_t>(y) * static_cast<size_t>(_pageSize) +
                                                    static_cast<size_t>(x)];
}

} // namespace Engine::UI
