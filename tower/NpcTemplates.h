#pragma once
// The figure templates of the walking characters, made from the scene's "Figures" section: each a
// root with its Npc, an animator of its model kind, its limb swing and one skinned part per child.

#include "engine/Resources.h"
#include "tower/JsonField.h"
#include "tower/NpcController.h"

namespace Engine {
class GameObject;
}

namespace Keldrin {

// Makes the templates under holder (kept inactive). A missing section or template leaves that
// template out (the controller makes a bare stand-in); a missing mesh throws naming the field.
NpcPrefabs MakeNpcTemplates(Engine::GameObject& holder, const Engine::Json& scene, const JsonField& at);

// The same from the shipped scene; a broken file is logged and leaves the stand-ins.
NpcPrefabs LoadNpcTemplates(Engine::GameObject& holder);

} // namespace Keldrin
