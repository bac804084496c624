/*
 * Checks the general helpers: number texts, shuffles, lookups, string edits, curves, waits, tweens
 * and the calls that pass on to the save writer. Pure functions are compared with tables of inputs
 * and results. Random draws come from a scripted source that also records the bounds asked for,
 * and time is stepped by hand, so results do not depend on chance or on the real clock. Random
 * sources, clock and tweens are global, so tests that change them put them back.
 */
#include "core/Extensions.h"

#include "engine/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <queue>
#include <unordered_map>

namespace {

using Keldrin::Extensions;
using Keldrin::TextBuilder;

// One row for the number texts. Both the returning and the appending form are run over the same
// rows, so they cannot drift apart.
struct KmbCase {
    double num;
    bool isDecimal;
    const char* text;
};

const KmbCase KmbCases[] = {
    {999, false, "999"},
    {999.99, false, "999"},
    {1000, false, "1K"},
    {1001, false, "1K"},
    {1050, false, "1.05K"},
    {1100, false, "1.1K"},
    {1234, false, "1.23K"},
    {1999, false, "1.99K"},
    {10050, false, "10K"},
    {12345, false, "12.3K"},
    {123456, false, "123.4K"},
    {999999, false, "999.9K"},
    {1234567, false, "1.23M"},
    {1e15, false, "1Q"},
    {1e36, false, "1U"},
    {1e39, false, "1aa"},
    {1e42, false, "1ab"},
    {1e114, false, "1az"},
    {1e117, false, "1ba"},
    {-5, false, "-5"},
    {-1500, false, "-1.5K"},
    {-0.5, false, "-0"},
    {0.5, false, "0"},
    {0, false, "0"},
    {std::numeric_limits<double>::quiet_NaN(), false, "0"},
    {std::numeric_limits<double>::infinity(), false, "179.7dl"},
    {-std::numeric_limits<double>::infinity(), false, "-179.7dl"},
    {std::numeric_limits<double>::max(), false, "179.7dl"},
    {2, true, "2.0"},
    {0, true, "0.0"},
    {1.5, true, "1.5"},
    {1.25, true, "1.25"},
    {1.05, true, "1.05"},
    {12.5, true, "12.5"},
    {123.45, true, "123.4"},
    {1500, true, "1.5K"},
};

TEST(ExtensionsTest, ToKMBGivesTheTableTexts) {
    for (const KmbCase& c : KmbCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Extensions::ToKMB(c.num, c.isDecimal), c.text);
    }
}

TEST(ExtensionsTest, AppendKMBAppendsTheSameTexts) {
    TextBuilder sb;
    for (const KmbCase& c : KmbCases) {
        SCOPED_TRACE(c.text);
        // The leading "x=" shows that the number is added behind the text already there.
        sb.Clear().Append("x=");
        EXPECT_EQ(&Extensions::AppendKMB(sb, c.num, c.isDecimal), &sb);
        EXPECT_EQ(sb.Str(), std::string("x=") + c.text);
    }
}

TEST(ExtensionsTest, EveryPowerOfTenStartsItsGroup) {
    const char* lead[] = {"1", "10", "100"};
    // 308 is the highest power of ten that a double can hold.
    for (int e = 3; e <= 308; ++e) {
        SCOPED_TRACE(e);
        const double p = Extensions::PowerOfTen(e);
        const std::string text = Extensions::ToKMB(p);
        TextBuilder suffix;
        // Integer division finds the group: for e = 7, 7 / 3 * 3 is 6 and (6 - 3) / 3 is 1, the
        // "M". The remainder 7 % 3 = 1 picks the lead "10" below.
        Extensions::AppendSymbols(suffix, (e / 3 * 3 - 3) / 3);
        // The group never slips to the one below ("999.9" of it) or above ("0.99" of it).
        ASSERT_GE(text.size(), suffix.Size());
        EXPECT_EQ(text.substr(text.size() - suffix.Size()), suffix.Str()) << text;
        EXPECT_NE(text[0], '0') << text;
        // 5^22 fits into the 53 bits of a double's mantissa and 5^23 does not, so 22 is the last
        // exact power.
        if (e <= 22) {
            // Exactly representable: the text is exact too.
            EXPECT_EQ(text, std::string(lead[e % 3]) + suffix.Str());
        }
    }
    // The doubles just below a group border must stay in the lower group, which rounding would
    // break.
    EXPECT_EQ(Extensions::ToKMB(std::nextafter(1000.0, 0.0)), "999");
    EXPECT_EQ(Extensions::ToKMB(std::nextafter(1e6, 0.0)), "999.9K");
}

