/*
 * Plays a whole tower through Sequence and MapGenerator without a running game and prints what
 * comes out. Write wires the parts together, starts the hall, then takes blocks one by one,
 * gathering flag positions in a FloorStats until a block marked Last closes the floor and a new
 * record begins. ReportFloors supplies the recipes and gives no more floors once its count is used
 * up.
 */
#include "tower/FloorsReport.h"

#include "core/TowerState.h"
#include "engine/Random.h"
#include "features/BonusesSystem.h"
#include "tower/BlockOrderMask.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Keldrin {
namespace {

// Ordinary floors of random types, as many as asked for.
class ReportFloors : public FloorBuildingSystem {
public:
    ReportFloors(ResourcesController& resources, int count) : _resources(resources), _left(count) {}

    std::optional<NextLevelSettings> GetNextFloor() override {
        if (_left <= 0) {
            return std::nullopt;
        }
        --_left;
        int type = Engine::Random::Range(0, static_cast<int>(_resources.AllLayouts().Order.size()));
        const std::string& layout = _resources.GetRandomLayoutForType(type);
        return NextLevelSettings(layout, _resources.GetRandomPaletteForTier(0));
    }

private:
    ResourcesController& _resources;
    int _left;
};

// Positions are the values of GetIndex within the floor. The flags are kept as lists, not single
// numbers, so a flag that appears twice or not at all shows in the report.
struct FloorStats {
    std::string recipe;
    glm::ivec3 size{0, 0, 0};
    int32_t length = 0;
    std::vector<int32_t> first, firstOfTheFloor, lastOfTheFloor, outerWalls, last;
    int32_t stairs = 0, stairsFrom = -1, bonus = 0;
};

// Gives "4,9" for the positions 4 and 9 and "-" for none, so an absent flag is still visible.
std::string List(const std::vector<int32_t>& at) {
    if (at.empty()) {
        return "-";
    }
    std::string out;
    for (int32_t i : at) {
        out += (out.empty() ? "" : ",") + std::to_string(i);
    }
    return out;
}

void Print(std::ostream& out, int number, const FloorStats& s) {
    out << "floor " << number << ": " << s.recipe << "\n"
        << "  size " << s.size.x << "x" << s.size.y << "x" << s.size.z << ", order " << s.length << ", first " << List(s.first)
        << ", first of the floor " << List(s.firstOfTheFloor) << ", last of the floor " << List(s.lastOfTheFloor)
        << ", outer walls from " << List(s.outerWalls) << ", stairs " << s.stairs;
    if (s.stairs > 0) {
        out << " from " << s.stairsFrom;
    }
    out << ", bonus " << s.bonus << ", last " << List(s.last) << "\n";
}

} // namespace

void FloorsReport::Write(std::ostream& out, int count) {
    ResourcesController resources;
    resources.Construct({});
    resources.Create();

    TowerState state;
    ReportFloors building(resources, count);
    MeshController mesh;
    BonusesSystem bonuses;
    // The map and the sequence need each other: the map is built first with a Lazy that
    // dereferences this still empty pointer, so nothing may ask for the sequence until it is
    // assigned below.
    std::unique_ptr<Sequence> sequence;
    MapGenerator map(resources, Engine::Lazy<Sequence>([&]() -> Sequence& { return *sequence; }));
    map.SetBlocks(resources.Blocks());
    sequence = std::make_unique<Sequence>(map, state, resources, Engine::Lazy<FloorBuildingSystem>([&]() -> FloorBuildingSystem& { return building; }),
                                          Engine::Lazy<BonusesSystem>([&]() -> BonusesSystem& { return bonuses; }),
                                          Engine::Lazy<MeshController>([&]() -> MeshController& { return mesh; }));
    sequence->PrepareFirstLevel();
    sequence->StartFirstFloor();

    // Every block lands as soon as it is handed out; the hall is floor 0 and is not printed.
    int number = 0;
    FloorStats stats;
    stats.length = sequence->GetSequenceLength(false);
    while (sequence->HasNext()) {
        // Read before GetNextWith, which moves on to the following block and, after the last one,
        // to the next floor.
        int32_t at = sequence->GetIndex();
        BlockInfo b = sequence->GetNextWith();
        int32_t mask = b.Mask;
        if (BlockOrderMask::Has(mask, BlockOrderMask::First)) stats.first.push_back(at);
        if (BlockOrderMask::Has(mask, BlockOrderMask::FirstOfTheFloor)) stats.firstOfTheFloor.push_back(at);
        if (BlockOrderMask::Has(mask, BlockOrderMask::LastOfTheFloor)) stats.lastOfTheFloor.push_back(at);
        if (BlockOrderMask::Has(mask, BlockOrderMask::FirstOfTheOuterWalls)) stats.outerWalls.push_back(at);
        if (BlockOrderMask::Has(mask, BlockOrderMask::Bonus)) ++stats.bonus;
        if (BlockOrderMask::Has(mask, BlockOrderMask::Stairs)) {
            // The old count is compared, so the first stairs block alone sets the start: stairs at
            // 12, 13 and 14 are printed as 3 from 12.
            stats.stairsFrom = stats.stairs++ == 0 ? at : stats.stairsFrom;
        }
        if (BlockOrderMask::Has(mask, BlockOrderMask::Last)) {
            stats.last.push_back(at);
            if (number > 0) {
                Print(out, number, stats);
            }
            ++number;
            // A fresh record after each floor, the hall included, keeps flags and counts from
            // carrying over.
            stats = FloorStats();
            // Handing out the last block swapped the next floor in.
            if (sequence->HasNext()) {
                stats.recipe = sequence->GetFloorsHistory().back().ToString();
                stats.size = map.Cur ? map.Cur->Size : glm::ivec3(0);
                stats.length = sequence->GetSequenceLength(false);
            }
        }
        sequence->AddToReady(b, nullptr, true);
    }
    // The counter includes the hall, so a value of 4 here means 3 reported floors.
    out << "floors " << number - 1 << ", history " << sequence->GetFloorsHistory().size() << "\n";
}

} // namespace Keldrin
