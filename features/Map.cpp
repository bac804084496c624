/*
 * Builds the map's planets, milestones and two curved paths, and slides the window in and out.
 * Init clears the old entries and clones new ones from templates at fixed positions, marking
 * milestones from the save data; the paths are built once and kept. Show activates the object,
 * OnEnable then starts the slide and refreshes the path fill from the game's global progress, and
 * Hide slides back before deactivating. The slide and fade tweens are shared by opening and
 * closing, so each kills them before it starts its own. Clicks on the Earth and the Moon go to the
 * game controller.
 */
#include "features/Map.h"

#include "core/GameController.h"
#include "core/Localization.h"
#include "core/SoundController.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/Milestones.h"
#include "tower/ResourcesController.h"
#include "ui/CurveMesh.h"
#include "ui/Darker.h"
#include "ui/UIController.h"

#include <algorithm>
#include <cmath>

namespace Keldrin {

namespace {

// Gives the nearest valid icon for an index out of range, and null for an empty list.
std::shared_ptr<Engine::UI::Sprite> Clamped(const std::vector<SpritePtr>& icons, int index) {
    if (icons.empty()) return nullptr;
    const int i = std::clamp(index, 0, static_cast<int>(icons.size()) - 1);
    return std::const_pointer_cast<Engine::UI::Sprite>(icons[static_cast<size_t>(i)]);
}

// A point of the Catmull-Rom curve through four points, t from 0 (b) to 1 (c).
glm::vec2 CatmullRom(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, float t) {
    // At t = 0 the terms reduce to b and at t = 1 to c, so neighbouring segments meet exactly at
    // the given points.
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * b) + (-a + c) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 + (-a + 3.0f * b - 3.0f * c + d) * t3);
}

// A ribbon along the curve through the given points; v runs from 0.5 at the start to 0 at the end,
// so the fill (a shift of half the sprite) covers it from the start.
std::shared_ptr<Engine::Mesh> Ribbon(const std::vector<glm::vec2>& points, float width) {
    // At least one point is required, since the last one is read below. Four points give 3 × 24 +
    // 1 = 73 samples, 146 vertices and 72 quads.
    std::vector<glm::vec2> line;
    constexpr int Steps = 24;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The curve needs a neighbour on both sides of each segment; at the two ends the end point
        // stands in for the missing one.
        const glm::vec2 a = points[i == 0 ? 0 : i - 1], b = points[i], c = points[i + 1];
        const glm::vec2 d = points[std::min(i + 2, points.size() - 1)];
        for (int s = 0; s < Steps; ++s) line.push_back(CatmullRom(a, b, c, d, static_cast<float>(s) / Steps));
    }
    // Each segment stops one step short of its end, which the next segment supplies as its start,
    // so the very last point is added here.
    line.push_back(points.back());
    // Distance covered up to each sample. Using length instead of the sample index makes the fill
    // advance evenly, although samples lie closer together on short segments.
    std::vector<float> along;
    along.reserve(line.size());
    float total = 0.0f;
    for (size_t i = 0; i < line.size(); ++i) {
        if (i > 0) total += glm::length(line[i] - line[i - 1]);
        along.push_back(total);
    }
    // Keeps the division below defined when all samples coincide.
    if (total <= 0.0f) total = 1.0f;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> triangles;
    for (size_t i = 0; i < line.size(); ++i) {
        // The direction is taken from the previous to the next sample, which smooths the ribbon's
        // edges at bends; the first and last samples use their single neighbour.
        const glm::vec2 dir = glm::normalize(line[std::min(i + 1, line.size() - 1)] - line[i == 0 ? 0 : i - 1]);
        const glm::vec2 side{-dir.y * width * 0.5f, dir.x * width * 0.5f};
        // Halfway along the length this gives 0.25.
        const float v = 0.5f * (1.0f - along[i] / total);
        vertices.emplace_back(line[i] - side, 0.0f);
        vertices.emplace_back(line[i] + side, 0.0f);
        uvs.emplace_back(0.0f, v);
        uvs.emplace_back(1.0f, v);
        if (i > 0) {
            const auto k = static_cast<uint32_t>(2 * i);
            // Joins the previous pair of vertices, k - 2 and k - 1, to the present pair, k and k +
            // 1, with two triangles. For i = 1 they are 0, 2, 1 and 1, 2, 3, both wound the same
            // way.
            for (uint32_t index : {k - 2, k, k - 1, k - 1, k, k + 1}) triangles.push_back(index);
        }
    }
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetUVs(uvs);
    mesh->SetTriangles(triangles);
    return mesh;
}

} // namespace

