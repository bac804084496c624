/*
 * Moves a graphic's local geometry to the screen and hands it to the draw list. Begin sets the
 * transform, fade, tint and clip that the following Add calls share, so it has to run before each
 * graphic's Populate. AddRect goes through AddQuad, which drops or cuts quads against the clip;
 * AddTriangle only drops. The Graphic methods below keep a RectTransform on the object and report
 * colour changes.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

void UIMeshSink::Begin(const glm::mat4& toScreen, float alpha, const glm::vec4& tint, const Rect* clip, bool grayscale) {
    _grayscale = grayscale;
    _toScreen = toScreen;
    _alpha = alpha;
    _tint = tint;
    // Without a clip the old _clip value stays behind, so _clipped must be tested before _clip is
    // read.
    _clipped = clip != nullptr;
    if (clip) _clip = *clip;
}

UITexture UIMeshSink::Look(const UITexture& texture) const {
    UITexture t = texture;
    t.grayscale = _grayscale;
    return t;
}

glm::vec4 UIMeshSink::Shade(const glm::vec4& color) const {
    glm::vec4 c = color * _tint;
    // Tint alpha and group alpha both multiply: colour alpha 0.5, tint alpha 0.5 and _alpha 0.5
    // give 0.125.
    c.a *= _alpha;
    return c;
}

void UIMeshSink::AddRect(const Rect& r, glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color,
                         const UITexture& texture) {
    // Corners run bottom-left, top-left, top-right, bottom-right. AddQuad's clipping relies on
    // this order, and the bottom corners take uvMax.y because v grows downwards.
    const glm::vec2 p[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
    const glm::vec2 uv[4] = {{uvMin.x, uvMax.y}, {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}};
    AddQuad(p, uv, color, texture);
}

void UIMeshSink::AddQuad(const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], const glm::vec4& color,
                         const UITexture& texture) {
    glm::vec2 s[4];
    for (int i = 0; i < 4; ++i) s[i] = glm::vec2(_toScreen * glm::vec4(p[i], 0.0f, 1.0f));
    glm::vec2 t[4] = {uv[0], uv[1], uv[2], uv[3]};
    if (_clipped) {
        float x0 = std::min({s[0].x, s[1].x, s[2].x, s[3].x}), x1 = std::max({s[0].x, s[1].x, s[2].x, s[3].x});
        float y0 = std::min({s[0].y, s[1].y, s[2].y, s[3].y}), y1 = std::max({s[0].y, s[1].y, s[2].y, s[3].y});
        // Quads that merely touch the clip's edge are dropped too.
        if (x1 <= _clip.x || x0 >= _clip.XMax() || y1 <= _clip.y || y0 >= _clip.YMax()) return;
        // Upright quads (the usual case) are cut exactly, texture coordinates with them; turned
        // ones are kept whole when they overlap the clip.
        bool upright = s[0].x == s[1].x && s[2].x == s[3].x && s[0].y == s[3].y && s[1].y == s[2].y;
        // Quads without width or height skip the cut, as the fractions below divide by those
        // lengths.
        if (upright && s[3].x != s[0].x && s[1].y != s[0].y) {
            auto cut = [](float v, float a, float b, float lo, float hi, float& out) {
                // Returns the clamped coordinate and writes how far it lies from a to b. With a 0,
                // b 100 and a clip of 25 to 80, the ends become 25 and 80 with fractions 0.25 and
                // 0.8. Mirrored quads, where b is less than a, work as well.
                float c = std::clamp(v, std::min(lo, hi), std::max(lo, hi));
                out = (b == a) ? 0.0f : (c - a) / (b - a);
                return c;
            };
            float fx0, fx1, fy0, fy1;
            float nx0 = cut(s[0].x, s[0].x, s[3].x, _clip.x, _clip.XMax(), fx0);
            float nx1 = cut(s[3].x, s[0].x, s[3].x, _clip.x, _clip.XMax(), fx1);
            float ny0 = cut(s[0].y, s[0].y, s[1].y, _clip.y, _clip.YMax(), fy0);
            float ny1 = cut(s[1].y, s[0].y, s[1].y, _clip.y, _clip.YMax(), fy1);
            auto lerp2 = [](glm::vec2 a, glm::vec2 b, float f) { return a + (b - a) * f; };
            // Bilinear in the original corners: x along 0→3, y along 0→1.
            auto at = [&](float fx, float fy) {
                glm::vec2 bottom = lerp2(uv[0], uv[3], fx);
                glm::vec2 top = lerp2(uv[1], uv[2], fx);
                return lerp2(bottom, top, fy);
            };
            s[0] = {nx0, ny0};
            s[1] = {nx0, ny1};
            s[2] = {nx1, ny1};
            s[3] = {nx1, ny0};
            t[0] = at(fx0, fy0);
            t[1] = at(fx0, fy1);
            t[2] = at(fx1, fy1);
            t[3] = at(fx1, fy0);
        }
    }
    _list.AddQuad(s, t, Shade(color), Look(texture));
}

void UIMeshSink::AddTriangle(const glm::vec2 (&p)[3], const glm::vec2 (&uv)[3], const glm::vec4& color,
                             const UITexture& texture) {
    glm::vec2 s[3];
    for (int i = 0; i < 3; ++i) s[i] = glm::vec2(_toScreen * glm::vec4(p[i], 0.0f, 1.0f));
    if (_clipped) {
        float x0 = std::min({s[0].x, s[1].x, s[2].x}), x1 = std::max({s[0].x, s[1].x, s[2].x});
        float y0 = std::min({s[0].y, s[1].y, s[2].y}), y1 = std::max({s[0].y, s[1].y, s[2].y});
        // Triangles are tested by their bounding box and kept whole when it overlaps the clip.
        if (x1 <= _clip.x || x0 >= _clip.XMax() || y1 <= _clip.y || y0 >= _clip.YMax()) return;
    }
    _list.AddTriangle(s, uv, Shade(color), Look(texture));
}

void Graphic::Awake() {
    if (!GetGameObject().GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::GetRectTransform() const {
    RectTransform* rt = GetGameObject().GetComponent<RectTransform>();
    // Awake may not have run yet, so the component is added here on demand.
    if (!rt) rt = &GetGameObject().AddComponent<RectTransform>();
    return *rt;
}

void Graphic::SetColor(const glm::vec4& c) {
    // Setting the same colour again does not reach OnColorChanged; SetAlpha comes through here
    // too.
    if (c == _color) return;
    _color = c;
    OnColorChanged();
}

void Graphic::SetAlpha(float a) { SetColor({_color.r, _color.g, _color.b, a}); }

bool Graphic::IsRaycastLocationValid(glm::vec2 local, const Rect& rect) const { return rect.Contains(local); }

} // namespace Engine::UI

