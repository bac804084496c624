#pragma once
// The in-game loading overlay: "Loading", "Loading.", … and a spinning block that changes every
// 2 s, cycling through the loading list; it hides itself after 30 s at the latest.

#include "engine/Container.h"
#include "engine/ui/LayoutBinding.h"

#include <string>
#include <vector>

namespace Engine::UI {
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
    void SetBlock(CubeMesh* block) { _block = block; }      // The spinning block (on the "Blocks" layer)
    int LastBlockIndex() const { return _lastBlockIndex; }
    const std::string& ShownText() const { return _shown; }

protected:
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
