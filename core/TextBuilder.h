#pragma once
// A reusable text buffer: cleared and refilled in place so texts rebuilt every frame allocate nothing.

#include <cstddef>
#include <string>
#include <string_view>

namespace Keldrin {

class TextBuilder {
public:
    TextBuilder() = default;
    explicit TextBuilder(size_t capacity) { _text.reserve(capacity); }

    TextBuilder& Clear() { _text.clear(); return *this; }                  // Empties the text, keeping the capacity
    TextBuilder& Append(std::string_view text) { _text.append(text); return *this; }
    TextBuilder& Append(char c) { _text.push_back(c); return *this; }
    TextBuilder& AppendCodePoint(char32_t c);                             // Appends a code point as UTF-8
    TextBuilder& AppendInt(long long value);                              // Appends the decimal text of value
    TextBuilder& AppendFormat(std::string_view format, std::initializer_list<std::string_view> args); // Composite format: {0}, {1} ...

    std::string_view View() const { return _text; }                       // Valid until the builder changes
    const std::string& Str() const { return _text; }
    std::string ToString() const { return _text; }                        // A copy that outlives the next change
    size_t Size() const { return _text.size(); }                          // Length in bytes
    size_t CharCount() const;                                             // Length in code points
    bool Empty() const { return _text.empty(); }
    void Reserve(size_t capacity) { _text.reserve(capacity); }

private:
    std::string _text;
};

} // namespace Keldrin
