/*
 * Turns the frame's touches into one pressed flag and one clicked flag for the tower controller.
 * Step walks the touches, asks the interface whether each lies over it, and gathers the answers
 * across all fingers before a single SetInput call. New touches also go to the tap challenge, and
 * beginnings and endings decide whether the quick-build buttons are refreshed. The outgoing calls
 * do nothing until Construct has supplied their targets.
 */
#include "tower/UserInputCameraControl.h"

#include "engine/platform/Input.h"
#include "features/TapChallengeSystem.h"
#include "tower/BuildQueueSystem.h"
#include "tower/MeshController.h"

namespace Keldrin {

namespace {
constexpr size_t HitsCapacity = 16;
}

UserInputCameraControl::UserInputCameraControl() {
    // The controller's emission reads the input state this step leaves.
    SetExecutionOrder(-60);
    // Both lists are cleared and reused for each ray, so they allocate again only when a ray
    // returns more hits than this.
    _raysastResults.reserve(HitsCapacity);
    _results.reserve(HitsCapacity);
}

void UserInputCameraControl::InjectWith(Engine::Resolver& resolver) {
    Engine::Injectable<UserInputCameraControl>::InjectWith(resolver);
}

// Keeps plain pointers, so the three objects must outlive this component or at least its last
// Step.
void UserInputCameraControl::Construct(TapChallengeSystem& tapChallenge, BuildQueueSystem& buildQueue, MeshController& mesh) {
    _tapChallenge = &tapChallenge;
    _buildQueue = &buildQueue;
    _mesh = &mesh;
}

void UserInputCameraControl::Start() {
    _eventData = Engine::UI::PointerEventData{};
    _eventDataCurrentPosition = Engine::UI::PointerEventData{};
}

int UserInputCameraControl::TouchCount() const { return Engine::Input::TouchCount(); }

const Engine::Touch& UserInputCameraControl::GetTouch(int index) const { return Engine::Input::GetTouch(index); }

void UserInputCameraControl::Step() {
    bool isPressing = false;
    bool clicked = false;
    bool fastBuildDetected = false;
    bool beganOrEnded = false;
    const int count = TouchCount();
    for (int i = 0; i < count; ++i) {
        const Engine::Touch& touch = GetTouch(i);
        // Asked first because both the click test and the pressed flag depend on it.
        const bool overUi = CheckTouchUi(touch);
        const bool began = touch.phase == Engine::TouchPhase::Began;
        if (began || touch.phase == Engine::TouchPhase::Ended) {
            if (began) {
                // Counts for every new touch, even one on the interface; the click test below does
                // not.
                Tap();
                if (!overUi) {
                    CheckClickOnObjects(touch, clicked);
                }
            }
            CheckFastBuild(touch, fastBuildDetected);
            beganOrEnded = true;
        }
        // One finger off the interface is enough: with one on a button and another on the tower,
        // the screen counts as pressed. The phase is not looked at, so a finger lifted off the
        // interface still counts in this frame.
        if (!overUi) {
            isPressing = true;
        }
    }
    // A single touch on a quick-build button holds back the refresh for the whole frame, whatever
    // the other fingers do.
    if (beganOrEnded && !fastBuildDetected) {
        UpdateFastBuildButtons();
    }
    // Sent even without touches, so the controller's flags fall back to false once the last finger
    // is gone.
    SetInput(isPressing, clicked);
}

bool UserInputCameraControl::CheckTouchUi(const Engine::Touch& touch) {
    if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Cancelled) {
        // A lifted finger's pointer state is already gone: ask a fresh ray where it was.
        return CheckTouchUiFinished(touch);
    }
    return IsPointerOverInterface(touch.fingerId);
}

bool UserInputCameraControl::CheckTouchUiFinished(const Engine::Touch& touch) {
    // Without an event system the ray adds nothing, so hits left from an earlier touch would
    // otherwise be taken for this one's.
    _results.clear();
    _eventDataCurrentPosition = Engine::UI::PointerEventData{};
    _eventDataCurrentPosition.position = touch.position;
    RaycastInterface(_eventDataCurrentPosition.position, _results);
    return !_results.empty();
}

// Only ever sets the flag, so a later touch that misses cannot erase an earlier one's hit.
void UserInputCameraControl::CheckClickOnObjects(const Engine::Touch& touch, bool& clicked) {
    if (CheckClickResults(touch)) {
        clicked = true;
    }
}

void UserInputCameraControl::CheckFastBuild(const Engine::Touch& touch, bool& fastBuildDetected) {
    _eventData = Engine::UI::PointerEventData{};
    _eventData.position = touch.position;
    _raysastResults.clear();
    RaycastInterface(_eventData.position, _raysastResults);
    // Looks through all hits and not just the first, so a button lying beneath another element is
    // still found.
    for (const Engine::UI::RaycastHit& hit : _raysastResults) {
        if (hit.tag == FastBuildTag) {
            fastBuildDetected = true;
            break;
        }
    }
}

bool UserInputCameraControl::IsPointerOverInterface(int fingerId) const {
    const Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    return events && events->IsPointerOverGameObject(fingerId);
}

void UserInputCameraControl::RaycastInterface(glm::vec2 position, std::vector<Engine::UI::RaycastHit>& hits) const {
    if (Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current()) {
        events->RaycastAll(position, hits);
    }
}

void UserInputCameraControl::Tap() {
    if (_tapChallenge) {
        _tapChallenge->Tap();
    }
}

bool UserInputCameraControl::CheckClickResults(const Engine::Touch& touch) { return _mesh && _mesh->CheckClickResults(touch); }

void UserInputCameraControl::UpdateFastBuildButtons() {
    if (_buildQueue) {
        _buildQueue->UpdateFastBuildButtons();
    }
}

void UserInputCameraControl::SetInput(bool isPressing, bool isClickedOnObject) {
    if (_mesh) {
        _mesh->SetInput(isPressing, isClickedOnObject);
    }
}

} // namespace Keldrin
