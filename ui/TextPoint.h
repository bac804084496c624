#pragma once
// Rising value texts: a pooled text with the coin or a resource icon rises at 500 units a second,
// stays 0.2 s, fades out in 0.5 s and goes back to its pool by deactivating itself. Icons live
// under the pool's first child, so every icon is drawn beneath every text.

#include "core/Pool.h"
#include "core/TextBuilder.h"
#include "engine/Object.h"
#include "engine/ui/LayoutBinding.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Keldrin {

class ResourcesController;

enum class CoinAnimationStep : int32_t { Hide = 0, Show = 1, Hiding = 2 };

class TextPointIcon : public Engine::Component {
public:
    static void Fields(Engine::UI::Binder<TextPointIcon>& b);
    void SetSprite(int32_t index);           // Negative: the coin; else the resource of that floor type
    void SetAlpha(float alpha);

private:
    ResourcesController* _resources = nullptr;
    int32_t _lastIndex = -2;
    Engine::UI::Image* _image = nullptr;
};

class TextPoint : public Engine::Component {
public:
    static constexpr float Speed = 500.0f;   // Units a second upwards
    static constexpr float ShowTime = 0.2f;
    static constexpr float FadeSpeed = 2.0f; // Alpha a second
    static void Fields(Engine::UI::Binder<TextPoint>& b);

    void Setup(double value, int32_t sprite);
    CoinAnimationStep Step() const { return _step; }
    TextPointIcon* Icon() const { return _icon; }
    Engine::UI::Text* GetText() const { return _text; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    TextPointIcon& EnsureIcon();

    Engine::GameObject* _iconTemplate = nullptr;
    Engine::UI::Text* _text = nullptr;
    CoinAnimationStep _step = CoinAnimationStep::Hide;
    float _alpha = 1.0f;
    float _time = 0.0f;
    TextPointIcon* _icon = nullptr;
    int32_t _sprite = -1;
    TextBuilder _sb{16};
};

// The pool of rising texts on the main canvas: 30 prepared at start, more only when all are in use.
class RisingTexts : public Engine::Component {
public:
    static constexpr int32_t Prepared = 30;
    static void Fields(Engine::UI::Binder<RisingTexts>& b);
    // At a screen point (the canvas's world; z ignored): the coin for index -1, else resource index's icon.
    void Show(glm::vec3 screen, double value, int32_t index);
    size_t Count() const { return _pool ? _pool->AsList().size() : 0; }

protected:
    void Awake() override;

private:
    TextPoint* _template = nullptr;
    Engine::Transform* _texts = nullptr;
    std::unique_ptr<Pool<TextPoint>> _pool;
};

} // namespace Keldrin
