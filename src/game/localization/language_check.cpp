/*
 * Parses a language file and the English one into tables, then makes two passes: over the wanted
 * keys for gaps, and over the file's own keys for extras and differing holes.
 */
#include "game/localization/language_check.h"

#include <cctype>
#include <set>

#include "engine/ui/text/text_table.h"
#include "game/localization/ui_localization.h"

namespace game {
namespace {

/// The indices of the "{0}" holes of a text.
std::set<char> HolesOf(std::string_view text) {
    // A set ignores order and repeats, so "{1} {0} {0}" matches "{0} {1}".
    std::set<char> holes;
    // Written as i + 1 < size() because size() - 1 would wrap round for an empty text.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '{' && std::isdigit(static_cast<unsigned char>(text[i + 1])) != 0) {
            holes.insert(text[i + 1]);
        }
    }
    return holes;
}

}  // namespace

std::vector<std::string> FindLanguageProblems(std::string_view englishFile, std::string_view file) {
    const engine::TextTable::Texts english = engine::TextTable::Parse(englishFile);
    const engine::TextTable::Texts texts = engine::TextTable::Parse(file);
    // The set merges keys found in both sources, so each gap is reported once, in key order.
    std::set<std::string_view> wanted(UILocalization::AllKeys().begin(), UILocalization::AllKeys().end());
    for (const auto& [key, text] : english) {
        wanted.insert(key);
    }

    std::vector<std::string> problems;
    for (const std::string_view key : wanted) {
        if (!texts.contains(key)) {
            problems.push_back(fmt::format("lacks the key \"{0}\"", key));
        }
    }
    for (const auto& [key, text] : texts) {
        const auto original = english.find(key);
        if (original == english.end()) {
            problems.push_back(fmt::format("has the key \"{0}\", which English lacks", key));
        } else if (HolesOf(text) != HolesOf(original->second)) {
            problems.push_back(fmt::format("has other placeholders than English in \"{0}\"", key));
        }
    }
    return problems;
}

}  // namespace game
