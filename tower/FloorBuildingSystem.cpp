/*
 * Carries a floor from its first created block to its last and keeps the numbers that depend on
 * it. FirstBlockOfTheFloor switches the current type, raises the floor count and has UpdateProfit
 * draw up the crowd. Spawned characters then walk that crowd through two separate cursors, one for
 * who they are (IsItBonus) and one for what they carry (GetProfit, TryTakeNpcProfit). Speed,
 * profit and money are read from the current type, so it has to be set before they are computed. A
 * default-constructed object has no state, and the Linked checks turn much of its work into
 * no-ops.
 */
#include "tower/FloorBuildingSystem.h"

#include "core/Economy.h"
#include "core/Extensions.h"
#include "core/TowerState.h"
#include "engine/Random.h"
#include "features/BonusesSystem.h"
#include "features/DoubleMoneyFeature.h"
#include "features/MilestonesSystem.h"
#include "features/TapChallengeSystem.h"
#include "features/TasksSystem.h"
#include "features/TournamentFeature.h"
#include "services/Analytics.h"
#include "tower/FloorType.h"
#include "tower/FloorTypesSystem.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"
#include "tower/TypeFloor.h"
#include "ui/UIController.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace Keldrin {

FloorBuildingSystem::FloorBuildingSystem(TowerState& state, Economy& economy, UIController& ui, Engine::Lazy<MeshController> mesh,
    ResourcesController& resources, FloorTypesSystem& floorTypes, TasksSystem& tasks, TapChallengeSystem& tapChallenge,
    MilestonesSystem& milestones, TournamentFeature& tournament, BonusesSystem& bonuses, DoubleMoneyFeature& doubleMoney,
    Engine::Lazy<Sequence> sequence, MapGenerator& map)
    : _state(&state), _economy(&economy), _ui(&ui), _mesh(std::move(mesh)), _resources(&resources), _floorTypes(&floorTypes),
      _tasks(&tasks), _tapChallenge(&tapChallenge), _milestones(&milestones), _tournament(&tournament), _bonuses(&bonuses),
      _doubleMoney(&doubleMoney), _sequence(std::move(sequence)), _map(&map) {
    // Both lists are refilled on each UpdateProfit through clear(), which keeps the capacity, so
    // crowds of up to 20 need no new allocation.
    _allNpcs.reserve(NpcCapacity);
    _npcProfitsList.reserve(NpcCapacity);
    // The callbacks capture this, so the handles are kept for the destructor. Without their
    // removal a later event would call into a destroyed object.
    _typeUpgraded = _floorTypes->TypeUpgraded.Add([this] { CalculateHoldSpeed(); });
    _doubleMoneyChanged = _doubleMoney->Changed.Add([this] { UpdateLevelsMultiplierWithUI(); });
}

FloorBuildingSystem::~FloorBuildingSystem() {
    // An unlinked object never subscribed, and its system pointers are null.
    if (Linked()) {
        _floorTypes->TypeUpgraded.Remove(_typeUpgraded);
        _doubleMoney->Changed.Remove(_doubleMoneyChanged);
    }
}

// Dereferences without a check: callers need a linked object whose current type is set.
TypeFloor& FloorBuildingSystem::Current() const { return *_state->Current; }

// Floor -1 fits whatever type is current. A character without Info belongs nowhere, and with no
// current type only the -1 characters match.
bool FloorBuildingSystem::BelongsToCurrent(const Character& character) const {
    return character.Info && (character.Info->Floor == -1 || (_state->Current && character.Info->Floor == _state->Current->Index));
}

// A non-negative index must lie within Types. OddFloor has its own type, and every other negative
// index falls back to the bonus type.
void FloorBuildingSystem::SetCurrentType(int32_t index) {
    if (index >= 0) {
        _state->Current = _state->Types[static_cast<size_t>(index)];
    } else if (index == TypeFloor::OddFloor) {
        _state->Current = _state->OddFloorType();
    } else {
        _state->Current = _state->BonusFloorType;
    }
}

int32_t FloorBuildingSystem::CharactersBonus(int32_t global, CharacterBoost kind, int32_t perLevel) const {
    int32_t p = 0;
    for (const auto& character : _state->Characters) {
        if (!character || !BelongsToCurrent(*character)) {
            continue;
        }
        // A global booster counts for whichever kind is asked and ignores its level. With global
        // 1000 and perLevel 1, one global booster and a money booster at level 25 give 1025.
        if (character->Info->Bonus == CharacterBoost::GlobalSpeedBoost) {
            p += global;
        } else if (character->Info->Bonus == kind) {
            p += character->Level.Value * perLevel;
        }
    }
    return p;
}

