/*
 * Fills the result window for one of three places and runs its opening and closing animations.
 * SetPlace has to come before Show, because it picks the reward icon that OnEnable then scales up.
 * Show stores two callbacks and activates the object; the claim button runs one, and Hide runs the
 * other once the window has shrunk. Short tweens collect in _tweens and are killed at each opening
 * and closing, while the two ray spins last until OnDestroy.
 */
#include "features/TournamentWinPopup.h"

#include "core/Extensions.h"
#include "core/Localization.h"
#include "core/SoundController.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/TournamentFlow.h"
#include "services/Leaderboards.h"

#include <utility>

namespace Keldrin {

void TournamentWinPopup::Fields(Engine::UI::Binder<TournamentWinPopup>& b) {
    b.Field("popup", &TournamentWinPopup::_popup);
    b.Field("raysBack", &TournamentWinPopup::_raysBack);
    b.Field("raysMedal", &TournamentWinPopup::_raysMedal);
    b.Field("back", &TournamentWinPopup::_back);
    b.Field("stripe", &TournamentWinPopup::_stripe);
    b.Field("stripePlaceText", &TournamentWinPopup::_stripePlaceText);
    b.Field("stripeNameText", &TournamentWinPopup::_stripeNameText);
    b.Field("rewardText", &TournamentWinPopup::_rewardText);
    b.Field("medal", &TournamentWinPopup::_medal);
    b.Field("medalText", &TournamentWinPopup::_medalText);
    b.Field("rewardPlaceIcons", &TournamentWinPopup::_rewardPlaceIcons);
    b.Field("backs", &TournamentWinPopup::_backs);
    b.Field("stripes", &TournamentWinPopup::_stripes);
    b.Field("medals", &TournamentWinPopup::_medals);
    b.Field("claimButton", &TournamentWinPopup::_claimButton);
    b.Field("claimButtonText", &TournamentWinPopup::_claimButtonText);
    b.Field("starsParticles", &TournamentWinPopup::_starsParticles);
}

void TournamentWinPopup::Construct(TournamentFlow& flow, SoundController& sound, Localization& localization) {
    _flow = &flow;
    _sound = &sound;
    _localization = &localization;
}

void TournamentWinPopup::Start() {
    // Real time throughout: the window may come while an ad holds the game's time at 0.
    if (_raysBack) {
        // Half a turn in 8 seconds is 22.5 degrees a second. Incremental loops start each half
        // turn where the last one ended, so the rays keep turning instead of jumping back.
        _spinBack = Engine::TweenRotate(_raysBack->GetTransform(), glm::vec3(0.0f, 0.0f, 180.0f), 8.0f)
                        .SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Incremental).SetUnscaled();
    }
    if (_raysMedal) {
        _spinMedal = Engine::TweenRotate(_raysMedal->GetTransform(), glm::vec3(0.0f, 0.0f, 180.0f), 5.0f)
                         .SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Incremental).SetUnscaled();
    }
    if (_claimButton) {
        _claimButton->OnClick().Add([this] {
            if (!_claimButtonClick) return;
            glm::vec3 at = _rewardText ? _rewardText->GetTransform().Position() : glm::vec3(0.0f);
            // Runs a copy, because the callback may call Show, which replaces _claimButtonClick
            // and would destroy the function while it runs.
            Claim claim = _claimButtonClick;
            claim(at.x, at.y);
        });
    }
    if (_claimButtonText && _localization) _claimButtonText->SetText((*_localization)["claim"]);
}

// The first assignment discards the old text of out, so one buffer can serve call after call. With
// gems 50, place 1 ends in +50, and place 0 goes on with a line feed and plusCharacter.
void TournamentWinPopup::FillReward(std::string& out, int place, double coins, int gems, std::string_view plusCharacter) {
    out = "<sprite=0>+";
    out += Extensions::ToKMB(coins);
    out += " <sprite=2>+";
    out += std::to_string(gems);
    if (place == 0) {
        out += "\n";
        out += plusCharacter;
    }
}

void TournamentWinPopup::SetPlace(int place) {
    // An out-of-range place leaves the window and _place as they were.
    if (place < 0 || place > 2) return;
    _place = place;
    const auto i = static_cast<size_t>(place);
    if (_back && i < _backs.size()) _back->SetSprite(_backs[i]);
    if (_stripe && i < _stripes.size()) _stripe->SetSprite(_stripes[i]);
    if (_medal && i < _medals.size()) _medal->SetSprite(_medals[i]);
    // Cleared first so that a place with no bound icon leaves null here, not the icon of the place
    // before; OnEnable skips a null.
    _rewardImage = nullptr;
    for (size_t k = 0; k < _rewardPlaceIcons.size(); ++k) {
        if (!_rewardPlaceIcons[k]) continue;
        _rewardPlaceIcons[k]->GetGameObject().SetActive(k == i);
        if (k == i) _rewardImage = _rewardPlaceIcons[k];
    }
    if (_localization) {
        const Localization& l = *_localization;
        if (_stripePlaceText) _stripePlaceText->SetText(l.GetTournamentPlaceText(place));
        if (_stripeNameText) _stripeNameText->SetText(Leaderboards::GetUserName(l["you"]));
        if (_rewardText && _flow) {
            FillReward(_reward, place, _flow->GetPlaceCoinsReward(place), _flow->GetPlaceGemsReward(place), l["plus_character"]);
            _rewardText->SetText(_reward);
        }
    }
    if (_medalText) _medalText->SetText(std::to_string(place + 1));
}

