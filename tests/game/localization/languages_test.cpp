#include "engine/scene/scene.h"
#include "engine/ui/text_table.h"
#include "game/localization/language_check.h"
#include "game/localization/localization_manager.h"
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

TEST_F(Languages, TheCheckFindsAMissingKeyAndADifferentPlaceholder) {
    const std::string file = FileOf(SystemLanguage::English) + "\n";
    const std::string english = file + "Greeting = Hello, {0}\n";
    EXPECT_EQ(FindLanguageProblems(english, file).size(), 1u);
    EXPECT_EQ(FindLanguageProblems(english, file + "Greeting = Salut, {1}\n").size(), 1u);
    EXPECT_EQ(FindLanguageProblems(english, file + "Greeting = {0}, salut\n").size(), 0u);
}

}  // namespace
}  // namespace game
