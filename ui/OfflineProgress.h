#pragma once
// The popup of the earnings while the game was closed: the plain and the multiplied amounts, a video
// for × 3, 10 gems for × 5 or the plain amount.

#include "engine/Container.h"
#include "engine/Tween.h"
#include "engine/ui/LayoutBinding.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class Button;
class RectTransform;
class Text;
}

namespace Keldrin {

class Localization;

class OfflineProgress : public Engine::Injectable<OfflineProgress> {
public:
    // How the earnings were collected; reported to analytics.
    enum class ClickAction : int32_t { Ad = 0, Gems = 1, Nothing = 2 };
    using Confirmed = std::function<void(ClickAction, glm::vec2)>;

    static void Fields(Engine::UI::Binder<OfflineProgress>& b);
    void Construct(Localization& localization);

    void Show(double money, const std::vector<double>& resources, double multiplier, Confirmed confirmed,
              std::function<void()> closed);
    void Hide();
    Engine::UI::Button* Collect() const { return _collect; }
    Engine::UI::Button* CollectMult() const { return _collectMult; }
    Engine::UI::Button* CollectGems() const { return _collectGems; }
    const std::string& EarnedText() const { return _earnedString; }
    const std::string& EarnedMultText() const { return _earnedMultString; }
    bool IsShown() const { return _isShown; }

    // The amounts as the popup writes them: the coins, then each positive resource on a smaller line.
    static void FillAmounts(std::string& out, double money, const std::vector<double>& resources, double multiplier);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void FirstShow();
    void OnVideo();
    glm::vec2 PositionOf(const Engine::UI::Text* text) const;

    Localization* _localization = nullptr;
    Engine::UI::RectTransform* _rect = nullptr;
    Engine::UI::Text* _earned = nullptr;
    Engine::UI::Text* _earnedMult = nullptr;
    Engine::UI::Button* _collectMult = nullptr;
    Engine::UI::Text* _collectMultText = nullptr;
    Engine::UI::Button* _collectGems = nullptr;
    Engine::UI::Text* _collectGemsText = nullptr;
    Engine::UI::RectTransform* _collectGemsRect = nullptr;
    Engine::UI::Button* _collect = nullptr;
    Engine::UI::Text* _collectText = nullptr;
    Engine::UI::Text* _ribbonText = nullptr;
    Confirmed _confirmed;
    std::function<void()> _closed;
    glm::vec2 _place{0.0f};
    glm::vec2 _gemsPlace{0.0f};
    bool _shownOnce = false;
    bool _isShown = false;
    std::string _earnedString;
    std::string _earnedMultString;
    Engine::Tween _move;
    Engine::Tween _scale;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);   // A late video answer finds it gone
};

} // namespace Keldrin
