/*
 * Declares the window with its two callbacks: a claim function that gets a position, and a closing
 * function. Callers use SetPlace, then Show, then Hide; widgets are bound through Fields and
 * services through Construct, and the window owns none of them.
 */
#pragma once
// The result window of places 1 to 3: medal, place and name stripe, rewards and the claim button.

#include "engine/Container.h"
#include "engine/Tween.h"
#include "engine/ui/LayoutBinding.h"
#include "engine/ui/Sprite.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class Button;
class Image;
class RectTransform;
class Text;
}

namespace Keldrin {

class Localization;
class SoundController;
class TournamentFlow;

class TournamentWinPopup : public Engine::Injectable<TournamentWinPopup> {
public:
    using Claim = std::function<void(float, float)>;         // The reward text's screen position

    static void Fields(Engine::UI::Binder<TournamentWinPopup>& b);
    void Construct(TournamentFlow& flow, SoundController& sound, Localization& localization);

    void SetPlace(int place);
    void Show(std::function<void()> closed, Claim claim);
    void Hide();
    Engine::UI::Button* ClaimButton() const { return _claimButton; }
    bool IsShown() const { return _isShown; }
    // From 0 to 2, and also 0 before the first SetPlace.
    int Place() const { return _place; }
    const Engine::UI::Text* RewardText() const { return _rewardText; }
    const Engine::UI::Image* RewardImage() const { return _rewardImage; }

    // The place's rewards: coins, gems, and the character line for the first place.
    static void FillReward(std::string& out, int place, double coins, int gems, std::string_view plusCharacter);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void KillTweens();
    Engine::Tween Pop(Engine::UI::RectTransform* rect, float delay, Engine::Ease ease);

    TournamentFlow* _flow = nullptr;
    SoundController* _sound = nullptr;
    Localization* _localization = nullptr;
    Engine::UI::RectTransform* _popup = nullptr;
    Engine::UI::RectTransform* _raysBack = nullptr;
    Engine::UI::RectTransform* _raysMedal = nullptr;
    Engine::UI::Image* _back = nullptr;
    Engine::UI::Image* _stripe = nullptr;
    Engine::UI::Text* _stripePlaceText = nullptr;
    Engine::UI::Text* _stripeNameText = nullptr;
    Engine::UI::Text* _rewardText = nullptr;
    Engine::UI::Image* _medal = nullptr;
    Engine::UI::Text* _medalText = nullptr;
    // One icon object per place, of which SetPlace keeps just one active; the three lists below
    // instead hold sprites for shared images, indexed by place.
    std::array<Engine::UI::Image*, 3> _rewardPlaceIcons{};
    std::vector<std::shared_ptr<Engine::UI::Sprite>> _backs;
    std::vector<std::shared_ptr<Engine::UI::Sprite>> _stripes;
    std::vector<std::shared_ptr<Engine::UI::Sprite>> _medals;
    Engine::UI::Button* _claimButton = nullptr;
    Engine::UI::Text* _claimButtonText = nullptr;
    Engine::UI::RectTransform* _starsParticles = nullptr;
    // Points at one of _rewardPlaceIcons, or null before SetPlace; only the icon it names takes
    // part in the opening animation.
    Engine::UI::Image* _rewardImage = nullptr;
    // Used up by the closing that runs it, while _claimButtonClick stays set and runs on each
    // click.
    std::function<void()> _closed;
    Claim _claimButtonClick;
    int _place = 0;
    // Turns false when Hide starts, not when the shrinking ends.
    bool _isShown = false;
    std::string _reward;
    // Short opening and closing tweens; the spins stay out of this list so that KillTweens doesn't
    // stop them.
    std::vector<Engine::Tween> _tweens;
    Engine::Tween _spinBack;
    Engine::Tween _spinMedal;
};

} // namespace Keldrin
