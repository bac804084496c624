/*
 * Turns an image's sprite and settings into quads or triangles for the sink. Populate picks the
 * path by type: one quad, up to nine cells for a sliced sprite, or a part of the rectangle for a
 * fill, with radial fills drawn as a fan of triangles. Without a sprite the same geometry is drawn
 * with a null texture and coordinates from 0 to 1. Nothing is cached between calls, so setters
 * take effect at the next Populate.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {
namespace {

glm::vec2 UvAt(glm::vec2 uvMin, glm::vec2 uvMax, const Rect& rect, glm::vec2 p) {
    // uvMin is the top-left: v grows downwards while y grows upwards.
    float fx = rect.width > 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
    // An empty side gives fraction 0 instead of a division by zero.
    float fy = rect.height > 0.0f ? (p.y - rect.y) / rect.height : 0.0f;
    return {uvMin.x + (uvMax.x - uvMin.x) * fx, uvMax.y + (uvMin.y - uvMax.y) * fy};
}

} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Sprites painted for the 1125-wide canvas shrink on most screens: sample them with mipmaps.
    if (sprite && sprite->texture && sprite->texture->Filter() == FilterMode::Bilinear) {
        // The filter belongs to the texture, so every sprite cut from the same texture changes
        // with it. Other filter modes are left as they are.
        sprite->texture->SetFilter(FilterMode::Trilinear);
    }
    _sprite = std::move(sprite);
}

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (_sprite) GetRectTransform().SetSize(_sprite->Size());
}

void Image::Populate(UIMeshSink& sink, const Rect& rect) {
    UITexture texture;
    glm::vec2 uvMin{0.0f}, uvMax{1.0f};
    if (_sprite) {
        texture.texture = _sprite->texture.get();
        uvMin = _sprite->UvMin();
        uvMax = _sprite->UvMax();
    }
    switch (_type) {
    case ImageType::Simple: sink.AddRect(rect, uvMin, uvMax, Color(), texture); break;
    case ImageType::Sliced: PopulateSliced(sink, rect, texture); break;
    case ImageType::Filled: PopulateFilled(sink, rect, texture); break;
    }
}

void Image::PopulateSliced(UIMeshSink& sink, const Rect& rect, const UITexture& texture) {
    // Without borders there is nothing to keep unstretched, so one quad is enough.
    if (!_sprite || _sprite->border == glm::vec4(0.0f)) {
        sink.AddRect(rect, _sprite ? _sprite->UvMin() : glm::vec2(0.0f), _sprite ? _sprite->UvMax() : glm::vec2(1.0f),
                     Color(), texture);
        return;
    }
    const Sprite& s = *_sprite;
    // Borders: left, bottom, right, top in pixels; squeezed evenly when the rectangle is smaller.
    float l = s.border.x, b = s.border.y, r = s.border.z, t = s.border.w;
    // Borders of 20 and 20 in a rectangle 30 wide give 30 / 40 = 0.75, so each is drawn 15 wide
    // and the middle column vanishes.
    float sx = (l + r) > rect.width && (l + r) > 0.0f ? rect.width / (l + r) : 1.0f;
    float sy = (b + t) > rect.height && (b + t) > 0.0f ? rect.height / (b + t) : 1.0f;
    const float xs[4] = {rect.x, rect.x + l * sx, rect.XMax() - r * sx, rect.XMax()};
    const float ys[4] = {rect.y, rect.y + b * sy, rect.YMax() - t * sy, rect.YMax()};
    // Fractions of the sprite's own size, so the texture's row order does not matter.
    const glm::vec2 tl = s.UvMin(), br = s.UvMax();
    const float w = s.rect.width > 0.0f ? s.rect.width : 1.0f, h = s.rect.height > 0.0f ? s.rect.height : 1.0f;
    const float us[4] = {tl.x, tl.x + (br.x - tl.x) * (l / w), br.x - (br.x - tl.x) * (r / w), br.x};
    // Listed from bottom to top like ys, so v runs from br.y down to tl.y. The unsqueezed border
    // sizes are used: a squeezed border still shows its whole strip of the sprite.
    const float vs[4] = {br.y, br.y + (tl.y - br.y) * (b / h), tl.y - (tl.y - br.y) * (t / h), tl.y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Skips columns and rows that the squeeze or a zero border has left empty.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            sink.AddRect(cell, {us[i], vs[j + 1]}, {us[i + 1], vs[j]}, Color(), texture);
        }
    }
}

void Image::PopulateFilled(UIMeshSink& sink, const Rect& rect, const UITexture& texture) {
    if (_fillAmount <= 0.0f) return;
    if (_fillMethod == FillMethod::Radial360) {
        PopulateRadial(sink, rect, texture);
        return;
    }
    glm::vec2 uvMin = _sprite ? _sprite->UvMin() : glm::vec2(0.0f);
    glm::vec2 uvMax = _sprite ? _sprite->UvMax() : glm::vec2(1.0f);
    Rect part = rect;
    if (_fillMethod == FillMethod::Horizontal) {
        // Left is the default here: any origin but Right grows from the left edge, and below any
        // but Top grows from the bottom. For x 0, width 200, amount 0.25 and Right, the part is 50
        // wide at x 150 and shows the sprite's last quarter.
        part.width = rect.width * _fillAmount;
        if (_fillOrigin == FillOrigin::Right) part.x = rect.XMax() - part.width;
    } else {
        part.height = rect.height * _fillAmount;
        if (_fillOrigin == FillOrigin::Top) part.y = rect.YMax() - part.height;
    }
    glm::vec2 a = UvAt(uvMin, uvMax, rect, {part.x, part.YMax()});
    glm::vec2 c = UvAt(uvMin, uvMax, rect, {part.XMax(), part.y});
    sink.AddRect(part, a, c, Color(), texture);
}

void Image::PopulateRadial(UIMeshSink& sink, const Rect& rect, const UITexture& texture) {
    glm::vec2 uvMin = _sprite ? _sprite->UvMin() : glm::vec2(0.0f);
    glm::vec2 uvMax = _sprite ? _sprite->UvMax() : glm::vec2(1.0f);
    const glm::vec2 center = rect.Center();
    const glm::vec2 half = rect.Size() * 0.5f;
    // A fan from the centre, its rim walked along the rectangle's edge.
    float start = _fillOrigin == FillOrigin::Bottom  ? -90.0f
                  : _fillOrigin == FillOrigin::Right ? 0.0f
                  : _fillOrigin == FillOrigin::Top   ? 90.0f
                                                     : 180.0f;
    // Angles grow counter-clockwise with y up, so a clockwise fill sweeps towards negative angles.
    float sweep = 360.0f * _fillAmount * (_clockwise ? -1.0f : 1.0f);
    auto rim = [&](float degrees) {
        float a = glm::radians(degrees);
        glm::vec2 d{std::cos(a), std::sin(a)};
        // Distance to whichever edge the ray meets first; a ray parallel to an edge pair gets a
        // huge distance, so the other pair decides.
        float k = std::min(std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f,
                           std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f);
        return center + d * k;
    };
    // The rectangle's corners as angles from the centre; the rim bends at each one passed.
    const float ca = glm::degrees(std::atan2(half.y, half.x));
    const float corners[4] = {ca, 180.0f - ca, 180.0f + ca, 360.0f - ca};
    const float end = start + sweep;
    const float lo = std::min(start, end), hi = std::max(start, end);
    float angles[16];
    int count = 0;
    angles[count++] = start;
    // The sweep can reach from -450 to 540 degrees, so the corners are tried in several turns. A
    // square filled clockwise by 0.5 from the bottom runs from -90 to -270 and picks up -135 and
    // -225, which makes three triangles.
    for (float shift : {-720.0f, -360.0f, 0.0f, 360.0f}) {
        for (float c : corners) {
            float a = c + shift;
            // Strict bounds keep a corner equal to start or end from adding an empty triangle; the
            // limit of 15 reserves the last slot for end.
            if (a > lo && a < hi && count < 15) angles[count++] = a;
        }
    }
    angles[count++] = end;
    // Order along the sweep.
    if (sweep >= 0.0f) {
        std::sort(angles, angles + count);
    } else {
        std::sort(angles, angles + count, [](float x, float y) { return x > y; });
    }
    const glm::vec2 uvc = UvAt(uvMin, uvMax, rect, center);
    for (int i = 0; i + 1 < count; ++i) {
        glm::vec2 p0 = rim(angles[i]);
        glm::vec2 p1 = rim(angles[i + 1]);
        const glm::vec2 p[3] = {center, p0, p1};
        const glm::vec2 uv[3] = {uvc, UvAt(uvMin, uvMax, rect, p0), UvAt(uvMin, uvMax, rect, p1)};
        sink.AddTriangle(p, uv, Color(), texture);
    }
}

} // namespace Engine::UI
