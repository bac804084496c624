/*
 * Appends text to the one buffer and returns the builder so calls chain, leaving encoding to Utf8
 * and placeholders to CompositeFormat.
 */
#include "core/TextBuilder.h"

#include "core/CompositeFormat.h"
#include "core/Utf8.h"

#include <charconv>

namespace Keldrin {

TextBuilder& TextBuilder::AppendCodePoint(char32_t c) {
    Utf8::Append(_text, c);
    return *this;
}

TextBuilder& TextBuilder::AppendInt(long long value) {
    // A 64-bit value needs at most 20 characters with its sign, so 24 always suffice.
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    _text.append(digits, result.ptr);
    return *this;
}

TextBuilder& TextBuilder::AppendFormat(std::string_view format, std::initializer_list<std::string_view> args) {
    CompositeFormat::AppendTo(_text, format, args);
    return *this;
}

size_t TextBuilder::CharCount() const { return Utf8::Length(_text); }

} // namespace Keldrin
