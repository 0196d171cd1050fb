/*
 * Compares the text file of each supported language with the English one and reports every problem
 * under that language's name.
 */
#include "game/localization/language_check.h"

#include "game/localization/localization_manager.h"
#include "probe/content_check.h"

namespace probe {
namespace {

void CompareLanguages(Harness& /*harness*/, Findings& findings) {
    using game::LocalizationManager;
    const std::string english = LocalizationManager::ReadLanguageFile(game::SystemLanguage::English).value_or("");
    for (const game::SystemLanguage language : LocalizationManager::SupportedLanguages) {
        const std::optional<std::string> file = LocalizationManager::ReadLanguageFile(language);
        // A language without a file gets this one finding and is skipped, since the comparison
        // below reads through the optional.
        if (!file) {
            findings.Add(fmt::format("{0} has no file", language));
            continue;
        }
        for (const std::string& problem : game::FindLanguageProblems(english, *file)) {
            findings.Add(fmt::format("{0} {1}", language, problem));
        }
    }
}

const ContentCheck kLanguageCheck("languages", CompareLanguages);

}  // namespace
}  // namespace probe
