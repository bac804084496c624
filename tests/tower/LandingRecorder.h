#pragma once
// A tower controller that records what falling objects and doors report to it (landings with the
// frame they came in, door clips). Its collaborators' headers are here because deriving from it needs them.

#include "core/AmbientMusic.h"
#include "core/LevelsController.h"
#include "core/TowerState.h"
#include "features/BonusesSystem.h"
#include "features/DoubleSpeedFeature.h"
#include "features/HoldManagerFeature.h"
#include "features/SpeedFeature.h"
#include "tower/Bounce.h"
#include "tower/BuildQueueSystem.h"
#include "tower/FloorBuildingSystem.h"
#include "tower/LightController.h"
#include "tower/MapGenerator.h"
#include "tower/MeshController.h"
#include "tower/ResourcesController.h"
#include "tower/Sequence.h"
#include "tower/TowerEnvironment.h"
#include "ui/UIController.h"

#include <vector>

namespace TestSupport {

class LandingRecorder : public Keldrin::MeshController {
public:
    struct Hit {
        int frame;
        glm::vec3 position;
        Keldrin::Name sound;
        Keldrin::BlockInfo type;  // The bounce's Type during the report
    };
    struct Handed {
        int frame;
        Engine::GameObject* object;
        Keldrin::BlockInfo info;
        bool disable;
    };
    void FirstHitOfObject(Keldrin::Bounce& bounce, glm::vec3 position, Keldrin::Name sound) override {
        hits.push_back({Frame(), position, sound, bounce.Type});
    }
    void AddToMesh(Engine::GameObject& o, const Keldrin::BlockInfo& info, bool disable) override {
        handed.push_back({Frame(), &o, info, disable});
    }
    void PlayDoorClip(Keldrin::DoorSound sound) override { doorClips.push_back(sound); }
    int Frame() const { return frame ? *frame : 0; }

    const int* frame = nullptr;
    std::vector<Hit> hits;
    std::vector<Handed> handed;
    std::vector<Keldrin::DoorSound> doorClips;
};

} // namespace TestSupport
