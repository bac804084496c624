#pragma once
// Base of everything a canvas draws (images, raw images, text, custom meshes) and the sink they
// draw into, which moves their local geometry to the screen, fades it and clips it.

#include "engine/Object.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIDrawList.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace Engine::UI {

class RectTransform;

// Where graphics put their geometry; coordinates are in the graphic's own rectangle space.
class UIMeshSink {
public:
    explicit UIMeshSink(UIDrawList& list) : _list(list) {}
    void Begin(const glm::mat4& toScreen, float alpha, const glm::vec4& tint, const Rect* clip, bool grayscale = false);
    // An axis-aligned quad of the local rectangle; uvMin is the top-left texture coordinate.
    void AddRect(const Rect& r, glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color, const UITexture& texture);
    void AddQuad(const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], const glm::vec4& color, const UITexture& texture);
    void AddTriangle(const glm::vec2 (&p)[3], const glm::vec2 (&uv)[3], const glm::vec4& color, const UITexture& texture);

private:
    glm::vec4 Shade(const glm::vec4& color) const;
    UITexture Look(const UITexture& texture) const;
    UIDrawList& _list;
    bool _grayscale = false;
    glm::mat4 _toScreen{1.0f};
    float _alpha = 1.0f;
    glm::vec4 _tint{1.0f};
    bool _clipped = false;
    Rect _clip;
};

// How a graphic's pixels are drawn: as they are, or turned to gray (its own batch and shader).
enum class UIMaterial { None, Grayscale };

class Graphic : public Component {
public:
    UIMaterial GetMaterial() const { return _material; }
    void SetMaterial(UIMaterial material) { _material = material; }
    glm::vec4 Color() const { return _color; }
    void SetColor(const glm::vec4& c);
    void SetAlpha(float a);                                         // Keeps red, green and blue
    glm::vec4 RendererColor() const { return _rendererColor; }      // Multiplied on top of the colour
    void SetRendererColor(const glm::vec4& c) { _rendererColor = c; }
    void SetRendererAlpha(float a) { _rendererColor.a = a; }
    bool RaycastTarget() const { return _raycastTarget; }           // Catches pointer rays
    void SetRaycastTarget(bool on) { _raycastTarget = on; }
    RectTransform& GetRectTransform() const;

    virtual void Populate(UIMeshSink& sink, const Rect& rect) = 0; // Draws itself in its rectangle
    virtual bool IsRaycastLocationValid(glm::vec2 local, const Rect& rect) const; // Default: anywhere in the rectangle

protected:
    void Awake() override;
    virtual void OnColorChanged() {}

private:
    glm::vec4 _color{1.0f};
    glm::vec4 _rendererColor{1.0f};
    bool _raycastTarget = true;
    UIMaterial _material = UIMaterial::None;
};

} // namespace Engine::UI
