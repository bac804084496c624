#include "ui/InterfaceLayouts.h"

#include "engine/ui/Layout.h"
#include "features/GlobalProgress.h"
#include "core/GameController.h"
#include "core/SoundController.h"
#include "features/Map.h"
#include "ui/UIController.h"
#include "features/MilestoneLandmarkPopup.h"
#include "features/MilestonesSystem.h"
#include "ui/AnimatedImage.h"
#include "ui/ButtonAnimation.h"
#include "ui/FlyingCoins.h"
#include "ui/CurveMesh.h"
#include "ui/Darker.h"
#include "ui/FloorLoopHud.h"
#include "ui/Loading.h"
#include "ui/LongPressEventTrigger.h"
#include "ui/MessagePopup.h"
#include "ui/NoInternet.h"
#include "ui/PulseButton.h"
#include "ui/QuitConfirmPopup.h"
#include "ui/SideButtons.h"
#include "ui/TextPoint.h"
#include "ui/TimeToAd.h"
#include "tower/CubeMesh.h"
#include "tower/ResourcesController.h"

namespace Keldrin {

void RegisterInterfaceLayoutTypes() {
    // "<sprite=0>" in HUD texts is the coin, 2 the gem, 3 the video.
    Engine::UI::Layout::SetDefaultTextSheet("TextIcons");
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::UI::LayoutTypes;
    LayoutTypes::Register<MessagePopup>("MessagePopup");
    LayoutTypes::Register<QuitConfirmPopup>("QuitConfirmPopup");
    LayoutTypes::Register<NoInternet>("NoInternet");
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
    LayoutTypes::Register<Darker>("Darker");
    LayoutTypes::Register<FlyingCoins>("FlyingCoins");
    LayoutTypes::Register<TextPoint>("TextPoint");
    LayoutTypes::Register<TextPointIcon>("TextPointIcon");
    LayoutTypes::Register<RisingTexts>("RisingTexts");
    LayoutTypes::Register<FastNewFloor>("FastNewFloor");
    LayoutTypes::Register<FloorLoopHud>("FloorLoopHud");
}

} // namespace Keldrin
