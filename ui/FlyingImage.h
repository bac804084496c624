#pragma once
// One icon of the floors-queue strip: set at a point, flown to a target by a smooth damp, or flown
// to the end (the current-floor ring), where it hides itself and reports that it landed.

#include "engine/Object.h"
#include "engine/Tween.h"

#include <glm/vec2.hpp>

#include <functional>
#include <memory>

namespace Engine::UI {
class Image;
class RectTransform;
class Sprite;
} // namespace Engine::UI

namespace Keldrin {

class FlyingImage : public Engine::Component {
public:
    using Callback = std::function<void(FlyingImage&)>;
    static constexpr float SmoothTime = 0.14f;
    static constexpr float StopDistanceSquared = 0.2f;

    void SetImage(std::shared_ptr<const Engine::UI::Sprite> sprite, glm::vec2 position);
    // Starts at size.x ÷ its own width and grows to full size in 0.2 s.
    void SetImage(std::shared_ptr<const Engine::UI::Sprite> sprite, glm::vec2 position, glm::vec2 size);
    void FlyTo(glm::vec2 target);
    void FlyFrom(glm::vec2 position, glm::vec2 size, glm::vec2 target, std::shared_ptr<const Engine::UI::Sprite> sprite);
    // Leaves the strip to be drawn over it and the ring until it lands, then comes back hidden.
    void FlyToEnd(glm::vec2 position, Callback callback);

    Engine::UI::Image& Image() const { return *_image; }
    Engine::UI::RectTransform& Rect() const { return *_rect; }
    bool IsFlying() const { return _isFly; }
    glm::vec2 Target() const { return _target; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Place(glm::vec2 position);

    glm::vec2 _target{0.0f};
    Engine::UI::RectTransform* _rect = nullptr;
    Engine::UI::Image* _image = nullptr;
    glm::vec2 _velocity{0.0f};
    bool _isFly = false;
    bool _isEnd = false;
    Callback _callback;
    Engine::Tween _scaleTween;
    Engine::Transform* _tempParent = nullptr;
};

} // namespace Keldrin