TEST(ExtensionsTest, SymbolsAndFractions) {
    struct SymbolCase {
        int k;
        const char* text;
    };
    // After the twelve single letters, two letters count in base 26 from "aa" at 12. So 37 is 25
    // steps on, "az", and 101 is 89 = 3 * 26 + 11 steps on, "dl".
    const SymbolCase symbols[] = {{0, "K"}, {1, "M"}, {2, "B"}, {11, "U"}, {12, "aa"}, {13, "ab"}, {37, "az"}, {38, "ba"}, {101, "dl"}};
    for (const SymbolCase& c : symbols) {
        TextBuilder sb;
        Extensions::AppendSymbols(sb, c.k);
        EXPECT_EQ(sb.Str(), c.text) << c.k;
    }
    struct FractionCase {
        int i;
        int f;
        const char* text;
    };
    // The second number is in hundredths, so 5 means .05. From a whole part of 10 on, only the
    // tenths are shown: 12 and 34 give .3, while 12 and 5 leave nothing, not even the point.
    const FractionCase fractions[] = {{1, 0, ""}, {1, 5, ".05"}, {1, 50, ".5"}, {1, 23, ".23"}, {12, 34, ".3"}, {12, 5, ""}, {9, 99, ".99"}};
    for (const FractionCase& c : fractions) {
        TextBuilder sb;
        Extensions::AppendFraction(sb, c.i, c.f);
        EXPECT_EQ(sb.Str(), c.text) << c.i << " " << c.f;
    }
}

TEST(ExtensionsTest, HasNeedsEveryBitOfTheMask) {
    // An empty mask asks for no bits, so any value has it, even 0.
    EXPECT_TRUE(Extensions::Has(0u, 0u));
    EXPECT_TRUE(Extensions::Has(0xFFFFFFFFu, 0u));
    EXPECT_TRUE(Extensions::Has(0b1011u, 0b0011u));
    EXPECT_FALSE(Extensions::Has(0b1001u, 0b0011u));
    // Top sets the sign bit alone, so the test also covers an enum value that is negative as an
    // integer.
    enum class Mask : int32_t { None = 0, Last = 1, Floor = 2, Top = INT32_MIN };
    EXPECT_TRUE(Extensions::Has(Mask::Top, Mask::Top));
    EXPECT_FALSE(Extensions::Has(Mask::Last, Mask::Floor));
    EXPECT_TRUE(Extensions::Has(Mask::Floor, Mask::None));
}

TEST(ExtensionsTest, ShuffleDrawsFromTheEndAndSwaps) {
    auto random = std::make_shared<Engine::ScriptedRandom>();
    random->Push({0, 0, 1});
    std::vector<char> items = {'a', 'b', 'c', 'd'};
    Extensions::Shuffle(*random, items);
    // n=4: j=0 swaps d,a → d b c a; n=3: j=0 swaps c,d → c b d a; n=2: j=1 swaps b with itself.
    EXPECT_EQ(items, (std::vector<char>{'c', 'b', 'd', 'a'}));
    ASSERT_EQ(random->Draws().size(), 3u);
    // Four items need three draws, and the bound shrinks by one each time as the end of the list
    // becomes final.
    const int expectedMax[] = {4, 3, 2};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(random->Draws()[i].kind, Engine::RandomDrawKind::Int);
        EXPECT_EQ(random->Draws()[i].min, 0.0);
        EXPECT_EQ(random->Draws()[i].max, expectedMax[i]);
    }
    // Fewer than two elements: no draw at all.
    random->ClearDraws();
    std::vector<int> one = {7};
    std::vector<int> none;
    Extensions::Shuffle(*random, one);
    Extensions::Shuffle(*random, none);
    EXPECT_TRUE(random->Draws().empty());
}

TEST(ExtensionsTest, ShuffleOfAListUsesTheShuffleGenerator) {
    auto scripted = std::make_shared<Engine::ScriptedRandom>();
    scripted->Push({0, 0});
    // The source is global; passing nullptr after the shuffle takes the script out again for later
    // tests.
    Engine::Random::SetShuffleSource(scripted);
    std::vector<int> list = {1, 2, 3};
    Extensions::Shuffle(list);
    Engine::Random::SetShuffleSource(nullptr);
    // n=3: j=0 swaps 3 and 1 → 3 2 1; n=2: j=0 swaps 2 and 3 → 2 3 1.
    EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(scripted->Draws().size(), 2u);
}

