/*
 * Shows the offline earnings and reports how the player collects them, without paying anything
 * itself. Show fills the amounts, stores two callbacks and activates the object, on which OnEnable
 * plays the entrance. The buttons call the confirmed callback with the way chosen and the position
 * of the matching amount. No button handler closes the popup: that is left to a call of Hide,
 * which plays the exit, deactivates the object and then runs the closed callback.
 */
#include "ui/OfflineProgress.h"

#include "core/Extensions.h"
#include "core/Localization.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/Ads.h"
#include "services/Analytics.h"

#include <memory>
#include <utility>

namespace Keldrin {

void OfflineProgress::Fields(Engine::UI::Binder<OfflineProgress>& b) {
    b.Field("earned", &OfflineProgress::_earned);
    b.Field("earnedMult", &OfflineProgress::_earnedMult);
    b.Field("collectMult", &OfflineProgress::_collectMult);
    b.Field("collectMultText", &OfflineProgress::_collectMultText);
    b.Field("collectGems", &OfflineProgress::_collectGems);
    b.Field("collectGemsText", &OfflineProgress::_collectGemsText);
    b.Field("collect", &OfflineProgress::_collect);
    b.Field("collectText", &OfflineProgress::_collectText);
    b.Field("ribbonText", &OfflineProgress::_ribbonText);
}

void OfflineProgress::Construct(Localization& localization) { _localization = &localization; }

// OnEnable and Hide animate around this layout position, so it is taken once, before the first
// offset is applied; reading it later could catch a moving popup.
void OfflineProgress::Awake() {
    _rect = GetGameObject().GetComponent<Engine::UI::RectTransform>();
    if (_rect) _place = _rect->AnchoredPosition();
    if (_collectGems) {
        _collectGemsRect = _collectGems->GetGameObject().GetComponent<Engine::UI::RectTransform>();
        if (_collectGemsRect) _gemsPlace = _collectGemsRect->AnchoredPosition();
    }
}

// Runs once, because a second pass would add the click handlers again. They read _confirmed at
// click time, so they serve whichever callback the latest Show stored.
void OfflineProgress::FirstShow() {
    _shownOnce = true;
    if (_localization) {
        const Localization& l = *_localization;
        if (_ribbonText) _ribbonText->SetText(l["earned_while"]);
        if (_collectText) _collectText->SetText(l["collect"]);
        if (_collectGemsText) _collectGemsText->SetText(l["collect_x5"] + "\n<sprite=2>10");
        if (_collectMultText && l.Language() == Localization::Lang::Italian) _collectMultText->SetFontSize(43.0f);
    }
    if (_collectMult) _collectMult->OnClick().Add([this] { OnVideo(); });
    if (_collectGems) {
        _collectGems->OnClick().Add([this] {
            // A video asked for earlier must not start, nor pay, after the gems paid.
            Ads::Cancel();
            if (_confirmed) _confirmed(ClickAction::Gems, PositionOf(_earnedMult));
        });
    }
    if (_collect) {
        _collect->OnClick().Add([this] {
            Ads::Cancel();
            if (_confirmed) _confirmed(ClickAction::Nothing, PositionOf(_earned));
        });
    }
}

void OfflineProgress::OnVideo() {
    std::weak_ptr<bool> alive = _alive;
    Ads::PlayReward(AdPlacement::OfflineProgress, [this, alive](bool rewarded) {
        // The order of the tests matters: an expired token ends the check before _isShown is read
        // from a destroyed popup. A video finished after Hide pays nothing either.
        if (rewarded && !alive.expired() && _isShown && _confirmed) _confirmed(ClickAction::Ad, PositionOf(_earnedMult));
    }, [] {}, [] {});
    Analytics::SendClickOfflineX3();
}

glm::vec2 OfflineProgress::PositionOf(const Engine::UI::Text* text) const {
    if (!text) return glm::vec2(0.0f);
    const glm::vec3 p = text->GetTransform().Position();
    return {p.x, p.y};
}

// A skipped resource does not shift the sprite index of the next. Money 100 and resources {0, 5}
// at multiplier 3 give 300 coins, then 15 beside sprite 1 on the smaller line. The size tag is
// opened by the first resource written and closed only if there was one.
void OfflineProgress::FillAmounts(std::string& out, double money, const std::vector<double>& resources, double multiplier) {
    out = "<sprite=\"coin_icon\" index=0> ";
    out += Extensions::ToKMB(money * multiplier);
    bool first = true;
    for (size_t i = 0; i < resources.size(); ++i) {
        if (!(resources[i] > 0.0)) continue;
        out += first ? "\n<size=70>" : "  ";
        first = false;
        out += "<sprite=" + std::to_string(i) + "> " + Extensions::ToKMB(resources[i] * multiplier);
    }
    if (!first) out += "</size>";
}

void OfflineProgress::Show(double money, const std::vector<double>& resources, double multiplier, Confirmed confirmed,
                           std::function<void()> closed) {
    _closed = std::move(closed);
    if (!_shownOnce) FirstShow();
    _isShown = true;
    GetGameObject().SetActive(true);
    FillAmounts(_earnedString, money, resources, 1.0);
    FillAmounts(_earnedMultString, money, resources, multiplier);
    if (_earned) _earned->SetText(_earnedString);
    if (_earnedMult) _earnedMult->SetText(_earnedMultString);
    if (_collectMultText && _localization) {
        const Localization& l = *_localization;
        const Localization::Lang lang = l.Language();
        // French and Polish get an explicit size for the second line; other languages keep the
        // text's own size.
        const char* grey = lang == Localization::Lang::French   ? "<size=35><color=#fff9>"
                           : lang == Localization::Lang::Polish ? "<size=45><color=#fff9>"
                                                                : "<color=#fff9>";
        _collectMultText->SetText(l["collect_x3"] + "\n" + grey + l["watch_video"]);
    }
    _confirmed = std::move(confirmed);
    if (_collectMult) _collectMult->GetGameObject().SetActive(true);
    if (_collectGemsRect) _collectGemsRect->SetAnchoredPosition(_gemsPlace);
}

void OfflineProgress::OnEnable() {
    for (Engine::UI::Button* b : {_collectMult, _collectGems, _collect}) {
        if (b) b->SetInteractable(true);
    }
    if (!_rect) return;
    // A tween left from an unfinished exit would fight over the same position and scale.
    _move.Kill();
    _scale.Kill();
    Engine::Transform& t = _rect->GetTransform();
    // With the layout at y 100 the popup starts at 80 and rises to 100 while it grows from half
    // size.
    _rect->SetAnchoredPosition(_place - glm::vec2(0.0f, 20.0f));
    t.SetLocalScale(glm::vec3(0.5f));
    // Real time: the popup may open while an ad holds the game's time at 0.
    _move = Engine::TweenFloat([r = _rect] { return r->AnchoredPosition().y; },
                               [r = _rect](float y) { r->SetAnchoredPosition({r->AnchoredPosition().x, y}); }, _place.y, 0.5f)
                .SetUnscaled().SetTarget(&t);
    _scale = Engine::TweenScale(t, 1.0f, 0.5f).SetEase(Engine::Ease::OutBack).SetUnscaled().SetTarget(&t);
}

// Clearing the flag first makes a repeated call do nothing and turns away late video rewards
// during the exit animation.
void OfflineProgress::Hide() {
    if (!_isShown) return;
    _isShown = false;
    for (Engine::UI::Button* b : {_collectMult, _collectGems, _collect}) {
        if (b) b->SetInteractable(false);
    }
    auto done = [this] {
        GetGameObject().SetActive(false);
        // Moved to a local before the call, so the callback may call Show, which assigns _closed,
        // without replacing the function being run.
        if (auto closed = std::move(_closed)) closed();
    };
    if (!_rect) {
        done();
        return;
    }
    _move.Kill();
    _scale.Kill();
    Engine::Transform& t = _rect->GetTransform();
    _move = Engine::TweenFloat([r = _rect] { return r->AnchoredPosition().y; },
                               [r = _rect](float y) { r->SetAnchoredPosition({r->AnchoredPosition().x, y}); }, _place.y - 20.0f, 0.3f)
                .SetUnscaled().SetTarget(&t);
    _scale = Engine::TweenScale(t, 0.0f, 0.3f).SetEase(Engine::Ease::InBack).SetUnscaled().SetTarget(&t).OnComplete(done);
}

void OfflineProgress::OnDestroy() {
    _move.Kill();
    _scale.Kill();
}

} // namespace Keldrin
