#pragma once
// A sprite sequence on an image, looping for ever at its frame rate.

#include "engine/Object.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <vector>

namespace Engine::UI {
class Image;
}

namespace Keldrin {

class AnimatedImage : public Engine::Component {
public:
    void SetSprites(std::vector<std::shared_ptr<Engine::UI::Sprite>> sprites) { _sprites = std::move(sprites); }
    void SetFrameRate(int frameRate) { _frameRate = frameRate; }
    int LastSpriteIndex() const { return _lastSpriteIndex; }

protected:
    void Awake() override;                                        // Refuses a sequence without sprites
    void Update() override;

private:
    std::vector<std::shared_ptr<Engine::UI::Sprite>> _sprites;
    int _frameRate = 60;
    float _time = 0.0f;
    float _oneFrameTime = 0.0f;
    int _framesCount = 0;
    Engine::UI::Image* _image = nullptr;
    int _lastSpriteIndex = -1;
};

} // namespace Keldrin
