#pragma once
// Interface layout files: a tree of named elements in JSON under "UI/Layouts/", built into objects
// with their rectangles, graphics, buttons, groups, masks and scroll views, and the game's
// components, whose declared fields are bound to elements and values at load, before injection.
//
//   {"name": "MessagePopup", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
//    "image": {"color": "#00000080"},
//    "children": [{"include": "Templates/PopupFrame", "name": "Panel",
//                  "overrides": {"Title": {"text": {"text": "Notice"}}}}],
//    "components": [{"type": "MessagePopup", "bind": {"panel": "Panel", "okButton": "Panel/Ok"}}]}
//
// Each element may have: name, active, template (loads inactive), layer, tag, rect {anchorMin, anchorMax,
// pivot, position, size, offsetMin, offsetMax}, scale, rotation, image {sprite, type, color, raycast,
// nativeSize, fillMethod, fillOrigin, fillAmount, clockwise}, rawImage {texture, uvRect, color, raycast},
// text {text, font, size, autoSize, align, wrap, lineSpacing, outline, color, raycast, spriteSheet},
// button {transition, target, pressed, disabled, colors, interactable}, canvasGroup {alpha,
// interactable, blocksRaycasts, ignoreParentGroups}, mask, scroll {content, viewport, horizontal,
// vertical, movement, inertia, deceleration, elasticity}, canvas {sortingOrder, planeDistance},
// eventSystem, children, include + overrides, components [{type, enabled, bind}]. Anything else is
// a LayoutError naming the file, the element's path and the key.

#include "engine/ui/LayoutBinding.h"

#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {
class Resolver;
}

namespace Engine::UI {

// The component types layout files may name, each with the fields it declares.
class LayoutTypes {
public:
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        Component& (*add)(GameObject&) = nullptr;
        std::vector<LayoutField> fields;
    };

    // Lets layouts add T by this name; T declares `static void Fields(Binder<T>&)` (or none).
    template <typename T>
    static void Register(std::string name);
    static const Entry* Find(std::string_view name);                  // None when not registered
    static const Entry* Find(std::type_index type);

private:
    static void Add(Entry entry);
    template <typename T>
    static Component& AddTo(GameObject& o) { return o.AddComponent<T>(); }
};

class Layout {
public:
    static constexpr std::string_view Folder = "UI/Layouts/";
    // Builds the layout "UI/Layouts/<path>.json" under the parent (the active scene's root when none)
    // and binds its components; Awake waits for the outermost DeferAwake. Throws LayoutError and
    // leaves nothing behind.
    static GameObject& Load(std::string_view path, GameObject* parent = nullptr);
    // The same, then injects every component of the tree through the resolver before any Awake.
    static GameObject& Load(std::string_view path, GameObject* parent, Resolver& resolver);
    // Sprite sheets by name ("Hud" is "UI/Atlases/Hud"), loaded once and shared.
    static std::shared_ptr<SpriteSheet> Sheet(std::string_view name);
    static void SetSheet(std::shared_ptr<SpriteSheet> sheet);          // Puts a sheet in place of the loaded one (tests, generated sheets)
    // The sheet of <sprite=N> for texts that name none; empty for none.
    static void SetDefaultTextSheet(std::string name);
    static void ClearCaches();                                         // Forgets loaded sheets and fonts
};

template <typename T>
void LayoutTypes::Register(std::string name) {
    Entry e;
    e.name = std::move(name);
    e.type = typeid(T);
    e.add = &LayoutTypes::AddTo<T>;
    if constexpr (requires(Binder<T>& b) { T::Fields(b); }) {
        Binder<T> binder(e.fields);
        T::Fields(binder);
    }
    Add(std::move(e));
}

} // namespace Engine::UI
