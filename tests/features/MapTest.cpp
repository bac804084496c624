/*
 * Checks the map of milestones and planets, from the curve fill that marks the progress to the
 * entries, buttons and sliding panel. PathFill is a static calculation tested on plain numbers.
 * The layout tests load the shipped map, call Init with a save to lay out the entries, and only
 * then unlock milestones, change planet buttons or open the panel. Init may be called again and
 * must replace the earlier entries.
 */
#include "features/Map.h"

#include "core/SaveData.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "support/ShippedLayoutFixture.h"
#include "features/Milestones.h"
#include "ui/InterfaceLayouts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Keldrin {
namespace {

using Engine::GameObject;

TEST(MapPathTest, GlobalProgressFillsTheEarthsCurveThenTheMoons) {
    struct Case {
        int id;
        float fraction, first, second;
    } cases[] = {
        {1, 0.5f, 0.185f, 0.0f},   // Halfway to the clouds
        {1, 0.0f, 0.0f, 0.0f},
        {3, 1.0f, 1.0f, 0.0f},     // The Earth done
        {4, 0.0f, 1.0f, 0.0f},     // The Moon not started
        {5, 0.5f, 1.0f, 0.529f},   // 1.357 + (1.701 - 1.357) / 2 = 1.529
        {6, 1.0f, 1.0f, 1.0f},
        {7, 0.0f, 1.0f, 1.0f},     // Past Mars
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Progress runs along one scale from 0 to 2: the part up to 1 fills the first curve and
        // the rest fills the second. Halfway to the clouds is 0.185, so the first curve stays
        // partly filled and the second empty. Ids past the last milestone leave both full.
        const auto fill = Map::PathFill(c.id, c.fraction);
        EXPECT_NEAR(fill[0], c.first, 1e-5f);
        EXPECT_NEAR(fill[1], c.second, 1e-5f);
    }
}

class MapLayoutTest : public TestSupport::ShippedLayoutFixture {
protected:
    void SetUp() override {
        ShippedLayoutFixture::SetUp();
        _map = &LoadShipped<Map>("Map/Map", _root);
    }
    // Builds a save with one location whose history has the given number of default entries. The
    // map tests rely on that number alone, not on what the entries hold.
    static SaveData EarthWith(int floors) {
        SaveData save;
        save.Locations.emplace_back();
        save.Locations[0].FloorsHistory.resize(static_cast<size_t>(floors));
        return save;
    }

