/*
 * Shortens large numbers for display and collects small helpers for text, easing, tweens, audio
 * and delayed actions. For numbers, ToKMB fills a shared builder through AppendKMB, which finds
 * the decimal exponent, scales the amount to its group of three digits and appends fraction and
 * suffix. The audio and smoothing helpers advance by the frame's delta time, so they are meant to
 * be called once per frame until the target is reached. The tween helpers return the tween, which
 * lets the caller stop it.
 */
#include "core/Extensions.h"

#include "core/BinaryWriter.h"
#include "core/IntegerToString.h"
#include "core/Utf8.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Keldrin {
namespace {

// 1e308 is the largest power of ten that a double can hold.
constexpr int MaxExponent = 308;

const std::array<double, MaxExponent + 1>& PowersOfTen() {
    // Parsed from decimal text, so each entry is the double nearest the exact power: repeated
    // multiplication or pow() drifts by an ulp here and there and breaks the group boundaries.
    static const std::array<double, MaxExponent + 1> table = [] {
        std::array<double, MaxExponent + 1> t{};
        for (int e = 0; e <= MaxExponent; ++e) {
            t[static_cast<size_t>(e)] = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
        }
        return t;
    }();
    return table;
}

// The decimal exponent of a ≥ 1, checked against the exact powers so log10's rounding cannot move it.
int DecimalExponent(double a) {
    // Also keeps zero and fractions away from log10, whose result for them would be minus infinity
    // or negative.
    if (a < 10.0) {
        return 0;
    }
    const auto& powers = PowersOfTen();
    int e = std::clamp(static_cast<int>(std::log10(a)), 0, MaxExponent);
    // The logarithm is only a first guess. For 999.9999999999999 it can round up to 3, and since
    // the value is below 1000 this loop brings it back to 2; the next loop corrects the other
    // direction.
    while (e > 0 && a < powers[static_cast<size_t>(e)]) {
        --e;
    }
    while (e < MaxExponent && a >= powers[static_cast<size_t>(e + 1)]) {
        ++e;
    }
    return e;
}

// The first zero of each run of ten decimal digits (Unicode Nd) in the Basic Multilingual Plane.
constexpr char32_t DigitZeros[] = {
    0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
    0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
    0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10,
};

bool IsDecimalDigit(char32_t c) {
    for (char32_t zero : DigitZeros) {
        if (c >= zero && c < zero + 10) {
            return true;
        }
    }
    return false;
}

} // namespace

// One buffer reused by ToKMB, which clears it on entry, so calls to ToKMB must not overlap.
// AppendKMB writes to the caller's builder instead.
TextBuilder Extensions::_toKMB2Builder{32};

const std::array<std::string_view, 12>& Extensions::Symbols() {
    static constexpr std::array<std::string_view, 12> symbols = {"K", "M", "B", "T", "Q", "V", "X", "S", "O", "N", "D", "U"};
    return symbols;
}

// Exponents outside the table are clamped to its ends: -5 gives 1 and 400 gives 1e308.
double Extensions::PowerOfTen(int exponent) {
    return PowersOfTen().at(static_cast<size_t>(std::clamp(exponent, 0, MaxExponent)));
}

std::string Extensions::ToKMB(double num, bool isDecimal) {
    // Short path for small amounts, which takes the table entry without touching the builder. The
    // cast cuts, so 999.9 uses entry 999.
    if (num >= 0.0 && num < 1000.0 && !isDecimal) {
        return IntegerToString::Get()[static_cast<size_t>(num)];
    }
    _toKMB2Builder.Clear();
    AppendKMB(_toKMB2Builder, num, isDecimal);
    return _toKMB2Builder.ToString();
}

