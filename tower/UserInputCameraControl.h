#pragma once
// Reads the touches once a frame (the mouse is finger 0): tells the tower controller whether the
// screen is pressed off the interface and whether a touch hit a tappable tower object, passes every
// new touch to the tap challenge, and refreshes the quick-build buttons when a touch begins or ends
// anywhere but on one of them.

#include "engine/Container.h"
#include "engine/platform/Touch.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"

#include <string_view>
#include <vector>

namespace Keldrin {

class BuildQueueSystem;
class MeshController;
class TapChallengeSystem;

class UserInputCameraControl : public Engine::Injectable<UserInputCameraControl> {
public:
    static constexpr std::string_view FastBuildTag = "FastBuild";

    UserInputCameraControl();
    UserInputCameraControl(const UserInputCameraControl&) = delete;
    // Out of line: the collaborators' types are complete only in the reader's own unit.
    void InjectWith(Engine::Resolver& resolver) override;

    void Construct(TapChallengeSystem& tapChallenge, BuildQueueSystem& buildQueue, MeshController& mesh);

    virtual int TouchCount() const;
    virtual const Engine::Touch& GetTouch(int index) const;

    // The frame step; Update runs it.
    void Step();

protected:
    void Start() override;
    void Update() override { Step(); }

    // The interface's answers; the current event system's (none: nothing is over the interface).
    virtual bool IsPointerOverInterface(int fingerId) const;
    virtual void RaycastInterface(glm::vec2 position, std::vector<Engine::UI::RaycastHit>& hits) const;
    // The calls out, one place each.
    virtual void Tap();
    virtual bool CheckClickResults(const Engine::Touch& touch);
    virtual void UpdateFastBuildButtons();
    virtual void SetInput(bool isPressing, bool isClickedOnObject);

private:
    bool CheckTouchUi(const Engine::Touch& touch);
    bool CheckTouchUiFinished(const Engine::Touch& touch);
    void CheckClickOnObjects(const Engine::Touch& touch, bool& clicked);
    void CheckFastBuild(const Engine::Touch& touch, bool& fastBuildDetected);

    TapChallengeSystem* _tapChallenge = nullptr;
    BuildQueueSystem* _buildQueue = nullptr;
    MeshController* _mesh = nullptr;
    Engine::UI::PointerEventData _eventData;
    std::vector<Engine::UI::RaycastHit> _raysastResults;
    std::vector<Engine::UI::RaycastHit> _results;
    Engine::UI::PointerEventData _eventDataCurrentPosition;
};

} // namespace Keldrin
