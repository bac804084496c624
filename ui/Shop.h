#pragma once
// The gem shop window: three packs each of instant coins, instant floors and double speed, and a
// free-gems video. While open it holds the HUD's top bar, so the balances stay in view.

#include "engine/Container.h"
#include "engine/ui/LayoutBinding.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <optional>

namespace Engine {
class Transform;
}

namespace Engine::UI {
class Button;
class Text;
}

namespace Keldrin {

class Localization;
class ShopItem;
class ShopSystem;
class SoundController;
class UIController;

class Shop : public Engine::Injectable<Shop> {
public:
    // The part of the shop it opens at; reported to analytics.
    enum class ScrollToPlace : int32_t { Gems = 0, Coins = 1, Main = 2 };

    static void Fields(Engine::UI::Binder<Shop>& b);
    void Construct(ShopSystem& shop, UIController& ui, SoundController& sound, Localization& localization);

    void Open(ScrollToPlace place);
    void Close();
    bool IsOpen() const;
    Engine::UI::Button* CloseButton() const { return _closeButton; }
    // Where the last pressed good sits: the start of its coin or gem flight.
    const std::optional<glm::vec3>& LastClickedItem() const { return _lastClickedItem; }
    const std::array<ShopItem*, 3>& InstantCoinsItems() const { return _buyInstantCoins; }
    const std::array<ShopItem*, 3>& InstantFloorsItems() const { return _buyInstantFloors; }
    const std::array<ShopItem*, 3>& BoosterItems() const { return _buyBooster; }
    Engine::UI::Button* FreeGemsButton() const { return _freeGems; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Wire();
    void Localize();
    void Refresh();
    void ReturnTopBar();
    void Press(Engine::UI::Button* button);

    ShopSystem* _shop = nullptr;
    UIController* _ui = nullptr;
    SoundController* _sound = nullptr;
    Localization* _localization = nullptr;
    Engine::GameObject* _background = nullptr;
    Engine::UI::Button* _closeButton = nullptr;
    Engine::UI::Button* _freeGems = nullptr;
    Engine::Transform* _topBarSlot = nullptr;
    std::array<ShopItem*, 3> _buyInstantCoins{};
    std::array<ShopItem*, 3> _buyInstantFloors{};
    std::array<ShopItem*, 3> _buyBooster{};
    Engine::UI::Text* _getText = nullptr;
    Engine::UI::Text* _freeTitle = nullptr;
    Engine::UI::Text* _gemsTitle = nullptr;
    Engine::UI::Text* _instantCoinsTitle = nullptr;
    Engine::UI::Text* _instantFloorsTitle = nullptr;
    Engine::UI::Text* _boostersTitle = nullptr;
    std::optional<glm::vec3> _lastClickedItem;
    Engine::Transform* _originalTopContainerParent = nullptr;
    int _originalTopContainerSiblingIndex = -1;
    Engine::Transform* _topContainer = nullptr;
    bool _wired = false;
};

} // namespace Keldrin
