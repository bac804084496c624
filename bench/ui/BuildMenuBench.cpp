// The build menu open while the coin balance changes every frame: the unlock card flips between
// affordable and not, the open cards' affordability is refreshed, and the canvas is laid out and
// drawn. Allocates nothing.
#include "bench/AllocationCounter.h"

#include "core/Localization.h"
#include "core/SoundController.h"
#include "engine/Container.h"
#include "engine/FrameLoop.h"
#include "engine/Resources.h"
#include "engine/SystemLanguage.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "tower/BuildQueueSystem.h"
#include "tower/FloorTypesSystem.h"
#include "tower/TypeFloor.h"
#include "ui/BuildMenu.h"
#include "ui/InterfaceLayouts.h"
#include "ui/UIController.h"
#include "features/BonusesSystem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Drives the shipped build menu by hand, without the rest of the game. It loads the menu's layout
// under a bare canvas, gives it a small container and eight made-up floor types, then repeats a
// step that changes a type, tells the menu, runs a frame and draws the canvas. After a warm-up, a
// single allocation in the measured steps fails the run.
void BM_BuildMenuOpenWhileCoinsChange(benchmark::State& state) {
    Engine::Resources::SetRoot(KELDRIN_RESOURCES_DIR);
    Engine::SceneManager::Reset();
    Engine::Time::Reset();
    Engine::UI::Screen::SetSize(1125, 2436);
    // Must precede the layout load: the menu component is fetched from the loaded object and
    // dereferenced without a null test.
    Keldrin::RegisterInterfaceLayoutTypes();
    Engine::FrameLoop loop;
    auto& data = Engine::GameObject::Create("Data");
    auto& localization = data.AddComponent<Keldrin::Localization>();
    localization.Init(Engine::SystemLanguage::English);
    auto& ui = data.AddComponent<Keldrin::UIController>();
    auto& root = Engine::GameObject::Create("GameCanvas");
    auto& canvas = root.AddComponent<Engine::UI::Canvas>();
    // Outlives the menu, which is handed its resolver: the scene is reset at the end of the
    // function, before the locals go.
    Engine::Scope scope;
    scope.Build([&](Engine::ContainerBuilder& b) {
        b.RegisterInstance<Keldrin::UIController>(ui);
        b.RegisterInstance<Keldrin::Localization>(localization);
    });
    Engine::GameObject& menuObject = Engine::UI::Layout::Load("BuildMenu", &root);
    Keldrin::BuildMenu& menu = *menuObject.GetComponent<Keldrin::BuildMenu>();
    menu.Construct({}, {}, ui, localization, scope.GetResolver());
    menuObject.SetActive(true);
    std::vector<std::shared_ptr<Keldrin::TypeFloor>> types;
    for (int i = 0; i < 8; ++i) {
        auto type = std::make_shared<Keldrin::TypeFloor>(i, Keldrin::TypeFloor::FirstOpenCallback{});
        // Types 0 to 3 are open and 4 to 7 closed; type 4 is the one the step offers for
        // unlocking.
        type->IsOpen = i < 4;
        type->CanBuild = true;
        type->Profit = 10.0 * (i + 1);
        type->MoneyPerBlock = 5.0;
        // Costs are written as negative amounts, and type i draws on resource i - 1, so type 0
        // costs nothing.
        if (i > 0) type->Costs = {{i - 1, -100.0}};
        types.push_back(type);
    }
    types[4]->Price = 2500.0;
    // Chosen so that the open types differ: against a cost of 100, type 1 has 500 and type 3 has
    // 300, while type 2 has just 50.
    std::vector<Keldrin::ManagedDouble> amounts = {500.0, 50.0, 300.0, 20.0};
    menu.UpdateTypes(types, amounts, 2.0);
    Engine::UI::UIDrawList list;
    int32_t frame = 0;
    auto step = [&] {
        // True on even frames and false on odd ones, so each frame has to redraw the unlock card.
        // The amounts themselves stay the same.
        types[4]->CanUpgrade = frame % 2 == 0;
        menu.UpdateCanUnlock(4);
        menu.UpdateCanBuy(1, amounts, types);
        ++frame;
        loop.RunFrame(1.0 / 60.0);
        // Built after the frame has run, so the list holds this step's changes.
        canvas.Build(list);
    };
    for (int i = 0; i < 120; ++i) step();   // Both looks drawn, buffers at their working size
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Bench::AllocationCount();
        step();
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // Checks the total, since a rare allocation could vanish in the average.
    if (allocations != 0) state.SkipWithError("a build-menu frame allocated");
    Engine::SceneManager::Reset();
}
BENCHMARK(BM_BuildMenuOpenWhileCoinsChange)->Unit(benchmark::kMicrosecond);

} // namespace
