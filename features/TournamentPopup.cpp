/*
 * Draws the tournament popup: a table of rows, a prizes page and the countdown text. While enabled
 * it listens to the feature's events, and OnEnable first pulls the current state because those
 * events report only later changes. UpdateRating writes players into fixed rows and moves the
 * highlight, remembering the highlighted row in _checkedItem between calls. Show and Hide switch
 * the object on and off, and SetPage swaps the two pages inside it.
 */
#include "features/TournamentPopup.h"

#include "core/Extensions.h"
#include "core/Localization.h"
#include "core/SoundController.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/TournamentFlow.h"
#include "ui/UIController.h"

#include <string>
#include <utility>

namespace Keldrin {

void TournamentRatingItem::Fields(Engine::UI::Binder<TournamentRatingItem>& b) {
    b.Field("place", &TournamentRatingItem::_place);
    b.Field("name", &TournamentRatingItem::_name);
    b.Field("floor", &TournamentRatingItem::_floor);
    b.Optional("back", &TournamentRatingItem::_back);
    b.Optional("numberColor", &TournamentRatingItem::_numberColor);
    b.Optional("nameColor", &TournamentRatingItem::_nameColor);
    b.Optional("floorsColor", &TournamentRatingItem::_floorsColor);
    b.Optional("checkedNumberColor", &TournamentRatingItem::_checkedNumberColor);
    b.Optional("checkedNameColor", &TournamentRatingItem::_checkedNameColor);
    b.Optional("checkedFloorsColor", &TournamentRatingItem::_checkedFloorsColor);
}

// A row keeps its place number for good; players move between rows, so Awake sets the numbers
// once.
void TournamentRatingItem::UpdateNumber(int number) {
    if (_place) _place->SetText(std::to_string(number));
}

void TournamentRatingItem::UpdatePlayer(const TournamentFeature::Player& entry) {
    if (_name) _name->SetText(entry.Name);
    if (_floor) _floor->SetText(std::to_string(entry.Floors));
}

void TournamentRatingItem::Paint(const glm::vec4& number, const glm::vec4& name, const glm::vec4& floors) {
    if (_place) _place->SetColor(number);
    if (_name) _name->SetColor(name);
    if (_floor) _floor->SetColor(floors);
}

void TournamentRatingItem::Check() {
    _checked = true;
    Paint(_checkedNumberColor, _checkedNameColor, _checkedFloorsColor);
}

void TournamentRatingItem::Uncheck() {
    _checked = false;
    Paint(_numberColor, _nameColor, _floorsColor);
}

void TournamentPopup::Fields(Engine::UI::Binder<TournamentPopup>& b) {
    b.Field("placeText", &TournamentPopup::_placeText);
    b.Field("usernameText", &TournamentPopup::_usernameText);
    b.Field("floorText", &TournamentPopup::_floorText);
    b.Field("offlineText", &TournamentPopup::_offlineText);
    b.Field("stripeText", &TournamentPopup::_stripeText);
    b.Field("timeToEnd", &TournamentPopup::_timeToEnd);
    b.Field("bottomButtonText", &TournamentPopup::_bottomButtonText);
    b.Field("bottomButton", &TournamentPopup::_bottomButton);
    b.Field("bottomButtonImage", &TournamentPopup::_bottomButtonImage);
    b.Field("ratingContent", &TournamentPopup::_ratingContent);
    b.Field("prizesContent", &TournamentPopup::_prizesContent);
    b.Field("popupRect", &TournamentPopup::_popupRect);
    b.Field("close", &TournamentPopup::_close);
    b.Field("checkedPlayerOutsiderBackground", &TournamentPopup::_checkedPlayerOutsiderBackground);
    b.Field("offlineForeground", &TournamentPopup::_offlineForeground);
    b.Field("rewardText", &TournamentPopup::_rewardText);
    b.Field("ratingItems", &TournamentPopup::_ratingItems);
    b.Field("ratingSprite", &TournamentPopup::_ratingSprite);
    b.Field("prizesSprite", &TournamentPopup::_prizesSprite);
}

// Keeps the feature's lifetime token beside the raw pointer, since only the token can tell
// OnDisable whether the pointer still leads to a live feature.
void TournamentPopup::Construct(TournamentFlow& flow, TournamentFeature& feature, UIController& ui, SoundController& sound,
                                Localization& localization) {
    _flow = &flow;
    _feature = &feature;
    _featureAlive = feature.Lifetime();
    _ui = &ui;
    _sound = &sound;
    _localization = &localization;
}

void TournamentPopup::Awake() {
    for (int i = 0; i < Rows; ++i) {
        if (auto* item = _ratingItems[static_cast<size_t>(i)]) item->UpdateNumber(i + 1);
    }
}

void TournamentPopup::Start() {
    if (_close) {
        _close->OnClick().Add([this] {
            if (_sound) _sound->PlayCloseMenu();
            Hide();
        });
    }
    if (_bottomButton) {
        _bottomButton->OnClick().Add([this] {
            // _isRating tells which page is on view, so a click switches to the other one.
            if (_isRating) ShowPrizes(); else ShowRating();
            if (_sound) _sound->PlayOpenMenu();
        });
    }
    if (_localization) {
        const Localization& l = *_localization;
        if (_placeText) _placeText->SetText(l["place"]);
        if (_usernameText) _usernameText->SetText(l["username"]);
        if (_floorText) _floorText->SetText(l["floor"]);
        if (_offlineText) _offlineText->SetText(l["no_internet"]);
    }
}

// Opens on the rating page each time. A callback from an earlier Show that has not run is
// replaced. The rows are filled here as well, so an object that was already active is refreshed
// too.
void TournamentPopup::Show(std::function<void()> closed) {
    _closed = std::move(closed);
    _isShown = true;
    GetGameObject().SetActive(true);
    ShowRating();
    if (_flow) UpdateRating(_flow->GetPlayers());
}

// Repeated calls return at once, so the callback runs at most once per Show. _isShown is cleared
// and the callback moved out before it runs, which lets it call Show again without overwriting the
// function being executed.
void TournamentPopup::Hide() {
    if (!_isShown) return;
    _isShown = false;
    GetGameObject().SetActive(false);
    if (auto closed = std::move(_closed)) closed();
}

// Fills in the rows and the time before subscribing; otherwise the table could stay stale for up
// to PlayersUpdatePeriod. The prizes are rebuilt too, as the coins depend on the current bonus
// reward.
void TournamentPopup::OnEnable() {
    if (_flow) UpdateRating(_flow->GetPlayers());
    if (_feature) {
        UpdateTime(_feature->GetTimeString());
        _onPlayers = _feature->OnPlayers.Add([this](const std::vector<TournamentFeature::Player>& entries) { UpdateRating(entries); });
        _onTime = _feature->OnTime.Add([this](std::string_view text) { UpdateTime(text); });
    }
    UpdatePrizes();
}

void TournamentPopup::OnDisable() {
    // The popup may outlive the feature, so the token is tested before _feature is dereferenced.
    // Clearing the handles afterwards keeps a later call from removing them twice.
    if (_feature && !_featureAlive.expired()) {
        if (_onPlayers.Valid()) _feature->OnPlayers.Remove(_onPlayers);
        if (_onTime.Valid()) _feature->OnTime.Remove(_onTime);
    }
    _onPlayers = {};
    _onTime = {};
}

void TournamentPopup::SetOffline(bool offline) {
    _offline = offline;
    if (_offlineForeground) _offlineForeground->GetGameObject().SetActive(offline);
}

void TournamentPopup::UpdateTime(std::string_view text) {
    if (_timeToEnd) _timeToEnd->SetText(text);
}

// First place puts coins and gems on one line and the character text on the next; the other places
// use one line for each currency. The old content of out is overwritten, so UpdatePrizes can reuse
// one buffer for its three texts.
void TournamentPopup::FillPrize(std::string& out, int place, double coins, int gems, std::string_view plusCharacter) {
    out = "<sprite=0>+";
    out += Extensions::ToKMB(coins);
    out += place == 0 ? " " : "\n";
    out += "<sprite=2>+";
    out += std::to_string(gems);
    if (place == 0) {
        out += "\n";
        out += plusCharacter;
    }
}

void TournamentPopup::UpdatePrizes() {
    if (!_flow || !_localization) return;
    for (int p = 0; p < 3; ++p) {
        Engine::UI::Text* text = _rewardText[static_cast<size_t>(p)];
        if (!text) continue;
        FillPrize(_prize, p, _flow->GetPlaceCoinsReward(p), _flow->GetPlaceGemsReward(p), (*_localization)["plus_character"]);
        text->SetText(_prize);
    }
}

// Fills as many rows as both lists allow. If the player moves from index 5 to 3, row 3 is checked
// first and row 5, still held in previous, is unchecked later in the same pass. An unchanged index
// repaints nothing and leaves the bar alone.
void TournamentPopup::UpdateRating(const std::vector<TournamentFeature::Player>& entries) {
    const int previous = _checkedItem;
    for (size_t i = 0; i < entries.size() && i < _ratingItems.size(); ++i) {
        TournamentRatingItem* row = _ratingItems[i];
        if (!row) continue;
        const auto index = static_cast<int>(i);
        row->UpdatePlayer(entries[i]);
        // Against the row highlighted before this update: a player moving up passes the new row
        // first, and the old one must still lose its highlight.
        if (index == previous && !entries[i].IsPlayer) {
            row->Uncheck();
        }
        if (entries[i].IsPlayer && index != previous) {
            row->Check();
            _checkedItem = index;
        }
    }
    if (_checkedItem == previous || !_checkedPlayerOutsiderBackground) return;
    Engine::GameObject& bar = _checkedPlayerOutsiderBackground->GetGameObject();
    // The first three rows, the places with prizes, go without the bar. From index 3 on, which is
    // fourth place, it is shown at the player's row.
    if (_checkedItem >= 3) {
        if (!bar.ActiveSelf()) bar.SetActive(true);
        if (auto* row = _ratingItems[static_cast<size_t>(_checkedItem)]) {
            auto* rowRect = row->GetGameObject().GetComponent<Engine::UI::RectTransform>();
            if (rowRect) {
                const glm::vec2 at = _checkedPlayerOutsiderBackground->AnchoredPosition();
                // Only y follows the row, and it is copied as it stands, so the bar and the rows
                // must share the same anchoring.
                _checkedPlayerOutsiderBackground->SetAnchoredPosition({at.x, rowRect->AnchoredPosition().y});
            }
        }
    } else if (bar.ActiveSelf()) {
        bar.SetActive(false);
    }
}

bool TournamentPopup::IsOutsiderBarShown() const {
    return _checkedPlayerOutsiderBackground && _checkedPlayerOutsiderBackground->GetGameObject().ActiveSelf();
}

// Gives the last position set even while the bar is hidden.
float TournamentPopup::OutsiderBarY() const {
    return _checkedPlayerOutsiderBackground ? _checkedPlayerOutsiderBackground->AnchoredPosition().y : 0.0f;
}

float TournamentPopup::Height() const { return _popupRect ? _popupRect->Size().y : 0.0f; }

// Shows one page and fits the popup's height to it, keeping the width. The stripe names the page
// on view and the bottom button the one a click leads to: the rating page pairs "tournament" with
// "prizes", the other pairs "prizes" with "rating".
void TournamentPopup::SetPage(bool rating) {
    _isRating = rating;
    if (_ratingContent) _ratingContent->GetGameObject().SetActive(rating);
    if (_prizesContent) _prizesContent->GetGameObject().SetActive(!rating);
    Engine::UI::RectTransform* content = rating ? _ratingContent : _prizesContent;
    if (_popupRect && content) {
        _popupRect->SetSize({_popupRect->Size().x, content->Size().y + PageMargin});
    }
    if (_localization) {
        const Localization& l = *_localization;
        if (_stripeText) _stripeText->SetText(l[rating ? "tournament" : "prizes"]);
        if (_bottomButtonText) _bottomButtonText->SetText(l[rating ? "prizes" : "rating"]);
    }
    if (_bottomButtonImage) _bottomButtonImage->SetSprite(rating ? _ratingSprite : _prizesSprite);
}

void TournamentPopup::ShowRating() { SetPage(true); }
void TournamentPopup::ShowPrizes() { SetPage(false); }

} // namespace Keldrin
