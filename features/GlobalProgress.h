#pragma once
// The HUD's milestone bar: the fill inside the current milestone, its two icons, the next landmark's
// marker with its caption, a dash per landmark and a badge with the floors left.

#include "engine/Container.h"
#include "engine/Tween.h"
#include "engine/ui/LayoutBinding.h"
#include "tower/ResourcesController.h"

#include <string_view>
#include <vector>

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Keldrin {

class UIController;

class GlobalProgress : public Engine::Injectable<GlobalProgress> {
public:
    static constexpr float Top = 25.0f;        // Bar units kept free above the top landmark position
    static constexpr float Bottom = 35.0f;     // And below the start
    static constexpr float ShownX = 65.0f;
    static constexpr float HiddenX = -200.0f;

    static void Fields(Engine::UI::Binder<GlobalProgress>& b);
    void Construct(ResourcesController& resources, UIController& ui);

    void SetProgress(float progress, std::string_view text);
    void SetNextIcon(int order);
    void SetLandmarkIcon(int index, float height);
    void SetLandmarkText(std::string_view text);
    void HideLandmarkIcon();
    void UpdateLandmarks(const std::vector<float>& heights);
    void Show();
    void Hide();
    void InterruptAnimation();                  // The immediate hide of the marker and the badge
    void ShowForever();
    void HideForever();
    bool IsForeverHided() const { return _isForeverHided; }
    bool IsLandmarkShown() const { return _isLandmarkShown; }
    void Pop();

    // Where a relative height of the milestone (0 start, 1 end) stands on a bar H units high.
    static float BarPosition(float barHeight, float height) { return (barHeight - Top - Bottom) * height + Bottom; }
    // The badge's width for a text: "characters" × 16 + 20, or unchanged (false) without a space after the middle.
    static bool BadgeWidth(std::string_view text, float& width);
    size_t DashCount() const { return _dashes.size(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    float BarHeight() const;
    void TimedHide();

    ResourcesController* _resources = nullptr;
    UIController* _ui = nullptr;
    Engine::UI::Button* _mapButton = nullptr;              // Rides in the bar while the bar is shown
    Engine::UI::RectTransform* _fill = nullptr;
    Engine::UI::Image* _currentImage = nullptr;
    Engine::UI::Image* _nextImage = nullptr;
    Engine::UI::RectTransform* _nearestLandmark = nullptr;
    Engine::UI::Image* _landmark = nullptr;
    Engine::UI::Text* _landmarkText = nullptr;
    Engine::UI::RectTransform* _badge = nullptr;
    Engine::UI::Text* _text = nullptr;
    Engine::GameObject* _dashTemplate = nullptr;
    Engine::UI::RectTransform* _rectTransform = nullptr;
    Engine::UI::Button* _button = nullptr;
    std::vector<Engine::UI::RectTransform*> _dashes;
    Engine::Tween _tween, _landmarkTween, _badgeTween, _textTween;
    bool _isLandmarkShown = false;
    bool _isForeverHided = false;
    bool _started = false;
};

} // namespace Keldrin
