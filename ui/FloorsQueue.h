#pragma once
// The floors-queue strip beside the current-floor ring: up to five queued floor icons, a sixth
// place only while the odd floor stands in front of a full queue, and small silhouettes on the
// empty places. Icons fly in from the button that queued them and out into the ring; they are
// pooled and never destroyed.

#include "engine/ui/LayoutBinding.h"

#include <glm/vec2.hpp>

#include <array>
#include <memory>
#include <vector>

namespace Engine::UI {
class Image;
class Sprite;
} // namespace Engine::UI

namespace Keldrin {

class FlyingImage;

class FloorsQueue : public Engine::Component {
public:
    static constexpr int Count = 6;
    static void Fields(Engine::UI::Binder<FloorsQueue>& b);

    // Appends a floor; with isAnim its icon flies from `from`. Refused past the last place.
    void Add(std::shared_ptr<const Engine::UI::Sprite> sprite, Engine::UI::Image* from, bool isAnim);
    void AddFirst(std::shared_ptr<const Engine::UI::Sprite> sprite);   // In front of the queue
    void RemoveFirst(bool animated);
    void UpdateCurrentFloorIcon(std::shared_ptr<const Engine::UI::Sprite> icon);
    void UpdateCurrentFloorColor(const glm::vec4& color);
    Engine::UI::Image* CurrentFloorIcon() const { return _currentFloorIcon; }
    void SetCurrentFloorIcon(Engine::UI::Image* icon) { _currentFloorIcon = icon; }   // The ring's icon, from the HUD
    void SetEndWorldPosition(glm::vec3 position) { _end = glm::vec2(position); }
    // The ring itself: its position is read when an icon leaves, so a re-laid-out HUD stays right.
    void SetEnd(Engine::Transform* ring) { _endTransform = ring; }
    void Reset();

    int Size() const { return _size; }
    FlyingImage* At(int place) const { return _images[static_cast<size_t>(place)]; }
    Engine::UI::Image& Silhouette(int place) const { return *_silhouettes[static_cast<size_t>(place)]; }
    glm::vec2 PlacePosition(int place) const { return _positions[static_cast<size_t>(place)]; }
    const std::vector<FlyingImage*>& Pool() const { return _pool; }

protected:
    void Start() override;

private:
    void Build();
    FlyingImage& Take();
    void Grow(int place, bool animated);
    void Shrink(int place, bool animated);

    std::array<FlyingImage*, Count> _images{};
    std::array<glm::vec2, Count> _positions{};
    int _size = 0;
    glm::vec2 _up{0.0f, 1.0f};
    glm::vec2 _imageSize{70.0f, 70.0f};
    glm::vec2 _silhouetteSize{84.0f, 84.0f};
    glm::vec3 _fullScale{1.0f};
    glm::vec3 _smallScale{0.5f};
    glm::vec2 _end{0.0f};
    Engine::Transform* _endTransform = nullptr;
    std::shared_ptr<Engine::UI::Sprite> _floorPreviewSilhouette;
    Engine::UI::Image* _currentFloorIcon = nullptr;
    std::vector<FlyingImage*> _pool;
    std::array<Engine::UI::Image*, Count> _silhouettes{};
    bool _built = false;
};

} // namespace Keldrin
