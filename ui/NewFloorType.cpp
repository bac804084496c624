/*
 * Plays a timed reveal made of tweens. StartAnim writes the texts through the text builder owned
 * by the UI controller, hides the widgets, staggers their entrances and schedules a delayed exit
 * whose last step deactivates the object. The tweens and the delay carry this object as their
 * target, so one KillTarget call stops the whole sequence, both when a new reveal starts and on
 * destruction. Update only turns the rays.
 */
#include "ui/NewFloorType.h"

#include "core/Localization.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "ui/UIController.h"

namespace Keldrin {

void NewFloorType::Fields(Engine::UI::Binder<NewFloorType>& b) {
    b.Field("icon", &NewFloorType::_icon);
    b.Field("text", &NewFloorType::_text);
    b.Field("name", &NewFloorType::_name);
    b.Field("gives", &NewFloorType::_gives);
    b.Field("coins", &NewFloorType::_coins);
    b.Field("rays", &NewFloorType::_rays);
    b.Field("back", &NewFloorType::_back);
}

void NewFloorType::Construct(UIController& ui, Localization& localization) {
    _ui = &ui;
    _localization = &localization;
}

void NewFloorType::Start() { Localize(); }

void NewFloorType::Localize() {
    if (_text && _localization) _text->SetText((*_localization)["new_type"]);
}

void NewFloorType::Update() {
    // The rays turn without end, linearly, from the start on.
    if (_rays) _rays->GetTransform().Rotate(glm::vec3(0.0f, 0.0f, 1.0f), -RaysSpeed * Engine::Time::DeltaTime());
}

// The tween callbacks hold this object and raw widget pointers, so none may run after destruction.
void NewFloorType::OnDestroy() { Engine::Tweens::KillTarget(this); }

// Fades the graphic to full alpha in 0.3 s while its scale settles to 1 in 0.5 s, both after the
// delay. The start values come from StartAnim, which must hide and enlarge the graphic first.
void NewFloorType::PopIn(Engine::UI::Graphic& graphic, float delay) {
    Engine::Transform& t = graphic.GetTransform();
    Engine::TweenFloat([&graphic] { return graphic.Color().a; }, [&graphic](float a) { graphic.SetAlpha(a); }, 1.0f, 0.3f)
        .SetEase(Engine::Ease::InCubic).SetDelay(delay).SetTarget(this);
    Engine::TweenScale(t, 1.0f, 0.5f).SetEase(Engine::Ease::OutSine).SetDelay(delay).SetTarget(this);
}

void NewFloorType::StartAnim(std::shared_ptr<const Engine::UI::Sprite> icon, std::string_view name, std::string_view color,
    std::string_view colorBack, int index, std::string_view count) {
    if (!_icon || !_ui) return;
    Engine::Tweens::KillTarget(this);
    ++_starts;
    GetGameObject().SetActive(true);
    // White stands if ParseColor leaves the value untouched; the alpha is reset for the fade
    // further down.
    glm::vec4 back(1.0f);
    Engine::UI::RichText::ParseColor(colorBack, back);
    _back->SetColor(back);
    _icon->SetSprite(std::const_pointer_cast<Engine::UI::Sprite>(icon));
    // One shared builder serves three texts, so each is handed to its widget before the next
    // Clear.
    TextBuilder& sb = _ui->_stringBuilder;
    sb.Clear().Append("<color=").Append(color).Append(">").Append(name).Append("</color>");
    _name->SetText(sb.View());
    sb.Clear().Append((*_localization)["gives"]).Append(_localization->Space()).Append("<sprite=").AppendInt(index).Append(">");
    _gives->SetText(sb.View());
    sb.Clear().Append("+").Append(count).Append("<sprite=\"coin_icon\" index=0>");
    _coins->SetText(sb.View());
    Localize();

    // These five shrink from double size, while the rays and the backing grow from nothing.
    Engine::UI::Graphic* popped[] = {_icon, _text, _name, _gives, _coins};
    for (Engine::UI::Graphic* g : popped) {
        g->SetAlpha(0.0f);
        g->GetTransform().SetLocalScale(glm::vec3(2.0f));
    }
    for (Engine::UI::Image* g : {_rays, _back}) {
        g->SetAlpha(0.0f);
        g->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
    PopIn(*_icon, 0.0f);
    PopIn(*_text, 0.3f);
    PopIn(*_name, 0.5f);
    PopIn(*_gives, 0.7f);
    PopIn(*_coins, 0.9f);
    for (Engine::UI::Image* g : {_rays, _back}) {
        Engine::TweenScale(g->GetTransform(), 1.0f, 0.4f).SetDelay(0.3f).SetTarget(this);
        Engine::TweenFloat([g] { return g->Color().a; }, [g](float a) { g->SetAlpha(a); }, 1.0f, 0.3f).SetDelay(0.3f).SetTarget(this);
    }
    // At 2.9 s the coins line, whose scaling ended at 1.4 s, fades with the rest; at 3.3 s the
    // object goes inactive.
    Engine::Delay(EndAt, [this] {
        // The casts give the braced list a single element type; Image and Text pointers mixed
        // would not compile.
        for (Engine::UI::Graphic* g : {static_cast<Engine::UI::Graphic*>(_icon), static_cast<Engine::UI::Graphic*>(_text),
                 static_cast<Engine::UI::Graphic*>(_name), static_cast<Engine::UI::Graphic*>(_gives),
                 static_cast<Engine::UI::Graphic*>(_coins), static_cast<Engine::UI::Graphic*>(_back)}) {
            Engine::TweenFloat([g] { return g->Color().a; }, [g](float a) { g->SetAlpha(a); }, 0.0f, 0.4f)
                .SetEase(Engine::Ease::InCubic).SetTarget(this);
        }
        Engine::UI::Image* rays = _rays;
        Engine::TweenFloat([rays] { return rays->Color().a; }, [rays](float a) { rays->SetAlpha(a); }, 0.0f, 0.4f)
            .SetTarget(this)
            .OnComplete([this] { GetGameObject().SetActive(false); });
    }).SetTarget(this);
}

} // namespace Keldrin
