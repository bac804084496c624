#pragma once
// Pages of 8-bit coverage that glyphs are packed into, shelf by shelf; the renderer uploads them.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine::UI {

// Where one packed bitmap sits.
struct AtlasRegion {
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int pageSize = 1024, int maxPages = 8);

    // Reserves a width × height area (plus padding); false when every page is full.
    bool Allocate(int width, int height, AtlasRegion& region);
    // Copies rows of coverage into a reserved region.
    void Write(const AtlasRegion& region, const uint8_t* pixels, int pitch);

    int PageSize() const { return _pageSize; }                   // Width and height of every page
    int PageCount() const { return static_cast<int>(_pages.size()); }
    const uint8_t* PagePixels(int page) const { return _pages[static_cast<size_t>(page)].pixels.data(); }
    uint64_t PageVersion(int page) const { return _pages[static_cast<size_t>(page)].version; } // Bumps on every write
    uint8_t PixelAt(int page, int x, int y) const;                // Coverage of one texel (tests)

private:
    struct Page {
        std::vector<uint8_t> pixels;
        int shelfY = 0;        // Top of the open shelf
        int shelfHeight = 0;   // Tallest bitmap on it so far
        int cursorX = 0;       // Next free x on it
        uint64_t version = 0;
    };
    bool AllocateOn(Page& page, int width, int height, int& x, int& y);

    int _pageSize;
    int _maxPages;
    std::vector<Page> _pages;
};

} // namespace Engine::UI