void FloorBuildingSystem::PlusLevel() {
    _state->LevelsCount = _state->LevelsCount + 1;
    UpdateLevelsMutliplier();
    char digits[16];
    int n = std::snprintf(digits, sizeof digits, "%d", _state->LevelsCount.Value);
    Analytics::SendCurrentFloorNumber(std::string_view(digits, n > 0 ? static_cast<size_t>(n) : 0));
}

void FloorBuildingSystem::UpdateLevelsMutliplier() {
    if (!Linked()) {
        return;
    }
    // Rebuilt from the floor count each time instead of scaling the old value, so repeated calls
    // don't compound.
    double m = Economy::FloorMultiplier(_state->LevelsCount);
    if (_doubleMoney->IsEnabled) {
        m *= 2.0;
    }
    // p is a percentage on top of the base: 25 gives a factor of 1.25, and 1025 gives 11.25.
    const int32_t p = CharactersBonus(1000, CharacterBoost::MoneyBoost, 1);
    if (p >= 1) {
        m *= static_cast<double>(p) / 100.0 + 1.0;
    }
    _state->LevelsMultiplier = m;
}

void FloorBuildingSystem::CalculateHoldSpeed() {
    if (!Linked() || !_state->Current) {
        return;
    }
    // Starts from the type's own speed, so repeated calls don't add up. A base of 40 with one
    // speed booster at level 3 has p = 30, adds 12 and sets 52; fractions are cut off.
    int32_t s = Current().GetHoldSpeed();
    const int32_t p = CharactersBonus(100, CharacterBoost::SpeedBoost, 10);
    if (p >= 1) {
        s += static_cast<int32_t>(static_cast<float>(p * s) / 100.0f);
    }
    _mesh->SetHoldSpeed(s);
}

double FloorBuildingSystem::CalculatePointsForCount(int32_t count) {
    if (!Linked()) {
        return 0.0;
    }
    return Current().MoneyPerBlock * count * _state->LevelsMultiplier;
}

void FloorBuildingSystem::AddBlock() {
    if (!Linked()) {
        return;
    }
    // The progress display takes the new type when the first block lands, not when it is created.
    // This relies on FirstBlockOfTheFloor having reset the count to 0.
    if (_falledBlocks == 0) {
        _ui->UpdateCurrentFloorProgress(Current().Index);
    }
    ++_falledBlocks;
    _ui->FillCurrentFloorProgress(_falledBlocks, _count);
    if (_state->LocationFlow) {
        _state->LocationFlow->AddBlock(_state->LevelsCount);
    }
}

void FloorBuildingSystem::PullProfit(const NpcProfit& profit, glm::vec3 position) {
    // The comparison also drops a profit that is not a number. GetProfit returns 0 when the shares
    // have run out, and such characters end here.
    if (Linked() && profit.Count > 0.0) {
        _mesh->PullProfit(position, profit.Index, profit.Count);
    }
}

NextFloorType FloorBuildingSystem::GetNextFloorType() {
    LevelsQueue& queue = _state->Queue();
    if (!queue.Empty()) {
        // The head is only looked at; FirstBlockOfTheFloor removes it. Markers in the queue take
        // precedence over the count of ten below.
        int32_t head = queue.Get();
        if (head == TypeFloor::BonusFloor) {
            return NextFloorType::RandomBonus;
        }
        if (head == TypeFloor::OddFloor) {
            return _bonuses->NextOddFloor().Floor;
        }
    }
    // Judges the floor about to be built, not the last one. At a count of 9, n is 10 and a bonus
    // is due, or a viewpoint if the current milestone ends at 10; at a count of 10, n is 11 and
    // the floor is ordinary.
    int32_t n = _state->LevelsCount + 1;
    if (n % BonusEvery != 0) {
        return NextFloorType::Random;
    }
    if (_milestones->Current() && n == _milestones->Current()->End) {
        return NextFloorType::Viewpoint;
    }
    return NextFloorType::RandomBonus;
}

