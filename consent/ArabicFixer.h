#pragma once
// Arabic text shaped for a left-to-right renderer without joining: every line through ArabicFixerTool.

#include <string>
#include <string_view>

namespace Vantor {

class ArabicFixer {
public:
    static std::string Fix(std::string_view text);                                    // Fix(text, false, true)
    static std::string Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers);
    static std::string Fix(std::string_view text, bool showTashkeel, bool combineTashkeel, bool useHinduNumbers);
    // rtl true: Fix(text, false, true). rtl false: Latin words stay where they stand and only the Arabic
    // between them is shaped.
    static std::string Fix(std::string_view text, bool rtl);

    static std::u16string Fix(std::u16string_view text, bool showTashkeel, bool useHinduNumbers);
};

} // namespace Vantor
