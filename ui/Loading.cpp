/*
 * Runs the overlay on three countdowns fed by the frame time: the dots, the block change and the
 * limit after which it hides itself. OnEnable restarts them for each showing, while Start reads
 * the block list once. Awake builds a small rig whose camera draws the block into a texture for
 * _view, and SetBlock hangs the block in that rig.
 */
#include "ui/Loading.h"

#include "core/Localization.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tower/CubeMesh.h"
#include "tower/ResourcesController.h"

namespace Keldrin {

void Loading::Fields(Engine::UI::Binder<Loading>& b) {
    b.Field("loading", &Loading::_loading);
    b.Field("text", &Loading::_text);
    b.Optional("view", &Loading::_view);
}

void Loading::Awake() {
    if (!_view) return;
    // Under the overlay, so it lives and sleeps with it; far off screen and at world scale 1, seen
    // only by its own camera.
    _rig = &Engine::GameObject::Create("LoadingPreview", &GetGameObject());
    _rig->GetTransform().SetLocalPosition({0.0f, -100000.0f, 0.0f});
    glm::vec3 scale = GetTransform().LossyScale();
    // Cancels the parents' scale: 0.01 above needs 100 here to give 1. A zero on an axis has no
    // inverse, so the scale is then left alone.
    if (scale.x != 0.0f && scale.y != 0.0f && scale.z != 0.0f) _rig->GetTransform().SetLocalScale(1.0f / scale);
    _rig->SetLayer(Engine::Layers::Blocks);
    _camera = &_rig->AddComponent<Engine::Camera>();
    _camera->SetCullingMask(1u << Engine::Layers::Blocks);
    // Alpha 0 keeps the texture clear around the block.
    _camera->SetBackgroundColor({0.0f, 0.0f, 0.0f, 0.0f});
    _camera->SetFieldOfView(30.0f);
    auto target = std::make_shared<Engine::RenderTexture>(256, 256);
    _camera->SetTargetTexture(target);
    _view->SetTexture(target);
    if (_block) SetBlock(_block);   // handed over before the overlay first woke
}

// Works before or after Awake: without a rig it stores the block and sets its layer, and Awake
// calls it again to place it. The layer goes to the whole subtree, since the camera picks objects
// by layer. At distance 3.2 the 30 degree view is about 1.7 units across.
void Loading::SetBlock(CubeMesh* block) {
    _block = block;
    if (!_block) return;
    Engine::GameObject& o = _block->GetGameObject();
    std::function<void(Engine::GameObject&)> layer = [&](Engine::GameObject& g) {
        g.SetLayer(Engine::Layers::Blocks);
        for (Engine::GameObject* c : g.Children()) layer(*c);
    };
    layer(o);   // out of the main camera's sight at once
    if (!_rig) return;
    o.SetParent(_rig, false);
    o.GetTransform().SetLocalPosition({0.0f, 0.0f, 3.2f});
    o.GetTransform().SetLocalEulerAngles({20.0f, 0.0f, 0.0f});
}

// Must come before Start, the one place that reads the block list.
void Loading::Construct(ResourcesController& resources, Localization& localization) {
    _resources = &resources;
    _localization = &localization;
}

void Loading::Show() { GetGameObject().SetActive(true); }

void Loading::Hide() { GetGameObject().SetActive(false); }

void Loading::Start() {
    if (_resources) _blocks = _resources->GetLoadingBlocks();
    _shown.reserve(32);
    if (_text) {
        ShowText();
        auto* rect = _text->GetGameObject().GetComponent<Engine::UI::RectTransform>();
        if (rect) {
            // Text 240 wide gets x = 200 - 120 = 80. It is set once, so added dots don't shift it.
            glm::vec2 p = rect->AnchoredPosition();
            rect->SetAnchoredPosition({200.0f - _text->PreferredWidth() * 0.5f, p.y});
        }
    }
    NextBlock();
}

// _lastBlockIndex isn't reset, so the cycle goes on where the last showing stopped.
void Loading::OnEnable() {
    if (_loading) _loading->SetActive(true);
    _time = _maxTime;
    _timeToNextBlock = _maxTimeToNextBlock;
    _textRunning = true;
    _textTime = 0.0f;
    _dots = 0;
    ShowText();
}

void Loading::OnDisable() {
    if (_loading) _loading->SetActive(false);
    _textRunning = false;
}

void Loading::Update() {
    float dt = Engine::Time::DeltaTime();
    if (_textRunning) {
        _textTime += dt;
        // A loop, so a long frame catches up: 1.2 s adds two dots' steps and keeps 0.2 s.
        while (_textTime >= 0.5f) {
            _textTime -= 0.5f;
            _dots = (_dots + 1) % 4;
            ShowText();
        }
    }
    _timeToNextBlock -= dt;
    if (_timeToNextBlock < 0.0f) {
        _timeToNextBlock = _maxTimeToNextBlock;
        NextBlock();
    }
    if (_block) _block->GetTransform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f), 90.0f * dt, Engine::Space::World);
    _time -= dt;
    if (_time < 0.0f) Hide();
}

void Loading::ShowText() {
    _shown.clear();
    if (_localization) _shown.append(_localization->Loading());
    _shown.append(static_cast<size_t>(_dots), '.');
    if (_text) _text->SetText(_shown);
}

void Loading::NextBlock() {
    if (_blocks.empty()) {
        // An empty loading list shows no block rather than reading past its end.
        if (!_warnedEmpty) {
            _warnedEmpty = true;
            Engine::Log::Warning("[Loading] The loading list of \"tiers_preview\" is empty: no block is shown");
        }
        if (_block) _block->GetGameObject().SetActive(false);
        return;
    }
    // Starts at -1, so three names give 0, 1, 2, 0. A name that Find doesn't know leaves the
    // previous block type in place.
    _lastBlockIndex = _lastBlockIndex + 1 >= static_cast<int>(_blocks.size()) ? 0 : _lastBlockIndex + 1;
    if (!_block || !_resources) return;
    const MeshBlock* type = _resources->Blocks().Find(_blocks[static_cast<size_t>(_lastBlockIndex)]);
    if (type) _block->SetType(type);
}

} // namespace Keldrin
