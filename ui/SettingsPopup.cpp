/*
 * Runs the settings screen: three switches, the quality choice, the consent and privacy dialogs,
 * the leaderboard, the community link and the credits. LocalSettings holds the state and the
 * widgets only mirror it: OnEnable paints them from it, and each toggle stores the new value
 * before repainting. Construct supplies the collaborators and reads the credits, and Start then
 * connects the buttons once. While the credits are open a flag in the UI controller is raised, and
 * closing them, by button, back key or deactivation, lowers it again.
 */
#include "ui/SettingsPopup.h"

#include "core/GameController.h"
#include "core/LocalSettings.h"
#include "core/Localization.h"
#include "core/SaveStorage.h"
#include "core/SoundController.h"
#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "engine/OpenUrl.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/Analytics.h"
#include "services/LeaderboardScreen.h"
#include "services/Leaderboards.h"
#include "ui/LongPressEventTrigger.h"
#include "ui/MessagePopup.h"
#include "ui/UIController.h"

#include <exception>

namespace Keldrin {

void SettingsPopup::Fields(Engine::UI::Binder<SettingsPopup>& b) {
    b.Field("soundImage", &SettingsPopup::_soundImage);
    b.Field("soundButton", &SettingsPopup::_soundButton);
    b.Field("soundText", &SettingsPopup::_soundText);
    b.Field("vibrationImage", &SettingsPopup::_vibrationImage);
    b.Field("vibrationButton", &SettingsPopup::_vibrationButton);
    b.Field("vibrationText", &SettingsPopup::_vibrationText);
    b.Field("musicImage", &SettingsPopup::_musicImage);
    b.Field("musicButton", &SettingsPopup::_musicButton);
    b.Field("musicText", &SettingsPopup::_musicText);
    b.Field("buttons", &SettingsPopup::_buttons);
    b.Field("qualityButton", &SettingsPopup::_qualityButton);
    b.Field("qualityButtonText", &SettingsPopup::_qualityButtonText);
    b.Field("privacySettingsButton", &SettingsPopup::_privacySettingsButton);
    b.Field("privacySettingsText", &SettingsPopup::_privacySettingsText);
    b.Field("consentSettingsButton", &SettingsPopup::_consentSettingsButton);
    b.Field("consentSettingsText", &SettingsPopup::_consentSettingsText);
    b.Field("leadersButton", &SettingsPopup::_leadersButton);
    b.Field("leaderboardText", &SettingsPopup::_leaderboardText);
    b.Field("discordButton", &SettingsPopup::_discordButton);
    b.Field("discordText", &SettingsPopup::_discordText);
    b.Field("creditsButton", &SettingsPopup::_creditsButton);
    b.Field("creditsButtonText", &SettingsPopup::_creditsButtonText);
    b.Field("creditsParent", &SettingsPopup::_creditsParent);
    b.Field("creditsContent", &SettingsPopup::_creditsContent);
    b.Field("creditsRowItem", &SettingsPopup::_creditsRowItem);
    b.Field("creditsClose", &SettingsPopup::_creditsClose);
    b.Field("closeButton", &SettingsPopup::_closeButton);
    b.Optional("titleText", &SettingsPopup::_titleText);
}

void SettingsPopup::Construct(UIController& ui, SoundController& sound, Localization& localization, GameController& game,
    SaveStorage& saves, Engine::Lazy<MessagePopup> messagePopup) {
    _ui = &ui;
    _sound = &sound;
    _localization = &localization;
    _game = &game;
    _saves = &saves;
    _messagePopup = std::move(messagePopup);
    _credits = ReadCredits();
}

// The table maps each section to an array of strings. One bad entry drops the whole list, sections
// already read included, so the credits are either complete or empty.
SettingsPopup::Credits SettingsPopup::ReadCredits() {
    Credits credits;
    try {
        const Engine::Json table = Engine::Resources::LoadJson(CreditsPath);
        for (const auto& [section, entries] : table.items()) {
            std::vector<std::string> rows;
            for (const auto& entry : entries) rows.push_back(entry.get<std::string>());
            credits.emplace_back(section, std::move(rows));
        }
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[SettingsPopup] No credits:");
        credits.clear();
    }
    return credits;
}

// Read anew at each use. A table that fails to load or has no such entry gives an empty text, on
// which GoToDiscord opens nothing.
std::string SettingsPopup::ReadDiscordLink() {
    try {
        return Engine::Resources::LoadJson(LinksPath).at("discord").get<std::string>();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[SettingsPopup] No community link:");
        return {};
    }
}

void SettingsPopup::Start() {
    // Tells OnDestroy that the leaderboard texts were installed from here and have to be taken
    // back.
    _started = true;
    Localize();
    // The desktop platform's leaderboard screen speaks the game's language.
    if (Localization* l = _localization) {
        // The function holds the localization itself and not this popup. A key whose lookup throws
        // is shown as it is, so a missing text does not break the leaderboard screen.
        LeaderboardScreen::SetTexts([l](const std::string& key) -> std::string {
            try {
                return (*l)[key];
            } catch (const std::exception&) {
                return key;
            }
        });
    }
    // A button the layout does not provide is skipped, and the others still get their handlers.
    auto connect = [](Engine::UI::Button* button, auto handler) {
        if (button) button->OnClick().Add(handler);
    };
    connect(_soundButton, [this] { ToggleSound(); });
    connect(_vibrationButton, [this] { ToggleVibration(); });
    connect(_musicButton, [this] { ToggleMusic(); });
    connect(_consentSettingsButton, [this] { GoToConsentSettings(); });
    connect(_privacySettingsButton, [this] { GoToPrivacySettings(); });
    connect(_leadersButton, [this] { OpenLeaders(); });
    connect(_discordButton, [this] { GoToDiscord(); });
    connect(_qualityButton, [this] { ChangeQualitySettings(); });
    connect(_creditsButton, [this] { ShowCredits(); });
    connect(_creditsClose, [this] { CloseCredits(); });
    connect(_closeButton, [this] { if (_ui) _ui->CloseSettings(); });
    if (_privacySettingsButton) {
        // The long press sits on the same button as the privacy click, so one press can raise
        // both; GoToPrivacySettings sorts them out.
        _privacyLongPress = _privacySettingsButton->GetGameObject().GetComponent<LongPressEventTrigger>();
        if (_privacyLongPress) _privacyLongPress->OnLongPress().Add([this] { CopySavingToClipboard(); });
    }
    RefreshConsentButtonsVisibility();
}

// Writes the fixed captions only. Those of the switches and the quality button depend on their
// state and come from SetSound, SetVibration, SetMusic and SetQuality.
void SettingsPopup::Localize() {
    if (!_localization) return;
    const Localization& l = *_localization;
    if (_leaderboardText) _leaderboardText->SetText(l["leaderboard"]);
    if (_discordText) _discordText->SetText(l["discord"]);
    if (_consentSettingsText) _consentSettingsText->SetText(l["consent_settings"]);
    if (_privacySettingsText) _privacySettingsText->SetText(l["privacy_settings"]);
    if (_creditsButtonText) _creditsButtonText->SetText(l["credits"]);
    if (_titleText) _titleText->SetText(l["settings"]);
}

// Places the privacy button according to whether the consent button is shown beside it. With
// widths of 200 and 160 the privacy button goes to x -110 and the consent button to 90, which
// leaves 10 on each side of the middle when the pivots are centred. Alone, the privacy button
// returns to 0. The heights are kept, and without a game controller the consent button stays
// hidden.
void SettingsPopup::RefreshConsentButtonsVisibility() {
    const bool shown = _game && _game->ShouldShowConsentSettings();
    auto rectOf = [](Engine::UI::Button* button) -> Engine::UI::RectTransform* {
        return button ? button->GetGameObject().GetComponent<Engine::UI::RectTransform>() : nullptr;
    };
    Engine::UI::RectTransform* privacy = rectOf(_privacySettingsButton);
    Engine::UI::RectTransform* consent = rectOf(_consentSettingsButton);
    if (consent) consent->GetGameObject().SetActive(shown);
    if (shown) {
        // Side by side, 20 apart, centred.
        if (privacy) privacy->SetAnchoredPosition({-(privacy->Size().x * 0.5f + 10.0f), privacy->AnchoredPosition().y});
        if (consent) consent->SetAnchoredPosition({consent->Size().x * 0.5f + 10.0f, consent->AnchoredPosition().y});
    } else if (privacy) {
        privacy->SetAnchoredPosition({0.0f, privacy->AnchoredPosition().y});
    }
}

// Painted at each opening, so a setting changed elsewhere in the meantime is shown correctly.
void SettingsPopup::OnEnable() {
    LocalSettings& settings = LocalSettings::Get();
    SetSound(settings.Sound());
    SetVibration(settings.Vibrations());
    SetMusic(settings.Music());
    SetQuality(settings.Quality());
}

// Takes back the text function given in Start, which points to the localization and should not
// outlast this popup's use of it.
void SettingsPopup::OnDestroy() {
    if (_started && _localization) LeaderboardScreen::SetTexts({});
}

// Deactivating the popup with the credits open must also lower BlockLastHide, which would
// otherwise stay raised.
void SettingsPopup::OnDisable() {
    if (IsCreditsOpen()) CloseCredits();
}

// The back key takes the same route as a tap on the credits' close button, so both end in
// CloseCredits.
void SettingsPopup::Update() {
    auto* events = Engine::UI::EventSystem::Current();

    // On the key's down edge, before the HUD acts on its release.
    if (events && events->BackKeyDown() && IsCreditsOpen() && _creditsClose) _creditsClose->InvokeClick();
}

namespace {

// Shows one switch: the sprite of its state, and a text of two lines with the caption above the
// localized on or off. The image and the text are independent, so either may be absent.
void ShowSwitch(Engine::UI::Image* image, Engine::UI::Text* text, const Localization* l, const std::shared_ptr<Engine::UI::Sprite>& on,
    const std::shared_ptr<Engine::UI::Sprite>& off, const char* key, bool enabled) {
    if (image) image->SetSprite(enabled ? on : off);
    if (text && l) text->SetText((*l)[key] + "\n" + (*l)[enabled ? "on" : "off"]);
}

} // namespace

// The sprites in _buttons come in pairs, on before off: 0 and 1 for sound, 2 and 3 for vibration,
// 4 and 5 for music. The layout must list six in this order.
void SettingsPopup::SetSound(bool enabled) { ShowSwitch(_soundImage, _soundText, _localization, _buttons[0], _buttons[1], "sound", enabled); }
void SettingsPopup::SetVibration(bool enabled) {
    ShowSwitch(_vibrationImage, _vibrationText, _localization, _buttons[2], _buttons[3], "vibration", enabled);
}
void SettingsPopup::SetMusic(bool enabled) { ShowSwitch(_musicImage, _musicText, _localization, _buttons[4], _buttons[5], "music", enabled); }

// Only 1 counts as high; any other value is shown as low, which matches the test in
// ChangeQualitySettings.
void SettingsPopup::SetQuality(int quality) {
    if (_qualityButtonText && _localization) _qualityButtonText->SetText((*_localization)[quality == 1 ? "quality_high" : "quality_low"]);
}

// Stored first, then shown from the stored value, so the switch cannot disagree with the settings.
// The click sound is requested last, when LocalSettings already holds the new value.
void SettingsPopup::ToggleSound() {
    LocalSettings& settings = LocalSettings::Get();
    settings.SetSound(!settings.Sound());
    SetSound(settings.Sound());
    if (_sound) _sound->PlaySettings();
}

void SettingsPopup::ToggleVibration() {
    LocalSettings& settings = LocalSettings::Get();
    settings.SetVibrations(!settings.Vibrations());
    SetVibration(settings.Vibrations());
    if (_sound) _sound->PlaySettings();
}

void SettingsPopup::ToggleMusic() {
    LocalSettings& settings = LocalSettings::Get();
    settings.SetMusic(!settings.Music());
    SetMusic(settings.Music());
    if (_sound) _sound->PlaySettings();
}

void SettingsPopup::ChangeQualitySettings() {
    LocalSettings& settings = LocalSettings::Get();
    // Any value but 1 goes to 1, so a press on a button that reads low always leads to high.
    const int quality = settings.Quality() == 1 ? 0 : 1;
    settings.SetQuality(quality);
    SetQuality(quality);
    Analytics::SendTurnQuality(quality == 0 ? "low" : "high");
}

void SettingsPopup::GoToConsentSettings() {
    if (_game) _game->OpenConsentSettings();
    if (_sound) _sound->PlaySettings();
    Analytics::PolicyClicked();
}

void SettingsPopup::GoToPrivacySettings() {
    // The press that copied the save does not also open the dialog when the finger lifts.
    if (_privacyLongPress && _privacyLongPress->IsLongPressed()) return;
    if (_game) _game->OpenPrivacySettings();
    if (_sound) _sound->PlaySettings();
    Analytics::PolicyClicked();
}

// The click sound is the only sign of success, so it plays just when the text has reached the
// clipboard. A read that throws is logged; an absent save or a refused clipboard ends without a
// sound.
void SettingsPopup::CopySavingToClipboard() {
    if (!_saves) return;
    std::optional<std::string> text;
    try {
        text = _saves->ReadSavingAsBase64();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e, "[SettingsPopup] The save could not be read:");
        return;
    }
    if (!text) return;
    if (!Engine::Clipboard::SetText(*text)) return;
    if (_sound) _sound->PlaySettings();
}