TEST(ExtensionsTest, SafeLookups) {
    const std::vector<std::string> names = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "Last"};
    EXPECT_EQ(Extensions::GetSafeFromArray(names, 0), "a");
    EXPECT_EQ(Extensions::GetSafeFromArray(names, 9), "Last");
    // Past the end the last name is reused with a number: index - size + 2, so 10 gives 10 - 10 +
    // 2 = 2 and 12 gives 4. A negative index or an empty list throws.
    EXPECT_EQ(Extensions::GetSafeFromArray(names, 10), "Last 2");
    EXPECT_EQ(Extensions::GetSafeFromArray(names, 12), "Last 4");
    EXPECT_THROW(Extensions::GetSafeFromArray(names, -1), std::out_of_range);
    EXPECT_THROW(Extensions::GetSafeFromArray(std::vector<std::string>{}, 0), std::out_of_range);

    const std::vector<int> values = {10, 20, 30};
    // Indices outside the list are pulled to the nearest end: -5 reads the first value and 3 the
    // last. An empty list has no end to fall back on and throws.
    EXPECT_EQ(Extensions::GetInBoundaries(values, -5), 10);
    EXPECT_EQ(Extensions::GetInBoundaries(values, 1), 20);
    EXPECT_EQ(Extensions::GetInBoundaries(values, 3), 30);
    EXPECT_THROW(Extensions::GetInBoundaries(std::vector<int>{}, 0), std::out_of_range);

    const std::map<std::string, int> map = {{"a", 1}};
    EXPECT_EQ(Extensions::GetValue(map, std::string("a")), 1);
    // A missing key gives the zero value of its type, or the third argument if there is one. For a
    // shared pointer that value is null.
    EXPECT_EQ(Extensions::GetValue(map, std::string("b")), 0);
    EXPECT_EQ(Extensions::GetValue(map, std::string("b"), 5), 5);
    const std::unordered_map<int, std::shared_ptr<int>> pointers = {{1, std::make_shared<int>(3)}};
    EXPECT_EQ(Extensions::GetValue(pointers, 2), nullptr);
}

TEST(ExtensionsTest, AddFirstPutsTheElementAtTheHead) {
    std::queue<int> queue;
    queue.push(1);
    queue.push(2);
    // std::queue cannot be iterated, so the order is checked by popping it empty.
    Extensions::AddFirst(queue, 0);
    std::vector<int> order;
    while (!queue.empty()) {
        order.push_back(queue.front());
        queue.pop();
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    std::deque<int> deque = {5};
    Extensions::AddFirst(deque, 4);
    EXPECT_EQ(deque, (std::deque<int>{4, 5}));
}

TEST(ExtensionsTest, RemoveIntegersDropsDigitsAndDashes) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Digits of other scripts go too, not just 0 to 9, and so do all dashes, while letters outside
    // ASCII stay whole. The last input is split into two literals because a hex escape would
    // otherwise take the 1 as a further digit.
    const Case cases[] = {
        {"Block (12)", "Block ()"},
        {"a-1-b", "ab"},
        {"", ""},
        {"\xD9\xA3x", "x"},          // Arabic-Indic three
        {"\xEF\xBC\x95y", "y"},      // Fullwidth five
        {"caf\xC3\xA9 9", "caf\xC3\xA9 "},
        {"\xFF" "1", "\xFF"},        // A malformed byte is kept
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Extensions::RemoveIntegers(c.in), c.out) << c.in;
    }
}

TEST(ExtensionsTest, ToFirstUpperThenLowerUpperCasesTheFirstCodePoint) {
    // Despite the name, the rest of the text is not lowered: the W stays a capital.
    EXPECT_EQ(Extensions::ToFirstUpperThenLower("hello World"), "Hello World");
    EXPECT_EQ(Extensions::ToFirstUpperThenLower("\xC3\xA9t\xC3\xA9"), "\xC3\x89t\xC3\xA9");   // été → Été
    EXPECT_EQ(Extensions::ToFirstUpperThenLower("\xD0\xBC\xD0\xB8\xD1\x80"), "\xD0\x9C\xD0\xB8\xD1\x80"); // мир → Мир
    EXPECT_EQ(Extensions::ToFirstUpperThenLower(""), "");
    EXPECT_EQ(Extensions::ToFirstUpperThenLower("1abc"), "1abc");
}

