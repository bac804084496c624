/*
 * Fills numbered placeholders in a format string and reports which indexes it uses. Walk is the
 * only parser: it passes literal pieces and indexes to two callbacks in the order of the text, so
 * filling and listing accept the same syntax. AppendTo adds the argument check, which Placeholders
 * has no need of.
 */
#include "core/CompositeFormat.h"

#include <vector>

namespace Keldrin {
namespace {

// Walks the format; calls text(piece) for literal text and hole(index) for each placeholder.
template <typename Text, typename Hole>
void Walk(std::string_view format, Text text, Hole hole) {
    size_t pos = 0;
    while (pos < format.size()) {
        char c = format[pos];
        if (c == '{' || c == '}') {
            // Doubled braces are tested before placeholders, so "{{0}}" comes out as the literal
            // text {0}.
            if (pos + 1 < format.size() && format[pos + 1] == c) {
                text(format.substr(pos, 1));
                pos += 2;
                continue;
            }
            if (c == '}') {
                throw FormatError("Unmatched '}' in format \"" + std::string(format) + "\"");
            }
            size_t close = format.find('}', pos);
            if (close == std::string_view::npos) {
                throw FormatError("Unclosed '{' in format \"" + std::string(format) + "\"");
            }
            std::string_view digits = format.substr(pos + 1, close - pos - 1);
            // Three digits at most keep the index within 999, so the sum below cannot overflow.
            // Alignment or format suffixes such as "{0:N}" are refused too, here or by the digit
            // test.
            if (digits.empty() || digits.size() > 3) {
                throw FormatError("Bad placeholder in format \"" + std::string(format) + "\"");
            }
            int index = 0;
            for (char d : digits) {
                if (d < '0' || d > '9') {
                    throw FormatError("Bad placeholder in format \"" + std::string(format) + "\"");
                }
                index = index * 10 + (d - '0');
            }
            hole(index);
            pos = close + 1;
            continue;
        }
        size_t next = format.find_first_of("{}", pos);
        if (next == std::string_view::npos) {
            next = format.size();
        }
        text(format.substr(pos, next - pos));
        pos = next;
    }
}

} // namespace

// Pieces are appended as they are parsed, so when a FormatError is thrown, out keeps the text
// added up to that point.
void CompositeFormat::AppendTo(std::string& out, std::string_view format, std::initializer_list<std::string_view> args) {
    const std::string_view* values = args.begin();
    size_t count = args.size();
    Walk(
        format, [&](std::string_view piece) { out.append(piece); },
        [&](int index) {
            if (static_cast<size_t>(index) >= count) {
                throw FormatError("Format \"" + std::string(format) + "\" uses {" + std::to_string(index) + "} but has " +
                                  std::to_string(count) + " arguments");
            }
            out.append(values[index]);
        });
}

std::string CompositeFormat::Format(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    AppendTo(out, format, args);
    return out;
}

std::set<int> CompositeFormat::Placeholders(std::string_view format) {
    // A set, so repeats collapse: "{1} {0} {1}" gives 0 and 1.
    std::set<int> used;
    Walk(format, [](std::string_view) {}, [&](int index) { used.insert(index); });
    return used;
}

} // namespace Keldrin
