/*
 * Turns a 64-bit seed into a reproducible stream of 32-bit words and shapes those into integers,
 * fractions and floats. Seeded integer draws go through Below and seeded float draws through Value
 * and Lerp. The scripted source takes queued values first and falls back to its own seeded
 * generator. The static Random functions forward to a source held in one shared state, which can
 * be swapped at run time, while shuffles have a separate source, so they do not advance the
 * engine's sequence.
 */
#include "engine/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Engine {
namespace {

// Advances x in place, so repeated calls on the same variable give successive outputs.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must stay within 1 to 31, since a shift by 32 is undefined; the callers pass 7 and 11.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Fits a scripted value to an integer draw: for [0, 5), 7.9 gives 4, 2.7 gives 2 and -1 gives 0.
// Clamping comes before the cast because converting a double outside the range of int is
// undefined.
int ClampToRange(double value, int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    double clamped = std::clamp(value, static_cast<double>(min), static_cast<double>(maxExclusive) - 1.0);
    return static_cast<int>(std::floor(clamped));
}

} // namespace

SeededRandom::SeededRandom(uint64_t seed) { SetSeed(seed); }

void SeededRandom::SetSeed(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x);
    uint64_t b = SplitMix(x);
    _s[0] = static_cast<uint32_t>(a);
    _s[1] = static_cast<uint32_t>(a >> 32);
    _s[2] = static_cast<uint32_t>(b);
    _s[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would only ever produce zeros, so one bit is forced on.
    if ((_s[0] | _s[1] | _s[2] | _s[3]) == 0) {
        _s[0] = 1;
    }
}

uint32_t SeededRandom::NextBits() {
    // The result is taken from the state before it advances. The updates below depend on their
    // order, as each uses words already changed by the lines above it; reordering them would
    // change every seeded sequence.
    const uint32_t result = Rotl(_s[1] * 5u, 7) * 9u;
    const uint32_t t = _s[1] << 9;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 11);
    return result;
}

uint32_t SeededRandom::Below(uint32_t bound) {
    if (bound == 0) {
        return 0;
    }
    // Lemire's multiply-and-reject: no modulo bias.
    uint64_t m = static_cast<uint64_t>(NextBits()) * bound;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < bound) {
        // This is 2^32 mod bound, computed in 32 bits. For bound 6 it is 4, so a low half of 0 to
        // 3 is drawn again; for a power of two it is 0 and nothing is rejected. The outer test
        // avoids the division on most draws when bound is small.
        const uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextBits()) * bound;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

int SeededRandom::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // The subtraction is done in 64 bits because the span can exceed int. Range(-2, 3) has span 5,
    // so Below gives 0 to 4 and the result is -2 to 2.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<int64_t>(min) + Below(span));
}

float SeededRandom::FractionOfStep(uint32_t step) {
    return static_cast<float>(std::min(step, FractionSteps)) / static_cast<float>(FractionSteps);
}

float SeededRandom::Lerp(float min, float max, float t) {
    // The ends are returned as given: min + (max - min) * 1 may round away from max.
    if (t <= 0.0f) {
        return min;
    }
    if (t >= 1.0f) {
        return max;
    }
    // Computed in double so that max - min cannot overflow float. The clamp then catches rounding
    // in the cast back, and its ordered bounds allow min above max: Lerp(5, 1, 0.25) gives 4.
    const double value = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
    const float lo = std::min(min, max);
    const float hi = std::max(min, max);
    return std::clamp(static_cast<float>(value), lo, hi);
}

// The extra step makes 1.0 reachable. A float holds every integer up to 2^24 exactly, so the
// conversion of the step does not round.
float SeededRandom::Value() { return FractionOfStep(Below(FractionSteps + 1)); }

float SeededRandom::Range(float min, float max) { return Lerp(min, max, Value()); }

// All three kinds of draw consume the same queue. The fallback advances only when the queue is
// empty, so scripted values do not use up seeded draws.
bool ScriptedRandom::Next(double& value) {
    if (_script.empty()) {
        return false;
    }
    value = _script.front();
    _script.pop_front();
    return true;
}

int ScriptedRandom::Range(int min, int maxExclusive) {
    double scripted = 0.0;
    int result = Next(scripted) ? ClampToRange(scripted, min, maxExclusive) : _fallback.Range(min, maxExclusive);
    _draws.push_back({RandomDrawKind::Int, static_cast<double>(min), static_cast<double>(maxExclusive), static_cast<double>(result)});
    return result;
}

float ScriptedRandom::Range(float min, float max) {
    double scripted = 0.0;
    float result;
    if (Next(scripted)) {
        result = std::clamp(static_cast<float>(scripted), std::min(min, max), std::max(min, max));
    } else {
        result = _fallback.Range(min, max);
    }
    _draws.push_back({RandomDrawKind::Float, min, max, result});
    return result;
}

float ScriptedRandom::Value() {
    double scripted = 0.0;
    float result = Next(scripted) ? std::clamp(static_cast<float>(scripted), 0.0f, 1.0f) : _fallback.Value();
    _draws.push_back({RandomDrawKind::Fraction, 0.0, 1.0, result});
    return result;
}

namespace {

struct RandomState {
    // Must be declared before source, which is initialized from it. TimeSeed does not touch this
    // state, so calling it during construction is fine.
    std::shared_ptr<SeededRandom> seeded = std::make_shared<SeededRandom>(Random::TimeSeed());
    std::shared_ptr<RandomSource> source = seeded;
    std::shared_ptr<RandomSource> shuffle;
};

RandomState& State() {
    static RandomState state;
    return state;
}

} // namespace

uint64_t Random::TimeSeed() {
    static uint64_t counter = 0;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    // Two calls in the same clock tick still differ.
    return static_cast<uint64_t>(now) ^ (static_cast<uint64_t>(steady) << 17) ^ (++counter * 0x9E3779B97F4A7C15ull);
}

int Random::Range(int min, int maxExclusive) { return State().source->Range(min, maxExclusive); }
float Random::Range(float min, float max) { return State().source->Range(min, max); }
float Random::Value() { return State().source->Value(); }

// Reseeds the existing generator and drops any source set by SetSource; the shuffle source is left
// alone.
void Random::InitState(uint64_t seed) {
    RandomState& s = State();
    s.seeded->SetSeed(seed);
    s.source = s.seeded;
}

RandomSource& Random::Source() { return *State().source; }

void Random::SetSource(std::shared_ptr<RandomSource> source) {
    RandomState& s = State();
    // With null, the seeded generator continues from where it stopped rather than restarting. A
    // reference from Source() should not be kept across this call, as the old source may be freed.
    s.source = source ? std::move(source) : s.seeded;
}

RandomSource& Random::ShuffleSource() {
    RandomState& s = State();
    if (!s.shuffle) {
        s.shuffle = std::make_shared<SeededRandom>(TimeSeed());
    }
    return *s.shuffle;
}

void Random::SetShuffleSource(std::shared_ptr<RandomSource> source) { State().shuffle = std::move(source); }

} // namespace Engine