void TournamentWinPopup::Show(std::function<void()> closed, Claim claim) {
    _closed = std::move(closed);
    _claimButtonClick = std::move(claim);
    _isShown = true;
    GetGameObject().SetActive(true);
}

Engine::Tween TournamentWinPopup::Pop(Engine::UI::RectTransform* rect, float delay, Engine::Ease ease) {
    if (!rect) return {};
    // The tween runs from the current scale to 1, so the caller sets the start scale first; the
    // copy in _tweens lets KillTweens reach it.
    Engine::Tween t = Engine::TweenScale(rect->GetTransform(), 1.0f, 0.3f).SetEase(ease).SetDelay(delay).SetUnscaled();
    _tweens.push_back(t);
    return t;
}

void TournamentWinPopup::OnEnable() {
    KillTweens();
    if (_starsParticles) _starsParticles->GetGameObject().SetActive(false);
    // Hide turns these rays off when it ends, so they have to be turned on again here.
    if (_raysBack) _raysBack->GetGameObject().SetActive(true);
    auto rectOf = [](Engine::Component* c) -> Engine::UI::RectTransform* {
        return c ? c->GetGameObject().GetComponent<Engine::UI::RectTransform>() : nullptr;
    };
    Engine::UI::RectTransform* medal = rectOf(_medal);
    Engine::UI::RectTransform* reward = rectOf(_rewardText);
    Engine::UI::RectTransform* picture = rectOf(_rewardImage);
    Engine::UI::RectTransform* claim = rectOf(_claimButton);
    Engine::UI::RectTransform* stripe = rectOf(_stripe);
    for (Engine::UI::RectTransform* r : {_popup, _raysBack, _raysMedal, medal, reward, picture, claim}) {
        // Set at once, since a delayed tween would otherwise leave its widget at full size until
        // it starts: the claim button waits 0.5 seconds.
        if (r) r->GetTransform().SetLocalScale(glm::vec3(0.0f));
    }
    if (stripe) stripe->GetTransform().SetLocalScale(glm::vec3(0.0f, 1.0f, 1.0f));
    Pop(_popup, 0.0f, Engine::Ease::OutBack);
    Pop(_raysBack, 0.2f, Engine::Ease::OutSine);
    Pop(medal, 0.1f, Engine::Ease::OutBack);
    Engine::Tween medalRays = Pop(_raysMedal, 0.3f, Engine::Ease::OutSine);
    if (medalRays && _starsParticles) {
        // The stars wait for the medal's rays: 0.3 seconds of delay and 0.3 of growth, so about
        // 0.6 after opening. Without _raysMedal the tween is empty and the stars stay hidden.
        medalRays.OnComplete([this] { if (_starsParticles) _starsParticles->GetGameObject().SetActive(true); });
    }
    Pop(stripe, 0.2f, Engine::Ease::OutBack);
    Pop(picture, 0.3f, Engine::Ease::OutBack);
    Pop(reward, 0.4f, Engine::Ease::OutBack);
    Pop(claim, 0.5f, Engine::Ease::OutBack);
    if (_sound) _sound->PlayTapChallengeWin();
}

void TournamentWinPopup::Hide() {
    if (!_isShown) return;
    // Cleared before the animation, so a second Hide while the window shrinks returns early and
    // the closing callback runs once.
    _isShown = false;
    KillTweens();
    if (_raysBack) {
        _tweens.push_back(Engine::TweenScale(_raysBack->GetTransform(), 0.0f, 0.25f).SetEase(Engine::Ease::InBack).SetUnscaled());
    }
    auto done = [this] {
        if (_raysBack) _raysBack->GetGameObject().SetActive(false);
        GetGameObject().SetActive(false);
        // Moved to a local first, so that a callback which calls Show can store a new _closed
        // without destroying the one running.
        if (auto closed = std::move(_closed)) closed();
    };
    if (!_popup) {
        done();
        return;
    }
    _tweens.push_back(Engine::TweenScale(_popup->GetTransform(), 0.0f, 0.3f).SetEase(Engine::Ease::InBack).SetUnscaled().OnComplete(done));
}

void TournamentWinPopup::KillTweens() {
    for (auto& t : _tweens) t.Kill();
    _tweens.clear();
}

// The completion callbacks hold this, so no tween may outlive the window.
void TournamentWinPopup::OnDestroy() {
    KillTweens();
    _spinBack.Kill();
    _spinMedal.Kill();
}

} // namespace Keldrin
