/*
 * Removes the chest's glow and coin, either when a block covers the coin's column at ceiling
 * height or when the chest is opened. Both paths go through HideGlowAndCoin, which starts one
 * shrinking tween per object; each object is destroyed when its tween completes.
 */
#include "features/BonusChest.h"

#include "engine/render/Animator.h"
#include "tower/BlockGrid.h"

#include <cmath>

namespace Keldrin {

namespace {
constexpr int HighestCeiling = 49;
constexpr float HideSeconds = 0.3f;

// The slot forgets the object as it goes, so a later tap reads the chest's own position instead.
Engine::Tween ShrinkAndDestroy(Engine::GameObject*& slot, Engine::GameObject& chest) {
    Engine::GameObject* target = slot;
    Engine::ObjectHandle handle = Engine::ObjectHandle::Of(*target);
    Engine::ObjectHandle owner = Engine::ObjectHandle::Of(chest);
    Engine::GameObject** field = &slot;
    return Engine::TweenScale(target->GetTransform(), 0.0f, HideSeconds).OnComplete([handle, target, owner, field] {
        // The field lives inside the chest's component, so it may be written only while the chest
        // is alive, and only if it still holds the object that was shrunk.
        if (owner.IsAlive() && *field == target) {
            *field = nullptr;
        }
        if (handle.IsAlive()) {
            Engine::GameObject::Destroy(*target);
        }
    });
}
} // namespace

void BonusChest::Update() {
    if (!_isGlowAndCoinShow || !Coin || !Cubes || CeilY > HighestCeiling) {
        return;
    }
    // Rounded as the grid is laid out: halves to even.
    const glm::vec3 p = Coin->GetTransform().Position();
    const int x = static_cast<int>(std::nearbyint(p.x));
    const int z = static_cast<int>(std::nearbyint(p.z));
    if (!BlockGrid::Contains(x, CeilY, z)) {
        return;
    }
    if (Cubes->At(x, CeilY, z).Block) {
        HideGlowAndCoin();
    }
}

void BonusChest::OnDisable() {
    _glowTween.Kill();
    _coinTween.Kill();
}

void BonusChest::HideGlowAndCoin() {
    if (Coin) {
        _coinTween = ShrinkAndDestroy(Coin, GetGameObject());
    }
    if (Glow) {
        _glowTween = ShrinkAndDestroy(Glow, GetGameObject());
    }
    // Cleared at once, not after the 0.3 s shrink, so neither Update nor OpenChest starts the
    // tweens a second time.
    _isGlowAndCoinShow = false;
}

void BonusChest::OpenChest() {
    _opened = true;
    if (_isGlowAndCoinShow) {
        HideGlowAndCoin();
    }
    if (auto* animator = GetGameObject().GetComponent<Engine::Animator>()) {
        animator->SetTrigger("FastOpen");
    }
}

} // namespace Keldrin