    GameObject* _root = nullptr;
    Map* _map = nullptr;
};

TEST_F(MapLayoutTest, EntriesStandAtTheirPlacesGreyUntilTheirMilestoneIsPassed) {
    // 300 floors is the exact boundary of the clouds milestone, which must be exceeded and not
    // just reached. The second Init below uses 301 to cross it.
    _map->Init(EarthWith(300));
    // Earth, Clouds, Space, Moon, Moon atmosphere, Moon orbit, Mars.
    EXPECT_EQ(_map->ItemCount(), 7u);
    ASSERT_NE(_map->Milestone(Milestones::Clouds.Id), nullptr);
    EXPECT_FALSE(_map->Milestone(Milestones::Clouds.Id)->IsEnabled());   // 300 is not more than 300
    EXPECT_EQ(Part<Engine::UI::Image>(_map->Milestone(Milestones::Clouds.Id)->GetGameObject(), "Icon").GetMaterial(),
              Engine::UI::UIMaterial::Grayscale);
    EXPECT_FALSE(_map->Milestone(Milestones::MoonOrbit.Id)->IsEnabled());
    EXPECT_EQ(_map->Milestone(Milestones::Moon.Id), nullptr);            // The last of a location is a planet
    const auto* clouds = _map->Milestone(Milestones::Clouds.Id)->GetGameObject().GetComponent<Engine::UI::RectTransform>();
    // Index 1, because Earth takes the first position.
    EXPECT_EQ(clouds->AnchoredPosition(), Map::Positions[1]);
    // The alternating templates: Clouds and the Moon orbit on one side, Space and the atmosphere on the other.
    EXPECT_EQ(_map->Milestone(Milestones::Clouds.Id)->GetGameObject().Name(),
              _map->Milestone(Milestones::MoonOrbit.Id)->GetGameObject().Name());
    EXPECT_NE(_map->Milestone(Milestones::Clouds.Id)->GetGameObject().Name(),
              _map->Milestone(Milestones::Space.Id)->GetGameObject().Name());
    EXPECT_EQ(_map->Milestone(Milestones::Space.Id)->GetGameObject().Name(),
              _map->Milestone(Milestones::MoonAtmosphere.Id)->GetGameObject().Name());
    EXPECT_FALSE(_map->Mars()->ButtonShown());

    // Unlocking changes the entry in place, both its state and the icon's material, without
    // another Init.
    _map->Unlock(Milestones::Clouds.Id);
    EXPECT_TRUE(_map->Milestone(Milestones::Clouds.Id)->IsEnabled());
    EXPECT_EQ(Part<Engine::UI::Image>(_map->Milestone(Milestones::Clouds.Id)->GetGameObject(), "Icon").GetMaterial(),
              Engine::UI::UIMaterial::None);
    _map->Unlock(99);   // Unknown: nothing

    // A second load lays the entries anew rather than over the old ones.
    _map->Init(EarthWith(301));
    // A frame passes before the children are counted, so that entries removed by the second Init
    // are gone from the content.
    Frames(1);
    EXPECT_EQ(_map->ItemCount(), 7u);
    // ItemCount tells only what the map keeps track of. Counting the children that carry either
    // item type also catches old entries left behind in the layout.
    size_t items = 0;
    Engine::Transform& content = Child(*_root, "Panel/Viewport/Content").GetTransform();
    for (size_t i = 0; i < content.ChildCount(); ++i) {
        if (content.GetChild(i).GetGameObject().GetComponent<MapMilestoneItem>() ||
            content.GetChild(i).GetGameObject().GetComponent<MapPlanetItem>()) {
            ++items;
        }
    }
    EXPECT_EQ(items, 7u);
    EXPECT_TRUE(_map->Milestone(Milestones::Clouds.Id)->IsEnabled());   // 301 floors passed it
    EXPECT_FALSE(_map->Milestone(Milestones::Space.Id)->IsEnabled());
}

TEST_F(MapLayoutTest, PlanetButtonsAndTextsFollowTheLocationFlows) {
    _map->Init(EarthWith(10));
    // The second argument decides whether the button can be pressed, and with false the button
    // still appears, for example to show a price that is not yet affordable.
    _map->ShowMoonButton("1e48", false, Map::ButtonSprite::Blue);
    EXPECT_TRUE(_map->Moon()->ButtonShown());
    EXPECT_FALSE(_map->Moon()->CanClick());
    EXPECT_EQ(_map->Moon()->Sprite(), 2);   // The look of a button that cannot be pressed
    _map->ShowMoonButton("play", true, Map::ButtonSprite::Green);
    EXPECT_EQ(_map->Moon()->Sprite(), 1);
    // Hiding the button leaves the entry with a text in its place, and ShowEarthButton restores a
    // button that can be pressed.
    _map->HideEarthButton();
    EXPECT_FALSE(_map->Earth()->ButtonShown());
    EXPECT_EQ(_map->Earth()->Text(), "you_are_here");   // No texts loaded here: the key
    _map->ShowEarthButton();
    EXPECT_TRUE(_map->Earth()->ButtonShown());
    EXPECT_TRUE(_map->Earth()->CanClick());
}

TEST_F(MapLayoutTest, OpensSlidingInAndClosesSlidingOut) {
    _map->Init(EarthWith(10));
    _map->Show();
    // The root is active at once while the panel still stands at HiddenX, so the slide is visible
    // from its start.
    EXPECT_TRUE(_root->ActiveSelf());
    auto& panel = Part<Engine::UI::RectTransform>(*_root, "Panel");
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().x, Map::HiddenX);
    Frames(4, 0.1);
    EXPECT_NEAR(panel.AnchoredPosition().x, 0.0f, 1e-3f);
    _map->Hide();
    // Hide must keep the root active until the panel has slid out, since switching it off at once
    // would cut the animation short. After 0.4 s it is inactive and the map reports itself closed.
    EXPECT_TRUE(_root->ActiveSelf());
    Frames(4, 0.1);
    EXPECT_FALSE(_root->ActiveSelf());
    EXPECT_FALSE(_map->IsOpen());
}

} // namespace
} // namespace Keldrin
