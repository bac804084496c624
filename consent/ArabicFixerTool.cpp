/*
 * Turns one line in logical order into presentation forms in visual order. FixLine takes the
 * diacritics out, maps the rest to isolated forms in letters, and lets the middle, finishing and
 * leading tests choose each contextual form for shaped. Both arrays keep the indices of the
 * stripped line, so neighbours and marks can be found by position. Marks go back in if
 * showTashkeel is set, and VisualOrder reverses the result last. The static settings are read
 * along the way and must be set beforehand.
 */
#include "consent/ArabicFixerTool.h"

#include "consent/ArabicTable.h"
#include "consent/Utf16.h"

#include <algorithm>

namespace Vantor {
namespace {

// Marks the slot of an alef swallowed by a ligature. 0xFFFF is a Unicode noncharacter, so it does
// not stand for text. The slot stays until VisualOrder drops it, which keeps the mark positions
// valid.
constexpr char16_t Deleted = 0xFFFF;
constexpr char16_t Hamza = 0xFE80;
constexpr char16_t Lam = 0xFEDD;
constexpr char16_t Shadda = 0x0651;

// The second range holds the ready-made shadda and vowel ligatures, which RemoveTashkeel drops
// without recording them.
bool IsRemovedMark(char16_t c) { return (c >= 0x064B && c <= 0x0653) || (c >= 0xFC60 && c <= 0xFC62); }

bool IsShortVowel(char16_t c) { return c >= 0x064E && c <= 0x0650; }

// Characters outside the presentation forms keep their code and are not joined.
bool IsIgnored(char16_t c) {
    if (c >= 0xFE70 && c <= 0xFEFF) {
        return false;
    }
    // Isolated forms of letters such as peh, tcheh and gaf, which Unicode places outside the
    // 0xFE70 block. They need this exception to get contextual forms.
    return c != 0xFB56 && c != 0xFB7A && c != 0xFB8A && c != 0xFB8E && c != 0xFB92 && c != 0xFBFC;
}

// Isolated forms that never join the letter after them.
bool IsNonJoining(char16_t c) {
    switch (c) {
    case 0xFE80: case 0xFE81: case 0xFE83: case 0xFE85: case 0xFE87: case 0xFE8D:
    case 0xFEA9: case 0xFEAB: case 0xFEAD: case 0xFEAF: case 0xFEED: case 0xFB8A:
        return true;
    default:
        return false;
    }
}

// The isolated form of lam followed by this alef, less two: the position offsets then give the ligature.
char16_t LamAlefBase(char16_t alef) {
    switch (alef) {
    case 0xFE81: return 0xFEF3;
    case 0xFE83: return 0xFEF5;
    case 0xFE87: return 0xFEF7;
    case 0xFE8D: return 0xFEF9;
    default: return 0;
    }
}

bool IsLetterOrNumber(char16_t c) { return Utf16::IsLetter(c) || Utf16::IsNumber(c); }

char16_t Mirrored(char16_t c) {
    switch (c) {
    case u'(': return u')';
    case u')': return u'(';
    case u'<': return u'>';
    case u'>': return u'<';
    case u'[': return u']';
    case u']': return u'[';
    default: return c;
    }
}

// The run was collected from the back of the line, so appending it reversed restores its reading
// order: "21" goes out as "12".
void MoveRun(std::u16string& run, std::u16string& out) {
    out.append(run.rbegin(), run.rend());
    run.clear();
}

} // namespace

// Like the two tests below, this expects isolated forms, since IsNonJoining and Hamza compare
// against those codes. A middle letter needs a neighbour on both sides that lets it join.
bool ArabicFixerTool::IsMiddleLetter(std::u16string_view letters, size_t i) {
    if (i == 0 || i + 1 >= letters.size()) {
        return false;
    }
    char16_t previous = letters[i - 1];
    char16_t next = letters[i + 1];
    return !IsNonJoining(letters[i]) && !IsNonJoining(previous) && !Utf16::IsPunctuation(previous) &&
           previous != u' ' && previous != u'<' && previous != u'>' && previous != u'*' && next != u'\r' &&
           next != u' ' && next != Hamza && !Utf16::IsNumber(next) && !Utf16::IsSymbol(next) &&
           !Utf16::IsPunctuation(next);
}

// Looks only at the letter before, so it also holds for most middle letters; the caller must test
// for those first.
bool ArabicFixerTool::IsFinishingLetter(std::u16string_view letters, size_t i) {
    if (i == 0 || i >= letters.size()) {
        return false;
    }
    char16_t previous = letters[i - 1];
    return !IsNonJoining(previous) && previous != u' ' && !Utf16::IsPunctuation(previous) &&
           !Utf16::IsSymbol(previous) && previous != u'<' && previous != u'>' && letters[i] != u' ' &&
           letters[i] != Hamza;
}

bool ArabicFixerTool::IsLeadingLetter(std::u16string_view letters, size_t i) {
    // Written as i + 1 because size() - 1 would wrap around on an empty line.
    if (i + 1 >= letters.size()) {
        return false;
    }
    if (i > 0) {
        char16_t previous = letters[i - 1];
        bool opens = IsNonJoining(previous) || previous == u' ' || previous == u'*' || previous == u'A' ||
                     previous == u'<' || previous == u'>' || Utf16::IsPunctuation(previous);
        if (!opens) {
            return false;
        }
    }
    char16_t next = letters[i + 1];
    return !IsNonJoining(letters[i]) && letters[i] != u' ' && next != u'\n' && next != u'\r' && next != u' ' &&
           next != Hamza && !Utf16::IsPunctuation(next) && !Utf16::IsNumber(next) && !Utf16::IsSymbol(next) &&
           !Utf16::IsLower(next) && !Utf16::IsUpper(next);
}

std::vector<TashkeelLocation> ArabicFixerTool::RemoveTashkeel(std::u16string_view line, std::u16string& stripped) {
    std::vector<TashkeelLocation> records;
    stripped.clear();
    stripped.reserve(line.size());
    // Marks merged into the previous one, or dropped, leave no slot: later positions count without them
    // so that every mark goes back after its own letter.
    int dropped = 0;
    size_t lastMarkIndex = line.size();
    for (size_t i = 0; i < line.size(); ++i) {
        char16_t c = line[i];
        if (!IsRemovedMark(c)) {
            stripped.push_back(c);
            continue;
        }
        if (c >= 0xFC60) {
            ++dropped;
            continue;
        }
        // Only the mark right before on the same letter combines with a shadda.
        bool adjacent = !records.empty() && lastMarkIndex + 1 == i;
        lastMarkIndex = i;
        if (combineTashkeel && adjacent) {
            char16_t& previous = records.back().tashkeel;
            if (IsShortVowel(c) && previous == Shadda) {
                // The vowels and the ligatures stand in the same order, so shadda followed by
                // 0x064F becomes 0xFC61. The branch below gives the same code when the vowel comes
                // first.
                previous = static_cast<char16_t>(0xFC60 + (c - 0x064E));
                ++dropped;
                continue;
            }
            if (c == Shadda && IsShortVowel(previous)) {
                previous = static_cast<char16_t>(0xFC60 + (previous - 0x064E));
                ++dropped;
                continue;
            }
        }
        // The position is an index into the line with its kept marks, not into stripped. In
        // letter, shadda, vowel, letter, vowel with combining on, the marks get positions 1 and 3,
        // the last being 4 less one dropped.
        records.push_back({c, static_cast<int>(i) - dropped});
    }
    return records;
}

std::u16string ArabicFixerTool::FixLine(std::u16string_view line) {
    std::u16string stripped;
    std::vector<TashkeelLocation> marks = RemoveTashkeel(line, stripped);

    const ArabicTable& table = ArabicTable::ArabicMapper();
    const size_t n = stripped.size();
    std::u16string letters(n, u'\0');
    std::u16string shaped = stripped;
    for (size_t i = 0; i < n; ++i) {
        letters[i] = table.Convert(stripped[i]);
    }

    size_t i = 0;
    while (i < n) {
        bool lamAlef = false;
        if (letters[i] == Lam && i + 1 < n) {
            char16_t base = LamAlefBase(letters[i + 1]);
            if (base != 0) {
                // For plain alef the base is 0xFEF9: a leading position adds 2 and gives 0xFEFB,
                // the isolated ligature, and a middle one adds 3 and gives 0xFEFC, the final one.
                // The alef stays in letters, so the tests still find a joining neighbour there.
                letters[i] = base;
                shaped[i + 1] = Deleted;
                lamAlef = true;
            }
        }
        if (!IsIgnored(letters[i])) {
            // The offsets follow the Unicode order isolated, final, initial, medial: beh is
            // 0xFE8F, 0xFE90, 0xFE91, 0xFE92. A letter that passes none of the tests keeps its
            // original code from stripped.
            if (IsMiddleLetter(letters, i)) {
                shaped[i] = static_cast<char16_t>(letters[i] + 3);
            } else if (IsFinishingLetter(letters, i)) {
                shaped[i] = static_cast<char16_t>(letters[i] + 1);
            } else if (IsLeadingLetter(letters, i)) {
                shaped[i] = static_cast<char16_t>(letters[i] + 2);
            }
        }
        size_t digitAt = lamAlef ? i + 1 : i;
        // The digit is read from the stripped text, so '7' becomes 0x0667 whatever the table made
        // of it.
        if (useHinduNumbers && stripped[digitAt] >= u'0' && stripped[digitAt] <= u'9') {
            shaped[digitAt] = static_cast<char16_t>(0x0660 + (stripped[digitAt] - u'0'));
        }
        // Stepping over the alef keeps its Deleted marker from being overwritten with a form of
        // its own.
        i += lamAlef ? 2 : 1;
    }

    // Marks must return before the reordering, because their positions count in logical order.
    if (showTashkeel && !marks.empty()) {
        std::u16string withMarks(n + marks.size(), u'\0');
        size_t next = 0;
        size_t mark = 0;
        auto placeMarks = [&] {
            while (mark < marks.size() && next < withMarks.size() &&
                   marks[mark].position == static_cast<int>(next)) {
                withMarks[next++] = marks[mark++].tashkeel;
            }
        };
        for (char16_t c : shaped) {
            placeMarks();
            withMarks[next++] = c;
        }
        // Places the marks that follow the last letter, which the loop no longer reaches.
        placeMarks();
        shaped = std::move(withMarks);
    }
    return VisualOrder(shaped);
}

std::string ArabicFixerTool::FixLine(std::string_view line) { return Utf16::ToUtf8(FixLine(Utf16::FromUtf8(line))); }

std::u16string ArabicFixerTool::VisualOrder(std::u16string_view shaped) {
    const size_t n = shaped.size();
    std::u16string out;
    std::u16string run;
    out.reserve(n);
    // Walks from the last character to the first; the decrement inside the test lets the unsigned
    // index reach 0 and skips an empty line.
    for (size_t k = n; k-- > 0;) {
        char16_t c = shaped[k];
        bool inner = k > 0 && k + 1 < n;
        bool punctuation = Utf16::IsPunctuation(c);
        if (inner && punctuation && (Utf16::IsPunctuation(shaped[k - 1]) || Utf16::IsPunctuation(shaped[k + 1]))) {
            out.push_back(Mirrored(c));
        } else if (inner && c == u' ' && IsLetterOrNumber(shaped[k - 1]) && IsLetterOrNumber(shaped[k + 1])) {
            // Keeping such a space in the run holds neighbouring words together: "12 34" is
            // collected as "43 21" and goes out as "12 34", not "34 12".
            run.push_back(c);
        } else if (Utf16::IsNumber(c) || Utf16::IsLetter(c) || Utf16::IsSymbol(c) || punctuation) {
            if (c == u'[' || c == u']') {
                out.push_back(Mirrored(c));
            } else {
                run.push_back(Mirrored(c));
            }
        } else if (Utf16::IsSurrogate(c)) {
            // Both halves of a pair go through the run, whose second reversal puts them back in
            // their valid order.
            run.push_back(c);
        } else {
            // Any other character ends the run, which has to go out first because it stood to the
            // right of this character in logical order.
            MoveRun(run, out);
            if (c != u'\0' && c != Deleted) {
                out.push_back(c);
            }
        }
    }
    // A run that reaches the start of the line has met nothing to end it and is still waiting
    // here.
    MoveRun(run, out);
    return out;
}

} // namespace Vantor
