#include "ui/InterfaceLayouts.h"

#include "engine/ui/Layout.h"
#include "ui/AnimatedImage.h"
#include "ui/ButtonAnimation.h"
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
#include "ui/TimeToAd.h"
#include "tower/CubeMesh.h"
#include "tower/GodRays.h"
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
    LayoutTypes::Register<Darker>("Darker");
    LayoutTypes::Register<FastNewFloor>("FastNewFloor");
    LayoutTypes::Register<FloorLoopHud>("FloorLoopHud");
    LayoutTypes::Register<GodRays>("GodRays");
}

} // namespace Keldrin
