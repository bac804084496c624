// A HUD frame of the game on the shipped main canvas: the coin balance changing every frame, the
// ring filling and cycling its hues on a bonus floor, 30 rising texts in the air, and the canvas
// laid out and drawn. Allocates nothing.
#include "bench/AllocationCounter.h"

#include "engine/FrameLoop.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIRenderer.h"
#include "core/Localization.h"
#include "features/BonusesSystem.h"
#include "tower/BuildQueueSystem.h"
#include "tower/FloorTypesSystem.h"
#include "ui/CounterText.h"
#include "ui/FloorLoopHud.h"
#include "ui/InterfaceLayouts.h"
#include "ui/TextPoint.h"
#include "ui/UIController.h"

#include <benchmark/benchmark.h>


namespace {

void BM_HudFrameWithChangingCoinsAndRing(benchmark::State& state) {
    Engine::Resources::SetRoot(KELDRIN_RESOURCES_DIR);
    Engine::SceneManager::Reset();
    Engine::Time::Reset();
    Engine::UI::Screen::SetSize(1125, 2436);
    Engine::FrameLoop loop;
    Keldrin::RegisterInterfaceLayoutTypes();
    auto& root = Engine::UI::Layout::Load("GameCanvas");
    auto& canvas = *root.GetComponent<Engine::UI::Canvas>();
    auto& ui = Engine::GameObject::Create("UIController").AddComponent<Keldrin::UIController>();
    auto* hud = root.GetComponent<Keldrin::FloorLoopHud>();
    ui.SetHud(hud);
    hud->Link(ui, {}, {}, {});
    ui.SetRisingTexts(root.GetComponentInChildren<Keldrin::RisingTexts>(true));
    ui.UpdateCurrentFloorProgress(-1);
    Engine::UI::UIDrawList list;
    int32_t frame = 0;
    auto step = [&] {
        // 1.25M to 1.99M over and over: the warm-up has drawn every text the counter shows.
        const double points = 1250000.0 + 1234.0 * static_cast<double>(frame % 600);
        ui.UpdatePoints(Keldrin::ManagedDouble(points));
        ui.UpdatePoints(Keldrin::ManagedDouble(points + 1.0));   // Twice a frame, drawn once
        ui.FillCurrentFloorProgress(frame % 40, 40);
        // One rising text a frame, each 0.7 s in the air: 30 at a time.
        ui.ShowCointText(glm::vec3(300.0f + static_cast<float>(frame % 7) * 80.0f, 1200.0f, 0.0f), 1000.0 + frame % 900);
        ++frame;
        loop.RunFrame(0.7 / 30.0);
        canvas.Build(list);
    };
    for (int i = 0; i < 600; ++i) step();   // Every digit rasterised, buffers at their working size
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Bench::AllocationCount();
        step();
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (allocations != 0) state.SkipWithError("a HUD frame allocated");
    Engine::SceneManager::Reset();
}
BENCHMARK(BM_HudFrameWithChangingCoinsAndRing)->Unit(benchmark::kMicrosecond);

} // namespace