std::optional<NextLevelSettings> FloorBuildingSystem::GetNextFloor() {
    if (!Linked() || _state->Queue().Empty()) {
        return std::nullopt;
    }
    int32_t head = _state->Queue().Get();
    NextFloorType kind = GetNextFloorType();
    if (kind == NextFloorType::Random) {
        return NextLevelSettings(_resources->GetRandomLayoutForType(head),
            _resources->GetRandomPaletteForTier(_state->Types[static_cast<size_t>(head)]->Tier));
    }
    // The marker pushed here is what FirstBlockOfTheFloor will dequeue, so the type it sets
    // matches the bonus layout returned. A negative head is a marker already and needs no second
    // one.
    if (head >= 0) {
        // The bonus floor goes first; the queued floor stays queued behind it.
        _state->Queue().AddFirst(TypeFloor::BonusFloor);
    }
    const BonusLayout& bonus = _resources->GetRandomBonusLevel(kind);
    NextLevelSettings next(bonus.Layout, bonus.Palette);
    // A character on offer replaces the random bonus layout with its own. Viewpoints and the other
    // kinds keep the layout drawn for them.
    if (kind == NextFloorType::RandomBonus) {
        if (auto character = _bonuses->PickBonusFloorCharacter()) {
            next = NextLevelSettings(character->Layout.Layout, character->Layout.Palette);
        }
    }
    return next;
}

FloorSettings FloorBuildingSystem::GetRandomFloorSettings() {
    if (!Linked()) {
        return FloorSettings();
    }
    int32_t index = Rand(0, static_cast<int32_t>(_state->Types.size()));
    const std::string& layout = _resources->GetRandomLayoutForType(index);
    const std::string& palette = _resources->GetRandomPaletteForTier(_state->Types[static_cast<size_t>(index)]->Tier);
    int32_t deg = 90 * Rand(0, 4);
    bool flipX = Rand(0, 2) == 0;
    bool flipZ = Rand(0, 2) == 0;
    return FloorSettings(layout, palette, deg, flipX, flipZ, 0, 0, true);
}

void FloorBuildingSystem::FirstBlockOfTheFloor() {
    if (!Linked()) {
        return;
    }
    LevelsQueue& queue = _state->Queue();
    if (!queue.Empty()) {
        // The type changes before anything else, since the speed, the profit and the display below
        // all read it. With an empty queue the previous type simply carries on.
        int32_t a = queue.Dequeue();
        // The shared bonus type gets its block price afresh each time it comes off the queue; odd
        // floors are left out.
        if (a < 0 && a != TypeFloor::OddFloor) {
            _state->BonusFloorType->MoneyPerBlock = _state->GetBonusBlockMoney();
        }
        SetCurrentType(a);
    }
    _timeForFloor = 0.0f;
    CalculateHoldSpeed();
    // Follows the type change because the multiplier counts the boosters of the current floor, and
    // precedes UpdateTypes and the analytics, which need the new count and multiplier.
    PlusLevel();
    UpdateProfit(_map->Cur ? _map->Cur->NpcCount : 0, Current().Index);
    _ui->SetLevelsCounter(_state->LevelsCount);
    int32_t index = Current().Index;
    // A bonus floor leaves the displayed queue untouched; ordinary and odd floors take their entry
    // off it.
    if (index >= 0 || index == TypeFloor::OddFloor) {
        _ui->RemoveFirstFromTheQueue(true);
    }
    _floorTypes->UpdateFastUpgrade();
    _ui->UpdateTypes(_state->Types, _state->ResourceAmounts, _state->LevelsMultiplier);
    // On the very first floor only the blocks after its floor plate count.
    _count = _sequence->GetSequenceLength(_state->LevelsCount == 1);
    _falledBlocks = 0;
    Analytics::SendLevelStart(_state->LevelsCount, _state->LocationName);
    _tapChallenge->CheckForStart();
    _tasks->UpdateTask(TaskType::Floor);
}

