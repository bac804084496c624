/*
 * Builds the leaderboard screen from its layout, fills in the texts and tracks the one open screen
 * in a static pointer that doesn't own it. Open sets that pointer last; Close and OnDestroy clear
 * it, but only when it still names their own screen, so a replaced screen can't unregister its
 * successor. SetTexts has to run before Open, as the texts are looked up once while the screen is
 * built.
 */
#include "services/LeaderboardScreen.h"

#include "engine/ui/Button.h"
#include "services/Leaderboards.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <stdexcept>

namespace Keldrin {

namespace {

LeaderboardScreen*& OpenScreen() {
    static LeaderboardScreen* screen = nullptr;
    return screen;
}

// Throws both when the path is missing and when the object there lacks the component, so a broken
// layout fails in Open and not later on a null pointer.
template <typename T>
T& Part(Engine::GameObject& root, std::string_view path) {
    Engine::Transform* found = root.GetTransform().Find(path);
    T* part = found ? found->GetGameObject().GetComponent<T>() : nullptr;
    if (!part) {
        throw std::runtime_error("Leaderboard layout has no " + std::string(path));
    }
    return *part;
}

LeaderboardScreen::Texts& ScreenTexts() {
    static LeaderboardScreen::Texts texts;
    return texts;
}

std::string Text(const std::string& key) { return ScreenTexts() ? ScreenTexts()(key) : key; }

} // namespace

void LeaderboardScreen::SetTexts(Texts texts) { ScreenTexts() = std::move(texts); }

LeaderboardScreen* LeaderboardScreen::Current() { return OpenScreen(); }

LeaderboardScreen& LeaderboardScreen::Open(const std::string& board, const std::string& player, std::optional<int64_t> best) {
    if (LeaderboardScreen* open = Current()) {
        open->Close();
    }
    auto& root = Engine::GameObject::Create("LeaderboardScreen");
    // Keeps the screen open across a scene change.
    Engine::GameObject::DontDestroyOnLoad(root);
    root.SetLayer(Engine::Layers::UI);
    root.AddComponent<Engine::UI::RectTransform>().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    root.AddComponent<Engine::UI::Canvas>().SetSortingOrder(SortingOrder);
    auto& screen = root.AddComponent<LeaderboardScreen>();
    try {
        Engine::GameObject& layout = Engine::UI::Layout::Load(LayoutPath, &root);
        // Only the second id reads as the Moon; any other board, even an unknown one, is titled
        // Earth.
        screen._board = Text(board == Leaderboards::Ids()[1] ? "moon" : "earth");
        screen._player = player;
        screen._best = best ? std::to_string(*best) : std::string("-");
        Part<Engine::UI::Text>(layout, "Panel/Ribbon/Title").SetText(Text("leaderboard"));
        Part<Engine::UI::Text>(layout, "Panel/Board").SetText(screen._board);
        Part<Engine::UI::Text>(layout, "Panel/Row/Player").SetText(screen._player);
        Part<Engine::UI::Text>(layout, "Panel/Row/Best").SetText(screen._best);
        Part<Engine::UI::Text>(layout, "Panel/Caption").SetText(Text("best_floor"));
        Part<Engine::UI::Button>(layout, "Panel/Close").OnClick().Add([&screen] { screen.Close(); });
    } catch (...) {
        // Removes the half-built screen before passing the error on. Current() stays null then, as
        // the previous screen was already closed.
        Engine::GameObject::Destroy(root);
        throw;
    }
    OpenScreen() = &screen;
    return screen;
}

void LeaderboardScreen::Close() {
    if (_closed) {
        return;
    }
    // Stays set until the object is gone, so a second click or back key does nothing.
    _closed = true;
    if (OpenScreen() == this) {
        OpenScreen() = nullptr;
    }
    Engine::GameObject::Destroy(GetGameObject());
}

void LeaderboardScreen::Update() {
    auto* events = Engine::UI::EventSystem::Current();
    if (events && events->ConsumeBackKey()) {
        Close();
    }
}

// Covers a screen destroyed without Close, which would otherwise leave a dangling pointer.
void LeaderboardScreen::OnDestroy() {
    if (OpenScreen() == this) {
        OpenScreen() = nullptr;
    }
}

} // namespace Keldrin
