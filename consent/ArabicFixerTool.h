#pragma once
// Shapes one Arabic line for a renderer that neither joins letters nor reorders right-to-left text:
// contextual presentation forms, lam-alef ligatures, diacritics dropped or kept, visual order.

#include "consent/TashkeelLocation.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

class ArabicFixerTool {
public:
    // Process-wide: every ArabicFixer::Fix call sets them before shaping.
    static inline bool showTashkeel = true;
    static inline bool combineTashkeel = true;
    static inline bool useHinduNumbers = false;

    static std::string FixLine(std::string_view line);
    static std::u16string FixLine(std::u16string_view line);

    // The diacritics of the line, recorded (and combined) as the settings say, and the line without them.
    static std::vector<TashkeelLocation> RemoveTashkeel(std::u16string_view line, std::u16string& stripped);
    // The shaped array in visual order: right to left, runs of Latin letters and numbers kept in reading order.
    static std::u16string VisualOrder(std::u16string_view shaped);

    static bool IsMiddleLetter(std::u16string_view letters, size_t i);
    static bool IsFinishingLetter(std::u16string_view letters, size_t i);
    static bool IsLeadingLetter(std::u16string_view letters, size_t i);
};

} // namespace Vantor