void FloorBuildingSystem::UpdateProfit(int32_t npcCount, int32_t index) {
    if (!Linked()) {
        return;
    }
    // Has a side effect: the passed index becomes the current type, and the profit shared out
    // below is that type's.
    SetCurrentType(index);
    Current().UpdateProfit();
    _allNpcs.clear();
    if (npcCount >= 1) {
        bool full = false;
        // The cafeteria seats its own cast first, at level 0. With 12 places and 5 such
        // characters, 7 places remain for the owned and plain ones.
        if (_map->Cur && _map->Cur->Settings.LayoutName == Cafeteria) {
            int32_t k = 0;
            for (const BonusFloorCharacter& c : _resources->BonusFloorCharacters()) {
                if (k >= npcCount) {
                    break;
                }
                if (c.Layout.Layout != Cafeteria) {
                    continue;
                }
                Character character;
                character.Info = c.Info;
                character.Level = 0;
                _allNpcs.emplace_back(std::move(character));
                ++k;
            }
            // Must be compared before npcCount is reduced, or a fully seated cafeteria would not
            // be recognised.
            full = k == npcCount;
            npcCount -= k;
        }
        if (!full) {
            int32_t places = npcCount;
            for (const auto& owned : _state->Characters) {
                if (places <= 0) {
                    break;
                }
                if (!owned || !owned->Info) {
                    continue;
                }
                // Currency characters come only by chance, one draw each.
                bool lucky = true;
                CharacterBoost bonus = owned->Info->Bonus;
                if (bonus == CharacterBoost::SoftCurrency || bonus == CharacterBoost::HardCurrency) {
                    float level = static_cast<float>(owned->Level.Value);
                    // The chance rises with level but stays below its cap of 0.3 or 0.1. At level
                    // 3 the fraction is 3 / 6, giving 0.15 for soft and 0.05 for hard currency.
                    float chance = level / (level + 3.0f) * (bonus == CharacterBoost::SoftCurrency ? 0.3f : 0.1f);
                    lucky = Engine::Random::Value() <= chance;
                }
                // On the negative pseudo types a character's home floor doesn't matter.
                if (lucky && (index < 0 || BelongsToCurrent(*owned))) {
                    _allNpcs.emplace_back(*owned);
                    --places;
                }
            }
            // Empty entries fill the remaining places, so the list has exactly as many entries as
            // places were asked for.
            for (; places > 0; --places) {
                _allNpcs.emplace_back(std::nullopt);
            }
        }
        // Owned characters were added ahead of the plain ones; shuffling spreads them over the
        // spawn order.
        Extensions::Shuffle(_allNpcs);
    }
    _currentNpcIndex = 0;
    _npcProfitsList.clear();
    const auto n = static_cast<int32_t>(_allNpcs.size());
    if (n >= 1) {
        double profit = Current().Profit;
        // The pseudo types have no profit (not a number): their characters carry nothing.
        double share = std::isfinite(profit) ? std::floor(profit / n) : 0.0;
        // The remainder goes out one unit each to the first characters. A profit of 17 among 5
        // gives share 3 and extra 2, so 4, 4, 3, 3, 3. A fractional part of the profit is dropped.
        int32_t extra = std::isfinite(profit) ? static_cast<int32_t>(std::fmod(profit, static_cast<double>(n))) : 0;
        for (int32_t i = 0; i < n; ++i) {
            _npcProfitsList.push_back(share + (i < extra ? 1.0 : 0.0));
        }
    }
    _npcIndex = 0;
}

void FloorBuildingSystem::CreateLastBlockOfTheFloor(int32_t level) {
    if (!Linked()) {
        return;
    }
    Analytics::SendLevelFinish(level, static_cast<int>(_timeForFloor), _state->LocationName);
    // An odd floor counts for the BonusFloor task alone and returns early; bonus floors go on to
    // count for FloorsCount like ordinary ones.
    if (Current().Index == TypeFloor::OddFloor) {
        _tasks->UpdateTask(TaskType::BonusFloor);
        return;
    }
    if (Current().Index == TypeFloor::BonusFloor) {
        // Nothing more is emitted until the bonus floor's scene resumes the builder.
        _mesh->Pause();
    }
    _tasks->UpdateTask(TaskType::FloorsCount);
}

void FloorBuildingSystem::LastBlockOfTheFloor() {
    if (!Linked() || !_state->Current) {
        return;
    }
    if (Current().Index == TypeFloor::OddFloor && _bonuses->NextOddFloor().Floor != NextFloorType::Mushroom &&
        _state->Queue().Empty() && !_sequence->HasNext()) {
        _sequence->SetCameraToCenter();
    }
}

void FloorBuildingSystem::StartedLevelOffline() {
    Analytics::SendLevelStart(_state->LevelsCount, _state->LocationName);
}

