/*
 * Shows one of two pages in a single popup frame, with _isRating telling which, and declares the
 * row component that the rating page repeats. Widget pointers start null and are bound through
 * Fields; services come in through Construct, and the window owns neither. Callers open it with
 * Show, which takes a function for the closing, and feed it through the Update methods.
 */
#pragma once
// The tournament window: the rating page (20 rows, the player's highlighted, a bar for a player below
// the first three) and the prizes page, the long countdown and the offline cover.

#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/ui/LayoutBinding.h"
#include "engine/ui/Sprite.h"
#include "features/TournamentFeature.h"

#include <glm/vec4.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {
// Pointers and references are all this header needs of these types, so forward declarations keep
// their headers out of it.
class Button;
class Image;
class RectTransform;
class Text;
}

namespace Keldrin {

class Localization;
class SoundController;
class TournamentFlow;
class UIController;

// One row of the rating: place, name and floors, in normal or highlighted colours.
class TournamentRatingItem : public Engine::Component {
public:
    static void Fields(Engine::UI::Binder<TournamentRatingItem>& b);
    void UpdateNumber(int number);
    void UpdatePlayer(const TournamentFeature::Player& entry);
    void Check();
    void Uncheck();
    bool IsChecked() const { return _checked; }
    const Engine::UI::Text* Name() const { return _name; }
    const Engine::UI::Text* Floor() const { return _floor; }

private:
    // All three parameters have the same type, so swapped arguments still compile: the order is
    // number, name, floors.
    void Paint(const glm::vec4& number, const glm::vec4& name, const glm::vec4& floors);

    Engine::UI::Text* _place = nullptr;
    Engine::UI::Text* _name = nullptr;
    Engine::UI::Text* _floor = nullptr;
    Engine::UI::Image* _back = nullptr;
    // Channels run from 0 to 1: 0.165, 0.196 and 0.314 are about 42, 50 and 80 of 255, a dark
    // blue.
    glm::vec4 _numberColor{0.165f, 0.196f, 0.314f, 1.0f};
    glm::vec4 _nameColor{0.165f, 0.196f, 0.314f, 1.0f};
    glm::vec4 _floorsColor{0.18f, 0.49f, 0.96f, 1.0f};
    glm::vec4 _checkedNumberColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 _checkedNameColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 _checkedFloorsColor{1.0f, 0.97f, 0.75f, 1.0f};
    bool _checked = false;
};

class TournamentPopup : public Engine::Injectable<TournamentPopup> {
public:
    static constexpr int Rows = TournamentFeature::PlayersCount;
    // A page 1000 units high gives a popup of 1350.
    static constexpr float PageMargin = 350.0f;             // The popup is its page's height plus this

    static void Fields(Engine::UI::Binder<TournamentPopup>& b);
    void Construct(TournamentFlow& flow, TournamentFeature& feature, UIController& ui, SoundController& sound,
                   Localization& localization);

    void Show(std::function<void()> closed);
    void Hide();
    void SetOffline(bool offline);
    void UpdateRating(const std::vector<TournamentFeature::Player>& entries);
    void UpdateTime(std::string_view text);
    void UpdatePrizes();
    void ShowRating();
    void ShowPrizes();
    Engine::UI::Button* Close() const { return _close; }
    bool IsShown() const { return _isShown; }
    bool IsRating() const { return _isRating; }
    int CheckedItem() const { return _checkedItem; }
    bool IsOutsiderBarShown() const;
    float OutsiderBarY() const;
    // No range check: i has to be 0 to Rows - 1, and a negative i turns into a huge index through
    // the cast. The entry itself is null until a row is bound.
    const TournamentRatingItem* Row(int i) const { return _ratingItems[static_cast<size_t>(i)]; }
    // place counts from 0 here, so the third prize is RewardText(2).
    const Engine::UI::Text* RewardText(int place) const { return _rewardText[static_cast<size_t>(place)]; }
    const Engine::UI::Text* TimeToEnd() const { return _timeToEnd; }
    float Height() const;

    // Place p's prize: coins, a space (first place) or a line feed, gems, and the character line.
    static void FillPrize(std::string& out, int place, double coins, int gems, std::string_view plusCharacter);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPage(bool rating);

    TournamentFlow* _flow = nullptr;
    TournamentFeature* _feature = nullptr;
    // Holds no ownership and doesn't need the type: it expires together with the feature's owner,
    // and _feature must not be followed after that.
    std::weak_ptr<const void> _featureAlive;   // The game scope may go before the scene
    UIController* _ui = nullptr;
    SoundController* _sound = nullptr;
    Localization* _localization = nullptr;
    Engine::UI::Text* _placeText = nullptr;
    Engine::UI::Text* _usernameText = nullptr;
    Engine::UI::Text* _floorText = nullptr;
    Engine::UI::Text* _offlineText = nullptr;
    Engine::UI::Text* _stripeText = nullptr;
    Engine::UI::Text* _timeToEnd = nullptr;
    Engine::UI::Text* _bottomButtonText = nullptr;
    Engine::UI::Button* _bottomButton = nullptr;
    Engine::UI::Image* _bottomButtonImage = nullptr;
    std::shared_ptr<Engine::UI::Sprite> _ratingSprite;
    std::shared_ptr<Engine::UI::Sprite> _prizesSprite;
    Engine::UI::RectTransform* _ratingContent = nullptr;
    Engine::UI::RectTransform* _prizesContent = nullptr;
    Engine::UI::RectTransform* _popupRect = nullptr;
    Engine::UI::Button* _close = nullptr;
    Engine::UI::RectTransform* _checkedPlayerOutsiderBackground = nullptr;
    Engine::UI::RectTransform* _offlineForeground = nullptr;
    std::array<Engine::UI::Text*, 3> _rewardText{};
    std::array<TournamentRatingItem*, Rows> _ratingItems{};
    // Index into _ratingItems from 0; -1 while no row is highlighted.
    int _checkedItem = -1;
    std::function<void()> _closed;
    bool _isRating = true;
    bool _isShown = false;
    bool _offline = false;
    // Kept as members so the subscriptions can outlast the method that makes them.
    Engine::EventHandle _onPlayers;
    Engine::EventHandle _onTime;
    // Buffer for FillPrize's out parameter, so its memory can serve again for the next prize.
    std::string _prize;
};

} // namespace Keldrin
