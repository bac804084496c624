// The build menu's cards and the fast-upgrade card, loaded from their layouts with real texts.
#include "core/AmbientMusic.h"
#include "core/Localization.h"
#include "engine/Container.h"
#include "engine/Resources.h"
#include "engine/SystemLanguage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "tower/FloorTypesSystem.h"
#include "tower/ResourcesController.h"
#include "tower/TypeFloor.h"
#include "ui/BuildMenu.h"
#include "ui/ClickAndHold.h"
#include "ui/FastUpgrade.h"
#include "ui/InterfaceLayouts.h"
#include "ui/NewFloorType.h"
#include "ui/UIController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using Engine::GameObject;
using Engine::UI::UIMaterial;
using Keldrin::BuildMenu;
using Keldrin::FastUpgrade;
using Keldrin::TypeFloor;
using Keldrin::TypeFloorItem;

// Loads the shipped layouts under one canvas and fills them from eight hand-made floor types. The
// controllers are real components on a Data object, and the scope hands them to whatever a layout
// resolves. CanBuild, CanUpgrade and Price are written straight into the types, so the checks are
// about what the widgets draw from them.
class FloorTypeMenusTest : public TestSupport::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const char* shipped = std::getenv("KELDRIN_RESOURCES");
        ASSERT_NE(shipped, nullptr);
        _oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(shipped);
        Keldrin::RegisterInterfaceLayoutTypes();
        auto& data = GameObject::Create("Data");
        _localization = &data.AddComponent<Keldrin::Localization>();
        _localization->Init(Engine::SystemLanguage::English);
        _ui = &data.AddComponent<Keldrin::UIController>();
        _resources = &data.AddComponent<Keldrin::ResourcesController>();
        _sound = &data.AddComponent<Keldrin::SoundController>();
        _canvas = &MakeCanvas("GameCanvas").GetGameObject();
        // The controllers are instances that already exist, while FloorTypesSystem is registered
        // lazily, so none has to be made here. The tests take their resolver from this scope, so
        // Build has to come first.
        _scope.Build([this](Engine::ContainerBuilder& b) {
            b.RegisterInstance<Keldrin::UIController>(*_ui);
            b.RegisterInstance<Keldrin::Localization>(*_localization);
            b.RegisterInstance<Keldrin::ResourcesController>(*_resources);
            b.RegisterLazy<Keldrin::FloorTypesSystem>();
            b.RegisterInstance<Keldrin::SoundController>(*_sound);
        });
        // Eight types: 0-3 open, 4 the next to unlock, 5-7 locked.
        for (int i = 0; i < 8; ++i) {
            // The callback is left empty and IsOpen is written directly, so setting up an open
            // type announces no first opening.
            auto type = std::make_shared<TypeFloor>(i, TypeFloor::FirstOpenCallback{});
            type->IsOpen = i < 4;
            type->CanBuild = true;
            type->Profit = 10.0 * (i + 1);
            type->MoneyPerBlock = 5.0;
            _types.push_back(type);
        }
        _types[4]->Price = 2500.0;
        // Costs are pairs of a resource index and a negative amount; the cards print them without
        // the sign. This type also has a coin price, and while it is locked its card shows that
        // price instead of the resource cost.
        _types[4]->Costs = {{3, -40.0}};
        _types[1]->Costs = {{0, -100.0}};
        _types[2]->Costs = {{0, -10.0}, {1, -500.0}};
        _types[2]->CanBuild = false;
        _types[1]->CanBuild = false;
        // 50 of resource 0 covers the 10 that type 2 needs but not the 100 of type 1, and 20 of
        // resource 1 falls short of the 500 of type 2. That is why both have CanBuild switched off
        // by hand above.
        _amounts = {50.0, 20.0};
    }
    // The scene is torn down while the shipped root is still set; the old root comes back last.
    void TearDown() override {
        UiFixture::TearDown();
        Engine::Resources::SetRoot(_oldRoot);
    }
    // Loads the menu, wires it by hand, shows it and only then fills it. The order matters:
    // UpdateTypes changes nothing on a hidden menu, so filling it before SetActive would leave the
    // cards without their texts. The 2.0 is the multiplier that makes 5 x 1200 come out as 12K.
    BuildMenu& OpenMenu() {
        GameObject& root = Engine::UI::Layout::Load("BuildMenu", _canvas);
        BuildMenu* found = root.GetComponent<BuildMenu>();
        // A throw, because gtest's ASSERT macros return void and cannot be used in a function that
        // returns a reference.
        if (!found) throw std::runtime_error("no BuildMenu");
        BuildMenu& menu = *found;
        menu.Construct({}, {}, *_ui, *_localization, _scope.GetResolver());
        root.SetActive(true);
        menu.UpdateTypes(_types, _amounts, 2.0);
        return menu;
    }

    std::string _oldRoot;
    Keldrin::Localization* _localization = nullptr;
    Keldrin::UIController* _ui = nullptr;
    Keldrin::ResourcesController* _resources = nullptr;
    Keldrin::SoundController* _sound = nullptr;
    GameObject* _canvas = nullptr;
    Engine::Scope _scope;
    std::vector<std::shared_ptr<TypeFloor>> _types;
    std::vector<Keldrin::ManagedDouble> _amounts;
};

