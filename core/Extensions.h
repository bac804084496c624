#pragma once
// Shared helpers of game code: short number texts, flag tests, shuffles, safe lookups, eased curves.

#include "core/TextBuilder.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <memory>
#include <functional>
#include <optional>
#include <queue>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
class AudioSource;
class Material;
class Mesh;
class SkinnedMeshRenderer;
namespace UI {
class Graphic;
class RectTransform;
class Text;
} // namespace UI
} // namespace Engine

namespace Keldrin {

class BinaryWriter;

class Extensions {
public:
    // The short text of a number: 1234 → "1.23K", 123456 → "123.4K", 1e15 → "1Q" (truncated, never rounded up).
    // isDecimal keeps two decimals below 1000 (1.5 → "1.5", 2 → "2.0"). Main thread only (one shared builder).
    static std::string ToKMB(double num, bool isDecimal = false);
    // Appends the same text to the builder; allocates nothing once the builder has room.
    static TextBuilder& AppendKMB(TextBuilder& sb, double num, bool isDecimal = false);
    // Appends the decimals of the integer part i and the hundredths f (0..99) of a short text.
    static void AppendFraction(TextBuilder& sb, int i, int f);
    // Appends the suffix of group k (0 is K for 10^3): the twelve symbols, then "aa", "ab", ...
    static void AppendSymbols(TextBuilder& sb, int k);
    static double PowerOfTen(int exponent);                // 10^exponent (0..308), correctly rounded

    // True when every bit of mask is set in container (so an empty mask gives true).
    static bool Has(uint32_t container, uint32_t mask) { return (container & mask) == mask; }
    template <typename E>
        requires std::is_enum_v<E>
    static bool Has(E container, E mask) {
        using U = std::make_unsigned_t<std::underlying_type_t<E>>;
        return Has(static_cast<uint32_t>(static_cast<U>(container)), static_cast<uint32_t>(static_cast<U>(mask)));
    }

    // The element at index; past the end the last element, a blank and index - length + 2.
    // std::out_of_range for a negative index or an empty array.
    static std::string GetSafeFromArray(std::span<const std::string> array, int index);
    // The element at the index clamped into the array; std::out_of_range for an empty array.
    template <typename T>
    static const T& GetInBoundaries(std::span<const T> array, int index) {
        if (array.empty()) {
            throw std::out_of_range("GetInBoundaries of an empty array");
        }
        if (index < 0) {
            return array.front();
        }
        return static_cast<size_t>(index) >= array.size() ? array.back() : array[static_cast<size_t>(index)];
    }
    template <typename T>
    static const T& GetInBoundaries(const std::vector<T>& array, int index) {
        return GetInBoundaries(std::span<const T>(array), index);
    }
    // The stored value, or the default when the key is absent.
    template <typename Map, typename Key>
    static typename Map::mapped_type GetValue(const Map& dict, const Key& key,
                                              const typename Map::mapped_type& defaultValue = {}) {
        auto it = dict.find(key);
        return it == dict.end() ? defaultValue : it->second;
    }

    // Puts the element at the head of the queue, the others keeping their order.
    template <typename T>
    static void AddFirst(std::deque<T>& queue, T elem) { queue.push_front(std::move(elem)); }
    template <typename T>
    static void AddFirst(std::queue<T>& queue, T elem) {
        std::queue<T> refilled;
        refilled.push(std::move(elem));
        while (!queue.empty()) {
            refilled.push(std::move(queue.front()));
            queue.pop();
        }
        queue = std::move(refilled);
    }

    // Fisher–Yates from the end with the given generator: j in [0, n), n decreases, swap n and j.
    template <typename T>
    static void Shuffle(Engine::RandomSource& random, std::span<T> array) {
        int n = static_cast<int>(array.size());
        while (n > 1) {
            int j = random.Range(0, n);
            --n;
            std::swap(array[static_cast<size_t>(n)], array[static_cast<size_t>(j)]);
        }
    }
    template <typename T>
    static void Shuffle(Engine::RandomSource& random, std::vector<T>& array) { Shuffle(random, std::span<T>(array)); }
    // Shuffles with the time-seeded shuffle generator.
    template <typename T>
    static void Shuffle(std::vector<T>& list) { Shuffle(Engine::Random::ShuffleSource(), std::span<T>(list)); }

    static std::string RemoveIntegers(std::string_view input);      // Without decimal digits (any script) and "-"
    static std::string ToFirstUpperThenLower(std::string_view str); // The first code point upper-cased, the rest unchanged