// ------------------------------------------------------------------------------------------------

void MapPlanetItem::Fields(Engine::UI::Binder<MapPlanetItem>& b) {
    b.Field("name", &MapPlanetItem::_name);
    b.Field("disabled", &MapPlanetItem::_disabled);
    b.Field("button", &MapPlanetItem::_button);
    b.Field("buttonText", &MapPlanetItem::_buttonText);
    b.Field("buttonSprites", &MapPlanetItem::_buttonSprites);
}

void MapPlanetItem::Setup(std::string_view name, std::string_view disabledText) {
    if (_name) _name->SetText(name);
    ShowDisabledText(disabledText);
}

// Swaps the disabled label for the button. The label's parent is switched off because the
// background belongs to it. The state fields are written before the check for a button, so they
// hold even when none is bound.
void MapPlanetItem::ShowButton(bool enabled, std::string_view text, ButtonSprite sprite) {
    if (_disabled && _disabled->GetTransform().Parent()) _disabled->GetTransform().Parent()->GetGameObject().SetActive(false);
    _canClick = enabled;
    _buttonShownState = true;
    _shownText = std::string(text);
    // A button that can't be clicked uses the sprite at index 2, whatever sprite was asked for.
    const size_t index = enabled ? static_cast<size_t>(sprite) : 2;
    _sprite = static_cast<int>(index);
    if (!_button) return;
    _button->SetInteractable(enabled);
    _button->GetGameObject().SetActive(true);
    if (_buttonText) _buttonText->SetText(text);
    if (index < _buttonSprites.size()) {
        if (auto* image = _button->GetGameObject().GetComponent<Engine::UI::Image>()) image->SetSprite(_buttonSprites[index]);
    }
}

// The reverse of ShowButton: the button goes off and the label returns with its background. The
// item also stops counting as clickable.
void MapPlanetItem::ShowDisabledText(std::string_view text) {
    _buttonShownState = false;
    _canClick = false;
    _shownText = std::string(text);
    if (_button) _button->GetGameObject().SetActive(false);
    if (!_disabled) return;
    if (Engine::Transform* back = _disabled->GetTransform().Parent()) back->GetGameObject().SetActive(true);
    _disabled->SetText(text);
}

void MapPlanetItem::AddListener(std::function<void()> action) {
    if (_button) _button->OnClick().Add(std::move(action));
}

bool MapPlanetItem::ButtonShown() const { return _buttonShownState; }

void MapMilestoneItem::Fields(Engine::UI::Binder<MapMilestoneItem>& b) {
    b.Field("text", &MapMilestoneItem::_text);
    b.Field("icon", &MapMilestoneItem::_icon);
}

// Puts the floors in small coloured type on the first line and the name on the second, using
// rich-text tags. The finished label is kept in a member as well.
void MapMilestoneItem::Setup(std::string_view floorsText, std::string_view name, std::shared_ptr<Engine::UI::Sprite> sprite) {
    _label = "<size=30><color=#ABECFF>";
    _label.append(floorsText).append("</color></size>\n").append(name);
    if (_text) _text->SetText(_label);
    if (_icon) _icon->SetSprite(std::move(sprite));
}

void MapMilestoneItem::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Icons stay black and white until their milestone is passed.
    if (_icon) _icon->SetMaterial(enabled ? Engine::UI::UIMaterial::None : Engine::UI::UIMaterial::Grayscale);
}

// ------------------------------------------------------------------------------------------------

void Map::Fields(Engine::UI::Binder<Map>& b) {
    b.Field("rectTransform", &Map::_rectTransform);
    b.Field("backField", &Map::_backField);
    b.Field("content", &Map::_content);
    b.Field("planetTemplate", &Map::_mapPlanetTemplate);
    b.Field("milestoneTemplate", &Map::_mapMilestoneTemplate);
    b.Field("milestoneLeftTemplate", &Map::_mapMilestoneLeftTemplate);
    b.Field("pathSprite", &Map::_pathSprite);
    b.Optional("pathWidth", &Map::_pathWidth);
    b.Field("darker", &Map::_darker);
    b.Field("close", &Map::_close);
    b.Field("closeButton", &Map::_closeButton);
}

void Map::Construct(UIController& ui, SoundController& sound, ResourcesController& resources, Localization& localization,
    GameController& game, Engine::Resolver& resolver) {
    _ui = &ui;
    _sound = &sound;
    _resources = &resources;
    _localization = &localization;
    _game = &game;
    _resolver = &resolver;
}

