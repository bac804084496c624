#pragma once
// An interface test on the shipped resources: the game's layout types registered and a canvas to
// load a shipped layout under.

#include "engine/Resources.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFixture.h"
#include "ui/InterfaceLayouts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace TestSupport {

class ShippedLayoutFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const char* shipped = std::getenv("KELDRIN_RESOURCES");
        ASSERT_NE(shipped, nullptr);
        _oldRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(shipped);
        Keldrin::RegisterInterfaceLayoutTypes();
        _canvas = &MakeCanvas("GameCanvas").GetGameObject();
    }
    void TearDown() override {
        UiFixture::TearDown();
        Engine::Resources::SetRoot(_oldRoot);
    }
    // The layout's root with its component, or the test's failure.
    template <typename T>
    T& LoadShipped(const char* path, Engine::GameObject*& root) {
        root = &Engine::UI::Layout::Load(path, _canvas);
        return Own<T>(*root);
    }

    Engine::GameObject* _canvas = nullptr;

private:
    std::string _oldRoot;
};

} // namespace TestSupport
