#pragma once
// An image showing a sprite: simple, nine-sliced, or filled (horizontal, vertical, radial).

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace Engine::UI {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts: horizontal Left/Right, vertical Bottom/Top, radial Bottom/Right/Top/Left.
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);               // None draws a plain quad; its texture gets mipmaps
    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod Method() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin Origin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);                            // Clamped to [0, 1]
    bool FillClockwise() const { return _clockwise; }
    void SetFillClockwise(bool clockwise) { _clockwise = clockwise; }
    void SetNativeSize();                                        // The rectangle takes the sprite's size

    void Populate(UIMeshSink& sink, const Rect& rect) override;

private:
    void PopulateSliced(UIMeshSink& sink, const Rect& rect, const UITexture& texture);
    void PopulateFilled(UIMeshSink& sink, const Rect& rect, const UITexture& texture);
    void PopulateRadial(UIMeshSink& sink, const Rect& rect, const UITexture& texture);

    std::shared_ptr<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    FillOrigin _fillOrigin = FillOrigin::Bottom;
    float _fillAmount = 1.0f;
    bool _clockwise = true;
};

} // namespace Engine::UI
