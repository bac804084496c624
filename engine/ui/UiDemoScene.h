#pragma once
// The interface test screen (--demo ui): a panel with a sprite, a button, rich text with colour
// tags and inline sprites, a Cyrillic line, an Arabic line in presentation forms, a scroll list and
// a hidden group. Its objects are named so tests can find them.

#include "engine/Object.h"

namespace Engine::UI {

struct UiDemoScene {
    static void Build(Scene& scene);                 // Builds the screen into the scene

    static constexpr const char* RichTextName = "Demo/Panel/RichText";
    static constexpr const char* CyrillicName = "Demo/Panel/Cyrillic";
    static constexpr const char* ArabicName = "Demo/Panel/Arabic";
    static constexpr const char* ButtonName = "Demo/Panel/Button";
    static constexpr const char* HiddenName = "Demo/Panel/Hidden/Red";
    static constexpr const char* SpriteName = "Demo/Panel/Icon";
    static constexpr const char* ListName = "Demo/Panel/List";
};

} // namespace Engine::UI
