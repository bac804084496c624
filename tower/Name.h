#pragma once
// An interned block, sound or item name: one pointer, so records that hold names stay trivially
// copyable and comparing two names is comparing two pointers.

#include <string>
#include <string_view>

namespace Keldrin {

class Name {
public:
    Name() = default;                                   // None
    static Name Intern(std::string_view text);           // The one name of that text (thread-safe)

    bool IsNone() const { return _text == nullptr; }
    explicit operator bool() const { return _text != nullptr; }
    const std::string& Str() const;                     // The text; empty for none
    std::string_view View() const { return Str(); }

    friend bool operator==(Name a, Name b) { return a._text == b._text; }
    friend bool operator==(Name a, std::string_view b) { return a._text != nullptr && *a._text == b; }

private:
    explicit Name(const std::string* text) : _text(text) {}
    const std::string* _text = nullptr;
};

} // namespace Keldrin
