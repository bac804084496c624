/*
 * Measures what one frame of changing rich text costs, first up to the finished draw list and then
 * through the interface renderer on a headless backend. CounterScreen builds the scene, and both
 * benchmarks call its Frame, which rewrites the counters and rebuilds the list. Each benchmark
 * runs fifty frames untimed, then reads the allocation counter around every timed frame. A total
 * other than zero turns the run into an error, so a reported time stands for frames that allocated
 * nothing.
 */
#include "bench/AllocationCounter.h"

#include "engine/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>
#include <vector>

namespace {

using namespace Engine;
using namespace Engine::UI;

// A HUD-like screen: 200 counters whose rich text (an icon, a coloured amount) changes every frame.
struct CounterScreen {
    Canvas* canvas = nullptr;
    std::vector<Text*> texts;
    std::shared_ptr<SpriteSheet> sheet = std::make_shared<SpriteSheet>("icons");
    UIDrawList list;
    char buffer[64] = {};
    uint64_t frame = 0;

    CounterScreen() {
        Resources::SetRoot(KELDRIN_RESOURCES_DIR);
        Screen::SetSize(1080, 1920);
        auto icon = std::make_shared<Sprite>();
        icon->rect = {0, 0, 64, 64};
        icon->textureSize = {64, 64};
        sheet->Add(icon);
        auto& root = GameObject::Create("BenchCanvas");
        canvas = &root.AddComponent<Canvas>();
        for (int i = 0; i < 200; ++i) {
            auto& o = GameObject::Create("counter", &root);
            auto& rt = o.AddComponent<RectTransform>();
            rt.SetAnchors({0, 1}, {0, 1});
            // Four columns, with integer division giving the row: i = 199 is column 3, row 49, at
            // x 880 and y -1902, so the offsets of all 50 rows stay within the 1920 screen height.
            rt.SetAnchoredPosition({100.0f + static_cast<float>(i % 4) * 260.0f, -40.0f - static_cast<float>(i / 4) * 38.0f});
            rt.SetSizeDelta({250, 36});
            auto& t = o.AddComponent<Text>();
            t.SetFontSize(30);
            t.SetSpriteSheet(sheet);
            texts.push_back(&t);
        }
    }
    // canvas and texts are plain pointers that own nothing, so the root object has to be destroyed
    // by hand.
    ~CounterScreen() { GameObject::Destroy(canvas->GetGameObject()); }

    // Every counter gets a new value; then the whole canvas is laid out and drawn into the list.
    void Frame() {
        ++frame;
        for (size_t i = 0; i < texts.size(); ++i) {
            // Frame 1 gives 7919 to counter 0 and 112648 to counter 1. The modulo keeps a value to
            // eight digits at most, which the fixed buffer relies on.
            uint64_t value = (frame * 7919u + i * 104729u) % 100000000u;
            const char prefix[] = "<sprite=0> <color=#f55>";
            std::memcpy(buffer, prefix, sizeof prefix - 1);
            // The prefix takes 23 characters without its terminator, so the digits have 17 places
            // up to the limit of 40. With eight digits and the eight-character suffix the text
            // ends at 39 of 64.
            char* end = std::to_chars(buffer + sizeof prefix - 1, buffer + 40, value).ptr;
            const char suffix[] = "</color>";
            std::memcpy(end, suffix, sizeof suffix - 1);
            end += sizeof suffix - 1;
            texts[i]->SetText(std::string_view(buffer, static_cast<size_t>(end - buffer)));
        }
        canvas->Build(list);
    }
};

void BM_LayOutAndDraw200ChangingTexts(benchmark::State& state) {
    CounterScreen screen;
    // Warm-up: the digits' glyphs rasterised, every buffer at its working size.
    for (int i = 0; i < 50; ++i) screen.Frame();
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Bench::AllocationCount();
        screen.Frame();
        allocations += Bench::AllocationCount() - before;
        benchmark::DoNotOptimize(screen.list.Vertices().data());
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["quads"] = static_cast<double>(screen.list.QuadCount());
    // The test uses the total and not the average, so a single allocation in the whole run is
    // enough to fail it.
    if (allocations != 0) state.SkipWithError("laying out changing texts allocated");
}
BENCHMARK(BM_LayOutAndDraw200ChangingTexts)->Unit(benchmark::kMicrosecond);

// The same screen drawn through the interface renderer into the headless backend: batches refilled
// into kept meshes and materials every frame.
void BM_Render200ChangingTextsHeadless(benchmark::State& state) {
    CounterScreen screen;
    auto renderer = CreateHeadlessRenderer();
    UIRenderer ui(*renderer);
    // The texts change before RenderCanvas is given the canvas, and the drawing has to lie between
    // BeginFrame and EndFrame. The frame size repeats the one CounterScreen gives to Screen.
    auto frame = [&] {
        screen.Frame();
        renderer->BeginFrame(1080, 1920);
        ui.RenderCanvas(*screen.canvas);
        renderer->EndFrame();
    };
    for (int i = 0; i < 50; ++i) frame();
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Bench::AllocationCount();
        frame();
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["batches"] = ui.LastBatchCount();
    if (allocations != 0) state.SkipWithError("drawing changing texts allocated");
}
BENCHMARK(BM_Render200ChangingTextsHeadless)->Unit(benchmark::kMicrosecond);

} // namespace
