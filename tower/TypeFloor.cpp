/*
 * Works out what a floor type costs, yields and pays at its tier and pump level. Compute reads the
 * type's column of the table once and derives the constants of the price curve; the Update methods
 * then turn tier, pump level, stock and points into the public fields. Pump and Open change the
 * state and refresh the fields that depend on it. A changed stock needs UpdateCanBuild and changed
 * points need UpdateCanUpgrade, called from outside.
 */
#include "tower/TypeFloor.h"

#include "tower/FloorTypesSystem.h"

#include <cmath>
#include <limits>

namespace Keldrin {

// The flags given here last: the methods that would recompute CanBuild or CanUpgrade return at
// once for a negative Index.
TypeFloor::TypeFloor(int32_t index, bool canBuild, bool canUpgrade, bool isOpen)
    : Index(index), CanBuild(canBuild), CanUpgrade(canUpgrade), IsOpen(isOpen) {}

TypeFloor::TypeFloor(int32_t index, FloorTypesSystem* system, FirstOpenCallback firstOpen)
    : Index(index), _system(system), _firstOpen(std::move(firstOpen)) {
    if (Index >= 0 && _system) {
        Compute(_system->CostAndProfit());
    }
}

TypeFloor::TypeFloor(int32_t index, FirstOpenCallback firstOpen, const CostAndProfit::Grid* table)
    : Index(index), _firstOpen(std::move(firstOpen)) {
    if (Index >= 0) {
        Compute(table ? *table : CostAndProfit::Grid{});
    }
}

// The column, _del and _cost must be set before UpdateAll, which divides by _del. Index has to lie
// within the table.
void TypeFloor::Compute(const CostAndProfit::Grid& table) {
    const auto i = static_cast<size_t>(Index);
    for (size_t j = 0; j < CostAndProfit::K; ++j) {
        _column[j] = table[j][i];
    }
    _del = TierRatios(0, Index);
    _cost = table[i][i];
    UpdateCostsResources();
    const double di = static_cast<double>(Index);
    // For Index 0 these give _p = 1.7544, _m = 39 and _l = 3. The log10 undoes the pow, so _l is
    // simply the inner exponent.
    _p = std::pow(0.77, di + 1.0) * 0.72 + 1.2;
    _m = std::pow(di, 0.7) * 6.5 + 39.0;
    _l = std::log10(std::pow(10.0, std::pow(di / 10.0, 2.7) * 49.0 + 3.0));
    UpdateAll();
}

BalanceType TypeFloor::Balance() const { return _system ? _system->Balance : BalanceType::OldBuy; }

// At tier 0 this is just 2^index, the value kept in _del, so a tier-0 cost or profit starts at ten
// times its table cell.
float TypeFloor::TierRatios(int32_t tier, int32_t index) {
    return std::pow(1.5f, static_cast<float>(tier)) + std::pow(2.0f, static_cast<float>(index)) - 1.0f;
}

int32_t TypeFloor::HoldSpeedOf(int32_t pump) {
    // Pump level 4 gives 13.33, rounded to 13, so 43.
    float t = static_cast<float>(pump) / 9.0f * 30.0f;
    // Nearest integer, ties to even (the default rounding mode).
    return static_cast<int32_t>(std::nearbyint(t)) + 30;
}

void TypeFloor::UpdateAll() {
    UpdateCostAndCanBuild();
    UpdateProfit();
    UpdatePrice();
    UpdateCanUpgrade();
}

void TypeFloor::UpdateCostsResources() {
    CostResources.clear();
    // Only lower-numbered resources with a negative cell are consumed; type 0 therefore consumes
    // nothing.
    for (int32_t j = 0; j < Index && j < CostAndProfit::K; ++j) {
        if (_column[static_cast<size_t>(j)] < 0) {
            CostResources.push_back(j);
        }
    }
}

float TypeFloor::CostFor(int32_t tier, int32_t resource) const {
    float r = TierRatios(tier, Index);
    float v = r * static_cast<float>(_column[static_cast<size_t>(resource)]) * 10.0f / _del;
    // Costs are negative, so floor makes them dearer: tier 2, Index 3 and a cell of -4 give 9.25 *
    // -40 / 8 = -46.25, stored as -47.
    return std::floor(v);
}

double TypeFloor::ResourceAmount(int32_t index) const {
    if (!_system) {
        return 0.0;
    }
    const auto& amounts = _system->ResourceAmounts();
    return index >= 0 && static_cast<size_t>(index) < amounts.size() ? amounts[static_cast<size_t>(index)].Value : 0.0;
}

void TypeFloor::UpdateCostAndCanBuild() {
    if (Index < 0) {
        return;
    }
    CanBuild = true;
    Costs.clear();
    for (int32_t j : CostResources) {
        double cost = CostFor(Tier, j);
        Costs[j] = cost;
        // Once one resource falls short the flag stays false, but the loop goes on because Costs
        // must be filled for all of them.
        if (CanBuild) {
            CanBuild = ResourceAmount(j) >= -cost;
        }
    }
    UpdateMoneyPerBlock();
}

// For a changed stock at the same tier: checks the stored Costs without working them out again.
void TypeFloor::UpdateCanBuild() {
    if (Index < 0) {
        return;
    }
    CanBuild = true;
    for (const auto& [j, cost] : Costs) {
        if (!(ResourceAmount(j) >= -cost)) {
            CanBuild = false;
            return;
        }
    }
}

// Slides from this tier's value towards the next one's by pump / Max. With Index 0, a base of 3,
// tier 0 and pump 5: halfway between 3 and 4.5 is 3.75, times 10 is 37.5, floored to 37. Pump 0 of
// the next tier lands exactly on the upper end.
double TypeFloor::GetProfitForTier(int32_t tier, int32_t pump) const {
    if (_del == 0.0f) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    float a = TierRatios(tier, Index) * static_cast<float>(_cost);
    float b = TierRatios(tier + 1, Index) * static_cast<float>(_cost);
    float t = static_cast<float>(pump) / static_cast<float>(Max);
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return std::floor(((b - a) * t + a) * 10.0f / _del);
}

void TypeFloor::UpdatePrice() {
    if (Index < 0) {
        return;
    }
    // Level must be at least 1, as a negative base with a fractional exponent is not a number. At
    // level 1 x is 0, so the price is 10^_l: 1000 for Index 0.
    double x = static_cast<double>(Level() - 1) / 136.0;
    Price = std::pow(10.0, std::pow(x, _p) * _m + _l);
    // The step that completes a tier costs five times the curve's price.
    if (PumpLevel + 1 == Max) {
        Price *= 5.0;
    }
}

void TypeFloor::UpdateCanUpgrade() {
    if (Index < 0) {
        return;
    }
    CanUpgrade = Price <= (_system ? _system->Points() : 0.0);
}

void TypeFloor::UpdateMoneyPerBlock() { MoneyPerBlock = std::pow(5.0, static_cast<double>(Tier + Index)); }

// Previews what Pump would lead to, with the same tier rollover, and changes nothing in the type.
void TypeFloor::GetNextProfitAndHoldSpeed(double& profit, int32_t& holdSpeed, double& pointsPerBlock) const {
    const bool evolve = IsEvolve();
    int32_t tier = evolve ? Tier + 1 : Tier.Value;
    int32_t pump = evolve ? 0 : PumpLevel + 1;
    profit = GetProfitForTier(tier, pump);
    holdSpeed = HoldSpeedOf(pump);
    pointsPerBlock = std::pow(5.0, static_cast<double>(tier + Index));
}

// The result refers to Costs or to scratch, so the caller must keep both alive while reading it.
const TypeFloor::CostMap& TypeFloor::GetNextCosts(CostMap& scratch) const {
    if (!IsEvolve()) {
        return Costs;
    }
    scratch.clear();
    for (int32_t j : CostResources) {
        scratch[j] = CostFor(Tier + 1, j);
    }
    return scratch;
}

// Neither checks CanUpgrade nor takes points; that is the caller's part. From tier 0, pump 9 it
// goes to tier 1, pump 0, so Level runs on from 9 to 10. Costs depend on the tier alone and are
// redone only then.
void TypeFloor::Pump() {
    if (PumpLevel + 1 == Max) {
        PumpLevel = 0;
        Tier = Tier + 1;
        UpdateCostAndCanBuild();
    } else {
        PumpLevel = PumpLevel + 1;
    }
    UpdateProfit();
    UpdatePrice();
    // Compares against Price, so it must follow UpdatePrice.
    UpdateCanUpgrade();
}

void TypeFloor::Open() {
    IsOpen = true;
    UpdatePrice();
    UpdateCanUpgrade();
}

} // namespace Keldrin
