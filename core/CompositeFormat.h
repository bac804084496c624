#pragma once
// Composite format strings: "{0} of {1}" filled with arguments by index; "{{" and "}}" stand for braces.

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Keldrin {

// A format with an unclosed brace, a bad index or an index without an argument.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CompositeFormat {
public:
    // Appends the format filled with args to out.
    static void AppendTo(std::string& out, std::string_view format, std::initializer_list<std::string_view> args);
    static std::string Format(std::string_view format, std::initializer_list<std::string_view> args);
    // The placeholder indexes that the format uses; malformed formats throw.
    static std::set<int> Placeholders(std::string_view format);
};

} // namespace Keldrin
