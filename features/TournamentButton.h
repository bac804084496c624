/*
 * Declares an injectable button that is bound to its layout through Fields and linked to the
 * tournament feature through Construct. Show and Hide drive visibility, while the protected
 * lifecycle methods manage the tweens and the countdown subscription.
 */
#pragma once
// The HUD's tournament button: turning rays behind it and the short countdown under it.

#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/Tween.h"
#include "engine/ui/LayoutBinding.h"

#include <functional>
#include <memory>

namespace Engine::UI {
class Button;
class RectTransform;
class Text;
}

namespace Keldrin {

class TournamentFeature;

class TournamentButton : public Engine::Injectable<TournamentButton> {
public:
    static constexpr float HiddenOffset = 180.0f;           // Slides this far right off its place

    static void Fields(Engine::UI::Binder<TournamentButton>& b);
    void Construct(TournamentFeature& tournamentFeature);

    void Init(std::function<void()> action);                // The click's action
    void Show();
    void Hide();
    Engine::UI::Button* GetButton() const { return _button; }
    const Engine::UI::Text* Timer() const { return _timer; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetX(float x);
    float X() const;

    TournamentFeature* _tournamentFeature = nullptr;
    // Watches the feature's lifetime without extending it; the raw pointer above cannot tell
    // whether the feature still exists.
    std::weak_ptr<const void> _featureAlive;
    Engine::UI::Text* _timer = nullptr;
    Engine::UI::RectTransform* _rays = nullptr;
    Engine::UI::Button* _button = nullptr;
    Engine::UI::RectTransform* _rect = nullptr;
    // Anchored x at rest, read in Awake; _hidedX is this plus HiddenOffset, so 20 gives 200.
    float _showX = 0.0f;
    float _hidedX = 0.0f;
    Engine::Tween _spinTween;
    Engine::Tween _slide;
    // Valid only while subscribed; OnDisable clears it.
    Engine::EventHandle _onShortTime;
};

} // namespace Keldrin
