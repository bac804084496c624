// Resource pickups thrown by landing characters, and everything in flight collected at once.
#include "tower/MeshController.h"

#include "core/Pool.h"
#include "tower/Coin.h"
#include "tower/Pickup.h"

namespace Keldrin {

// Position and value are set before Pull starts the flight, so the hop begins at the character and
// the pickup already has its amount.
void MeshController::PullProfit(glm::vec3 position, int32_t index, double value) {
    if (!_resourcePool) {
        return;
    }
    Engine::GameObject& object = _resourcePool->GetCubeFromPool();
    Pickup* pickup = object.GetComponent<Pickup>();
    if (!pickup) {
        return;
    }
    object.GetTransform().SetPosition(position);
    pickup->SetValue(value);
    // It hops off beside the character before it flies to its counter.
    pickup->Pull(index, position + glm::vec3(1.0f, 0.0f, 1.0f));
}

// Coins are added up and reported in one call with index -1, while each resource pickup gets a
// call of its own: coins of 5 and 7 give sum(-1, 12). Collected objects are hidden, so a second
// call at once reports nothing.
void MeshController::PickupMoneyAndResources(const std::function<void(int32_t, double)>& sum) {
    if (_coinPool) {
        double total = 0.0;
        for (Coin* coin : _coinPool->AsList()) {
            if (coin && coin->GetGameObject().ActiveSelf()) {
                total += coin->Value();
                coin->GetGameObject().SetActive(false);
            }
        }
        if (total > 0.0) {
            sum(-1, total);
        }
    }
    if (_resourcePool) {
        for (Engine::GameObject* object : _resourcePool->AsList()) {
            if (!object || !object->ActiveSelf()) {
                continue;
            }
            if (const Pickup* pickup = object->GetComponent<Pickup>()) {
                sum(pickup->Index(), pickup->Value());
            }
            // The object is hidden even when it has no Pickup, so nothing active stays behind.
            object->SetActive(false);
        }
    }
}

} // namespace Keldrin