void FloorBuildingSystem::FinishedFloorOffline() {
    int32_t level = _state->LevelsCount;
    // The duration is reported as 0, as no building time applies to a floor finished this way.
    Analytics::SendLevelFinish(level, 0, _state->LocationName);
    Analytics::EndOfTheLevel(level, _state->LocationName);
    FloorFinished(level);
}

void FloorBuildingSystem::FloorFinished(int32_t levelsCount) {
    _milestones->FloorFinished(levelsCount);
    if (_state->LocationFlow) {
        _state->LocationFlow->FloorFinished(levelsCount);
    }
    _tournament->AddLevel();
}

bool FloorBuildingSystem::TryTakeNpcProfit(int32_t& resourceIndex, double& profit) {
    resourceIndex = Linked() && _state->Current ? Current().Index : -1;
    profit = 0.0;
    // Shares its cursor with GetProfit, so no share is handed out twice. For a negative type it
    // returns false and leaves the cursor where it was.
    if (_npcIndex < static_cast<int32_t>(_npcProfitsList.size()) && resourceIndex >= 0) {
        profit = _npcProfitsList[static_cast<size_t>(_npcIndex++)];
        return true;
    }
    return false;
}

NpcProfit FloorBuildingSystem::GetProfit() {
    if (!Linked()) {
        return NpcProfit();
    }
    NpcProfit result{Current().Index, 0.0};
    if (_npcIndex < static_cast<int32_t>(_npcProfitsList.size())) {
        result.Count = _npcProfitsList[static_cast<size_t>(_npcIndex++)];
    }
    return result;
}

std::optional<Character> FloorBuildingSystem::IsItBonus() {
    // An empty result means either a plain character or the end of the list; both spawn the same
    // way.
    if (_currentNpcIndex < static_cast<int32_t>(_allNpcs.size())) {
        return _allNpcs[static_cast<size_t>(_currentNpcIndex++)];
    }
    return std::nullopt;
}

bool FloorBuildingSystem::IsBonusChest() { return Rand(0, ChestChance) == 0; }

double FloorBuildingSystem::GetNpcOrChestBonusPoints() {
    if (!Linked()) {
        return 0.0;
    }
    // A tenth of the floor's income: 500 a floor at a multiplier of 2 pays 100.
    return Current().MoneyPerFloor() * _state->LevelsMultiplier * 0.1;
}

void FloorBuildingSystem::ResourceFlew(int32_t index, double value) {
    if (!Linked() || index < 0 || static_cast<size_t>(index) >= _state->ResourceAmounts.size()) {
        return;
    }
    auto& amounts = _state->ResourceAmounts;
    amounts[static_cast<size_t>(index)] = amounts[static_cast<size_t>(index)] + value;
    _ui->UpdateResource(index, amounts[static_cast<size_t>(index)], amounts);
    const int32_t types = static_cast<int32_t>(_state->Types.size());
    // Rechecks at most the two types above: with 10 types, index 4 covers 5 and 6, and index 9
    // covers none. A cost drawn from further down would not refresh its button here.
    const int32_t end = index + 3 < types ? index + 3 : types;
    for (int32_t j = index + 1; j < end; ++j) {
        _state->Types[static_cast<size_t>(j)]->UpdateCanBuild();
        _ui->UpdateCanBuy(j, amounts, _state->Types);
    }
    _tasks->UpdateTask(TaskType::Resources);
}

void FloorBuildingSystem::PickupMoneyAndResources() {
    if (!Linked()) {
        return;
    }
    _mesh->PickupMoneyAndResources([this](int32_t index, double count) {
        // Index -1 stands for coins. Amounts go straight into the state, without the display and
        // task updates of ResourceFlew.
        if (index == -1) {
            _state->Points = _state->Points + count;
        } else if (index >= 0 && static_cast<size_t>(index) < _state->ResourceAmounts.size()) {
            _state->ResourceAmounts[static_cast<size_t>(index)] = _state->ResourceAmounts[static_cast<size_t>(index)] + count;
        }
    });
}

// Callers index arrays with Rand(0, size), so they rely on max being left out; Rand(0, 4) then
// gives turns of 0, 90, 180 or 270 degrees.
int32_t FloorBuildingSystem::Rand(int32_t min, int32_t max) { return Engine::Random::Range(min, max); }

bool FloorBuildingSystem::Rand() { return Engine::Random::Range(0, 2) == 0; }

} // namespace Keldrin
