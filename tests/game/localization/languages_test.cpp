#include <algorithm>
#include <set>

#include "engine/core/unicode.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "game/data/vexa_team_info.h"
#include "game/localization/language_check.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localize_division_and_league.h"
#include "game/localization/localized_labels.h"
#include "game/localization/ui_localization.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Languages : public EngineTest {
protected:
    SystemLanguage StartIn(std::string locale) {
        engine::Global<SystemLocale>().name = std::move(locale);
        engine::Node* node = engine::CreateNode("Localization");
        const SystemLanguage loaded = node->AddComponent<LocalizationManager>()->CurrentLanguage();
        engine::DestroyNow(node);
        return loaded;
    }

    static std::string FileOf(SystemLanguage language) {
        return LocalizationManager::ReadLanguageFile(language).value();
    }
};

TEST_F(Languages, EachLocaleLoadsAWholeLanguageAndOthersGetEnglish) {
    const std::pair<const char*, SystemLanguage> locales[] = {{"fr_CA.UTF-8", SystemLanguage::French},
                                                              {"es_MX", SystemLanguage::Spanish},
                                                              {"de_DE@euro", SystemLanguage::German},
                                                              {"ja_JP.UTF-8", SystemLanguage::Japanese},
                                                              {"it_IT.UTF-8", SystemLanguage::English}};
    std::string lastBack;
    for (const auto& [locale, language] : locales) {
        EXPECT_EQ(StartIn(locale), language);
        EXPECT_NE(std::exchange(lastBack, UILocalization::kPromptBack()), UILocalization::kPromptBack());
        EXPECT_EQ(FindLanguageProblems(FileOf(SystemLanguage::English), FileOf(language)), std::vector<std::string>());
    }
    EXPECT_EQ(lastBack, "Back");
}

TEST_F(Languages, EveryFontCanDrawEveryCharacterOfTheTexts) {
    std::set<char32_t> characters;
    for (const SystemLanguage language : LocalizationManager::SupportedLanguages) {
        const std::u32string text = engine::ToUtf32(FileOf(language));
        characters.insert(text.begin(), text.end());
    }
    characters.erase(U'\n');
    for (const char* name : {"Heading", "Body", "Bold"}) {
        const engine::Font& font = engine::Theme::Get().FindFont(name);
        for (const char32_t character : characters) {
            const auto hasIt = [&](const auto& face) { return face->HasGlyph(character); };
            EXPECT_TRUE(hasIt(font.regular) || std::ranges::any_of(font.fallbacks, hasIt))
                << name << " lacks " << engine::ToUtf8(character);
        }
    }
}

TEST_F(Languages, TheCheckFindsAMissingKeyAndADifferentPlaceholder) {
    const std::string file = FileOf(SystemLanguage::English) + "\n";
    const std::string english = file + "Greeting = Hello, {0}\n";
    EXPECT_EQ(FindLanguageProblems(english, file).size(), 1u);
    EXPECT_EQ(FindLanguageProblems(english, file + "Greeting = Salut, {1}\n").size(), 1u);
    EXPECT_EQ(FindLanguageProblems(english, file + "Greeting = {0}, salut\n").size(), 0u);
}

TEST_F(Languages, LabelScriptsFillTheirLabelsOnceAndADivisionOutsideTheTwoKnownIsTheWest) {
    StartIn("en_US");
    engine::Node& node = *engine::CreateNode("Caption");
    engine::Label& label = *node.AddComponent<engine::Label>();
    label.SetText("{0} at {1}, {0} wins");
    auto& filler = *node.AddComponent<ModifyStringAfterLocalization>();
    filler.add0 = "Kings";
    RunFrames(2);
    EXPECT_EQ(label.Text(), "Kings at , Kings wins");

    auto& button = *node.AddComponent<LocalizedPlatformButtonLabel>();
    button.label = &label;
    button.SetLocalizedString("NoSuchKeyAnywhere");
    EXPECT_EQ(label.Text(), "NoSuchKeyAnywhere");
    button.SetLocalizedString("PromptBack");
    EXPECT_EQ(label.Text(), "Back");

    const VexaTeamInfo allStars({.league = eLeague::American, .division = eDivision::AllStar});
    const VexaTeamInfo unplaced({.league = eLeague::None, .division = eDivision::East});
    EXPECT_EQ(LocalizeDivisionAndLeague::GetLocalizedDivisionAndLeague(allStars),
              UILocalization::kSeasonHubDivisionAlWest());
    EXPECT_EQ(LocalizeDivisionAndLeague::GetLocalizedDivisionAndLeague(unplaced),
              UILocalization::kSeasonHubDivisionNlEast());
}

}  // namespace
}  // namespace game
