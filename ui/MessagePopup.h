#pragma once
// The message popup: a title, a message and an OK button; further messages wait their turn.

#include "engine/Object.h"

#include <deque>
#include <functional>
#include <string>

namespace Keldrin {

// A scene component of the game scene; the save storage takes it through its constructor.
class MessagePopup : public Engine::Component {
public:
    // Shows the message now, or after the ones already waiting; `closed` runs when it is closed.
    void Show(std::string title, std::string message, std::function<void()> closed = {});
    void Close();                                      // OK or a tap outside: closes and shows the next one
    bool IsShown() const { return _isShown; }
    const std::string& Title() const { return _title; }       // Empty title: the title row is hidden
    const std::string& Message() const { return _message; }
    size_t Waiting() const { return _queue.size(); }

private:
    struct Entry {
        std::string title;
        std::string message;
        std::function<void()> closed;
    };
    void ShowEntry(Entry entry);

    std::deque<Entry> _queue;
    std::function<void()> _closed;
    std::string _title;
    std::string _message;
    bool _isShown = false;
};

} // namespace Keldrin
