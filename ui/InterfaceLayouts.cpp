/*
 * Prepares the interface layer for loading layouts: it chooses the sheet for sprite tags that name
 * none, loads the sheets that tags name, and ties type names to C++ classes. All of it goes into
 * registries of the engine's text and layout code, so it has to run before a layout that uses
 * these names is loaded.
 */
#include "ui/InterfaceLayouts.h"

#include "engine/Log.h"
#include "engine/ui/Layout.h"
#include "features/GlobalProgress.h"
#include "core/GameController.h"
#include "core/SoundController.h"
#include "features/Map.h"
#include "ui/UIController.h"
#include "features/MilestoneLandmarkPopup.h"
#include "features/MilestonesSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/AnimatedImage.h"
#include "ui/ButtonAnimation.h"
#include "ui/FlyingCoins.h"
#include "ui/CurveMesh.h"
#include "ui/Darker.h"
#include "ui/FloorLoopHud.h"
#include "ui/FloorTypeLayouts.h"
#include "ui/Loading.h"
#include "ui/LongPressEventTrigger.h"
#include "ui/MessagePopup.h"
#include "features/NotEnoughPopup.h"
#include "ui/SettingsPopup.h"
#include "ui/Shop.h"
#include "ui/ShopItem.h"
#include "ui/MenuButton.h"
#include "core/GameController.h"
#include "core/SaveStorage.h"
#include "core/SoundController.h"
#include "features/ShopSystem.h"
#include "ui/UIController.h"
#include "ui/NoInternet.h"
#include "ui/OfflineProgress.h"
#include "core/Localization.h"
#include "core/SoundController.h"
#include "features/TournamentButton.h"
#include "features/TournamentFeature.h"
#include "features/TournamentFlow.h"
#include "features/TournamentPopup.h"
#include "features/TournamentWinPopup.h"
#include "ui/PulseButton.h"
#include "ui/QuitConfirmPopup.h"
#include "ui/SideButtons.h"
#include "ui/TextPoint.h"
#include "ui/TimeToAd.h"
#include "ui/UIController.h"
#include "tower/CubeMesh.h"
#include "tower/GodRays.h"
#include "tower/ResourcesController.h"

#include <exception>
#include <string>

namespace Keldrin {

// Works in two parts. The default sheet and RegisterRichTextSheets come before the guard and run
// on each call; the named sheets and the types come after it and run on the first call only. A
// second call therefore sets the default sheet again but adds no sprite sheet or type twice.
void RegisterInterfaceLayoutTypes() {
    // "<sprite=0>" in HUD texts is the coin, 2 the gem, 3 the video.
    Engine::UI::Layout::SetDefaultTextSheet("TextIcons");
    RegisterRichTextSheets();
    static bool registered = false;
    if (registered) return;
    // Set before the work, not after it, so a sheet that fails to load below is not tried again by
    // a later call.
    registered = true;
    // The sheets rich texts name: "<sprite=\"coin_icon\" index=0>" and the like.
    for (const char* sheet : {"coin_icon", "floors_icons", "resources_icons"}) {
        // The try sits inside the loop, so one sheet that throws is logged and the next is still
        // loaded. The explicit std::string is needed because two C strings can't be joined with +;
        // "coin_icon" becomes "UI/Atlases/coin_icon".
        try {
            Engine::UI::Text::GlobalSprites().Add(Engine::UI::SpriteSheet::Load(std::string("UI/Atlases/") + sheet));
        } catch (const std::exception& e) {
            Engine::Log::Exception(e, std::string("[InterfaceLayouts] No sheet ") + sheet + ":");
        }
    }
    using Engine::UI::LayoutTypes;
    // The string is the name layouts use and is separate from the class name: renaming a class in
    // C++ must leave its string as it is, or layouts that use it no longer match. A new widget
    // needs its own line here before layouts can name it.
    LayoutTypes::Register<MessagePopup>("MessagePopup");
    LayoutTypes::Register<QuitConfirmPopup>("QuitConfirmPopup");
    LayoutTypes::Register<NoInternet>("NoInternet");
    LayoutTypes::Register<OfflineProgress>("OfflineProgress");
    LayoutTypes::Register<TournamentButton>("TournamentButton");
    LayoutTypes::Register<TournamentPopup>("TournamentPopup");
    LayoutTypes::Register<TournamentRatingItem>("TournamentRatingItem");
    LayoutTypes::Register<TournamentWinPopup>("TournamentWinPopup");
    LayoutTypes::Register<TimeToAd>("TimeToAd");
    LayoutTypes::Register<Loading>("Loading");
    LayoutTypes::Register<SideButtons>("SideButtons");
    LayoutTypes::Register<PulseButton>("PulseButton");
    LayoutTypes::Register<ButtonAnimation>("ButtonAnimation");
    LayoutTypes::Register<LongPressEventTrigger>("LongPressEventTrigger");
    LayoutTypes::Register<AnimatedImage>("AnimatedImage");
    LayoutTypes::Register<CurveMesh>("CurveMesh");
    LayoutTypes::Register<MilestoneLandmarkPopup>("MilestoneLandmarkPopup");
    LayoutTypes::Register<GlobalProgress>("GlobalProgress");
    LayoutTypes::Register<Map>("Map");
    LayoutTypes::Register<MapPlanetItem>("MapPlanetItem");
    LayoutTypes::Register<MapMilestoneItem>("MapMilestoneItem");
    LayoutTypes::Register<Shop>("Shop");
    LayoutTypes::Register<ShopItem>("ShopItem");
    LayoutTypes::Register<MenuButton>("MenuButton");
    LayoutTypes::Register<SettingsPopup>("SettingsPopup");
    LayoutTypes::Register<NotEnoughPopup>("NotEnoughPopup");
    LayoutTypes::Register<Darker>("Darker");
    LayoutTypes::Register<FlyingCoins>("FlyingCoins");
    LayoutTypes::Register<TextPoint>("TextPoint");
    LayoutTypes::Register<TextPointIcon>("TextPointIcon");
    LayoutTypes::Register<RisingTexts>("RisingTexts");
    LayoutTypes::Register<FastNewFloor>("FastNewFloor");
    LayoutTypes::Register<FloorLoopHud>("FloorLoopHud");
    // Sits behind the guard too, so repeated calls here don't repeat the floor types'
    // registration.
    RegisterFloorTypeLayoutTypes();
    LayoutTypes::Register<GodRays>("GodRays");
}

} // namespace Keldrin
