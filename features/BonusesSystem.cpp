#include "features/BonusesSystem.h"

#include "tower/MeshController.h"

namespace Keldrin {

void BonusesSystem::ShowBonus(Engine::GameObject& object, std::string_view name) {
    (void)object, (void)name;
    EndScene();
}

void BonusesSystem::ShowBonus(std::vector<Engine::GameObject*>& objects, const BlockInfo& info, Engine::GameObject& anchor) {
    (void)info, (void)anchor;
    objects.clear();
    EndScene();
}

void BonusesSystem::EndScene() {
    ++_bonusesShown;
    // Every scene's end lets the builder go on.
    if (_linked) {
        _mesh->Resume();
    }
}

} // namespace Keldrin
