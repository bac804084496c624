/*
 * Spreads the icons of one reward over several frames and moves them by tweens. Fly draws a
 * shuffled slot list, stores it as a flight and launches its first icon; Update then launches one
 * more icon per stored flight and drops a flight once its slots are used up. A launched icon no
 * longer needs its flight: its tween moves it, then lowers _inAir and destroys it.
 */
#include "ui/FlyingCoins.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tower/ResourcesController.h"
#include "ui/UIController.h"

#include <algorithm>
#include <string>

namespace Keldrin {
namespace {

float Sign(Engine::RandomSource& random) { return random.Range(0, 2) == 0 ? -1.0f : 1.0f; }

float Width(const Engine::GameObject& o) {
    const auto* rt = o.GetComponent<Engine::UI::RectTransform>();
    return rt ? rt->Size().x : 0.0f;
}

} // namespace

void FlyingCoins::Fields(Engine::UI::Binder<FlyingCoins>& b) {
    b.Field("icon", &FlyingCoins::_template);
    b.Field("coinTarget", &FlyingCoins::_coinTarget);
    b.Field("hardTarget", &FlyingCoins::_hardTarget);
    b.Field("coinSprite", &FlyingCoins::_coinSprite);
    b.Field("hardSprite", &FlyingCoins::_hardSprite);
    b.Optional("resourceTargets", &FlyingCoins::_resourceTargets);
}

// Fills the front with k copies of each index and shuffles afterwards. Two resources give k = 5 /
// 2 = 2, so 4 resource slots and 6 coins; seven give k = 1, so 7 and 3. Ten would need all 10
// slots, but the test at + 1 < 10 stops after 9, so the last stays -1 and the warning is logged.
std::array<int32_t, FlyingCoins::Icons> FlyingCoins::Slots(const std::vector<int32_t>& resources, Engine::RandomSource& random) {
    std::array<int32_t, Icons> slots;
    slots.fill(-1);
    if (!resources.empty()) {
        const size_t k = std::max<size_t>(static_cast<size_t>(Icons / 2) / resources.size(), 1);
        // One slot stays a coin whatever the set, or the flight would never pay.
        size_t at = 0;
        for (int32_t index : resources) {
            for (size_t j = 0; j < k && at + 1 < slots.size(); ++j) slots[at++] = index;
        }
        if (resources.size() * k > slots.size() - 1) {
            Engine::Log::Warning("[FlyingCoins] " + std::to_string(resources.size()) + " resources for one flight: some fly as coins");
        }
    }
    // Fisher-Yates from the back: slot i swaps with one of 0 to i, itself included, so no order is
    // favoured.
    for (size_t i = slots.size() - 1; i > 0; --i) {
        const auto j = static_cast<size_t>(random.Range(0, static_cast<int>(i) + 1));
        std::swap(slots[i], slots[j]);
    }
    return slots;
}

void FlyingCoins::Fly(glm::vec2 from, const std::vector<int32_t>& resources, std::function<void()> arrived, PullCoinType type) {
    Flight flight;
    flight.slots = Slots(resources, _random);
    flight.from = from;
    flight.type = type;
    flight.arrived = std::move(arrived);
    _flights.push_back(std::move(flight));
    Launch(_flights.back());   // the first icon shows at once
    // Without a template Launch uses up the whole flight at once.
    if (_flights.back().next >= Icons) _flights.pop_back();
}

void FlyingCoins::Update() {
    for (Flight& flight : _flights) Launch(flight);
    std::erase_if(_flights, [](const Flight& f) { return f.next >= Icons; });
}

// Finds the controller on first use and keeps the pointer. A negative index, or one past the icon
// list, gives null instead of a read outside it.
std::shared_ptr<Engine::UI::Sprite> FlyingCoins::ResourceSprite(int32_t index) {
    if (!_resourcesController) _resourcesController = GetGameObject().GetScene().FindComponent<ResourcesController>(true);
    if (!_resourcesController || index < 0) return nullptr;
    const auto& icons = _resourcesController->FloorsIcons();
    if (static_cast<size_t>(index) >= icons.size()) return nullptr;
    return std::const_pointer_cast<Engine::UI::Sprite>(icons[static_cast<size_t>(index)].Resource);
}

void FlyingCoins::Launch(Flight& flight) {
    if (flight.next >= Icons || !_template) {
        flight.next = Icons;
        return;
    }
    const int32_t slot = flight.slots[static_cast<size_t>(flight.next++)];
    Engine::GameObject& icon = Engine::GameObject::Instantiate(*_template, &GetGameObject());
    Engine::Transform& t = icon.GetTransform();
    if (auto* rt = icon.GetComponent<Engine::UI::RectTransform>()) rt->Apply();   // so the layout keeps the move
    t.SetPosition({flight.from.x + _random.Range(-30.0f, 30.0f), flight.from.y + _random.Range(-30.0f, 30.0f), 0.0f});
    auto* image = icon.GetComponent<Engine::UI::Image>();
    // At least 1, because the end scales divide by it: a counter 50 wide and an icon 100 wide give
    // 0.5.
    const float width = std::max(Width(icon), 1.0f);
    Engine::UI::RectTransform* resourceTarget =
        slot >= 0 && static_cast<size_t>(slot) < _resourceTargets.size() ? _resourceTargets[static_cast<size_t>(slot)] : nullptr;
    glm::vec3 target{0.0f};
    float endScale = 1.0f;
    glm::vec2 burst{0.0f};
    float delay = 0.0f;
    // A resource index with no target of its own flies to the flight's counter like a coin.
    if (slot < 0 || !resourceTarget) {
        Engine::UI::Image* counter = flight.type == PullCoinType::Hard ? _hardTarget : _coinTarget;
        if (image) image->SetSprite(flight.type == PullCoinType::Hard ? _hardSprite : _coinSprite);
        target = counter->GetTransform().Position();
        endScale = Width(counter->GetGameObject()) / width;
        burst = {Sign(_random) * _random.Range(50.0f, 300.0f), Sign(_random) * _random.Range(50.0f, 300.0f)};
    } else {
        if (image) image->SetSprite(ResourceSprite(slot));
        if (auto* rt = icon.GetComponent<Engine::UI::RectTransform>()) rt->SetPivot({0.5f, 0.5f});
        target = resourceTarget->GetTransform().Position();
        endScale = Width(resourceTarget->GetGameObject()) / width;
        burst = {Sign(_random) * _random.Range(50.0f, 300.0f), _random.Range(-200.0f, -400.0f)};
        delay = _random.Range(0.3f, 0.5f);
    }
    // The burst and the rise add up for half a second; then the icon dives to its counter.
    auto path = [&t, start = t.Position(), burst, target](float s) {
        // s runs from 0 to 1 in one second. At s = 0.25, a is 0.5: 75% of the burst and 25 of the
        // 100 units of rise are added, and b is still 0. At s = 0.75 the icon is about 29% of the
        // way from up to target, and at 1 exactly there.
        const float a = std::min(s / 0.5f, 1.0f);
        const glm::vec3 up = start + glm::vec3(burst * Engine::EaseValue(Engine::Ease::OutQuad, a), 0.0f) +
                             glm::vec3(0.0f, 100.0f * Engine::EaseValue(Engine::Ease::InQuad, a), 0.0f);
        const float b = std::clamp((s - 0.5f) / 0.5f, 0.0f, 1.0f);
        t.SetPosition(up + (target - up) * Engine::EaseValue(Engine::Ease::InSine, b));
    };
    Engine::Sequence sequence;
    if (delay > 0.0f) {
        icon.SetActive(false);
        sequence.AppendInterval(delay);
        sequence.AppendCallback([&icon] { icon.SetActive(true); });
    }
    sequence.Append(Engine::TweenValue(0.0f, 1.0f, 1.0f, path).SetEase(Engine::Ease::Linear));
    sequence.Insert(delay, Engine::TweenScale(t, endScale, 1.0f));
    // Resource icons have a delay and leave the callback for the first coin, which the shuffle may
    // put late in the flight. It fires 0.2 s after the path ends. A moved-from std::function has
    // no specified content, hence the reset: later coins must find it empty.
    if (delay <= 0.0f && flight.arrived) {
        sequence.InsertCallback(CallbackAt, std::move(flight.arrived));
        flight.arrived = nullptr;
    }
    ++_inAir;
    sequence.AsTween().SetTarget(&t).OnComplete([this, &icon] {
        --_inAir;
        Engine::GameObject::Destroy(icon);
    });
    icon.SetActive(delay <= 0.0f);
}

} // namespace Keldrin
