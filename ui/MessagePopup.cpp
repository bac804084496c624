#include "ui/MessagePopup.h"

namespace Keldrin {

void MessagePopup::Show(std::string title, std::string message, std::function<void()> closed) {
    Entry entry{std::move(title), std::move(message), std::move(closed)};
    if (_isShown) {
        _queue.push_back(std::move(entry));
        return;
    }
    ShowEntry(std::move(entry));
}

void MessagePopup::Close() {
    if (!_isShown) {
        return;
    }
    _isShown = false;
    auto closed = std::move(_closed);
    _closed = nullptr;
    if (closed) {
        closed();
    }
    if (!_isShown && !_queue.empty()) {
        Entry next = std::move(_queue.front());
        _queue.pop_front();
        ShowEntry(std::move(next));
    }
}

void MessagePopup::ShowEntry(Entry entry) {
    _title = std::move(entry.title);
    _message = std::move(entry.message);
    _closed = std::move(entry.closed);
    _isShown = true;
}

} // namespace Keldrin
