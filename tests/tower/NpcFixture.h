#pragma once
// The characters on the shipped content: the real resources, skins and figure templates, a
// controller injected through a scope, and a scripted generator.

#include "core/TowerState.h"
#include "engine/Container.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "features/BonusesSystem.h"
#include "support/EngineFixture.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/FloorType.h"
#include "tower/MapGenerator.h"
#include "tower/NpcController.h"
#include "tower/NpcTemplates.h"
#include "tower/ResourcesController.h"
#include "tower/SceneAssets.h"
#include "tower/Sequence.h"
#include "tower/SkinsController.h"

#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>

namespace KeldrinTest {

// The characters a floor shows, in the order its figures are placed.
class PickedCharacters : public Keldrin::FloorBuildingSystem {
public:
    std::deque<std::shared_ptr<const Keldrin::CharacterInfo>> next;   // None: a plain figure
    std::optional<Keldrin::Character> IsItBonus() override {
        if (next.empty()) {
            return std::nullopt;
        }
        std::shared_ptr<const Keldrin::CharacterInfo> info = next.front();
        next.pop_front();
        if (!info) {
            return std::nullopt;
        }
        Keldrin::Character c;
        c.Info = std::move(info);
        return c;
    }
};

inline std::shared_ptr<const Keldrin::CharacterInfo> MakeCharacter(const std::string& name, const std::string& mesh) {
    auto info = std::make_shared<Keldrin::CharacterInfo>();
    info->Name = name;
    info->Mesh = mesh;
    return info;
}

class NpcFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        _oldRoot = Engine::Resources::Root();
        if (const char* resources = std::getenv("KELDRIN_RESOURCES")) {
            Engine::Resources::SetRoot(resources);
        }
        random = std::make_shared<Engine::ScriptedRandom>(7);
        Engine::Random::SetSource(random);
        resources.Construct({});
        resources.Create();
        skins.Construct(resources);
        map = std::make_unique<Keldrin::MapGenerator>(resources, Engine::Lazy<Keldrin::Sequence>([this]() -> Keldrin::Sequence& { return *sequence; }));
        sequence = std::make_unique<Keldrin::Sequence>(
            *map, state, resources, Engine::Lazy<Keldrin::FloorBuildingSystem>([this]() -> Keldrin::FloorBuildingSystem& { return building; }),
            Engine::Lazy<Keldrin::BonusesSystem>([this]() -> Keldrin::BonusesSystem& { return bonuses; }), Engine::Lazy<Keldrin::MeshController>());
        scope = std::make_unique<Engine::Scope>();
        scope->Build([this](Engine::ContainerBuilder& b) {
            b.RegisterInstance<Keldrin::MapGenerator>(*map);
            b.RegisterInstance<Keldrin::Sequence>(*sequence);
            b.RegisterInstance<Keldrin::SkinsController>(skins);
            b.RegisterInstance<Keldrin::ResourcesController>(resources);
        });
        Engine::GameObject& holder = Engine::GameObject::Create("Figure templates");
        prefabs = Keldrin::MakeNpcTemplates(holder, Engine::Resources::LoadJson(Keldrin::SceneAssets::Resource),
                                            Keldrin::JsonField(Keldrin::SceneAssets::Resource));
        Engine::GameObject& tower = Engine::GameObject::Create("Tower");
        tower.SetActive(false);
        controller = &tower.AddComponent<Keldrin::NpcController>();
        controller->Construct(building, skins, resources, scope->GetResolver());
        controller->SetPrefabs(prefabs);
        tower.SetActive(true);
    }
    void TearDown() override {
        controller->Executor().WaitIdle();
        EngineFixture::TearDown();
        Engine::Random::SetSource(nullptr);
        Engine::Resources::SetRoot(_oldRoot);
    }

    // A floor of the given layout on the cake palette, its plate over the rectangle [x0, x1) x [z0, z1).
    std::unique_ptr<Keldrin::FloorType> Floor(const std::string& layout, int x0, int z0, int x1, int z1) {
        auto f = std::make_unique<Keldrin::FloorType>(glm::ivec3(30, 4, 30));
        f->Settings.LayoutName = layout;
        f->Settings.PaletteName = "cake";
        f->Index = 0;
        for (int x = x0; x < x1; ++x) {
            for (int z = z0; z < z1; ++z) {
                f->FloorMap[static_cast<size_t>(x)][static_cast<size_t>(z)] = 1;
            }
        }
        return f;
    }
    // A block of palette slot id at (x, y, z) facing d.
    Keldrin::BlockInfo Block(int id, int x, int y, int z, int d = 0) {
        Keldrin::BlockInfo b;
        b.Block = &_anyKind;
        b.Parameters.Id = id;
        b.Parameters.X = x;
        b.Parameters.Y = y;
        b.Parameters.Z = z;
        b.Parameters.D = d;
        return b;
    }
    // Lets the searches asked for so far finish and hands their paths over.
    void Deliver() {
        controller->Executor().WaitIdle();
        Frames(1, 0.0);
    }

    std::shared_ptr<Engine::ScriptedRandom> random;
    Keldrin::ResourcesController resources;
    Keldrin::SkinsController skins;
    Keldrin::TowerState state;
    PickedCharacters building;
    Keldrin::BonusesSystem bonuses;
    std::unique_ptr<Keldrin::MapGenerator> map;
    std::unique_ptr<Keldrin::Sequence> sequence;
    std::unique_ptr<Engine::Scope> scope;
    Keldrin::NpcPrefabs prefabs;
    Keldrin::NpcController* controller = nullptr;

private:
    Keldrin::MeshBlock _anyKind;
    std::string _oldRoot;
};

// Palette slots of the shipped palettes.
constexpr int Sponge = 2;    // A solid wall
constexpr int DoorSlot = 5;
constexpr int Lamp = 11;     // Walk-through
constexpr int RedBed = 12;
constexpr int Unknown = 99;  // Past the palette: the "error" block

} // namespace KeldrinTest