TextBuilder& Extensions::AppendKMB(TextBuilder& sb, double num, bool isDecimal) {
    const auto& digits = IntegerToString::Get();
    if (std::isnan(num)) {
        sb.Append(digits[0]);
        return sb;
    }
    if (num < 0.0) {
        sb.Append('-');
    }
    // Turns infinity into the largest finite double, so it still gets an exponent, a group and a
    // suffix.
    const double a = std::min(std::fabs(num), std::numeric_limits<double>::max());
    int e = DecimalExponent(a);
    if (e < 3) {
        const int i = static_cast<int>(a);
        sb.Append(digits[static_cast<size_t>(i)]);
        if (isDecimal) {
            // Hundredths, cut and not rounded: 2.5 gives 250 - 200 = 50. A whole number gets ".0"
            // below, but only under 1000 and only with isDecimal.
            const int f = static_cast<int>(a * 100.0) - 100 * i;
            if (f != 0) {
                AppendFraction(sb, i, f);
            } else {
                sb.Append(".0");
            }
        }
        return sb;
    }
    // Integer division rounds the exponent down to a multiple of three. For 12345, e = 4 gives
    // group 3, m = 12.345, i = 12 and f = 34, which prints as 12.3K; 1234 prints as 1.23K.
    const int group = e / 3 * 3;
    const double m = a / PowerOfTen(group);
    // Quotient rounding can still land on 1000 (or just under 1) at a group boundary.
    int i = static_cast<int>(m);
    int f = static_cast<int>(m * 100.0) - 100 * i;
    i = std::clamp(i, 1, 999);
    f = std::clamp(f, 0, 99);
    sb.Append(digits[static_cast<size_t>(i)]);
    if (f != 0) {
        AppendFraction(sb, i, f);
    }
    AppendSymbols(sb, (group - 3) / 3);
    return sb;
}

// Takes f as hundredths, 0 to 99. Two decimals appear only for a one-digit i: 1 and 23 give ".23",
// 1 and 5 give ".05", 1 and 50 give ".5". From 10 up just the tenths remain, so 12 and 34 give
// ".3" and 12 and 4 add nothing.
void Extensions::AppendFraction(TextBuilder& sb, int i, int f) {
    const auto& digits = IntegerToString::Get();
    if (i > 9 || f % 10 == 0) {
        if (f / 10 != 0) {
            sb.Append('.');
            sb.Append(digits[static_cast<size_t>(f / 10)]);
        }
        return;
    }
    if (f < 10) {
        sb.Append(".0");
        sb.Append(digits[static_cast<size_t>(f)]);
    } else {
        sb.Append('.');
        sb.Append(digits[static_cast<size_t>(f)]);
    }
}

// k counts groups from a thousand, so 0 is K and 11 is U (10^36). After that come letter pairs: 12
// is aa, 37 is az, 38 is ba. The highest group of a double, 10^306, has k = 101 and gives dl, so
// the first letter stays well within the alphabet.
void Extensions::AppendSymbols(TextBuilder& sb, int k) {
    if (k < 0) {
        return;
    }
    if (k < 12) {
        sb.Append(Symbols()[static_cast<size_t>(k)]);
        return;
    }
    sb.Append(static_cast<char>('a' + (k - 12) / 26));
    sb.Append(static_cast<char>('a' + (k - 12) % 26));
}

std::string Extensions::GetSafeFromArray(std::span<const std::string> array, int index) {
    if (index < 0 || array.empty()) {
        throw std::out_of_range("GetSafeFromArray index " + std::to_string(index) + " of " + std::to_string(array.size()));
    }
    const int length = static_cast<int>(array.size());
    if (index < length) {
        return array[static_cast<size_t>(index)];
    }
    // Past the end, the last entry is reused with a number that starts at 2: with three entries,
    // index 3 adds " 2" and index 4 adds " 3".
    return array.back() + " " + std::to_string(index - length + 2);
}

std::string Extensions::RemoveIntegers(std::string_view input) {
    std::string out;
    out.reserve(input.size());
    size_t pos = 0;
    while (pos < input.size()) {
        const size_t start = pos;
        const char32_t c = Utf8::Next(input, pos);
        // Hyphens go as well as digits. Malformed bytes decode as the replacement character and
        // are copied through unchanged.
        if (c != U'-' && !(c != Utf8::Replacement && IsDecimalDigit(c))) {
            out.append(input.substr(start, pos - start));
        }
    }
    return out;
}

std::string Extensions::ToFirstUpperThenLower(std::string_view str) { return Utf8::UpperFirst(str); }

float Extensions::RandomSign() { return Engine::Random::Range(0, 2) == 1 ? 1.0f : -1.0f; }