void SettingsPopup::OpenLeaders() {
    if (_sound) _sound->PlaySettings();
    // The message popup is used only when this callback runs, and its texts are looked up then, in
    // the language of that moment.
    Leaderboards::Show([this] {
        if (!_localization || !_messagePopup.IsSet()) return;
        _messagePopup->Show((*_localization)["error"], (*_localization)["leaderboards_failed"]);
    });
}

// The click is reported before the link is read, so it counts even when there is nothing to open.
void SettingsPopup::GoToDiscord() {
    if (_sound) _sound->PlaySettings();
    Analytics::SendClickDiscord();
    const std::string link = ReadDiscordLink();
    if (!link.empty()) Engine::OpenUrl(link);
}

// Asks the object's own active flag, so OnDisable can still find the credits open after an object
// above them was switched off.
bool SettingsPopup::IsCreditsOpen() const { return _creditsParent && _creditsParent->GetGameObject().ActiveSelf(); }

// The rows are built at the first opening and reused afterwards. The flag raised here is lowered
// in CloseCredits, so the two must stay paired.
void SettingsPopup::ShowCredits() {
    if (!_isCreditsCreated) CreateCredits();
    if (_creditsParent) _creditsParent->GetGameObject().SetActive(true);
    if (_ui) _ui->BlockLastHide = true;
}

