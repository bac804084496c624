#include "consent/UnicodeToKruti.h"

#include "consent/Utf16.h"

namespace Vantor {

// Conjuncts and half forms come before the full consonants they contain.
const std::array<std::u16string_view, UnicodeToKruti::Rows> UnicodeToKruti::array_one = {
    // Quotes, brackets, punctuation, digits
    u"‘", u"’", u"“", u"”", u"(", u")", u"{", u"}", u"=", u"।", u"?", u"-", u"–", u"॰", u",", u".", u"् ",
    u"०", u"१", u"२", u"३", u"४", u"५", u"६", u"७", u"८", u"९", u"x",
    // Nukta letters (composed before the table runs), then ra and na with nukta
    u"\u095E\u094D", u"\u0958", u"\u0959", u"\u095A", u"\u095B\u094D", u"\u095B", u"\u095C", u"\u095D",
    u"\u095E", u"\u095F", u"ऱ", u"ऩ",
    // Conjuncts and ra forms
    u"त्त्", u"त्त", u"क्त", u"दृ", u"कृ", u"ह्न", u"ह्य", u"हृ", u"ह्म", u"ह्र", u"ह्", u"द्द", u"क्ष्", u"क्ष",
    u"त्र्", u"त्र", u"ज्ञ", u"छ्य", u"ट्य", u"ठ्य", u"ड्य", u"ढ्य", u"द्य", u"द्व", u"श्र", u"ट्र", u"ड्र",
    u"ढ्र", u"छ्र", u"क्र", u"फ्र", u"द्र", u"प्र", u"ग्र", u"रु", u"रू", u"्र",
    // Independent vowels
    u"ओ", u"औ", u"आ", u"अ", u"ई", u"इ", u"उ", u"ऊ", u"ऐ", u"ए", u"ऋ",
    // Consonants, half form first
    u"क्", u"क", u"क्क", u"ख्", u"ख", u"ग्", u"ग", u"घ्", u"घ", u"ङ", u"चै", u"च्", u"च", u"छ", u"ज्", u"ज",
    u"झ्", u"झ", u"ञ", u"ट्ट", u"ट्ठ", u"ट", u"ठ", u"ड्ड", u"ड्ढ", u"ड", u"ढ", u"ण्", u"ण", u"त्", u"त",
    u"थ्", u"थ", u"द्ध", u"द", u"ध्", u"ध", u"न्", u"न", u"प्", u"प", u"फ्", u"फ", u"ब्", u"ब", u"भ्", u"भ",
    u"म्", u"म", u"य्", u"य", u"र", u"ल्", u"ल", u"ळ", u"व्", u"व", u"श्", u"श", u"ष्", u"ष", u"स्", u"स",
    u"ह",
    // Vowel signs and other marks
    u"ऑ", u"ॉ", u"ो", u"ौ", u"ा", u"ी", u"ु", u"ू", u"ृ", u"े", u"ै", u"ं", u"ँ", u"ः", u"ॅ", u"ऽ", u"् ", u"्",
};

const std::array<std::u16string_view, UnicodeToKruti::Rows> UnicodeToKruti::array_two = {
    u"^", u"*", u"Þ", u"ß", u"¼", u"½", u"¿", u"À", u"¾", u"A", u"\\", u"&", u"&", u"Œ", u"]", u"-", u"~ ",
    u"å", u"ƒ", u"„", u"…", u"†", u"‡", u"ˆ", u"‰", u"Š", u"‹", u"Û",
    u"¶+", u"d+", u"[k+", u"x+", u"T+", u"t+", u"M+", u"<+", u"Q+", u";+", u"j", u"u",
    u"Ù", u"Ùk", u"Dr", u"–", u"—", u"à", u"á", u"â", u"ã", u"ºz", u"º", u"í", u"{", u"{k",
    u"«", u"=", u"K", u"Nî", u"Vî", u"Bî", u"Mî", u"<î", u"|", u"}", u"J", u"Vª", u"Mª",
    u"<ª", u"Nª", u"Ø", u"Ý", u"æ", u"ç", u"xz", u"#", u":", u"z",
    u"vks", u"vkS", u"vk", u"v", u"bZ", u"b", u"m", u"Å", u",s", u",", u"_",
    u"D", u"d", u"Dd", u"[", u"[k", u"X", u"x", u"?", u"?k", u"³", u"pS", u"P", u"p", u"N", u"T", u"t",
    u"÷", u">", u"¥", u"ê", u"ë", u"V", u"B", u"ì", u"ï", u"M", u"<", u".", u".k", u"R", u"r",
    u"F", u"Fk", u")", u"n", u"/", u"/k", u"U", u"u", u"I", u"i", u"¶", u"Q", u"C", u"c", u"H", u"Hk",
    u"E", u"e", u"¸", u";", u"j", u"Y", u"y", u"G", u"O", u"o", u"'", u"'k", u"\"", u"\"k", u"L", u"l",
    u"g",
    u"v‚", u"‚", u"ks", u"kS", u"k", u"h", u"q", u"w", u"`", u"s", u"S", u"a", u"¡", u"%", u"W", u"·", u"~ ", u"~",
};

namespace {

constexpr char16_t ISign = u'\u093F';
constexpr char16_t Virama = u'\u094D';
constexpr char16_t Nukta = u'\u093C';
constexpr std::u16string_view RaVirama = u"र्";
// The vowel signs that stay with the consonant a reph is moved behind.
constexpr std::u16string_view RephSigns = u"ािीुूृेैोौं:ँॅ";

struct NuktaLetter {
    char16_t consonant;
    char16_t composed;
};

constexpr NuktaLetter NuktaLetters[] = {
    {u'क', u'\u0958'}, {u'ख', u'\u0959'}, {u'ग', u'\u095A'}, {u'ज', u'\u095B'}, {u'ड', u'\u095C'},
    {u'ढ', u'\u095D'}, {u'न', u'\u0929'}, {u'फ', u'\u095E'}, {u'य', u'\u095F'}, {u'र', u'\u0931'},
};

// Straight quotes pair up in order of appearance.
void PairQuotes(std::u16string& text, char16_t quote, std::u16string_view first, std::u16string_view second) {
    const std::u16string_view search(&quote, 1);
    while (text.find(quote) != std::u16string::npos) {
        text = Utf16::ReplaceFirst(text, search, first);
        text = Utf16::ReplaceFirst(text, search, second);
    }
}

// The short i sign goes before its consonant and before every half consonant joined to it.
void MoveISigns(std::u16string& text) {
    size_t found = text.find(ISign);
    while (found != std::u16string::npos) {
        size_t position = 0;
        if (found == 0) {
            text[0] = u'f';
        } else {
            const char16_t before[2] = {text[found - 1], ISign};
            const char16_t moved[2] = {u'f', text[found - 1]};
            text = Utf16::ReplaceAll(text, std::u16string_view(before, 2), std::u16string_view(moved, 2));
            position = found - 1;
            while (position >= 2 && text[position - 1] == Virama) {
                const char16_t half[3] = {text[position - 2], Virama, u'f'};
                const char16_t halfMoved[3] = {u'f', text[position - 2], Virama};
                text = Utf16::ReplaceAll(text, std::u16string_view(half, 3), std::u16string_view(halfMoved, 3));
                position -= 2;
            }
        }
        found = text.find(ISign, position + 1);
    }
}

// The reph (ra with virama before a consonant) is written after the consonant and its vowel signs.
void MoveRephs(std::u16string& text) {
    text += u"  ";
    size_t at = text.find(RaVirama);
    while (at != std::u16string::npos) {
        size_t end = at + 3;
        while (end < text.size() && RephSigns.find(text[end]) != std::u16string_view::npos) {
            ++end;
        }
        std::u16string cluster = text.substr(at + 2, end - (at + 2));
        text = Utf16::ReplaceAll(text, std::u16string(RaVirama) + cluster, cluster + u"Z");
        at = text.find(RaVirama);
    }
    // A reph at the very end takes one of these spaces with it, so only trailing spaces go.
    for (int i = 0; i < 2 && !text.empty() && text.back() == u' '; ++i) {
        text.pop_back();
    }
}

} // namespace

std::u16string UnicodeToKruti::Convert(std::u16string_view source) {
    std::u16string text(source);
    PairQuotes(text, u'\'', u"^", u"*");
    PairQuotes(text, u'"', u"ß", u"Þ");
    for (const NuktaLetter& letter : NuktaLetters) {
        const char16_t decomposed[2] = {letter.consonant, Nukta};
        text = Utf16::ReplaceAll(text, std::u16string_view(decomposed, 2), std::u16string_view(&letter.composed, 1));
    }
    MoveISigns(text);
    MoveRephs(text);
    // No row's legacy text holds every unit of its Unicode text, so each pass leaves fewer to find.
    for (size_t row = 0; row < Rows; ++row) {
        while (text.find(array_one[row]) != std::u16string::npos) {
            text = Utf16::ReplaceAll(text, array_one[row], array_two[row]);
        }
    }
    return text;
}

std::string UnicodeToKruti::Convert(std::string_view text) { return Utf16::ToUtf8(Convert(Utf16::FromUtf8(text))); }

std::string UnicodeToKruti::ReplaceFirstOccurrence(std::string_view text, std::string_view search, std::string_view replacement) {
    return Utf16::ToUtf8(Utf16::ReplaceFirst(Utf16::FromUtf8(text), Utf16::FromUtf8(search), Utf16::FromUtf8(replacement)));
}

} // namespace Vantor
