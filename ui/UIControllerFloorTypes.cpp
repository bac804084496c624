// The floor-type half of the HUD controller: the colour tables and icons the floor-type widgets read.
#include "ui/UIController.h"

#include "core/AmbientMusic.h"
#include "core/SoundController.h"
#include "core/TowerState.h"
#include "core/Vibration.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "services/Analytics.h"
#include "tower/ResourcesController.h"
#include "ui/BuildMenu.h"
#include "ui/Darker.h"
#include "ui/FloorsQueue.h"
#include "ui/NewFloorType.h"
#include "core/Extensions.h"
#include "core/Localization.h"
#include "tower/TypeFloor.h"

#include <algorithm>
#include <array>

namespace Keldrin {
namespace {

// Light and back colours pair up by index: entry 3 here goes with entry 3 of ColorsBack. A new
// type needs an entry in both tables, and FloorTypeColors raised with them.
constexpr std::array<std::string_view, UIController::FloorTypeColors> Colors = {
    "#C6F3C4", "#FFFFCA", "#C8FCFF", "#FFE3BB", "#FAD8FF", "#CCF8EE", "#C3D6FD", "#EFFFD8"};
constexpr std::array<std::string_view, UIController::FloorTypeColors> ColorsBack = {
    "#92FF2A", "#FFEB20", "#00AAFF", "#FF9600", "#D54EFF", "#21FFCC", "#627BFF", "#AFFF00"};

// Parses ColorsBack on the first call and hands out the same array by reference afterwards, so the
// strings are not parsed again on each lookup. GetBackColor and GetBackgroundColor therefore give
// one colour in two forms, text and vector.
const std::array<glm::vec4, UIController::FloorTypeColors>& BackgroundColors() {
    static const std::array<glm::vec4, UIController::FloorTypeColors> colors = [] {
        std::array<glm::vec4, UIController::FloorTypeColors> out{};
        for (size_t i = 0; i < out.size(); ++i) Engine::UI::RichText::ParseColor(ColorsBack[i], out[i]);
        return out;
    }();
    return colors;
}

// The tables hold types 0 to 7; anything else reads the nearest end rather than past it.
size_t Clamp(int32_t index) {
    // Index -2 reads entry 0 and 9 reads entry 7. The clamp comes before the cast, since a
    // negative number turned into size_t would be huge.
    return static_cast<size_t>(std::clamp(index, 0, UIController::FloorTypeColors - 1));
}

} // namespace

// The view points into a string literal, so callers may keep it without copying.
std::string_view UIController::GetLightColor(int32_t index) { return Colors[Clamp(index)]; }

std::string_view UIController::GetBackColor(int32_t index) { return ColorsBack[Clamp(index)]; }

glm::vec4 UIController::GetBackgroundColor(int32_t index) { return BackgroundColors()[Clamp(index)]; }

// Looks the controller up on first use, first through the resolver and then by searching the
// scene. A found pointer is kept, while a miss is not remembered, so the next call tries again.
ResourcesController* UIController::FloorIcons() {
    if (!_resourcesController && _resolver) _resourcesController = _resolver->TryResolve<ResourcesController>();
    if (!_resourcesController) _resourcesController = GetGameObject().GetScene().FindComponent<ResourcesController>(true);
    return _resourcesController;
}

// Unlike the colour lookups, an index outside the icon list gives null instead of the nearest
// entry, so callers must handle a missing sprite.
std::shared_ptr<const Engine::UI::Sprite> UIController::GetFloorPreview(int32_t index) {
    ResourcesController* resources = FloorIcons();
    if (!resources || index < 0 || static_cast<size_t>(index) >= resources->FloorsIcons().size()) return nullptr;
    return resources->FloorsIcons()[static_cast<size_t>(index)].Medium;
}

SoundController* UIController::Sound() {
    if (!_sound && _resolver) _sound = _resolver->TryResolve<SoundController>();
    return _sound;
}

// Call once for a given set of buttons: every call adds handlers and none is removed here. The
// handlers hold a bare this, so the controller has to outlive the buttons' use of them.
void UIController::SetFloorTypeWidgets(const FloorTypeWidgets& widgets) {
    _widgets = widgets;
    if (_widgets.AddNewFloor) _widgets.AddNewFloor->OnClick().Add([this] { OpenBuildMenu(); });
    if (_widgets.Menu && _widgets.Menu->CloseButton()) _widgets.Menu->CloseButton()->OnClick().Add([this] { CloseBuildMenu(); });
}

// The menu object's own active flag is the state, so there is no separate flag to keep in step.
bool UIController::IsBuildMenuShown() const { return _widgets.Menu && _widgets.Menu->GetGameObject().ActiveSelf(); }

void UIController::OpenBuildMenu() {
    // A second press while the menu is up stops here, which keeps the music from being turned down
    // twice and the opening from being reported twice.
    if (!_widgets.Menu || IsBuildMenuShown()) return;
    _widgets.Menu->GetGameObject().SetActive(true);
    if (_darkBackground) _darkBackground->Show();
    if (auto* sound = Sound()) sound->PlayOpenMenu();
    if (auto* music = Music()) music->TurnDown();
    auto* state = _resolver ? _resolver->TryResolve<TowerState>() : nullptr;
    // Without a TowerState, the controller's own level counter is reported instead.
    Analytics::OpenBuildMenu(state ? static_cast<int>(state->LevelsCount) : _levelsCounter);
    _lastHide = _widgets.Menu->CloseButton();
}

// Mirrors OpenBuildMenu: what that shows or turns down, this hides or turns up. Add any new step
// there with its counterpart here.
void UIController::CloseBuildMenu() {
    if (!_widgets.Menu) return;
    _widgets.Menu->GetGameObject().SetActive(false);
    if (_darkBackground) _darkBackground->Hide();
    if (auto* sound = Sound()) sound->PlayCloseMenu();
    if (auto* music = Music()) music->TurnUp();
    Vibration::Close();
}

void UIController::AddAsFirstToFloorsQueue(std::shared_ptr<const Engine::UI::Sprite> icon) {
    if (_widgets.Queue) _widgets.Queue->AddFirst(std::move(icon));
}

// All the checks come before the animation, so a reveal either starts with icon, name, colours and
// reward or does nothing, sound included. Index 0 is refused along with negative ones.
void UIController::RevealNewType(int32_t index, const TypeFloor& type, double pointsMultiplier) {
    if (index <= 0 || !_widgets.Reveal || !_localization) return;
    ResourcesController* resources = FloorIcons();
    if (!resources || static_cast<size_t>(index) >= resources->FloorsIcons().size()) return;
    const auto& big = resources->FloorsIcons()[static_cast<size_t>(index)].Big;
    if (!big) return;
    // The reward is for a whole floor: at 2 per block and a multiplier of 3, the text shows 6
    // times FloorBlocks, shortened by ToKMB.
    const std::string reward = Extensions::ToKMB(type.MoneyPerBlock * pointsMultiplier * TypeFloor::FloorBlocks);
    _widgets.Reveal->StartAnim(big, _localization->GetTypeName(index, false), GetLightColor(index), GetBackColor(index), index, reward);
    if (auto* sound = Sound()) sound->PlayBigUnlock();
}

} // namespace Keldrin
