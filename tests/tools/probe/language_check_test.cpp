/*
 * Tries the probe's languages check on bundles built here: the shipped texts have to pass, and
 * after one edit each to the French and the German text the check has to name exactly those two
 * problems. WriteLanguages zips the texts into a data folder, and CheckLanguages runs the check on
 * that folder.
 */
#include <zip.h>

#include <gmock/gmock.h>

#include "engine/core/file.h"
#include "game/localization/localization_manager.h"
#include "probe/content_check.h"
#include "probe/harness/harness.h"

namespace probe {
namespace {

using game::LocalizationManager;
using game::SystemLanguage;

/// A data folder whose only content is a languages bundle of the given files.
void WriteLanguages(const engine::Path& dataFolder, const std::map<std::string, std::string>& files) {
    std::filesystem::create_directories(dataFolder / "bundles");
    const std::string path = (dataFolder / "bundles" / "languages").string();
    // ZIP_TRUNCATE drops what an existing archive held, so the bundle contains the given files
    // alone.
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, text] : files) {
        // The closing 0 leaves the text in the caller's hands. libzip reads it only in zip_close,
        // so files has to stay unchanged until then.
        zip_source_t* source = zip_source_buffer(zip, text.data(), text.size(), 0);
        ASSERT_GE(zip_file_add(zip, ("Assets/Texts/" + name + ".txt").c_str(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

std::vector<std::string> CheckLanguages(const engine::Path& dataFolder) {
    Findings findings;
    Harness harness({.dataFolder = dataFolder});
    ContentCheck::Find("languages")->run(harness, findings);
    return findings.Problems();
}

TEST(LanguageCheck, FailsOnAKeyThatALanguageLacksAndOnPlaceholdersThatDiffer) {
    std::map<std::string, std::string> files;
    {
        // The block ends this Harness before CheckLanguages makes one of its own.
        const Harness shipped;
        for (const SystemLanguage language : LocalizationManager::SupportedLanguages) {
            files[engine::EnumName(language)] = LocalizationManager::ReadLanguageFile(language).value();
        }
    }
    const engine::TemporaryFolder folder;
    WriteLanguages(folder / "whole", files);
    EXPECT_THAT(CheckLanguages(folder / "whole"), testing::IsEmpty());

    std::string& french = files.at("French");
    // Turns the key's line into a comment; the + 1 steps past the line break that the search began
    // with.
    french.insert(french.find("\nPromptBack =") + 1, "// ");
    std::string& german = files.at("German");
    // The inner search finds the key's line and the outer one its end, where the extra placeholder
    // goes.
    german.insert(german.find('\n', german.find("\nPromptSelect =") + 1), " {1}");
    WriteLanguages(folder / "broken", files);
    EXPECT_THAT(CheckLanguages(folder / "broken"),
                testing::UnorderedElementsAre(testing::HasSubstr("French lacks the key \"PromptBack\""),
                                              testing::HasSubstr("German has other placeholders")));
}

}  // namespace
}  // namespace probe