// Replaces the engine clock with one moved by hand, and puts a steady clock back afterwards. The
// reset follows each swap, so timing starts afresh on the clock just set.
class ExtensionsTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
        Engine::Time::Reset();
    }
    void TearDown() override {
        Engine::Time::SetClock(std::make_shared<Engine::SteadyClock>());
        Engine::Time::Reset();
    }
};

TEST_F(ExtensionsTimeTest, LerpFormsAndCurves) {
    EXPECT_DOUBLE_EQ(Extensions::Lerp(10.0, 20.0, 0.25f), 12.5);
    // The factor is clamped to 0..1, so 2 and -1 give the two ends.
    EXPECT_DOUBLE_EQ(Extensions::Lerp(10.0, 20.0, 2.0f), 20.0);
    EXPECT_DOUBLE_EQ(Extensions::Lerp(10.0, 20.0, -1.0f), 10.0);

    // The forms without a factor move by the frame time, here 0.25, and stop at the target: 0.9
    // would pass 1 and is held there.
    Engine::Time::BeginFrame(0.25);
    EXPECT_FLOAT_EQ(Extensions::Lerp(0.0f, 1.0f), 0.25f);
    EXPECT_FLOAT_EQ(Extensions::Lerp(0.9f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Extensions::Lerp(1.0f, 0.0f), 0.75f);

    EXPECT_FLOAT_EQ(Extensions::Exp(2.0f, 6.0f, 0.0f), 2.0f);
    EXPECT_NEAR(Extensions::Exp(2.0f, 6.0f, 1.0f), 6.0f, 1e-6f);
    EXPECT_GT(Extensions::Exp(0.0f, 1.0f, 0.25f), 0.25f);      // fast start
    EXPECT_FLOAT_EQ(Extensions::Exp2(2.0f, 6.0f, 0.0f), 2.0f);
    EXPECT_FLOAT_EQ(Extensions::Exp2(2.0f, 6.0f, 1.0f), 6.0f);
    EXPECT_LT(Extensions::Exp2(0.0f, 1.0f, 0.25f), 0.25f);     // slow start
    // The sine is mapped from -1..1 to 0..1, so 0 gives the middle.
    EXPECT_FLOAT_EQ(Extensions::Sin01(0.0f), 0.5f);
    EXPECT_FLOAT_EQ(Extensions::Sin01(3.14159265f / 2), 1.0f);
}

TEST_F(ExtensionsTimeTest, RandomSignFollowsTheEngineGenerator) {
    auto scripted = std::make_shared<Engine::ScriptedRandom>();
    // A draw of 1 becomes +1 and a draw of 0 becomes -1. The recorded draw at the end confirms the
    // bounds 0 and 2.
    scripted->Push({1, 0});
    Engine::Random::SetSource(scripted);
    EXPECT_EQ(Extensions::RandomSign(), 1.0f);
    EXPECT_EQ(Extensions::RandomSign(), -1.0f);
    Engine::Random::SetSource(nullptr);
    EXPECT_EQ(scripted->Draws()[0], (Engine::RandomDraw{Engine::RandomDrawKind::Int, 0, 2, 1}));
}

TEST_F(ExtensionsTimeTest, SmoothDampTurnsTowardTheTargetOnTheShorterArc) {
    const glm::quat from = glm::angleAxis(0.0f, glm::vec3(0, 1, 0));
    const glm::quat to = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    glm::vec4 velocity(0.0f);
    glm::quat q = from;
    float lastAngle = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Engine::Time::BeginFrame(1.0 / 60.0);
        q = Extensions::SmoothDamp(q, to, velocity, 0.2f);
        float angle = glm::degrees(glm::angle(q));
        // The angle may not fall back beyond a small tolerance, so the damping neither swings nor
        // overshoots and returns.
        EXPECT_GE(angle, lastAngle - 1e-3f);
        lastAngle = angle;
    }
    // q and -q are the same rotation, so the sign of the dot product does not matter here.
    EXPECT_NEAR(std::fabs(glm::dot(q, to)), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);

    // The negated target is the same rotation: the result follows the shorter arc to it.
    glm::vec4 v2(0.0f);
    glm::quat q2 = from;
    for (int i = 0; i < 120; ++i) {
        Engine::Time::BeginFrame(1.0 / 60.0);
        q2 = Extensions::SmoothDamp(q2, -to, v2, 0.2f);
    }
    // No absolute value this time: although -to was passed as the target, the result must end on
    // the side of the start, at +to.
    EXPECT_NEAR(glm::dot(q2, to), 1.0f, 1e-4f);

    // At time scale 0 nothing moves and the velocity stays finite.
    Engine::Time::SetTimeScale(0.0f);
    // The scaled frame time is 0, and dividing by it would put NaN into the velocity. That would
    // then spoil the frames that follow.
    Engine::Time::BeginFrame(1.0 / 60.0);
    glm::vec4 v3(0.0f);
    glm::quat still = Extensions::SmoothDamp(to, to, v3, 0.2f);
    EXPECT_NEAR(glm::dot(still, to), 1.0f, 1e-6f);
    EXPECT_FALSE(std::isnan(v3.x) || std::isnan(v3.w));
}

} // namespace