    static float Sin01(float t) { return std::sin(t) * 0.5f + 0.5f; }
    static float RandomSign();                                      // 1 or -1, from the engine generator's [0, 2)
    static double Lerp(double a, double b, float t);                // a + (b - a) * t with t clamped to [0, 1]
    static float Lerp(float value, float target);                   // value moved toward target by at most this frame's delta time
    static float Exp(float a, float b, float t);                    // Fast start, slow end: t = 0 gives a, t = 1 gives b
    static float Exp2(float a, float b, float t);                   // Slow start, fast end: t = 0 gives a, t = 1 gives b
    // Each component smooth-damped toward the target on the shorter arc over this frame's delta time,
    // then normalised; the all-zero quaternion when the result has length 0.00001 or less.
    static glm::quat SmoothDamp(const glm::quat& rotation, const glm::quat& target, glm::vec4& velocity, float smoothTime);

    // The save file's string form: a 7-bit-encoded byte length, then the UTF-8 bytes; EncodingError
    // for text that is not valid UTF-8. Both return the bytes written.
    static int32_t WriteString(BinaryWriter& writer, std::string_view value);
    static int32_t Write7BitEncodedInt(BinaryWriter& writer, int32_t value); // 7 bits a byte, low group first (1 to 5 bytes)
    // Writes the property only when there is a value.
    static void WriteString(Engine::Json& writer, std::string_view name, const std::optional<std::string>& value);

    static void Stop(Engine::Tween& tween);                         // Kills an active tween without completing it
    // Activates the object first when show, then pops its scale from 0 to 1 in 0.3 s (out-back).
    static Engine::Tween Appear(Engine::Transform& transform, bool show = true);
    // Shrinks the scale to 0 in 0.3 s (in-back); with hide, deactivates the object at the end.
    static Engine::Tween Disappear(Engine::Transform& transform, bool hide = true);

    static void SetY(Engine::Transform& transform, float y);        // Sets the world position's y, keeping x and z

    // Interface elements.
    static void SetAlpha(Engine::UI::Graphic& graphic, float alpha); // Keeps red, green and blue (images, raw images, texts)
    static void SetLeft(Engine::UI::RectTransform& rect, float left);   // The lower-left offset's x
    static void SetRight(Engine::UI::RectTransform& rect, float right); // The upper-right offset's x, as -right
    // Width = preferred width + 1: the size's x becomes the width and the anchored x half of it.
    static void SetWithPrefferedSize(Engine::UI::Text& text);
    // A tween of the anchored x alone, targeting the rectangle; snapping has no effect.
    static Engine::Tween DoAnchorOnlyX(Engine::UI::RectTransform& rect, float endValue, float duration, bool snapping = false);
    // A tween of the renderer alpha (drawn on top of the colour), targeting the graphic.
    static Engine::Tween DOFade(Engine::UI::Graphic& renderer, float endValue, float duration);

    // Audio, once per frame in game time: the volume approaches target at 1 per second, starting the
    // source (resuming it with isResume) when target > 0 and stopping (pausing) it at 0.
    static void VolumeLerp(Engine::AudioSource& source, float target, bool isResume = false);
    static void PitchLerp(Engine::AudioSource& source, float target); // Only while it plays

    // Skinned characters.
    static void SetSkin(std::span<Engine::SkinnedMeshRenderer* const> renderers, const std::shared_ptr<Engine::Material>& material);
    static void SetImposterHat(Engine::SkinnedMeshRenderer& renderer, const std::shared_ptr<Engine::Mesh>& mesh);

    // A routine that ends once `seconds` of game time have passed or the predicate holds, whichever
    // first; both are checked at once when it starts, then once per frame. The predicate is not
    // called once the time is up. The owner is not used; start or await the routine on one.
    static Engine::Routine WaitForSecondsOrTrigger(Engine::Component& owner, float seconds, std::function<bool()> predicate);
    // Starts on the owner a routine that waits `delay` seconds of game time and then calls the action.
    static Engine::RoutineHandle Run(Engine::Component& owner, std::function<void()> action, float delay);

    static constexpr float ExpNorm = 0.98168439f;                   // 1 - e^-4 in single precision
    static const std::array<std::string_view, 12>& Symbols();       // "K", "M", "B", ... "U" for 10^3 .. 10^36

private:
    static TextBuilder _toKMB2Builder;
};

} // namespace Keldrin
