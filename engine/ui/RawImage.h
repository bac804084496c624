#pragma once
// An image showing a whole texture or render texture, or a part of it given in texture coordinates.

#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine::UI {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    Rect UvRect() const { return _uvRect; }                      // Texture coordinates from the bottom-left
    void SetUvRect(const Rect& r) { _uvRect = r; }

    void Populate(UIMeshSink& sink, const Rect& rect) override {
        UITexture t;
        t.texture = _texture.get();
        sink.AddRect(rect, {_uvRect.x, _uvRect.YMax()}, {_uvRect.XMax(), _uvRect.y}, Color(), t);
    }

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine::UI