// Clones a template under the content and places it; position must be a valid index into
// Positions. The clone is recorded in _items even if it lacks a T, so that Clear can destroy it.
// Returns null without a template, without content or without that component. With a resolver, the
// clone is made through it.
template <typename T>
T* Map::Make(Engine::GameObject* from, size_t position) {
    if (!from || !_content) return nullptr;
    Engine::GameObject& item = _resolver ? _resolver->Instantiate(*from, &_content->GetGameObject())
                                         : Engine::GameObject::Instantiate(*from, &_content->GetGameObject());
    item.SetActive(true);
    if (auto* rect = item.GetComponent<Engine::UI::RectTransform>()) rect->SetAnchoredPosition(Positions[position]);
    _items.push_back(&item);
    return item.GetComponent<T>();
}

void Map::Clear() {
    // A second load (an adopted cloud copy) builds the entries again: the earlier ones go first.
    for (Engine::GameObject* item : _items) Engine::GameObject::Destroy(*item);
    // The entries point into the objects just destroyed, so the lists and the three planet
    // pointers have to be emptied with them. The paths stay, and MakePaths then finds them and
    // does nothing.
    _items.clear();
    _milestones.clear();
    _earth = _moon = _mars = nullptr;
}

void Map::Init(const SaveData& settings) {
    Clear();
    MakePaths();
    Localization* texts = _localization;
    // Without a localization the entries fall back to the bare number and to the key itself.
    auto floors = [texts](int count) { return texts ? texts->GetFloorsCountText(count).ToString() : std::to_string(count); };
    auto word = [texts](const char* key) { return texts ? (*texts)[key] : std::string(key); };
    _earth = Make<MapPlanetItem>(_mapPlanetTemplate, 0);
    if (_earth) _earth->Setup(word("earth"), floors(0));
    size_t position = 1;
    bool left = false;
    for (size_t j = 0; j < Milestones::Items.size(); ++j) {
        const auto& items = Milestones::Items[j];
        // The loop header advances the position and the side, so they also move on after each
        // continue. The first milestone, at position 1, uses the normal template, position 2 the
        // left one, and so on. Milestones beyond the last position are left out.
        for (size_t i = 0; i < items.size() && position < Positions.size(); ++i, ++position, left = !left) {
            const Milestones::Milestone& m = *items[i];
            // The last milestone of a location is the planet reached at its end: the Moon for the
            // first list, Mars for a later one. It gets a planet entry and is not entered in
            // _milestones.
            if (i + 1 == items.size()) {
                MapPlanetItem* planet = Make<MapPlanetItem>(_mapPlanetTemplate, position);
                if (planet) planet->Setup(m.Name, floors(m.End));
                (j == 0 ? _moon : _mars) = planet;
                continue;
            }
            MapMilestoneItem* item = Make<MapMilestoneItem>(left ? _mapMilestoneLeftTemplate : _mapMilestoneTemplate, position);
            if (!item) continue;
            item->Setup(floors(m.End), m.Name, _resources ? Clamped(_resources->MilestonesIcons(), m.Id) : nullptr);
            // Passed means more history entries than the end floor: an end of 200 needs at least
            // 201. A location absent from the save counts as not passed.
            const bool passed = j < settings.Locations.size() &&
                                static_cast<int>(settings.Locations[j].FloorsHistory.size()) > m.End;
            item->SetEnabled(passed);
            // Milestone and Unlock find the entry by this id later on.
            _milestones[m.Id] = item;
            // Longer names of some languages need a wider label.
            if (texts && item->IsAttached()) {
                auto* rect = item->GetGameObject().GetComponent<Engine::UI::RectTransform>();
                const Localization::Lang lang = texts->Language();
                float width = 0.0f;
                if (m.Id == Milestones::MoonAtmosphere.Id) {
                    if (lang == Localization::Lang::French) width = 370.0f;
                    if (lang == Localization::Lang::Polish || lang == Localization::Lang::Italian) width = 330.0f;
                } else if (m.Id == Milestones::Space.Id && lang == Localization::Lang::Indonesian) {
                    width = 330.0f;
                }
                // A width of 0 means no special case matched, and the template's own width stays.
                if (rect && width > 0.0f) rect->SetSize({width, rect->Size().y});
            }
        }
    }
    // The listeners are added after the loop because the planets are new objects on each Init; the
    // old listeners went with the old buttons.
    if (_moon) _moon->AddListener([this] { MoonButtonClicked(); });
    if (_earth) _earth->AddListener([this] { EarthButtonClicked(); });
    // Replaces the floor count written by Setup.
    if (_mars) _mars->ShowDisabledText(word("coming_soon"));
}

