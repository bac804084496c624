#pragma once
// The device's interface language: from the OS locale on desktop (LC_ALL, LC_MESSAGES, LANG), or set by the app.

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Languages the engine tells apart; Unknown when the locale names none of them.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Hindi, Unknown,
};

std::string_view SystemLanguageName(SystemLanguage language);                // "Belarusian", "German", "Unknown"
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);  // The member of a name, any letter case
SystemLanguage SystemLanguageFromLocale(std::string_view locale);            // "be_BY.UTF-8" → Belarusian; "C", "POSIX", "" → Unknown
SystemLanguage DetectSystemLanguage();                                       // From LC_ALL, LC_MESSAGES, LANG, the first that is set
SystemLanguage GetSystemLanguage();                                          // The override when set, else the detected language
void SetSystemLanguage(std::optional<SystemLanguage> language);              // Overrides the detected language (none clears it)

} // namespace Engine