TEST_F(FloorTypeMenusTest, TenCardsStandDownTheScrolledContent) {
    BuildMenu& menu = OpenMenu();
    for (int i = 0; i < BuildMenu::Cards; ++i) {
        auto* rect = menu.Card(i).GetGameObject().GetComponent<Engine::UI::RectTransform>();
        // Steps of 260 from -20 put the last card at -2360; one more step gives the content height
        // of 2620 expected below. Only eight types were passed in, yet all ten cards are active.
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -20.0f - 260.0f * static_cast<float>(i)) << i;
        EXPECT_TRUE(menu.Card(i).GetGameObject().ActiveSelf());
    }
    EXPECT_FLOAT_EQ(menu.Content()->SizeDelta().y, 2620.0f);
}

TEST_F(FloorTypeMenusTest, EachCardShowsItsLook) {
    BuildMenu& menu = OpenMenu();
    // Type 0: open, no costs, its texts with the light colour of its name.
    TypeFloorItem& free = menu.Card(0);
    EXPECT_EQ(free.Costs().GetText(), "Free");
    EXPECT_EQ(free.Info().GetText(), "<size=60><color=#C6F3C4>Apartment</size></color>\nCosy homes for the builders of the tower.");
    EXPECT_EQ(free.Profit().GetText(), "+10<sprite=0>\t+12K<sprite=\"coin_icon\" index=0>");   // 5 × 1200 × 2
    EXPECT_EQ(free.Level().GetText(), "LVL 1");
    EXPECT_EQ(free.BuildText().GetText(), "Build");
    EXPECT_EQ(free.Background().Color(), Keldrin::UIController::GetBackgroundColor(0));
    EXPECT_EQ(free.BuildImage().GetMaterial(), UIMaterial::None);

    // Type 2: one resource short, red among white, gray label and grayscale button.
    TypeFloorItem& costly = menu.Card(2);
    // White or red is decided for each resource: 10 wanted of 50 held, then 500 wanted of 20 held.
    // Every cost is followed by a space, the last one too.
    EXPECT_EQ(costly.Costs().GetText(), "<sprite=0><color=#fff>10</color> <sprite=1><color=#f55>500</color> ");
    EXPECT_EQ(costly.BuildImage().GetMaterial(), UIMaterial::Grayscale);
    EXPECT_NE(costly.BuildText().Color(), free.BuildText().Color());

    // Type 4: the next to unlock, its price in coins, red while short; a grey card and a gray icon.
    TypeFloorItem& unlock = menu.Card(4);
    EXPECT_TRUE(unlock.BuildButton().GetGameObject().ActiveSelf());
    EXPECT_EQ(unlock.BuildText().GetText(), "Unlock");
    // 2500 is shortened to 2.5K, and it stays red until CanUpgrade is set.
    EXPECT_EQ(unlock.Costs().GetText(), "<sprite=\"coin_icon\" index=0><color=#f55>2.5K");
    EXPECT_EQ(unlock.Icon().GetMaterial(), UIMaterial::Grayscale);
    EXPECT_EQ(unlock.Background().Color(), glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
    EXPECT_TRUE(unlock.BuildButton().Interactable());   // A short unlock stays clickable: the queue shows the notice

    // Types 5-7 and the two placeholders: locked, no texts, no button.
    for (int i : {5, 8, 9}) {
        // Card 5 has a locked type behind it, while 8 and 9 have no type at all; they must look
        // the same.
        TypeFloorItem& locked = menu.Card(i);
        EXPECT_FALSE(locked.BuildButton().GetGameObject().ActiveSelf()) << i;
        EXPECT_EQ(locked.Info().GetText(), "") << i;
        EXPECT_EQ(locked.Costs().GetText(), "") << i;
        EXPECT_FALSE(locked.Icon().GetGameObject().ActiveSelf()) << i;
        EXPECT_EQ(locked.Background().Color(), glm::vec4(1.0f)) << i;
        EXPECT_NE(locked.Background().GetSprite(), free.Background().GetSprite()) << i;
    }
}

TEST_F(FloorTypeMenusTest, UpdatesWhileHiddenChangeNothingAndTheUnlockCardRedrawsOnlyOnAChange) {
    BuildMenu& menu = OpenMenu();
    TypeFloorItem& unlock = menu.Card(4);
    const int before = unlock.UnlockRedraws();
    menu.UpdateCanUnlock(4);   // The same look and price: nothing drawn
    EXPECT_EQ(unlock.UnlockRedraws(), before);
    // The menu is told only the index, so it has to read this flag from the same TypeFloor objects
    // the fixture holds.
    _types[4]->CanUpgrade = true;
    menu.UpdateCanUnlock(4);
    EXPECT_EQ(unlock.UnlockRedraws(), before + 1);
    EXPECT_EQ(unlock.Costs().GetText(), "<sprite=\"coin_icon\" index=0><color=#fff>2.5K");
    EXPECT_EQ(unlock.BuildImage().GetMaterial(), UIMaterial::None);

    // Both types are changed while the menu is hidden, then three updates are sent. The white
    // price and the +10 must stay, although the current data would give a red price and +999.
    menu.GetGameObject().SetActive(false);
    _types[4]->CanUpgrade = false;
    _types[0]->Profit = 999.0;
    menu.UpdateCanUnlock(4);
    menu.UpdateTypes(_types, _amounts, 2.0);
    menu.UpdateCanBuy(_amounts, _types);
    EXPECT_EQ(unlock.Costs().GetText(), "<sprite=\"coin_icon\" index=0><color=#fff>2.5K");
    EXPECT_EQ(menu.Card(0).Profit().GetText(), "+10<sprite=0>\t+12K<sprite=\"coin_icon\" index=0>");
}

TEST_F(FloorTypeMenusTest, TheFastUpgradeCardDrawsOncePerChangeOfWhatItShows) {
    // Passing the resolver lets the load supply the card's dependencies; OpenMenu passes none and
    // calls Construct itself.
    GameObject& root = Engine::UI::Layout::Load("FastUpgrade", _canvas, _scope.GetResolver());
    FastUpgrade* found = root.GetComponent<FastUpgrade>();
    ASSERT_NE(found, nullptr);
    FastUpgrade& card = *found;
    Frames(1, 0.0);
    TypeFloor& type = *_types[3];
    type.Price = 1500.0;
    type.CanUpgrade = true;
    card.UpdateItem(type, 1.0, false);
    card.UpdateItem(type, 1.0, false);   // Marked twice, drawn once after the frame
    EXPECT_EQ(card.Draws(), 0);
    Frames(1, 0.0);
    EXPECT_EQ(card.Draws(), 1);
    EXPECT_EQ(card.ButtonText().GetText(), "<color=#fff>Upgrade</color>\n<sprite=0><color=#fff>1.5K</color>");
    card.UpdateItem(type, 1.0, false);
    Frames(1, 0.0);
    EXPECT_EQ(card.Draws(), 1);   // The same state draws nothing

    // Too expensive, the video offered: the video icon and a hold that stops.
    type.CanUpgrade = false;
    // The third argument offers the video. With CanUpgrade off, the video icon replaces the price
    // and the hold gets its stop flag, so a long press ends without a click instead of repeating.
    card.UpdateItem(type, 1.0, true);
    Frames(1, 0.0);
    EXPECT_EQ(card.Draws(), 2);
    EXPECT_EQ(card.ButtonText().GetText(), "<color=#fff>Upgrade</color>\n<size=50><sprite=3>");
    EXPECT_TRUE(card.Hold().ShouldStop());
    // Neither affordable nor offered: gray text, the red price, the fourth sprite.
    card.UpdateItem(type, 1.0, false);
    Frames(1, 0.0);
    EXPECT_EQ(card.ButtonText().GetText(), "<color=#808080>Upgrade</color>\n<sprite=0><color=#f55>1.5K</color>");
    // Withdrawing the offer also clears the stop flag, so a hold can repeat again.
    EXPECT_FALSE(card.Hold().ShouldStop());
    EXPECT_EQ(card.ButtonImage().GetSprite()->name, "button_gray");

    // The last pump of a tier: evolve, its colour and sprite 1.
    type.PumpLevel = type.Max - 1;
    // The price is a plain field here, so moving PumpLevel leaves it at 1.5K; the label and the
    // sprite change.
    type.CanUpgrade = true;
    card.UpdateItem(type, 1.0, false);
    Frames(1, 0.0);
    EXPECT_EQ(card.ButtonText().GetText(), "<color=#fff>Evolve</color>\n<sprite=0><color=#fff>1.5K</color>");
    EXPECT_EQ(card.ButtonImage().GetSprite()->name, "button_purple");
    EXPECT_EQ(card.LevelText().GetText(), "LVL 9");
    // A type not open yet unlocks, on sprite 2.
    TypeFloor& next = *_types[4];
    // The same card now switches to another type; 2.5K is the price SetUp gave type 4.
    next.CanUpgrade = true;
    card.UpdateItem(next, 1.0, false);
    Frames(1, 0.0);
    EXPECT_EQ(card.ButtonImage().GetSprite()->name, "button_orange");
    EXPECT_EQ(card.ButtonText().GetText(), "<color=#fff>Unlock</color>\n<sprite=0><color=#fff>2.5K</color>");
}

TEST_F(FloorTypeMenusTest, CardStatesCompareEveryField) {
    FastUpgrade::CardState a;
    FastUpgrade::CardState b = a;
    EXPECT_TRUE(a.SameAs(b));
    b.Unlock = true;
    EXPECT_FALSE(a.SameAs(b));
    // Starting again from a copy of a leaves one differing field at a time, so this check cannot
    // pass because of the earlier change to Unlock.
    b = a;
    b.PointsPerBlock = 1.0;
    EXPECT_FALSE(a.SameAs(b));
}

TEST_F(FloorTypeMenusTest, ARevealPopsInStaysAndHidesAndASecondOneTakesOver) {
    GameObject& root = Engine::UI::Layout::Load("NewFloorType", _canvas, _scope.GetResolver());
    Keldrin::NewFloorType* found = root.GetComponent<Keldrin::NewFloorType>();
    ASSERT_NE(found, nullptr);
    Keldrin::NewFloorType& reveal = *found;
    // The arguments are the icon sprite (none here), the name, its colour, the backdrop colour, a
    // resource index and a coin amount that is already shortened.
    reveal.StartAnim(nullptr, "Gym", "#FFE3BB", "#FF9600", 3, "12K");
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(reveal.Name().GetText(), "<color=#FFE3BB>Gym</color>");
    EXPECT_EQ(reveal.Gives().GetText(), "Gives <sprite=3>");
    EXPECT_EQ(reveal.Coins().GetText(), "+12K<sprite=\"coin_icon\" index=0>");
    // The backdrop is #FF9600, and hex 96 is 150.
    EXPECT_NEAR(reveal.Back().Color().g, 150.0f / 255.0f, 1e-3f);
    EXPECT_FLOAT_EQ(reveal.Icon().GetTransform().LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(reveal.Rays().GetTransform().LocalScale().x, 0.0f);
    Frames(15, 0.1);   // 1.5 s: everything in
    EXPECT_FLOAT_EQ(reveal.Icon().GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(reveal.Coins().Color().a, 1.0f);
    EXPECT_FLOAT_EQ(reveal.Rays().GetTransform().LocalScale().x, 1.0f);
    // A second reveal at 2 s: the first one's end at 2.9 s no longer hides it.
    Frames(5, 0.1);
    // This starts 2 s after the first reveal. Left alone, the first would begin to fade at 2.9 s
    // and be gone by 3.3 s; the second lasts until 2.0 + 3.3 = 5.3 s.
    reveal.StartAnim(nullptr, "Library", "#FAD8FF", "#D54EFF", 4, "60K");
    Frames(20, 0.1);   // 4 s: past the first one's end
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_FLOAT_EQ(reveal.Name().Color().a, 1.0f);
    // This brings the second reveal to 3.5 s, just past its 3.3 s.
    Frames(15, 0.1);   // 2.9 s + 0.4 s of fading after the second start
    EXPECT_FALSE(root.ActiveSelf());
}

TEST_F(FloorTypeMenusTest, FirstOpenRevealsEveryTypeButTheFirstAndIgnoresIndexesFromTen) {
    GameObject& root = Engine::UI::Layout::Load("NewFloorType", _canvas, _scope.GetResolver());
    Keldrin::NewFloorType* reveal = root.GetComponent<Keldrin::NewFloorType>();
    ASSERT_NE(reveal, nullptr);
    Keldrin::UIController::FloorTypeWidgets widgets;
    widgets.Reveal = reveal;
    _ui->Construct(_scope.GetResolver(), *_localization, {}, {}, {});
    _ui->SetFloorTypeWidgets(widgets);
    // Index 0 is recorded as opened and shows one counter, but starts no reveal.
    _ui->FirstOpen(0, *_types[0], 2.0);
    EXPECT_EQ(reveal->Starts(), 0);
    EXPECT_EQ(_ui->VisibleCounters(), 1);
    // Type 0 is passed again, so the index alone causes the refusal; LastOpened and the number of
    // counters stay as they were.
    _ui->FirstOpen(10, *_types[0], 2.0);
    EXPECT_EQ(_ui->LastOpened(), 0);
    EXPECT_EQ(_ui->VisibleCounters(), 1);
    ASSERT_GT(_resources->FloorsIcons().size(), 3u);
    _types[3]->MoneyPerBlock = 5.0;
    _ui->FirstOpen(3, *_types[3], 2.0);
    // The visible counters are the opened index plus one: 0 gave 1, and 3 gives 4.
    EXPECT_EQ(_ui->VisibleCounters(), 4);
    EXPECT_EQ(reveal->Starts(), 1);
    EXPECT_EQ(reveal->Name().GetText(), "<color=#FFE3BB>Gym</color>");
    EXPECT_NEAR(reveal->Back().Color().r, 1.0f, 1e-3f);
    EXPECT_NEAR(reveal->Back().Color().g, 150.0f / 255.0f, 1e-3f);
    EXPECT_EQ(reveal->Coins().GetText(), "+12K<sprite=\"coin_icon\" index=0>");   // 5 × 2 × 1200
}

} // namespace
