/*
 * Derives the player's language from the environment: the constructor keeps the first locale
 * variable that has a value, and Language looks up its leading code.
 */
#include "game/localization/system_language.h"

#include <cstdlib>
#include <utility>

namespace game {

bool CountTakesSingular(SystemLanguage language, int count) {
    if (language == SystemLanguage::French) {
        return count == 0 || count == 1;
    }
    return count == 1;
}

SystemLocale::SystemLocale() {
    // The order is the priority. An empty variable counts as unset; if none has a value, name
    // stays empty and Language gives Unknown.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            name = value;
            return;
        }
    }
}

SystemLanguage SystemLocale::Language() const {
    constexpr std::pair<std::string_view, SystemLanguage> kLanguageCodes[] = {
        {"zh", SystemLanguage::Chinese},  {"nl", SystemLanguage::Dutch},   {"en", SystemLanguage::English},
        {"fr", SystemLanguage::French},   {"de", SystemLanguage::German},  {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese}, {"ko", SystemLanguage::Korean},  {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},  {"es", SystemLanguage::Spanish},
    };
    // "fr_CA.UTF-8" gives "fr", and the list "es:en" gives "es". Without a separator the whole
    // name is kept.
    const std::string code = name.substr(0, name.find_first_of("_.:@-"));
    for (const auto& [languageCode, language] : kLanguageCodes) {
        if (code == languageCode) {
            return language;
        }
    }
    return SystemLanguage::Unknown;
}

}  // namespace game
