/*
 * Turns elapsed game time into a sprite index and hands the image a new sprite only when that
 * index changes. Awake caches the sprite count and the frame duration, so sprites and frame rate
 * have to be set before it runs; later changes to either do not reach the cached values.
 */
#include "ui/AnimatedImage.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace Keldrin {

void AnimatedImage::Awake() {
    _image = GetGameObject().GetComponent<Engine::UI::Image>();
    _framesCount = static_cast<int>(_sprites.size());
    if (_framesCount == 0 || _frameRate <= 0 || !_image) {
        // Without frames the index would divide by zero: the sequence stays off.
        Engine::Log::Warning("[AnimatedImage] \"" + GetGameObject().Name() +
                             "\" needs an image, sprites and a frame rate above 0; it stays still");
        SetEnabled(false);
        return;
    }
    _oneFrameTime = 1.0f / static_cast<float>(_frameRate);
}

void AnimatedImage::Update() {
    if (_framesCount == 0) return;
    int index = static_cast<int>(_time / _oneFrameTime);
    if (index >= _framesCount) {
        float cycle = _oneFrameTime * static_cast<float>(_framesCount);
        // Whole cycles are removed so the time stays small. With 4 sprites at 10 per second, a
        // time of 0.95 gives index 9; two cycles of 0.4 come off, leaving 0.15, and the index
        // wraps to 1.
        _time -= std::floor(_time / cycle) * cycle;
        index %= _framesCount;
    }
    if (index != _lastSpriteIndex) {
        _lastSpriteIndex = index;
        _image->SetSprite(_sprites[static_cast<size_t>(index)]);
    }
    _time += Engine::Time::DeltaTime();
}

} // namespace Keldrin
