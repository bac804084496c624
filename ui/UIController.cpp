#include "ui/UIController.h"

#include "core/Localization.h"
#include "features/BonusesSystem.h"
#include "tower/BuildQueueSystem.h"
#include "tower/FloorTypesSystem.h"
#include "tower/TypeFloor.h"
#include "ui/FloorLoopHud.h"

namespace Keldrin {

void UIController::Construct(Localization& localization, Engine::Lazy<BuildQueueSystem> buildQueue,
    Engine::Lazy<FloorTypesSystem> floorTypes, Engine::Lazy<BonusesSystem> bonuses) {
    _localization = &localization;
    _buildQueue = std::move(buildQueue);
    _floorTypes = std::move(floorTypes);
    _bonuses = std::move(bonuses);
    _constructed = true;
    LinkHud();
}

void UIController::LinkHud() {
    if (_hud && _constructed) {
        _hud->Link(*this, _buildQueue, _floorTypes, _bonuses);
    }
}

void UIController::Awake() {
    // The floor loop's HUD, on its own canvas; the scope injects it with the rest of the scene.
    auto& hud = Engine::GameObject::Create("FloorLoopHud", &GetGameObject());
    _hud = &hud.AddComponent<FloorLoopHud>();
    LinkHud();
}

void UIController::RemoveFirstFromTheQueue(bool animated) {
    (void)animated;
    if (!_queueStrip.empty()) {
        _queueStrip.erase(_queueStrip.begin());
    }
    Record(HudCall::RemoveFirstFromTheQueue);
}

void UIController::AddToFloorsQueue(int32_t index, Engine::UI::Image* icon, bool isAnim) {
    (void)icon, (void)isAnim;
    _queueStrip.push_back(index);
    Record(HudCall::AddToFloorsQueue, index);
}

void UIController::Reset() {
    _tasksAlert = false;
    _queueStrip.clear();
    _mapAlert = false;
    _visibleCounters = 0;
    ++_version;
}

void UIController::ShowNotEnoughResources(int32_t index, double count, double need) {
    ++_notices;
    _lackingResource = index;
    _lackingHave = count;
    _lackingNeed = need;
    Record(HudCall::ShowNotEnoughResources, index, need);
}

void UIController::UpdateTypes(const std::vector<std::shared_ptr<TypeFloor>>& types, const std::vector<ManagedDouble>& resources,
    double multiplier) {
    (void)resources, (void)multiplier;
    int32_t highest = -1;
    for (const auto& type : types) {
        if (type && type->IsOpen && type->Index > highest) {
            highest = type->Index;
        }
    }
    _visibleCounters = highest + 1;
    Record(HudCall::UpdateTypes, _visibleCounters);
}

void UIController::UpdateResources(const std::vector<ManagedDouble>& resources) {
    _resources.resize(resources.size());
    for (size_t i = 0; i < resources.size(); ++i) {
        _resources[i] = resources[i].Value;
    }
    Record(HudCall::UpdateResources);
}

void UIController::UpdateResource(int32_t index, double value, const std::vector<ManagedDouble>& resources) {
    if (_resources.size() < resources.size()) {
        UpdateResources(resources);
    }
    if (index >= 0 && static_cast<size_t>(index) < _resources.size()) {
        _resources[static_cast<size_t>(index)] = value;
    }
    Record(HudCall::UpdateResource, index, value);
}

void UIController::UpdateCanBuy(int32_t index, const std::vector<ManagedDouble>& resources,
    const std::vector<std::shared_ptr<TypeFloor>>& types) {
    (void)resources, (void)types;
    Record(HudCall::UpdateCanBuy, index);
}

void UIController::UpdateCanBuy(const std::vector<ManagedDouble>& resources, const std::vector<std::shared_ptr<TypeFloor>>& types) {
    (void)resources, (void)types;
    Record(HudCall::UpdateCanBuyAll);
}

void UIController::UpdateFastUpgrade(TypeFloor& min, double pointsMultiplier, bool isAd) {
    _fastUpgradeType = &min;
    _fastUpgradeMultiplier = pointsMultiplier;
    _fastUpgradeAd = isAd;
    Record(HudCall::UpdateFastUpgrade, min.Index, isAd ? 1.0 : 0.0);
}

void UIController::UpdateNextForUnlock(TypeFloor* floor) {
    _nextForUnlock = floor;
    Record(HudCall::UpdateNextForUnlock, floor ? floor->Index : -100);
}

void UIController::FirstOpen(int32_t index, TypeFloor& type, double pointsMultiplier) {
    (void)type, (void)pointsMultiplier;
    if (index >= 0 && index + 1 > _visibleCounters) {
        _visibleCounters = index + 1;
    }
    _lastOpened = index;
    Record(HudCall::FirstOpen, index);
}

void UIController::ChangeFastBuildButtons(const std::array<TypeFloor*, 5>& types) {
    _fastBuild = types;
    ++_fastBuildChanges;
    Record(HudCall::ChangeFastBuildButtons);
}

} // namespace Keldrin
