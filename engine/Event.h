#pragma once
// Multicast events: handlers may add and remove handlers, themselves included, while the event is raised.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// Names one added handler; the default value names none.
struct EventHandle {
    uint64_t id = 0;
    bool Valid() const { return id != 0; }                  // True when it came from Add
    friend bool operator==(EventHandle, EventHandle) = default;
};

// A list of handlers called in the order they were added. Main thread only.
// During a raise: a handler removed is not called again (not even later in the same raise);
// a handler added is first called by the next raise. A raise from inside a handler is allowed.
// A handler that throws stops the raise; the exception reaches the caller and the event stays usable.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventHandle Add(Handler handler);                       // Adds a handler; returns its handle
    bool Remove(EventHandle handle);                        // Removes a handler; false when it was not there
    void Clear();                                           // Removes every handler
    void Raise(Args... args);                               // Calls every handler with the arguments
    size_t Count() const;                                   // Handlers added and not removed
    bool Empty() const { return Count() == 0; }
    bool Contains(EventHandle handle) const;                // True while the handler is added

    EventHandle operator+=(Handler handler) { return Add(std::move(handler)); }
    Event& operator-=(EventHandle handle) { Remove(handle); return *this; }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
    };

    // Keeps the nesting depth right even when a handler throws.
    struct RaiseScope {
        explicit RaiseScope(Event& e) : event(e) { ++event._depth; }
        ~RaiseScope() {
            if (--event._depth == 0) {
                event.Settle();
            }
        }
        Event& event;
    };

    void Settle();

    // While raising, _entries never changes size (so a running handler is never moved);
    // removals only clear the id and additions wait in _pending.
    std::vector<Entry> _entries;
    std::vector<Entry> _pending;
    uint64_t _nextId = 1;
    int _depth = 0;
    bool _dirty = false;
};

template <typename... Args>
EventHandle Event<Args...>::Add(Handler handler) {
    if (!handler) {
        return {};
    }
    uint64_t id = _nextId++;
    if (_depth > 0) {
        _pending.push_back({id, std::move(handler)});
    } else {
        _entries.push_back({id, std::move(handler)});
    }
    return {id};
}

template <typename... Args>
bool Event<Args...>::Remove(EventHandle handle) {
    if (!handle.Valid()) {
        return false;
    }
    for (auto it = _pending.begin(); it != _pending.end(); ++it) {
        if (it->id == handle.id) {
            _pending.erase(it);
            return true;
        }
    }
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (it->id == handle.id) {
            if (_depth > 0) {
                it->id = 0;
                _dirty = true;
            } else {
                _entries.erase(it);
            }
            return true;
        }
    }
    return false;
}

template <typename... Args>
void Event<Args...>::Clear() {
    _pending.clear();
    if (_depth > 0) {
        for (Entry& e : _entries) {
            e.id = 0;
        }
        _dirty = true;
    } else {
        _entries.clear();
    }
}

template <typename... Args>
void Event<Args...>::Raise(Args... args) {
    RaiseScope scope(*this);
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (_entries[i].id != 0) {
            _entries[i].handler(args...);
        }
    }
}

template <typename... Args>
size_t Event<Args...>::Count() const {
    size_t n = _pending.size();
    for (const Entry& e : _entries) {
        n += e.id != 0 ? 1 : 0;
    }
    return n;
}

template <typename... Args>
bool Event<Args...>::Contains(EventHandle handle) const {
    if (!handle.Valid()) {
        return false;
    }
    for (const Entry& e : _entries) {
        if (e.id == handle.id) {
            return true;
        }
    }
    for (const Entry& e : _pending) {
        if (e.id == handle.id) {
            return true;
        }
    }
    return false;
}

template <typename... Args>
void Event<Args...>::Settle() {
    if (_dirty) {
        std::erase_if(_entries, [](const Entry& e) { return e.id == 0; });
        _dirty = false;
    }
    for (Entry& e : _pending) {
        _entries.push_back(std::move(e));
    }
    _pending.clear();
}

} // namespace Engine