#include "support/EngineFixture.h"

namespace {

// An empty component, needed because a routine is started on an owner.
class Owner : public Engine::Component {};

class ExtensionsRoutineTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        owner = &Engine::GameObject::Create("owner").AddComponent<Owner>();
    }
    Owner* owner = nullptr;
};

// The flag is a reference that is kept while the routine is suspended, so the caller's variable
// must live until the routine ends. The predicate is moved into the wait.
Engine::Routine WaitThenMark(Owner& owner, float seconds, std::function<bool()> predicate, bool& done) {
    co_await Keldrin::Extensions::WaitForSecondsOrTrigger(owner, seconds, std::move(predicate));
    done = true;
}

TEST_F(ExtensionsRoutineTest, WaitForSecondsOrTriggerEndsAtOnceWhenThePredicateHolds) {
    bool done = false;
    // No frame is run here: the routine goes through to its end inside StartRoutine because the
    // predicate is already true.
    Engine::StartRoutine(*owner, WaitThenMark(*owner, 5.0f, [] { return true; }, done));
    EXPECT_TRUE(done);
}

TEST_F(ExtensionsRoutineTest, WaitForSecondsOrTriggerEndsOnTheTriggerOrTheTime) {
    bool done = false;
    bool trigger = false;
    int calls = 0;
    Engine::StartRoutine(*owner, WaitThenMark(*owner, 1.0f, [&] { ++calls; return trigger; }, done));
    // Half of the 1 s limit has passed. The trigger then ends the wait in the third frame, at 0.75
    // s, before the limit could.
    Frames(2, 0.25);
    EXPECT_FALSE(done);
    trigger = true;
    Frames(1, 0.25);
    EXPECT_TRUE(done);

    done = false;
    trigger = false;
    calls = 0;
    Engine::StartRoutine(*owner, WaitThenMark(*owner, 0.5f, [&] { ++calls; return trigger; }, done));
    // Four frames of 0.25 s would exceed the 0.5 s limit if the wait counted unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    Frames(4, 0.25);
    EXPECT_FALSE(done);                                   // game time stands still
    Engine::Time::SetTimeScale(1.0f);
    Frames(3, 0.25);
    EXPECT_TRUE(done);
    const int callsWhenDone = calls;
    // Further frames must not call the predicate again, since what it refers to may be gone by
    // then.
    Frames(2, 0.25);
    EXPECT_EQ(calls, callsWhenDone);
}

TEST_F(ExtensionsRoutineTest, RunCallsTheActionAfterTheDelay) {
    int calls = 0;
    Keldrin::Extensions::Run(*owner, [&] { ++calls; }, 0.5f);
    // 0.25 s is short of the delay; two more frames bring it to 0.75 s. The count of exactly 1
    // shows that the action is not repeated.
    Frames(1, 0.25);
    EXPECT_EQ(calls, 0);
    Frames(2, 0.25);
    EXPECT_EQ(calls, 1);
}

TEST_F(ExtensionsRoutineTest, SetYKeepsXAndZ) {
    Engine::GameObject& parent = Engine::GameObject::Create("parent");
    parent.GetTransform().SetPosition({0, 10, 0});
    Engine::GameObject& child = Engine::GameObject::Create("child", &parent);
    child.GetTransform().SetPosition({1, 2, 3});
    // The height is set in world space. The parent stands at 10, so a world height of 5 becomes a
    // local height of 5 - 10 = -5.
    Keldrin::Extensions::SetY(child.GetTransform(), 5.0f);
    EXPECT_EQ(child.GetTransform().Position(), glm::vec3(1, 5, 3));
    EXPECT_EQ(child.GetTransform().LocalPosition(), glm::vec3(1, -5, 3));
}

} // namespace