void SettingsPopup::CloseCredits() {
    if (_ui) _ui->BlockLastHide = false;
    if (_creditsParent) _creditsParent->GetGameObject().SetActive(false);
}

// Lays the rows out downwards from y 40. A section with two entries puts its heading at 40 and the
// entries at 110 and 180; the next heading follows at 300, 120 below the last entry. Were it the
// only section, the content would be 330 high.
void SettingsPopup::CreateCredits() {
    float y = 40.0f;
    auto row = [this](const std::string& text, float at) {
        if (!_creditsRowItem || !_creditsContent) return;
        Engine::GameObject& item = Engine::GameObject::Instantiate(*_creditsRowItem, &_creditsContent->GetGameObject());
        // The template row may be inactive in the layout, so the copy is switched on explicitly.
        item.SetActive(true);
        if (auto* label = item.GetComponentInChildren<Engine::UI::Text>(true)) label->SetText(text);
        // Distances are counted downwards, while the anchored y grows upwards, hence the minus.
        if (auto* rect = item.GetComponent<Engine::UI::RectTransform>()) rect->SetAnchoredPosition({0.0f, -at});
    };
    for (const auto& [section, entries] : _credits) {
        // A section's key doubles as its localization key; the entries below it are shown as
        // written in the table.
        row(_localization ? (*_localization)[section] : section, y);
        for (size_t i = 0; i < entries.size(); ++i) row(entries[i], y + 70.0f * static_cast<float>(i + 1));
        y += 70.0f * static_cast<float>(entries.size()) + 120.0f;
    }
    const float height = y + 30.0f;
    if (_creditsContent) _creditsContent->SetSize({_creditsContent->Size().x, height});
    // The panel shrinks to a short list but does not grow for a long one: 600 becomes 330 in the
    // example above, while 300 would stay.
    if (_creditsParent && _creditsParent->Size().y > height) _creditsParent->SetSize({_creditsParent->Size().x, height});
    _isCreditsCreated = true;
}

} // namespace Keldrin
