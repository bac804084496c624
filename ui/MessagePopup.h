#pragma once
// The message popup: a title, a message and an OK button; further messages wait their turn.

#include "core/Localization.h"
#include "core/SoundController.h"
#include "engine/Container.h"
#include "engine/Tween.h"
#include "engine/ui/LayoutBinding.h"
#include "engine/ui/PointerEvents.h"

#include <deque>
#include <functional>
#include <string>

namespace Engine::UI {
class Button;
class RectTransform;
class Text;
}

namespace Keldrin {

// Collaborators complete here: the save storage and its tests make the popup directly.
// A scene component of the game scene; the save storage takes it through its constructor. Its
// widgets come from the layout "MessagePopup"; without them it keeps the messages' state only.
class MessagePopup : public Engine::Injectable<MessagePopup>, public Engine::UI::PointerClickHandler {
public:
    static void Fields(Engine::UI::Binder<MessagePopup>& b);
    void Construct(Localization& localization, SoundController& sound);

    // Shows the message now, or after the ones already waiting; `closed` runs when it is closed.
    void Show(std::string title, std::string message, std::function<void()> closed = {});
    void Close();                                      // OK, a tap outside the panel or the back key
    bool IsShown() const { return _isShown; }
    const std::string& Title() const { return _title; }       // Empty title: the title row is hidden
    const std::string& Message() const { return _message; }
    size_t Waiting() const { return _queue.size(); }
    void OnPointerClick(Engine::UI::PointerEventData& e) override;

protected:
    void OnDestroy() override { _popIn.Kill(); }

private:
    struct Entry {
        std::string title;
        std::string message;
        std::function<void()> closed;
    };
    void Fill(Entry entry);

    Engine::UI::RectTransform* _panel = nullptr;
    Engine::UI::Text* _titleText = nullptr;
    Engine::UI::Text* _messageText = nullptr;
    Engine::UI::Text* _okText = nullptr;
    Engine::UI::Button* _okButton = nullptr;
    std::deque<Entry> _queue;
    Localization* _localization = nullptr;
    SoundController* _sound = nullptr;
    std::function<void()> _closed;
    bool _isListening = false;
    std::string _title;
    std::string _message;
    bool _isShown = false;
    Engine::Tween _popIn;
};

} // namespace Keldrin