void Map::MakePaths() {
    if (!_paths.empty() || !_content || !_pathSprite) return;
    // The curves share Positions[3], so the second ribbon starts where the first one ends. Seven
    // positions are needed.
    const std::vector<std::vector<glm::vec2>> curves{
        {Positions[0], Positions[1], Positions[2], Positions[3]}, {Positions[3], Positions[4], Positions[5], Positions[6]}};
    int index = 0;
    for (const auto& points : curves) {
        auto& object = Engine::GameObject::Create("Path" + std::to_string(index++), &_content->GetGameObject());
        object.SetLayer(_content->GetGameObject().Layer());
        auto& rect = object.AddComponent<Engine::UI::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        object.GetTransform().SetSiblingIndex(0);   // Under the entries
        auto& graphic = object.AddComponent<Engine::UI::MeshGraphic>();
        graphic.SetRaycastTarget(false);
        // The object stays inactive until its curve has a mesh and a sprite, so it never becomes
        // active with an empty source.
        object.SetActive(false);
        auto& curve = object.AddComponent<CurveMesh>();
        curve.SetSource(Ribbon(points, _pathWidth), _pathSprite);
        object.SetActive(true);
        _paths.push_back(&curve);
    }
    // The picture stays behind the paths.
    if (Engine::Transform* picture = _content->GetTransform().Find("Picture")) picture->SetSiblingIndex(0);
}

// Gives null for an unknown id, which includes the planets.
MapMilestoneItem* Map::Milestone(int id) const {
    auto it = _milestones.find(id);
    return it == _milestones.end() ? nullptr : it->second;
}

size_t Map::ItemCount() const { return _items.size(); }

void Map::Unlock(int milestoneId) {
    // The id is recorded even when there is no entry to switch to colour.
    _unlocked.push_back(milestoneId);
    if (MapMilestoneItem* item = Milestone(milestoneId)) item->SetEnabled(true);
}

void Map::ShowMoonButton(std::string_view text, bool canClick, ButtonSprite sprite) {
    if (_moon) _moon->ShowButton(canClick, text, sprite);
}

void Map::HideMoonButton() {
    if (_moon) _moon->ShowDisabledText(_localization ? (*_localization)["you_are_here"] : "you_are_here");
}

void Map::ShowEarthButton() {
    if (_earth) _earth->ShowButton(true, _localization ? (*_localization)["play"] : "play", ButtonSprite::Green);
}

void Map::HideEarthButton() {
    if (_earth) _earth->ShowDisabledText(_localization ? (*_localization)["you_are_here"] : "you_are_here");
}

// Shows a fixed count of 1000 floors in place of the button.
void Map::ShowMoonFloors() {
    if (_moon) _moon->ShowDisabledText(_localization ? _localization->GetFloorsCountText(1000).ToString() : "1000");
}

void Map::EarthButtonClicked() {
    if (GameController* game = _game) game->EarthClicked();
}

void Map::MoonButtonClicked() {
    if (GameController* game = _game) game->MoonClicked();
}

// Converts progress into the fill of the two paths. The table gives the distance reached at each
// milestone, with 1 for a whole path. If the neighbouring entries were 0.6 and 1.4, a fraction of
// 0.75 would give 1.2, split into 1 and 0.2. An id past the table leaves 2, which fills both.
std::array<float, 2> Map::PathFill(int milestoneId, float fraction) {
    float v = 2.0f;
    if (milestoneId < static_cast<int>(MilestonesPaths.size())) {
        // The lookup needs an entry before the id, so ids below 1 are treated as 1.
        const int id = std::max(milestoneId, 1);
        const float from = MilestonesPaths[static_cast<size_t>(id - 1)];
        const float to = MilestonesPaths[static_cast<size_t>(id)];
        v = from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
    }
    std::array<float, 2> fill{};
    for (float& f : fill) {
        f = std::min(v, 1.0f);
        v = std::max(v - 1.0f, 0.0f);
    }
    return fill;
}

void Map::FillPaths() {
    GameController* game = _game;
    if (!game) return;
    const auto [id, fraction] = game->GetGlobalProgress();
    // The targets are kept in a member and then applied to as many paths as exist.
    _pathTargets = PathFill(id, fraction);
    for (size_t i = 0; i < _paths.size() && i < _pathTargets.size(); ++i) _paths[i]->SetFill(_pathTargets[i]);
}

