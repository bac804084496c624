#pragma once
// One floor type of a location: its tier and pump level, whether it is open, and what it pays,
// costs and yields. The eight real types read their column of the cost and profit table; the two
// pseudo types (bonus and odd floors) compute nothing.

#include "core/ManagedInt.h"
#include "tower/CostAndProfit.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Keldrin {

class FloorTypesSystem;

enum class BalanceType : int32_t { NewBuy = 0, OldBuy = 1 };

class TypeFloor {
public:
    static constexpr int32_t BonusFloor = -1;   // Index of the bonus-floor pseudo type
    static constexpr int32_t OddFloor = -2;     // Index of the odd-floor pseudo type
    static constexpr int32_t FloorBlocks = 1200; // Blocks counted for one floor's money
    using FirstOpenCallback = std::function<void(int32_t)>;
    using CostMap = std::map<int32_t, double>;

    // A pseudo type: tier 0, pump level 1, the given flags, nothing computed.
    TypeFloor(int32_t index, bool canBuild, bool canUpgrade, bool isOpen);
    // A type of the system, reading the system's table; a negative index computes nothing.
    TypeFloor(int32_t index, FloorTypesSystem* system, FirstOpenCallback firstOpen);
    // A type without a system: no coins, no resources; the table is given (all zero when none).
    TypeFloor(int32_t index, FirstOpenCallback firstOpen, const CostAndProfit::Grid* table = nullptr);

    int32_t Index = 0;             // 0-7, or a pseudo type's negative index
    ManagedInt Tier;               // Tier, from 0
    ManagedInt PumpLevel = 1;      // Level within the tier, 0-9
    int32_t Max = 10;              // Pump levels per tier
    std::vector<int32_t> CostResources; // Resources a floor consumes, ascending
    CostMap Costs;                 // Cost per consumed resource, negative
    double Profit = 0.0;           // Resource amount one floor yields
    bool CanBuild = false;         // Every consumed resource is available
    bool CanUpgrade = false;       // The next upgrade is affordable
    double Price = 0.0;            // Coin price of the next upgrade or of unlocking
    bool IsOpen = false;           // Unlocked
    double MoneyPerBlock = 0.0;    // Coins per block before the multiplier

    int32_t Level() const { return Tier * 10 + PumpLevel; }
    int32_t CurrentTierStartLevel() const { return Tier * 10; }
    int32_t NextTierLevel() const { return Tier * 10 + 10; }
    double MoneyPerFloor() const { return MoneyPerBlock * FloorBlocks; }
    BalanceType Balance() const;
    static int32_t GetTierByLevel(int32_t level) { return level / 10; }

    void UpdateAll();
    void UpdateCostsResources();
    void UpdateCostAndCanBuild();
    void UpdateCanBuild();
    void UpdateProfit() { Profit = GetProfitForTier(Tier, PumpLevel); }
    void UpdatePrice();
    void UpdateCanUpgrade();
    void UpdateMoneyPerBlock();
    // Not a number for the pseudo types (no base value, no divisor).
    double GetProfitForTier(int32_t tier, int32_t pump) const;
    int32_t GetHoldSpeed() const { return HoldSpeedOf(PumpLevel); }
    void GetNextProfitAndHoldSpeed(double& profit, int32_t& holdSpeed, double& pointsPerBlock) const;
    // The present map itself while the tier stays; otherwise the next tier's costs in `scratch`.
    const CostMap& GetNextCosts(CostMap& scratch) const;
    bool IsEvolve() const { return PumpLevel + 1 == Max; }
    void Pump();
    void Open();

    // Single precision: 1.5^tier + 2^index - 1.
    static float TierRatios(int32_t tier, int32_t index);
    static int32_t HoldSpeedOf(int32_t pump);   // 30 to 60 over the pump levels 0 to 9

    double PriceExponentP() const { return _p; }
    double PriceExponentM() const { return _m; }
    double PriceExponentL() const { return _l; }

private:
    void Compute(const CostAndProfit::Grid& table);
    float CostFor(int32_t tier, int32_t resource) const;
    double ResourceAmount(int32_t index) const;

    FloorTypesSystem* _system = nullptr;
    float _del = 0.0f;
    int32_t _cost = 0;
    double _p = 0.0;
    double _m = 0.0;
    double _l = 0.0;
    FirstOpenCallback _firstOpen;
    std::array<int32_t, CostAndProfit::K> _column{};   // Cells C[j, Index] for j < Index
};

} // namespace Keldrin
