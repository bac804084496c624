#pragma once
// Coin flights: a burst of ten coin, gem or resource icons from a screen point to their counters,
// one icon a frame. The first undelayed coin carries the caller's callback 1.2 s into its flight,
// so a reward is paid while the later icons are still arriving.

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/ui/LayoutBinding.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine::UI {
class Image;
class RectTransform;
class Sprite;
} // namespace Engine::UI

namespace Keldrin {

class ResourcesController;
enum class PullCoinType : int32_t;

class FlyingCoins : public Engine::Component {
public:
    static constexpr int32_t Icons = 10;
    static constexpr float CallbackAt = 1.2f;        // Seconds into the first coin's flight
    static void Fields(Engine::UI::Binder<FlyingCoins>& b);

    // Slots of one flight: k = max(5 / n, 1) per resource index of the set, -1 (a coin) for the rest, shuffled.
    static std::array<int32_t, Icons> Slots(const std::vector<int32_t>& resources, Engine::RandomSource& random);
    // The flights draw from their own generator, so the look of a reward never shifts the game's draws.
    void SetSeed(uint64_t seed) { _random.SetSeed(seed); }
    void Fly(glm::vec2 from, const std::vector<int32_t>& resources, std::function<void()> arrived, PullCoinType type);
    size_t Flights() const { return _flights.size(); }                      // Still creating icons
    int32_t IconsInAir() const { return _inAir; }
    Engine::UI::Image* CoinTarget() const { return _coinTarget; }
    Engine::UI::Image* HardTarget() const { return _hardTarget; }

protected:
    void Update() override;

private:
    struct Flight {
        std::array<int32_t, Icons> slots{};
        int32_t next = 0;
        glm::vec2 from{0.0f};
        PullCoinType type{};
        std::function<void()> arrived;
    };
    void Launch(Flight& flight);
    std::shared_ptr<Engine::UI::Sprite> ResourceSprite(int32_t index);

    Engine::GameObject* _template = nullptr;
    Engine::UI::Image* _coinTarget = nullptr;
    Engine::UI::Image* _hardTarget = nullptr;
    std::shared_ptr<Engine::UI::Sprite> _coinSprite;
    std::shared_ptr<Engine::UI::Sprite> _hardSprite;
    std::vector<Engine::UI::RectTransform*> _resourceTargets;
    ResourcesController* _resourcesController = nullptr;
    std::vector<Flight> _flights;
    int32_t _inAir = 0;
    Engine::SeededRandom _random{0x5eed};
};

} // namespace Keldrin