void Map::OnEnable() {
    // Runs on every opening, so the flag keeps the listeners from piling up. The background closes
    // the map too, but is connected along with the close button.
    if (_closeButton && !_listening) {
        _listening = true;
        _closeButton->OnClick().Add([this] { Hide(); });
        if (_backField) _backField->OnClick().Add([this] { Hide(); });
    }
    // A closing animation may still be under way when the map opens again; left running, it would
    // pull the window back and switch it off at its end.
    _slide.Kill();
    _fade.Kill();
    Engine::UI::Graphic* close = _close;
    if (close) {
        glm::vec4 c = close->Color();
        // The close graphic starts transparent and fades in after the slide, 0.6 s after opening
        // in all.
        c.a = 0.0f;
        close->SetColor(c);
    }
    if (_rectTransform) {
        Engine::UI::RectTransform* rect = _rectTransform;
        const float y = rect->AnchoredPosition().y;
        rect->SetAnchoredPosition({HiddenX, y});
        _slide = Engine::TweenValue(HiddenX, 0.0f, 0.3f, [rect, y](float x) { rect->SetAnchoredPosition({x, y}); })
                     .SetTarget(&rect->GetTransform())
                     .OnComplete([this, close] {
                         if (!close) return;
                         _fade = Engine::TweenValue(0.0f, 1.0f, 0.3f, [close](float a) {
                             glm::vec4 c = close->Color();
                             c.a = a;
                             close->SetColor(c);
                         }).SetTarget(close);
                     });
    }
    // Refreshed at each opening, since progress may have changed while the map was closed.
    FillPaths();
}

void Map::OnDestroy() {
    // The tweens hold raw pointers to the window and the close graphic, so they end with the map.
    _slide.Kill();
    _fade.Kill();
}

void Map::Show() {
    if (!IsAttached()) return;
    // Hide checks this flag, so it has to be set for the map to be closed again.
    _open = true;
    GetGameObject().SetActive(true);
    if (_ui) {
        _ui->HideScreenUI();
        // Registers the close button as the latest one to hide a window; Hide and HideImmediately
        // withdraw it.
        if (_closeButton) _ui->SetLastHide(_closeButton);
    }
    if (_darker) _darker->Show();
    if (_sound) _sound->PlayOpenMenu();
}

void Map::Hide() {
    // A second click during the slide out ends here, so the sound, the darker and the screen UI
    // are not triggered twice.
    if (!_open) return;
    _open = false;
    _slide.Kill();
    _fade.Kill();
    Engine::UI::Graphic* close = _close;
    if (close) {
        // Starts from the present alpha and position, so closing during the opening animation
        // doesn't jump.
        const float from = close->Color().a;
        _fade = Engine::TweenValue(from, 0.0f, 0.3f, [close](float a) {
            glm::vec4 c = close->Color();
            c.a = a;
            close->SetColor(c);
        }).SetTarget(close);
    }
    if (_rectTransform && IsAttached()) {
        Engine::UI::RectTransform* rect = _rectTransform;
        const glm::vec2 from = rect->AnchoredPosition();
        Engine::GameObject* self = &GetGameObject();
        _slide = Engine::TweenValue(from.x, HiddenX, 0.3f, [rect, from](float x) { rect->SetAnchoredPosition({x, from.y}); })
                     .SetTarget(&rect->GetTransform())
                     .OnComplete([self] { self->SetActive(false); });
    } else if (IsAttached()) {
        GetGameObject().SetActive(false);
    }
    if (_ui) {
        _ui->ShowScreenUI();
        // Cleared just when it still names this map's button, so another window's registration
        // survives.
        if (_ui->LastHide() == _closeButton) _ui->SetLastHide(nullptr);
    }
    if (_darker) _darker->Hide();
    if (_sound) _sound->PlayCloseMenu();
}

// Closes without a slide, a fade or a sound. Unlike Hide it doesn't check the open flag, so it
// shows the screen UI and hides the darker even if the map was already closed.
void Map::HideImmediately() {
    _open = false;
    // Stopped first, so that no leftover animation moves the window after it is switched off.
    _slide.Kill();
    _fade.Kill();
    if (IsAttached()) GetGameObject().SetActive(false);
    if (_darker) _darker->Hide();
    if (_ui) {
        _ui->ShowScreenUI();
        if (_closeButton && _ui->LastHide() == _closeButton) _ui->SetLastHide(nullptr);
    }
}

} // namespace Keldrin
