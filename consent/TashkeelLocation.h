#pragma once
// One diacritic taken out of an Arabic line before shaping, to be put back after it.

namespace Vantor {

struct TashkeelLocation {
    char16_t tashkeel = 0;  // The mark (a shadda pair combined into one of U+FC60 to U+FC62)
    int position = 0;       // Where it goes back: its index in the line, each earlier merged or dropped mark not counted
};

} // namespace Vantor
