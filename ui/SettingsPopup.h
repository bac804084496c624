/*
 * Declares a popup that works through five objects and a message popup handed to Construct, and
 * through widgets held as plain pointers. Each switch has an argument-free Toggle method and a Set
 * method that takes the wanted state. The credits come from ReadCredits as a value, and a flag
 * records whether their page has been created. The pointers start out null, so Construct and the
 * layout binding have to come before anything that uses them.
 */
#pragma once
// The settings popup: sound, vibration and music switches, the graphics quality, the consent and
// privacy dialogs, the leaderboards, the community link and the credits page. A long press on the
// privacy button copies the save, in Base64, to the clipboard.

#include "engine/Container.h"
#include "engine/ui/LayoutBinding.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine::UI {
// Forward declarations are enough here: the class holds only pointers to these types, and
// std::shared_ptr accepts an incomplete type as a member. Code that calls into them needs their
// own headers.
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}

namespace Keldrin {

class GameController;
class Localization;
class LongPressEventTrigger;
class MessagePopup;
class SaveStorage;
class SoundController;
class UIController;

class SettingsPopup : public Engine::Injectable<SettingsPopup> {
public:
    static constexpr const char* CreditsPath = "Settings/credits";
    static constexpr const char* LinksPath = "Settings/links";
    using Credits = std::vector<std::pair<std::string, std::vector<std::string>>>;   // Sections in order

    static void Fields(Engine::UI::Binder<SettingsPopup>& b);
    // References, so a caller cannot leave one out. The matching members are plain pointers that
    // own nothing, so these objects must outlive the popup.
    void Construct(UIController& ui, SoundController& sound, Localization& localization, GameController& game,
        SaveStorage& saves, Engine::Lazy<MessagePopup> messagePopup);

    void ToggleSound();
    void ToggleVibration();
    void ToggleMusic();
    void ChangeQualitySettings();
    void GoToConsentSettings();
    void GoToPrivacySettings();
    void OpenLeaders();
    void GoToDiscord();
    void ShowCredits();
    void CloseCredits();
    void CopySavingToClipboard();

    void SetSound(bool enabled);
    void SetVibration(bool enabled);
    void SetMusic(bool enabled);
    void SetQuality(int quality);
    void Localize();
    void RefreshConsentButtonsVisibility();
    void CreateCredits();

    // Static, so the credits can be read without a popup. The result is a vector of pairs and not
    // a map: sections keep their order, and two may share a heading.
    static Credits ReadCredits();                          // From the resources; empty when missing
    static std::string ReadDiscordLink();                  // Empty when missing
    bool IsCreditsOpen() const;
    // Tells only that the page was created, not that it is showing; IsCreditsOpen answers that.
    bool IsCreditsCreated() const { return _isCreditsCreated; }
    Engine::UI::Button* CloseButton() const { return _closeButton; }
    Engine::UI::RectTransform* CreditsContent() const { return _creditsContent; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    UIController* _ui = nullptr;
    SoundController* _sound = nullptr;
    Localization* _localization = nullptr;
    GameController* _game = nullptr;
    SaveStorage* _saves = nullptr;
    Engine::Lazy<MessagePopup> _messagePopup;

    Engine::UI::Image* _soundImage = nullptr;
    Engine::UI::Button* _soundButton = nullptr;
    Engine::UI::Text* _soundText = nullptr;
    Engine::UI::Image* _vibrationImage = nullptr;
    Engine::UI::Button* _vibrationButton = nullptr;
    Engine::UI::Text* _vibrationText = nullptr;
    Engine::UI::Image* _musicImage = nullptr;
    Engine::UI::Button* _musicButton = nullptr;
    Engine::UI::Text* _musicText = nullptr;
    // Shared ownership, unlike the raw pointers around it: the popup keeps these sprites alive
    // while it holds them. Valid indices are 0 to 5, and each entry is null until set.
    std::array<std::shared_ptr<Engine::UI::Sprite>, 6> _buttons{};
    Engine::UI::Button* _qualityButton = nullptr;
    Engine::UI::Text* _qualityButtonText = nullptr;
    Engine::UI::Button* _privacySettingsButton = nullptr;
    Engine::UI::Text* _privacySettingsText = nullptr;
    Engine::UI::Button* _consentSettingsButton = nullptr;
    Engine::UI::Text* _consentSettingsText = nullptr;
    Engine::UI::Button* _leadersButton = nullptr;
    Engine::UI::Text* _leaderboardText = nullptr;
    Engine::UI::Button* _discordButton = nullptr;
    Engine::UI::Text* _discordText = nullptr;
    Engine::UI::Button* _creditsButton = nullptr;
    Engine::UI::Text* _creditsButtonText = nullptr;
    Engine::UI::RectTransform* _creditsParent = nullptr;
    Engine::UI::RectTransform* _creditsContent = nullptr;
    Engine::GameObject* _creditsRowItem = nullptr;
    Engine::UI::Button* _creditsClose = nullptr;
    Engine::UI::Button* _closeButton = nullptr;
    Engine::UI::Text* _titleText = nullptr;

    LongPressEventTrigger* _privacyLongPress = nullptr;
    Credits _credits;
    bool _isCreditsCreated = false;
    bool _started = false;
};

} // namespace Keldrin
