/*
 * Picks the character for the next bonus floor and ends bonus scenes. A pick goes into the set of
 * previous characters, which bars it from later picks until the golden chest or Reset empties the
 * set. ShowBonus records whether the last scene was the imposter's, and GetNextCharacter reads
 * that to avoid two in a row. Each ShowBonus finishes in EndScene, which resumes building.
 */
#include "features/BonusesSystem.h"

#include "core/TowerState.h"
#include "tower/TypeFloor.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "tower/MeshController.h"
#include "tower/ResourcesController.h"

#include <limits>

namespace Keldrin {

namespace {
constexpr std::string_view ImposterMesh = "imposter";
} // namespace

void BonusesSystem::Reset() {
    _oddShown = false;
    ++_resets;
    _previousBonusCharacters.clear();
    _lastBonusFloorCharacter.reset();
}

// A character the player doesn't own counts as level 0, so it is preferred over owned ones with a
// higher level.
int BonusesSystem::OwnedLevel(const CharacterInfo& info) const {
    if (!_state) {
        return 0;
    }
    for (const auto& owned : _state->Characters) {
        if (owned && owned->Info && owned->Info->Name == info.Name) {
            return owned->Level;
        }
    }
    return 0;
}

std::optional<BonusFloorCharacter> BonusesSystem::GetNextCharacter(const std::string* layout) {
    _charactersForRandom.clear();
    if (!_resources) {
        return std::nullopt;
    }
    int bestLevel = std::numeric_limits<int>::max();
    const BonusFloorCharacter* chosen = nullptr;
    for (const BonusFloorCharacter& entry : _resources->BonusFloorCharacters()) {
        const CharacterInfo& info = *entry.Info;
        if (layout && *layout != entry.Layout.Layout) {
            continue;
        }
        // Floor -1 means no floor is required. Otherwise that floor must exist and be open; any
        // other negative value turns into a huge index and fails the size test.
        if (info.Floor != -1) {
            const auto index = static_cast<size_t>(info.Floor);
            if (!_state || index >= _state->Types.size() || !_state->Types[index] || !_state->Types[index]->IsOpen) {
                continue;
            }
        }
        if (_previousBonusCharacters.count(info.Name) != 0) {
            continue;
        }
        const bool imposter = info.Mesh == ImposterMesh;
        if (imposter && _isPreviousImposter) {
            continue;
        }
        const int level = OwnedLevel(info);
        if (level <= bestLevel) {
            // A strictly lower level makes the imposters gathered so far obsolete. With imposters
            // at levels 2, 0 and 0, the first is dropped at the second, and the draw is between
            // the last two.
            if (level < bestLevel) {
                _charactersForRandom.clear();
            }
            if (imposter) {
                _charactersForRandom.push_back(&entry);
            }
            chosen = &entry;
            bestLevel = level;
        }
    }
    if (!chosen) {
        return std::nullopt;
    }
    // The draw happens only if the winner is itself an imposter; a later ordinary character at the
    // same level wins outright.
    if (!_charactersForRandom.empty() && chosen->Info->Mesh == ImposterMesh) {
        const int pick = Engine::Random::Range(0, static_cast<int>(_charactersForRandom.size()));
        return *_charactersForRandom[static_cast<size_t>(pick)];
    }
    return *chosen;
}

std::optional<BonusFloorCharacter> BonusesSystem::PickBonusFloorCharacter() {
    // The flag lets the spent cycle apply once per object, so picking works normally after the
    // chest has cleared the set.
    if (s_cycleSpentAtStart && !_startCycleApplied) {
        _startCycleApplied = true;
        SpendBonusCycle();
    }
    auto character = GetNextCharacter();
    if (character) {
        _previousBonusCharacters.insert(character->Info->Name);
        _lastBonusFloorCharacter = character->Info;
    }
    return character;
}

void BonusesSystem::SpendBonusCycle() {
    if (!_resources) {
        return;
    }
    for (const BonusFloorCharacter& entry : _resources->BonusFloorCharacters()) {
        _previousBonusCharacters.insert(entry.Info->Name);
    }
}

void BonusesSystem::ShowBonus(Engine::GameObject& object, std::string_view name) {
    (void)object;
    if (name == "cat_cage" || name == "npc") {
        _isPreviousImposter = false;
    } else if (name == "red_pressure_plate") {
        _isPreviousImposter = true;
    } else if (name == "golden_chest") {
        _isPreviousImposter = false;
        // The chest ends the cycle: the first character can come again.
        ClearPreviousBonusCharacters();
    } else {
        // A bonus floor ends with an object that has no scene: building must not stay paused.
        Engine::Log::Warning("[BonusesSystem] No bonus scene for the block \"" + std::string(name) + "\"; building goes on");
    }
    EndScene();
}

void BonusesSystem::ShowBonus(std::vector<Engine::GameObject*>& objects, const BlockInfo& info, Engine::GameObject& anchor) {
    (void)info, (void)anchor;
    objects.clear();
    EndScene();
}

// The scene is counted even without a linked mesh controller; a default-built object has none, so
// there is nothing to resume.
void BonusesSystem::EndScene() {
    ++_bonusesShown;
    // Every scene's end lets the builder go on.
    if (_linked && _mesh.IsSet()) {
        _mesh->Resume();
    }
}

} // namespace Keldrin