double Extensions::Lerp(double a, double b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Unlike the three-argument overload this is no blend: it moves value toward target by at most one
// unit per second.
float Extensions::Lerp(float value, float target) { return Engine::Mathf::MoveTowards(value, target, Engine::Time::DeltaTime()); }

// Starts fast and slows down; at t = 0 the exponential term vanishes and the result is a. Exp2 is
// the mirrored curve, slow at first, and gives exactly b at t = 1.
float Extensions::Exp(float a, float b, float t) { return a + (b - a) * (1.0f - std::exp(-4.0f * t)) / ExpNorm; }

float Extensions::Exp2(float a, float b, float t) {
    const float u = 1.0f - (1.0f - std::exp(4.0f * (t - 1.0f))) / ExpNorm;
    return u * b + (1.0f - u) * a;
}

glm::quat Extensions::SmoothDamp(const glm::quat& rotation, const glm::quat& target, glm::vec4& velocity, float smoothTime) {
    const float dot = rotation.x * target.x + rotation.y * target.y + rotation.z * target.z + rotation.w * target.w;
    // A quaternion and its negative are the same rotation. Flipping the target when the dot
    // product is not positive makes the turn take the shorter way round.
    const float s = dot > 0.0f ? 1.0f : -1.0f;
    const float inf = std::numeric_limits<float>::infinity();
    const float dt = Engine::Time::DeltaTime();
    glm::vec4 r;
    r.x = Engine::Mathf::SmoothDamp(rotation.x, s * target.x, velocity.x, smoothTime, inf, dt);
    r.y = Engine::Mathf::SmoothDamp(rotation.y, s * target.y, velocity.y, smoothTime, inf, dt);
    r.z = Engine::Mathf::SmoothDamp(rotation.z, s * target.z, velocity.z, smoothTime, inf, dt);
    r.w = Engine::Mathf::SmoothDamp(rotation.w, s * target.w, velocity.w, smoothTime, inf, dt);
    // Damping the four components separately leaves a result that is not of unit length, so it is
    // scaled back. A length near zero returns the zero quaternion to avoid the division.
    const float length = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    if (length <= 0.00001f) {
        return glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
    }
    return glm::quat(r.w / length, r.x / length, r.y / length, r.z / length);
}

int32_t Extensions::WriteString(BinaryWriter& writer, std::string_view value) { return Keldrin::WriteString(writer, value); }

int32_t Extensions::Write7BitEncodedInt(BinaryWriter& writer, int32_t value) {
    return Keldrin::Write7BitEncodedInt(writer, value);
}

// An absent value adds no key at all, whereas an empty string is written as one.
void Extensions::WriteString(Engine::Json& writer, std::string_view name, const std::optional<std::string>& value) {
    if (value) {
        writer[std::string(name)] = *value;
    }
}

void Extensions::Stop(Engine::Tween& tween) {
    if (tween && tween.IsActive()) {
        tween.Kill(false);
    }
}

Engine::Tween Extensions::Appear(Engine::Transform& transform, bool show) {
    if (show) {
        transform.GetGameObject().SetActive(true);
    }
    // The growth starts from zero whatever the scale was before, after the object has been
    // activated.
    transform.SetLocalScale(glm::vec3(0.0f));
    return Engine::TweenScale(transform, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack);
}

Engine::Tween Extensions::Disappear(Engine::Transform& transform, bool hide) {
    Engine::Tween tween = Engine::TweenScale(transform, 0.0f, 0.3f).SetEase(Engine::Ease::InBack);
    if (hide) {
        Engine::GameObject* object = &transform.GetGameObject();
        // Deactivation waits for the end of the shrink, so a tween that never completes leaves the
        // object active.
        tween.OnComplete([object] { object->SetActive(false); });
    }
    return tween;
}

void Extensions::SetY(Engine::Transform& transform, float y) {
    glm::vec3 p = transform.Position();
    p.y = y;
    transform.SetPosition(p);
}

void Extensions::SetAlpha(Engine::UI::Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }

void Extensions::SetLeft(Engine::UI::RectTransform& rect, float left) {
    glm::vec2 offset = rect.OffsetMin();
    offset.x = left;
    rect.SetOffsetMin(offset);
}

void Extensions::SetRight(Engine::UI::RectTransform& rect, float right) {
    glm::vec2 offset = rect.OffsetMax();
    // The right inset is stored negated: right = 20 sets the offset to -20.
    offset.x = -right;
    rect.SetOffsetMax(offset);
}

void Extensions::SetWithPrefferedSize(Engine::UI::Text& text) {
    const float width = text.PreferredWidth() + 1.0f;
    Engine::UI::RectTransform& rect = text.GetRectTransform();
    // Half the width as x keeps the left edge on the anchor when the pivot is centred: a preferred
    // width of 99 gives width 100 and x 50.
    rect.SetAnchoredPosition({width / 2.0f, rect.AnchoredPosition().y});
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

Engine::Tween Extensions::DoAnchorOnlyX(Engine::UI::RectTransform& rect, float endValue, float duration, bool snapping) {
    (void)snapping;
    Engine::UI::RectTransform* r = &rect;
    // The setter reads y afresh at each step, so something else can move the rect vertically while
    // this tween runs.
    return Engine::TweenFloat([r] { return r->AnchoredPosition().x; },
                              [r](float x) { r->SetAnchoredPosition({x, r->AnchoredPosition().y}); }, endValue, duration)
        .SetTarget(r);
}

Engine::Tween Extensions::DOFade(Engine::UI::Graphic& renderer, float endValue, float duration) {
    Engine::UI::Graphic* g = &renderer;
    // Works on the renderer's alpha in both getter and setter, whereas SetAlpha goes through the
    // graphic's own alpha.
    return Engine::TweenFloat([g] { return g->RendererColor().a; }, [g](float a) { g->SetRendererAlpha(a); }, endValue, duration)
        .SetTarget(g);
}

// Starts the source only for a target above zero, then moves the volume by at most one per second
// and halts the source at silence. isResume picks pausing and unpausing over stopping and playing.
// From 1 to 0 with frames of 0.02 s takes about 50 calls.
void Extensions::VolumeLerp(Engine::AudioSource& source, float target, bool isResume) {
    if (target > 0.0f && !source.IsPlaying()) {
        if (isResume) {
            source.UnPause();
        } else {
            source.Play();
        }
    }
    // Ends the call for a source that is meant to be silent, or that still is not playing after
    // the attempt above.
    if (!source.IsPlaying()) {
        return;
    }
    const float volume = Engine::Mathf::MoveTowards(source.Volume(), target, Engine::Time::DeltaTime());
    source.SetVolume(volume);
    if (volume <= 0.0f) {
        if (isResume) {
            source.Pause();
        } else {
            source.Stop();
        }
    }
}

void Extensions::PitchLerp(Engine::AudioSource& source, float target) {
    // A source that is not playing keeps its pitch until it plays again.
    if (source.IsPlaying()) {
        source.SetPitch(Engine::Mathf::MoveTowards(source.Pitch(), target, Engine::Time::DeltaTime()));
    }
}

void Extensions::SetSkin(std::span<Engine::SkinnedMeshRenderer* const> renderers, const std::shared_ptr<Engine::Material>& material) {
    for (Engine::SkinnedMeshRenderer* renderer : renderers) {
        if (renderer) {
            renderer->SetSharedMaterial(material);
        }
    }
}

void Extensions::SetImposterHat(Engine::SkinnedMeshRenderer& renderer, const std::shared_ptr<Engine::Mesh>& mesh) {
    renderer.SetSharedMesh(mesh);
}

namespace {

Engine::Routine WaitSecondsOrPredicate(float seconds, std::function<bool()> predicate) {
    float elapsed = 0.0f;
    for (;;) {
        // Time is tested before the predicate, so zero seconds ends the routine without calling
        // it. An empty predicate leaves a plain wait.
        if (elapsed >= seconds) {
            co_return;
        }
        if (predicate && predicate()) {
            co_return;
        }
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame{};
    }
}

// The action is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could dangle by the time it runs.
Engine::Routine RunAfter(std::function<void()> action, float delay) {
    co_await Engine::WaitSeconds{delay};
    if (action) {
        action();
    }
}

} // namespace

Engine::Routine Extensions::WaitForSecondsOrTrigger(Engine::Component& owner, float seconds, std::function<bool()> predicate) {
    (void)owner;
    // Hands the routine back for the caller to run, while Run starts its routine on the owner and
    // returns a handle.
    return WaitSecondsOrPredicate(seconds, std::move(predicate));
}

Engine::RoutineHandle Extensions::Run(Engine::Component& owner, std::function<void()> action, float delay) {
    return Engine::StartRoutine(owner, RunAfter(std::move(action), delay));
}

} // namespace Keldrin
