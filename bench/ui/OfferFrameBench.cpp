// A frame of a bonus scene's waiting offer: the dim layer, the speech cloud typed out and wobbling,
// the watch and decline buttons waiting for the player. Allocates nothing.
#include "bench/AllocationCounter.h"

#include "engine/FrameLoop.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "ui/Tessellation.h"
#include "ui/TutorialController.h"

#include <benchmark/benchmark.h>

namespace {

// Builds the tutorial presenter's overlay by hand from plain UI elements, brings up an offer and
// measures frames in which nothing happens but waiting. The offer is a routine that runs on the
// frame loop, so frames must pass before it settles. Routines, tweens, scenes and time are all
// static, so they are reset at the start, and all but time again at the end.
Engine::GameObject& Element(const char* name, Engine::GameObject& parent) {
    auto& object = Engine::GameObject::Create(name, &parent);
    object.AddComponent<Engine::UI::RectTransform>();
    return object;
}

void BM_WaitingOfferFrame(benchmark::State& state) {
    Engine::SceneManager::Reset();
    Engine::Routines::Reset();
    Engine::Tweens::Reset();
    Engine::Time::Reset();
    Engine::UI::Screen::SetSize(1125, 2436);
    Engine::FrameLoop loop;
    auto& root = Engine::GameObject::Create("Presenter");
    auto& tutorial = root.AddComponent<Keldrin::TutorialController>();
    Keldrin::TutorialController::Overlay overlay;
    overlay.Foreground = &Element("Foreground", root);
    auto& dim = Element("Container", root);
    overlay.Container = &dim.AddComponent<Engine::UI::Image>();
    auto& cloud = Element("SpeechCloud", root);
    overlay.SpeechCloud = &cloud.AddComponent<Engine::UI::Image>();
    cloud.AddComponent<Keldrin::Tessellation>();
    overlay.SpeechCloudText = &Element("Text", cloud).AddComponent<Engine::UI::Text>();
    auto& watch = Element("WatchButton", root);
    watch.AddComponent<Engine::UI::Image>();
    watch.AddComponent<Engine::UI::Button>();
    Element("Text", watch).AddComponent<Engine::UI::Text>();
    // The button is complete before it is hidden; it serves as a template, not as a button on
    // screen.
    watch.SetActive(false);
    overlay.WatchButtonTemplate = &watch;
    auto& no = Element("NoButton", root);
    no.AddComponent<Engine::UI::Text>();
    no.AddComponent<Engine::UI::Button>();
    no.SetActive(false);
    overlay.NoButtonTemplate = &no;
    // Handed over only once every field is set, and before any call that shows something.
    tutorial.SetOverlay(overlay);

    tutorial.Initialize(false);
    tutorial.FadeIn();
    tutorial.ShowSpeechCloud({0.0f, 300.0f}, glm::vec3(1.0f), {700.0f, 300.0f}, "Watch a video and get", 0.0005f, 0.2f);
    // The handle is kept so that the end of the run can check the offer and stop it.
    auto offer = Engine::StartRoutine(tutorial, tutorial.ShowButtons({0.0f, -100.0f}, Keldrin::AdPlacement::BonusLevel, "Open"));
    // Past the pop-in, the typing and the decline button's arrival and fade.
    for (int i = 0; i < 300; ++i) {
        loop.RunFrame(1.0 / 60.0);
    }
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = Bench::AllocationCount();
        loop.RunFrame(1.0 / 60.0);
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // An offer that had finished would leave idle frames, and a count of zero would then prove
    // nothing about waiting.
    if (!offer.IsRunning()) state.SkipWithError("the offer ended by itself");
    if (allocations != 0) state.SkipWithError("a waiting offer's frame allocated");
    // Stopped while the presenter it runs on still exists; the scene is reset last.
    offer.Stop();
    Engine::Routines::Reset();
    Engine::Tweens::Reset();
    Engine::SceneManager::Reset();
}
BENCHMARK(BM_WaitingOfferFrame)->Unit(benchmark::kMicrosecond);

} // namespace