#include "core/BinaryWriter.h"
#include "core/MemoryStream.h"

namespace {

TEST(ExtensionsWriterTest, SevenBitIntegersAndStringsGoThroughTheSaveWriter) {
    struct Case {
        int32_t value;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {{0, {0x00}}, {127, {0x7F}}, {128, {0x80, 0x01}}, {300, {0xAC, 0x02}}};
    for (const Case& c : cases) {
        Keldrin::MemoryStream stream;
        Keldrin::BinaryWriter writer(stream);
        EXPECT_EQ(Extensions::Write7BitEncodedInt(writer, c.value), static_cast<int32_t>(c.bytes.size()));
        EXPECT_EQ(stream.Bytes(), c.bytes) << c.value;
    }
    Keldrin::MemoryStream stream;
    Keldrin::BinaryWriter writer(stream);
    // An empty string is still one byte, the zero length. The accented letter is two bytes plus
    // its length, so 3, and both strings lie back to back in the stream.
    EXPECT_EQ(Extensions::WriteString(writer, ""), 1);
    EXPECT_EQ(Extensions::WriteString(writer, "\xC3\xA9"), 3);
    EXPECT_EQ(stream.Bytes(), (std::vector<uint8_t>{0x00, 0x02, 0xC3, 0xA9}));
}

TEST(ExtensionsWriterTest, JsonPropertyOnlyWithAValue) {
    Engine::Json json = Engine::Json::object();
    Extensions::WriteString(json, "name", std::optional<std::string>("Keldrin"));
    // Without a value the key is left out altogether and not written as null.
    Extensions::WriteString(json, "none", std::nullopt);
    EXPECT_EQ(json.dump(), R"({"name":"Keldrin"})");
}

// Clears the global tweens before the base teardown, so a test may finish with tweens still
// running.
class ExtensionsTweenTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        Engine::Tweens::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(ExtensionsTweenTest, AppearActivatesAndPopsTheScaleToOne) {
    Engine::GameObject& popup = Engine::GameObject::Create("popup");
    popup.SetActive(false);
    Engine::Tween tween = Extensions::Appear(popup.GetTransform(), true);
    EXPECT_TRUE(popup.ActiveSelf());
    // The scale is set to 0 within the call, before any frame, so the popup does not flash at full
    // size when it becomes active.
    EXPECT_EQ(popup.GetTransform().LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(tween.Target(), &popup.GetTransform());
    // Two frames of 0.1 s bring the popup past half its size; three more end the tween, and the
    // scale has to settle on 1.
    Frames(2, 0.1);
    EXPECT_GT(popup.GetTransform().LocalScale().x, 0.5f);
    Frames(3, 0.1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_NEAR(popup.GetTransform().LocalScale().x, 1.0f, 1e-6f);
}

TEST_F(ExtensionsTweenTest, DisappearShrinksAndHidesAtTheEnd) {
    Engine::GameObject& popup = Engine::GameObject::Create("popup");
    Engine::Tween tween = Extensions::Disappear(popup.GetTransform(), true);
    Frames(2, 0.1);
    // The object has to stay active while it shrinks and is switched off only when the tween
    // completes.
    EXPECT_TRUE(popup.ActiveSelf());
    Frames(3, 0.1);
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_NEAR(popup.GetTransform().LocalScale().x, 0.0f, 1e-6f);

    Engine::GameObject& kept = Engine::GameObject::Create("kept");
    // With false the object shrinks in the same way but stays active.
    Extensions::Disappear(kept.GetTransform(), false);
    Frames(5, 0.1);
    EXPECT_TRUE(kept.ActiveSelf());
}

TEST_F(ExtensionsTweenTest, StopKillsWithoutCompleting) {
    Engine::GameObject& popup = Engine::GameObject::Create("popup");
    Engine::Tween tween = Extensions::Disappear(popup.GetTransform(), true);
    Frames(1, 0.1);
    // Hiding is tied to completion, so a tween stopped after 0.1 s must leave the popup active
    // however many frames follow.
    Extensions::Stop(tween);
    EXPECT_FALSE(tween.IsActive());
    Frames(5, 0.1);
    EXPECT_TRUE(popup.ActiveSelf());
    Engine::Tween none;
    // Stop accepts an empty tween and one that was stopped before, so callers need not check
    // first.
    Extensions::Stop(none);
    Extensions::Stop(tween);
}

} // namespace
