/*
 * Exercises the strip of queued floor icons: floors join at the back or the front, take their
 * places, and leave for the ring, whose sprite changes when the flight lands. Each test starts
 * from an empty strip loaded from its layout, with one plain image as the ring and another as the
 * button that floors fly from. Passing true to Add starts a flight that later frames carry on;
 * passing false puts the icon on its place at once. Icons come from a pool, so some tests also
 * compare pool sizes and pointers.
 */
#include "ui/FloorsQueue.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFixture.h"
#include "ui/FlyingImage.h"
#include "ui/InterfaceLayouts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

using Engine::GameObject;
using Keldrin::FloorsQueue;
using Keldrin::FlyingImage;

// Searches the FloorTypes sheet by name and throws if there is no match, so a renamed sprite stops
// the test in SetUp instead of leaving a null icon. The sheet is a shipped resource, so this is
// called only after SetRoot.
std::shared_ptr<const Engine::UI::Sprite> SpriteNamed(const char* name) {
    auto sheet = Engine::UI::Layout::Sheet("FloorTypes");
    for (int i = 0; i < sheet->Count(); ++i) {
        if (sheet->GetShared(i)->name == name) return sheet->GetShared(i);
    }
    throw std::runtime_error(std::string("no sprite ") + name);
}

class FloorsQueueTest : public TestSupport::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const char* shipped = std::getenv("KELDRIN_RESOURCES");
        ASSERT_NE(shipped, nullptr);
        _oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(shipped);
        Keldrin::RegisterInterfaceLayoutTypes();
        _canvas = &MakeCanvas("GameCanvas").GetGameObject();
        _ring = &MakeImage("Ring", *_canvas, {0, 1000}, {170, 170});
        _button = &MakeImage("Slot", *_canvas, {0, -1000}, {180, 180});
        _queue = Engine::UI::Layout::Load("FloorsQueue", _canvas).GetComponent<FloorsQueue>();
        ASSERT_NE(_queue, nullptr);
        _queue->SetCurrentFloorIcon(_ring);
        // One frame of no duration runs before the ring's position is taken as the point where
        // removed icons land.
        Frames(1, 0.0);
        _queue->SetEndWorldPosition(_ring->GetTransform().Position());
        // Even icons are arrows and odd ones locks, so neighbours differ and a shift by one place
        // shows in the sprite checks.
        for (int i = 0; i < 6; ++i) _icons[i] = SpriteNamed(i % 2 ? "lock" : "arrow");
    }
    void TearDown() override {
        UiFixture::TearDown();
        Engine::Resources::SetRoot(_oldRoot);
    }
    bool SixthShown() const { return _queue->Silhouette(5).GetGameObject().ActiveSelf(); }
    float SilhouetteScale(int place) const { return _queue->Silhouette(place).GetTransform().LocalScale().x; }
    glm::vec2 Where(int place) const { return glm::vec2(_queue->At(place)->GetTransform().Position()); }

    GameObject* _canvas = nullptr;
    Engine::UI::Image* _ring = nullptr;
    Engine::UI::Image* _button = nullptr;
    FloorsQueue* _queue = nullptr;
    std::shared_ptr<const Engine::UI::Sprite> _icons[6];
    std::string _oldRoot;
};

TEST_F(FloorsQueueTest, PlacesStandNinetyApartBesideTheStripWithSmallSilhouettes) {
    const glm::vec3 strip = _queue->GetTransform().Position();
    for (int i = 0; i < FloorsQueue::Count; ++i) {
        // Place 0 is 70 to the right of the strip's position, and place 5 is 520.
        EXPECT_FLOAT_EQ(_queue->PlacePosition(i).x, strip.x + 90.0f * static_cast<float>(i) + 70.0f) << i;
        EXPECT_FLOAT_EQ(_queue->PlacePosition(i).y, strip.y - 60.0f) << i;
        EXPECT_FLOAT_EQ(SilhouetteScale(i), 0.5f);
        EXPECT_EQ(_queue->Silhouette(i).GetRectTransform().SizeDelta(), glm::vec2(84.0f));
    }
    EXPECT_FALSE(SixthShown());
}

TEST_F(FloorsQueueTest, FiveQueuedFloorsFlyInAndTheOddFloorInFrontMovesThemOnAndShowsTheSixthPlace) {
    for (int i = 0; i < 5; ++i) _queue->Add(_icons[i], _button, true);
    EXPECT_EQ(_queue->Size(), 5);
    // Each starts at the button, its size, and flies to its place.
    EXPECT_EQ(Where(4), glm::vec2(_button->GetTransform().Position()));
    // An icon 70 wide is scaled up to the button's 180, about 2.57 times.
    EXPECT_NEAR(_queue->At(4)->GetTransform().LocalScale().x, 180.0f / 70.0f, 1e-4f);
    Frames(40, 0.05);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Where(i), _queue->PlacePosition(i)) << i;   // Stopped exactly on the place
        EXPECT_FLOAT_EQ(SilhouetteScale(i), 1.0f);
        EXPECT_EQ(_queue->At(i)->Image().GetSprite(), _icons[i]);
    }
    EXPECT_FLOAT_EQ(_queue->At(0)->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(SixthShown());

    // AddFirst places its icon without a flight, while the five others move on by one: _icons[0]
    // goes from place 0 to place 1.
    _queue->AddFirst(_icons[5]);
    EXPECT_EQ(_queue->Size(), 6);
    EXPECT_TRUE(SixthShown());
    EXPECT_EQ(Where(0), _queue->PlacePosition(0));   // The odd floor stands there at once
    EXPECT_EQ(_queue->At(0)->Image().GetSprite(), _icons[5]);
    Frames(40, 0.05);
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(Where(i), _queue->PlacePosition(i)) << i;
        EXPECT_EQ(_queue->At(i)->Image().GetSprite(), _icons[i - 1]);
    }
    EXPECT_FLOAT_EQ(SilhouetteScale(5), 1.0f);

    _queue->RemoveFirst(true);
    EXPECT_FALSE(SixthShown());
    EXPECT_EQ(_queue->Size(), 5);
    EXPECT_EQ(_queue->At(5), nullptr);
}

