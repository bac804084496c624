#pragma once
// Random numbers: the engine generator (seedable, scriptable in tests) and a time-seeded one for shuffles.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Engine {

// Where random numbers come from. Main thread only.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int Range(int min, int maxExclusive) = 0;      // An integer in [min, maxExclusive); min when the range is empty
    virtual float Range(float min, float max) = 0;         // A float in [min, max], both ends included
    virtual float Value() = 0;                             // A fraction in [0, 1], both ends included
};

// A deterministic generator (xoshiro128**): the same seed gives the same draws on every platform.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed);
    void SetSeed(uint64_t seed);                           // Restarts the sequence of the seed
    uint32_t NextBits();                                   // 32 uniform bits
    uint32_t Below(uint32_t bound);                        // Uniform in [0, bound), without bias; 0 when bound is 0

    int Range(int min, int maxExclusive) override;
    float Range(float min, float max) override;
    float Value() override;

    static constexpr uint32_t FractionSteps = 1u << 24;    // Fractions are step / FractionSteps, step in [0, FractionSteps]
    static float FractionOfStep(uint32_t step);            // The fraction of a step; 0 and 1 exactly at the ends
    static float Lerp(float min, float max, float t);      // min + (max - min) * t kept in [min, max]; exactly min at 0, max at 1

private:
    uint32_t _s[4];
};

enum class RandomDrawKind { Int, Float, Fraction };

// One draw from a scripted generator: its kind, its arguments (0 and 1 for a fraction) and what it gave.
struct RandomDraw {
    RandomDrawKind kind;
    double min;
    double max;
    double result;
    friend bool operator==(const RandomDraw&, const RandomDraw&) = default;
};

// For tests: gives the queued values in order (clamped into each draw's range) and then seeded draws,
// and records every draw.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(uint64_t seed = 1) : _fallback(seed) {}

    void Push(double value) { _script.push_back(value); }  // Queues the result of a later draw
    void Push(std::initializer_list<double> values) { _script.insert(_script.end(), values.begin(), values.end()); }
    size_t Remaining() const { return _script.size(); }    // Queued values not yet drawn
    const std::vector<RandomDraw>& Draws() const { return _draws; }
    void ClearDraws() { _draws.clear(); }

    int Range(int min, int maxExclusive) override;
    float Range(float min, float max) override;
    float Value() override;

private:
    bool Next(double& value);

    SeededRandom _fallback;
    std::deque<double> _script;
    std::vector<RandomDraw> _draws;
};

// The engine generator that game code draws from, and the second generator that shuffles use.
class Random {
public:
    static int Range(int min, int maxExclusive);           // An integer in [min, maxExclusive); min when the range is empty
    static float Range(float min, float max);              // A float in [min, max], both ends included
    static float Value();                                  // A fraction in [0, 1], both ends included
    static void InitState(uint64_t seed);                  // Seeds the engine generator (--seed); back to the seeded generator
    static RandomSource& Source();                         // The engine generator
    static void SetSource(std::shared_ptr<RandomSource> source); // Replaces it (tests); none restores the seeded one
    static RandomSource& ShuffleSource();                  // The shuffle generator, seeded from the clock at first use
    static void SetShuffleSource(std::shared_ptr<RandomSource> source); // Replaces it (tests); none restores a time-seeded one
    static uint64_t TimeSeed();                            // A seed from the clock
};

} // namespace Engine
