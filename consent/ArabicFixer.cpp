/*
 * Shapes UTF-8 text by converting it to UTF-16, passing each line through ArabicFixerTool and
 * converting back. The overloads lead to the UTF-16 Fix, which writes its flags into the tool's
 * static settings; these stay set after the call.
 */
#include "consent/ArabicFixer.h"

#include "consent/ArabicFixerTool.h"
#include "consent/Utf16.h"

namespace Vantor {
namespace {

// Lines are shaped one by one because the tool reverses what it is given; a whole text would also
// come out with its lines in reverse order.
std::u16string FixLines(std::u16string_view text) {
    return Utf16::MapPieces(text, u'\n', [](std::u16string_view line) { return ArabicFixerTool::FixLine(line); });
}

} // namespace

std::u16string ArabicFixer::Fix(std::u16string_view text, bool showTashkeel, bool useHinduNumbers) {
    ArabicFixerTool::showTashkeel = showTashkeel;
    ArabicFixerTool::useHinduNumbers = useHinduNumbers;
    return FixLines(text);
}

std::string ArabicFixer::Fix(std::string_view text) { return Fix(text, false, true); }

std::string ArabicFixer::Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers) {
    return Utf16::ToUtf8(Fix(Utf16::FromUtf8(text), showTashkeel, useHinduNumbers));
}

std::string ArabicFixer::Fix(std::string_view text, bool showTashkeel, bool combineTashkeel, bool useHinduNumbers) {
    // The other overloads leave this setting alone, so it stays in force for later calls through
    // them.
    ArabicFixerTool::combineTashkeel = combineTashkeel;
    return Fix(text, showTashkeel, useHinduNumbers);
}

std::string ArabicFixer::Fix(std::string_view text, bool rtl) {
    if (rtl) {
        return Fix(text, false, true);
    }
    std::u16string source = Utf16::FromUtf8(text);
    std::u16string out;
    std::u16string arabic;
    for (std::u16string_view word : Utf16::Split(source, u" ")) {
        std::u16string lower = Utf16::ToLower(word);
        // An empty word has no middle character and is kept with the Arabic ones.
        if (!lower.empty() && Utf16::IsLower(lower[lower.size() / 2])) {
            out += Fix(arabic, false, true);
            arabic.clear();
            out += word;
            out.push_back(u' ');
        } else {
            arabic += word;
            arabic.push_back(u' ');
        }
    }
    if (!arabic.empty()) {
        out += Fix(arabic, false, true);
    }
    return Utf16::ToUtf8(out);
}

} // namespace Vantor
