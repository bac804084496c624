#pragma once
// The in-game loading overlay: "Loading", "Loading.", … and a spinning block that changes every
// 2 s, cycling through the loading list; it hides itself after 30 s at the latest.

#include "engine/Container.h"
#include "engine/ui/LayoutBinding.h"

#include <string>
#include <vector>

namespace Engine {
class Camera;
class RenderTexture;
}

namespace Engine::UI {
class RawImage;
class Text;
}

namespace Keldrin {

class CubeMesh;
class Localization;
class ResourcesController;

class Loading : public Engine::Injectable<Loading> {
public:
    static void Fields(Engine::UI::Binder<Loading>& b);
    void Construct(ResourcesController& resources, Localization& localization);

    void Show();
    void Hide();
    // The spinning block: moved in front of the overlay's own camera on the "Blocks" layer, which
    // draws it into the texture the "view" image shows.
    void SetBlock(CubeMesh* block);
    Engine::Camera* PreviewCamera() const { return _camera; }
    int LastBlockIndex() const { return _lastBlockIndex; }
    const std::string& ShownText() const { return _shown; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void NextBlock();
    void ShowText();

    ResourcesController* _resources = nullptr;
    Localization* _localization = nullptr;
    Engine::GameObject* _loading = nullptr;
    Engine::UI::Text* _text = nullptr;
    CubeMesh* _block = nullptr;
    Engine::UI::RawImage* _view = nullptr;
    Engine::GameObject* _rig = nullptr;
    Engine::Camera* _camera = nullptr;
    float _maxTime = 30.0f;
    float _time = 0.0f;
    float _timeToNextBlock = 0.0f;
    float _maxTimeToNextBlock = 2.0f;
    bool _textRunning = false;
    float _textTime = 0.0f;
    int _dots = 0;
    std::string _shown;
    std::vector<std::string> _blocks;
    int _lastBlockIndex = -1;
    bool _warnedEmpty = false;
};

} // namespace Keldrin
