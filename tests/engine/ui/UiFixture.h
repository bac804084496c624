#pragma once
// A clean engine with a screen of a known size and helpers that build interface objects.

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/EngineFixture.h"

#include <stdexcept>
#include <string>

namespace TestSupport {

class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::UI::Screen::Reset();
        Engine::UI::Screen::SetSize(1125, 2436);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::UI::Screen::Reset();
    }
    Engine::UI::Canvas& MakeCanvas(const std::string& name = "Canvas") {
        auto& o = Engine::GameObject::Create(name);
        return o.AddComponent<Engine::UI::Canvas>();
    }
    // An object under parent with the given anchors, anchored position and size delta.
    Engine::GameObject& MakeRect(const std::string& name, Engine::GameObject& parent, glm::vec2 anchorMin,
                                 glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size) {
        auto& o = Engine::GameObject::Create(name, &parent);
        auto& rt = o.AddComponent<Engine::UI::RectTransform>();
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetAnchoredPosition(position);
        rt.SetSizeDelta(size);
        return o;
    }
    // The element at a path under root ("Panel/Ok"), or the test's failure.
    static Engine::GameObject& Child(Engine::GameObject& root, const char* path) {
        Engine::Transform* t = root.GetTransform().Find(path);
        if (!t) throw std::runtime_error(std::string("no element ") + path);
        return t->GetGameObject();
    }
    template <typename T>
    static T& Own(Engine::GameObject& o) {
        T* c = o.GetComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + o.Name());
        return *c;
    }
    template <typename T>
    static T& Part(Engine::GameObject& root, const char* path) { return Own<T>(Child(root, path)); }
    Engine::UI::Image& MakeImage(const std::string& name, Engine::GameObject& parent, glm::vec2 position,
                                 glm::vec2 size) {
        auto& o = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        return o.AddComponent<Engine::UI::Image>();
    }
};

} // namespace TestSupport