TEST_F(FloorsQueueTest, TheRingTakesTheFirstIconOnlyWhenItsFlightLands) {
    _queue->Add(_icons[0], nullptr, false);
    _queue->Add(_icons[1], nullptr, false);
    EXPECT_EQ(Where(1), _queue->PlacePosition(1));
    const auto before = _ring->GetSprite();
    // Kept because At(0) gives the next icon once this one is removed.
    FlyingImage* first = _queue->At(0);
    const int stripIndex = _queue->GetTransform().SiblingIndex();
    _queue->RemoveFirst(true);
    // Out of the strip, drawn just after it, until it lands.
    EXPECT_EQ(first->GetTransform().Parent(), &_canvas->GetTransform());
    EXPECT_EQ(first->GetTransform().SiblingIndex(), stripIndex + 1);
    Frames(1, 0.05);
    // After 0.05 s the icon is still on its way, so the ring must show its old sprite.
    EXPECT_EQ(_ring->GetSprite(), before);
    Frames(40, 0.05);
    EXPECT_EQ(_ring->GetSprite(), _icons[0]);
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(first->GetTransform().Parent(), &_queue->GetTransform());
    EXPECT_EQ(Where(0), _queue->PlacePosition(0));
    EXPECT_EQ(_queue->At(0)->Image().GetSprite(), _icons[1]);
    // One floor is left, so place 1 is empty and its silhouette is small again.
    EXPECT_FLOAT_EQ(SilhouetteScale(1), 0.5f);

    // The landed icon is reused, never destroyed.
    const size_t pool = _queue->Pool().size();
    _queue->Add(_icons[2], nullptr, false);
    EXPECT_EQ(_queue->Pool().size(), pool);
    EXPECT_EQ(_queue->At(1), first);
}

TEST_F(FloorsQueueTest, RemovingFromAnEmptyStripChangesNothingAndResetEmptiesEveryPlace) {
    _queue->RemoveFirst(true);
    EXPECT_EQ(_queue->Size(), 0);
    for (int i = 0; i < 5; ++i) _queue->Add(_icons[i], _button, true);
    _queue->AddFirst(_icons[5]);
    // Only 0.15 s pass, so Reset meets flights and growths that have not finished.
    Frames(3, 0.05);
    _queue->Reset();
    EXPECT_EQ(_queue->Size(), 0);
    for (int i = 0; i < FloorsQueue::Count; ++i) {
        EXPECT_EQ(_queue->At(i), nullptr);
        EXPECT_FLOAT_EQ(SilhouetteScale(i), 0.5f);
    }
    for (FlyingImage* icon : _queue->Pool()) EXPECT_FALSE(icon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(SixthShown());
    Frames(20, 0.05);   // No running growth brings a silhouette back up
    EXPECT_FLOAT_EQ(SilhouetteScale(0), 0.5f);
}

TEST_F(FloorsQueueTest, ASeventhFloorIsRefusedWithAWarning) {
    for (int i = 0; i < 5; ++i) _queue->Add(_icons[i], nullptr, false);
    _queue->AddFirst(_icons[5]);
    const size_t pool = _queue->Pool().size();
    // Capture begins once the strip is full, so the warning can only come from the two refused
    // calls. Neither call makes the pool grow or replaces the lock at the front with an arrow.
    Engine::LogCapture log;
    _queue->Add(_icons[0], nullptr, false);
    _queue->AddFirst(_icons[0]);
    EXPECT_TRUE(log.Contains("[FloorsQueue] The strip is full"));
    EXPECT_EQ(_queue->Size(), 6);
    EXPECT_EQ(_queue->Pool().size(), pool);
    EXPECT_EQ(_queue->At(0)->Image().GetSprite(), _icons[5]);
}

TEST_F(FloorsQueueTest, FlightsStandStillWhileTimeIsFrozen) {
    _queue->Add(_icons[0], _button, true);
    Frames(1, 0.05);
    const glm::vec2 at = Where(0);
    Frames(10, 0.0);
    // NaN never equals itself, so this would also fail if a zero-length step spoiled the position.
    EXPECT_EQ(Where(0), at);
    EXPECT_FALSE(std::isnan(at.x));
}

} // namespace
