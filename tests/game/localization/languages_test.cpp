/*
 * Checks the localization layer from the system locale down to the text on a label. Most tests set
 * the locale or force a language through the manager, which loads a language file into the one
 * text table, and then read that table back through the named accessors, labels, option models,
 * credits or screen titles. Others hand the table, its parser or the language check a text written
 * in the test itself. The locale, the table, the control scheme and the preferences are global, so
 * within a test the order of loads decides what each later lookup returns.
 */
#include <algorithm>
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/settings.h"
#include "engine/core/text/text_format.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/call.h"
#include "engine/scene/scene.h"
#include "engine/ui/drawing/theme.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/injuries/injury_enums.h"
#include "game/data/teams/localize_division_and_league.h"
#include "game/data/teams/vexa_team_info.h"
#include "game/localization/language_check.h"
#include "game/localization/localization_manager.h"
#include "game/localization/localized_labels.h"
#include "game/localization/ui_localization.h"
#include "game/ui/screens/credits/credits_data.h"
#include "game/ui/screens/options/settings_models.h"
#include "support/engine_test.h"

namespace game {
namespace {

class Languages : public EngineTest {
protected:
    // Loads the language for a locale by letting a manager start on a temporary node; the load is
    // over when AddComponent returns, since the language is read straight away. Destroying the
    // node lets the next call start a fresh manager, while the loaded texts stay in the table for
    // the test to read.
    SystemLanguage StartIn(std::string locale) {
        engine::Global<SystemLocale>().name = std::move(locale);
        engine::Node* node = engine::CreateNode("Localization");
        const SystemLanguage loaded = node->AddComponent<LocalizationManager>()->CurrentLanguage();
        engine::DestroyNow(node);
        return loaded;
    }

    // The value is taken without a test for failure, so this is meant only for languages that have
    // a file of their own. A language such as Italian, which falls back to English, does not
    // belong here.
    static std::string FileOf(SystemLanguage language) {
        return LocalizationManager::ReadLanguageFile(language).value();
    }
};

TEST_F(Languages, EachLocaleLoadsAWholeLanguageAndOthersGetEnglish) {
    // The names cover a region with an encoding, a bare region and a region with a modifier.
    // Neighbours must be different languages, because each pass compares its text with that of the
    // pass before, and English must come last for the check after the loop.
    const std::pair<const char*, SystemLanguage> locales[] = {{"fr_CA.UTF-8", SystemLanguage::French},
                                                              {"es_MX", SystemLanguage::Spanish},
                                                              {"de_DE@euro", SystemLanguage::German},
                                                              {"ja_JP.UTF-8", SystemLanguage::Japanese},
                                                              {"it_IT.UTF-8", SystemLanguage::English}};
    std::string lastBack;
    for (const auto& [locale, language] : locales) {
        EXPECT_EQ(StartIn(locale), language);
        // The exchange stores the text just loaded and hands back the one from the previous pass,
        // so the Spanish pass compares the French text with the Spanish one. Equal texts would
        // mean that the table was not replaced.
        EXPECT_NE(std::exchange(lastBack, UILocalization::kPromptBack()), UILocalization::kPromptBack());
        // The English file is the reference for keys and placeholders. Comparing with an empty
        // list, rather than asking whether the result is empty, makes a failure print the problems
        // themselves.
        EXPECT_EQ(FindLanguageProblems(FileOf(SystemLanguage::English), FileOf(language)), std::vector<std::string>());
    }
    EXPECT_EQ(lastBack, "Back");
}

TEST_F(Languages, AForcedLanguageReplacesTheSystemsAndUnknownFollowsTheSystemAgain) {
    engine::Global<SystemLocale>().name = "it_IT.UTF-8";
    auto& manager = *engine::CreateNode("Localization")->AddComponent<LocalizationManager>();
    // The two getters differ when the system's language has no file: CurrentLanguage tells what
    // was loaded, here English, and GetLanguage what was asked for, here Italian.
    EXPECT_EQ(manager.CurrentLanguage(), SystemLanguage::English);
    EXPECT_EQ(manager.GetLanguage(), SystemLanguage::Italian);

    manager.SetOverrideLanguage(SystemLanguage::French);
    EXPECT_EQ(manager.CurrentLanguage(), SystemLanguage::French);
    EXPECT_EQ(manager.GetLanguage(), SystemLanguage::French);
    EXPECT_EQ(engine::TextTable::Get().LanguageName(), "French");

    // Unknown stands for no override. The system's Italian is wanted again, and as it has no file,
    // the French texts give way to the English ones.
    manager.SetOverrideLanguage(SystemLanguage::Unknown);
    EXPECT_EQ(manager.CurrentLanguage(), SystemLanguage::English);
    EXPECT_EQ(manager.GetLanguage(), SystemLanguage::Italian);
    EXPECT_EQ(UILocalization::kPromptBack(), "Back");
}

// The task loads what it is given and nothing else, and the manager, which it does not tell, still thinks its own
// language is loaded.
TEST_F(Languages, TheLoadingTaskLoadsOnlyALanguageWithAFileAndLeavesTheManagerAsItWas) {
    engine::Global<SystemLocale>().name = "en_US";
    auto& manager = *engine::CreateNode("Localization")->AddComponent<LocalizationManager>();
    // Kept as a copy, because the accessor reads the table anew at each call and will answer in
    // French after the next load.
    const std::string english = UILocalization::kPromptBack();

    LanguageLoadingTask french(SystemLanguage::French);
    EXPECT_EQ(french.Execute(0.0f), framework::Task::Status::Succeeded);
    EXPECT_EQ(engine::TextTable::Get().LanguageName(), "French");
    const std::string frenchBack = UILocalization::kPromptBack();
    EXPECT_NE(frenchBack, english);
    EXPECT_EQ(manager.CurrentLanguage(), SystemLanguage::English);

    // A language without a file is not replaced by English.
    LanguageLoadingTask italian(SystemLanguage::Italian);
    // Success says only that the task is done, not that a language was loaded. The table's
    // language name, still French, is what shows that nothing happened.
    EXPECT_EQ(italian.Execute(0.0f), framework::Task::Status::Succeeded);
    EXPECT_EQ(engine::TextTable::Get().LanguageName(), "French");

    // The manager asks for the language it believes loaded, so nothing changes.
    manager.SetLanguage(SystemLanguage::English);
    EXPECT_EQ(UILocalization::kPromptBack(), frenchBack);
    // Italian differs from the English that the manager believes loaded, so this request does go
    // through to a load. It ends in the English file, which at last replaces the French texts that
    // the task had put there.
    manager.SetLanguage(SystemLanguage::Italian);
    EXPECT_EQ(UILocalization::kPromptBack(), english);
}

// The match's messages are read once, from the language loaded then; a text asked by its name follows every load.
TEST_F(Languages, TheEventMessagesKeepTheLanguageOfTheirFirstUseWhileTheTextsFollowTheLoadedOne) {
    engine::Global<SystemLocale>().name = "en_US";
    auto& manager = *engine::CreateNode("Localization")->AddComponent<LocalizationManager>();
    // Must run before the override: it fixes the message in English, and the checks below need
    // that English text to compare with the French one.
    const std::string strike = UILocalization::GetEventMessage(UILocalization::LocalizedMessage::Strike);
    EXPECT_EQ(strike, UILocalization::kStrike());

    manager.SetOverrideLanguage(SystemLanguage::French);
    EXPECT_NE(UILocalization::kStrike(), strike);
    EXPECT_EQ(UILocalization::GetEventMessage(UILocalization::LocalizedMessage::Strike), strike);

    // Messages added later are shown from then on.
    using Message = UILocalization::LocalizedMessage;
    EXPECT_EQ(UILocalization::GetEventMessage(Message::CongratulatoryMessage2), "");
    // The accessor hands out the table of messages itself and not a copy, so an entry assigned
    // here is found by the next GetEventMessage.
    UILocalization::kLocalizedGameEvents()[Message::CongratulatoryMessage2] = UILocalization::kCongratulatoryMessage2();
    EXPECT_EQ(UILocalization::GetEventMessage(Message::CongratulatoryMessage2),
              UILocalization::kCongratulatoryMessage2());
}

// A month is named in the language loaded now, with the year where that language puts it, whichever was loaded when
// a month was first named.
TEST_F(Languages, TheMonthsFollowTheLanguageThatIsLoaded) {
    auto& manager = *engine::CreateNode("Localization")->AddComponent<LocalizationManager>();
    // Loads the language first and only then asks for the month. The list counts from zero, so
    // index 3 is April, and each entry is a format with a place for the year: with 2019 the
    // English one gives "April 2019" and the Japanese one "2019年4月".
    const auto april = [&](SystemLanguage language) {
        manager.SetOverrideLanguage(language);
        return engine::FormatText(UILocalization::kLocalizedMonths().at(3), 2019);
    };
    EXPECT_EQ(april(SystemLanguage::English), "April 2019");
    EXPECT_EQ(april(SystemLanguage::French), "Avril 2019");
    EXPECT_EQ(april(SystemLanguage::Japanese), "2019年4月");
    // Going back to a language used before shows that the months are kept neither from the first
    // load nor from the latest change.
    EXPECT_EQ(april(SystemLanguage::English), "April 2019");
}

// The credits say who made the game in the player's language, while the names of the typefaces and libraries stay as
// their makers wrote them.
TEST_F(Languages, TheCreditsTranslateTheirWordsAndKeepProperNames) {
    const std::shared_ptr<CreditsData> credits = engine::LoadAsset<CreditsData>("UI/menu/credits.json");
    ASSERT_NE(credits, nullptr);
    auto& manager = *engine::CreateNode("Localization")->AddComponent<LocalizationManager>();
    // The credits are loaded once, but their labels are made anew after each change of language,
    // since that is when the words are translated. Only labels of the name type are gathered, so
    // headings and other kinds do not shift the positions compared below.
    const auto names = [&](SystemLanguage language) {
        manager.SetOverrideLanguage(language);
        std::vector<std::string> shown;
        for (const CreditsLabel& label : credits->ToLabels()) {
            if (label.type == CreditsLabel::LabelType::eName) {
                shown.push_back(label.text);
            }
        }
        return shown;
    };
    const std::vector<std::string> english = names(SystemLanguage::English);
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(english.front(), "The Zarvo Baseball team");
    for (const SystemLanguage language :
         {SystemLanguage::French, SystemLanguage::Spanish, SystemLanguage::German, SystemLanguage::Japanese}) {
        const std::vector<std::string> shown = names(language);
        // Has to stop the test on a mismatch: the comparison below walks the English list for as
        // many names as the other has and would run past its end if that were shorter. The earlier
        // check that the English list is not empty makes front() and begin() + 1 valid.
        ASSERT_EQ(shown.size(), english.size()) << engine::EnumName(language);
        EXPECT_NE(shown.front(), english.front()) << engine::EnumName(language);
        // Only the first name, the team's, is translated. From the second on, each name must be
        // the same as in English and in the same place.
        EXPECT_TRUE(std::equal(shown.begin() + 1, shown.end(), english.begin() + 1)) << engine::EnumName(language);
    }
}

TEST_F(Languages, EveryGameLengthNamesItsInningsWhileTheSavedMatchMayLeaveTheWordOut) {
    auto& manager = *engine::CreateNode("Localization")->AddComponent<LocalizationManager>();
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::French, SystemLanguage::Spanish,
                                          SystemLanguage::German, SystemLanguage::Japanese}) {
        manager.SetOverrideLanguage(language);
        // Made after the language is set and anew for each one, so that its labels are built from
        // the texts now loaded.
        GameLengthModel lengths;
        int innings = 0;
        for (const CommonButtonData& choice : lengths.GetCommonDataArray()) {
            // The choices must run 1, 2, 3 and so on in order. The label has to be longer than the
            // number with its space: for three innings the prefix "3 " has two characters, so a
            // label of just those two fails as having no word.
            const std::string number = std::to_string(++innings) + " ";
            ASSERT_TRUE(choice.Label.starts_with(number)) << choice.Label;
            EXPECT_GT(choice.Label.size(), number.size())
                << engine::EnumName(language) << ": a game of " << innings << " innings is offered without its word";
        }
        // Also catches an empty or shortened list, which the loop above would pass without a
        // complaint.
        EXPECT_EQ(innings, 9);
    }
    // In Japanese the saved match's inning is whole with its counter (1回), and takes no word after it.
    EXPECT_EQ(engine::Localize("SavedGameInning"), "");
    manager.SetOverrideLanguage(SystemLanguage::English);
    EXPECT_EQ(engine::Localize("SavedGameInning"), "Inning");
}

// Their keys are put together from the choice's name, so no search of the sources finds them.
TEST_F(Languages, EveryRosterSizeIsDescribedInEveryLanguage) {
    auto& manager = *engine::CreateNode("Localization")->AddComponent<LocalizationManager>();
    for (const SystemLanguage language : LocalizationManager::SupportedLanguages) {
        manager.SetOverrideLanguage(language);
        RosterSizeModel sizes;
        for (const CommonButtonData& choice : sizes.GetCommonDataArray()) {
            // A key without a text comes back as the key itself, so a description that starts with
            // the common stem of these keys is one that was not found.
            EXPECT_FALSE(choice.Description.starts_with("RosterSizeSettingDescription"))
                << engine::EnumName(language) << ": " << choice.Label;
        }
    }
}

TEST_F(Languages, EveryFontCanDrawEveryCharacterOfTheTexts) {
    std::set<char32_t> characters;
    for (const SystemLanguage language : LocalizationManager::SupportedLanguages) {
        // The whole file is taken, keys and comment lines included, so the fonts are held to
        // somewhat more than the texts on screen. The set keeps each character once, however many
        // languages use it.
        const std::u32string text = engine::ToUtf32(FileOf(language));
        characters.insert(text.begin(), text.end());
    }
    // The line end only separates entries and is never drawn, so no font needs a glyph for it.
    characters.erase(U'\n');
    for (const char* name : {"Heading", "Body", "Bold"}) {
        const engine::Font& font = engine::Theme::Get().FindFont(name);
        for (const char32_t character : characters) {
            // One face is enough: the font's regular face or any of its fallbacks may supply the
            // glyph.
            const auto hasIt = [&](const auto& face) { return face->HasGlyph(character); };
            EXPECT_TRUE(hasIt(font.regular) || std::ranges::any_of(font.fallbacks, hasIt))
                << name << " lacks " << engine::ToUtf8(character);
        }
    }
}

TEST_F(Languages, TheCheckFindsAMissingKeyAndADifferentPlaceholder) {
    // The added line end makes sure that the greeting appended below starts a line of its own,
    // even if the file ends without one.
    const std::string file = FileOf(SystemLanguage::English) + "\n";
    const std::string english = file + "Greeting = Hello, {0}\n";
    EXPECT_EQ(FindLanguageProblems(english, file).size(), 1u);
    EXPECT_EQ(FindLanguageProblems(english, file + "Greeting = Salut, {1}\n").size(), 1u);
    // Placeholders are compared by which ones occur, not by where they stand, so a translation may
    // move {0} to the front. Using {1} in place of {0} is one problem, as is leaving the key out.
    EXPECT_EQ(FindLanguageProblems(english, file + "Greeting = {0}, salut\n").size(), 0u);
}

TEST_F(Languages, LabelScriptsFillTheirLabelsOnceAndADivisionOutsideTheTwoKnownIsTheWest) {
    StartIn("en_US");
    engine::Node& node = *engine::CreateNode("Caption");
    engine::Label& label = *node.AddComponent<engine::Label>();
    label.SetText("{0} at {1}, {0} wins");
    // The filling takes place in the frames that follow, which is why add0 can still be set after
    // the component is added. Each {0} becomes "Kings", and {1}, for which nothing was set,
    // becomes empty, leaving "Kings at , Kings wins".
    auto& filler = *node.AddComponent<ModifyStringAfterLocalization>();
    filler.add0 = "Kings";
    RunFrames(2);
    EXPECT_EQ(label.Text(), "Kings at , Kings wins");
    // Without a label of its own there is nothing to fill, and the rest goes on.
    engine::CreateNode("Bare")->AddComponent<ModifyStringAfterLocalization>()->add0 = "Kings";
    RunFrames(2);

    auto& button = *node.AddComponent<LocalizedPlatformButtonLabel>();
    button.label = &label;
    // Unlike the filler, this writes to the label at once, with no frame in between, and a key
    // that the table lacks is shown as it stands.
    button.SetLocalizedString("NoSuchKeyAnywhere");
    EXPECT_EQ(label.Text(), "NoSuchKeyAnywhere");
    button.SetLocalizedString("PromptBack");
    EXPECT_EQ(label.Text(), "Back");

    // League and division fall back separately: the all-star division reads as the West within its
    // own American league, while a team without a league gets the Nl text and keeps its East.
    const VexaTeamInfo allStars({.league = eLeague::American, .division = eDivision::AllStar});
    const VexaTeamInfo unplaced({.league = eLeague::None, .division = eDivision::East});
    EXPECT_EQ(LocalizeDivisionAndLeague::GetLocalizedDivisionAndLeague(allStars),
              UILocalization::kSeasonHubDivisionAlWest());
    EXPECT_EQ(LocalizeDivisionAndLeague::GetLocalizedDivisionAndLeague(unplaced),
              UILocalization::kSeasonHubDivisionNlEast());
}

// A button's label takes the text of its key when the button is made, if the scene asks for it; once filled, neither
// it nor a caption with its placeholders filled goes back to the text of a key when another language is loaded.
TEST_F(Languages, AButtonLabelIsFilledWhenMadeOnlyIfAskedAndNoFilledTextFollowsALaterLanguage) {
    engine::Global<SystemLocale>().name = "en_US";
    LocalizationManager& manager = *engine::CreateNode("Localization")->AddComponent<LocalizationManager>();
    engine::Node& screen = *engine::CreateNode("Screen");
    screen.AddComponent<engine::UiRoot>();
    struct Case {
        bool localizeText;
        bool hasLabel;
        std::string shown;
    };
    const Case cases[] = {
        {true, true, "Back"},
        {false, true, "From the scene"},
        {true, false, ""},
    };
    std::vector<engine::Label*> labels;
    for (const Case& c : cases) {
        // The scene's fields are in place before the node is first active.
        engine::Node& node = *engine::CreateNode("Button", &screen);
        node.SetActive(false);
        engine::Label& label = *node.AddComponent<engine::Label>();
        label.SetText("From the scene");
        auto& button = *node.AddComponent<LocalizedPlatformButtonLabel>();
        button.label = c.hasLabel ? &label : nullptr;
        button.localizeText = c.localizeText;
        button.localizationString = "PromptBack";
        node.SetActive(true);
        // In the third case the node does have a label, but the button was not given it. The
        // button does not look for one by itself, so the scene's text stays.
        EXPECT_EQ(label.Text(), c.hasLabel ? c.shown : "From the scene") << c.localizeText;
        labels.push_back(&label);
    }

    engine::Node& caption = *engine::CreateNode("Caption", &screen);
    engine::Label& filled = *caption.AddComponent<engine::Label>();
    // The label starts out following a key, and the filler then turns it into fixed text even
    // though there is no placeholder to fill. That is why it stays "Back" after the French load,
    // where a plain keyed label would change.
    filled.SetKey("PromptBack");
    caption.AddComponent<ModifyStringAfterLocalization>();
    RunFrames(2);
    ASSERT_EQ(filled.Text(), "Back");

    manager.SetOverrideLanguage(SystemLanguage::French);
    // If the French text were also "Back", the expectations below would hold without proving
    // anything.
    ASSERT_NE(UILocalization::kPromptBack(), "Back");
    EXPECT_EQ(labels[0]->Text(), "Back");
    EXPECT_EQ(labels[1]->Text(), "From the scene");
    EXPECT_EQ(filled.Text(), "Back") << "a filled caption is not put back to its key's text";
}

// A load notes its language in the preferences and has every label under the interface read its text again, so a
// screen that stands while the language changes shows the new texts at once.
TEST_F(Languages, ALoadIsNotedInThePreferencesAndTheStandingLabelsReadTheirTextsAgain) {
    engine::Global<SystemLocale>().name = "en_US";
    LocalizationManager& manager = *engine::CreateNode("Localization")->AddComponent<LocalizationManager>();
    engine::Node& screen = *engine::CreateNode("Screen");
    screen.AddComponent<engine::UiRoot>();
    engine::Label& shown = *engine::CreateNode("Back", &screen)->AddComponent<engine::Label>();
    shown.SetKey("PromptBack");
    engine::Label& loose = *engine::CreateNode("Loose")->AddComponent<engine::Label>();
    loose.SetKey("PromptBack");
    RunFrames(2);
    ASSERT_EQ(shown.Text(), "Back");
    int loads = 0;
    // Added after the manager's first load, so the count starts at zero and includes only the
    // loads asked for below.
    engine::TextTable::Get().OnLoaded.Add(&screen, [&loads] { ++loads; });

    manager.SetOverrideLanguage(SystemLanguage::French);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(engine::Global<engine::Settings>().GetString("Language"), "French");
    // No frame is run between the change and this check, so the label must have read its text
    // again during the load itself.
    EXPECT_EQ(shown.Text(), UILocalization::kPromptBack());
    EXPECT_NE(shown.Text(), "Back");
    // Only what stands under the interface hears of it.
    EXPECT_EQ(loose.Text(), "Back");

    // Asking for the language that is loaded loads nothing.
    manager.SetOverrideLanguage(SystemLanguage::French);
    EXPECT_EQ(loads, 1);
}

TEST_F(Languages, AFileIsReadLineByLineAndAMalformedLineDefinesNothing) {
    // The first equals sign divides key from text, so Sum keeps "1 + 1 = 2", and blanks around
    // both are dropped. A line with nothing on one side of the sign, or without a sign, defines
    // nothing. Slashes at the start or after a tab make a comment, but after spaces they become
    // part of a key. A written \n turns into a real line break, the later of two equal keys wins,
    // and the last line needs no line end.
    const std::string file =
        "// Menus\n"
        "\t// PromptBack = tab before the comment\n"
        "  // Shown = spaces before the slashes\n"
        "PromptBack = Back\n"
        "Sum = 1 + 1 = 2\n"
        "Ends =\n"
        "= Starts\n"
        "NoSign\n"
        "\t\tGAME OPTIONS   =   Game options  \n"
        "Lines = first\\nsecond\n"
        "Twice = old\n"
        "Twice = new\n"
        "Last = no line end";
    const engine::TextTable::Texts texts = engine::TextTable::Parse(file);
    const engine::TextTable::Texts expected = {
        {"// Shown", "spaces before the slashes"},
        {"PromptBack", "Back"},
        {"Sum", "1 + 1 = 2"},
        {"GAME OPTIONS", "Game options"},
        {"Lines", "first\nsecond"},
        {"Twice", "new"},
        {"Last", "no line end"},
    };
    EXPECT_EQ(texts, expected);

    // The same file with Windows line ends must give the same texts, with no carriage return left
    // on a value. The written \n in Lines is a backslash and a letter, so this loop does not touch
    // it.
    std::string windows;
    for (const char character : file) {
        windows += character == '\n' ? std::string("\r\n") : std::string(1, character);
    }
    EXPECT_EQ(engine::TextTable::Parse(windows), expected);
}

TEST_F(Languages, TheTouchAndControllerVariantsOfAKeyWinUnderTheirScheme) {
    engine::TextTable& table = engine::TextTable::Get();
    table.Load("English",
               "PromptBack = Back\nPromptBack Mobile = Tap to go back\nPromptBack Controller = B: back\n"
               "OnlyTouch Mobile = Tap\n");
    // OnlyTouch has a touch variant but no plain text, so under the other two schemes the lookup
    // ends at the bare key.
    const struct {
        engine::ControlScheme scheme;
        const char* back;
        const char* onlyTouch;
    } cases[] = {
        {engine::ControlScheme::Mouse, "Back", "OnlyTouch"},
        {engine::ControlScheme::Touch, "Tap to go back", "Tap"},
        {engine::ControlScheme::Controller, "B: back", "OnlyTouch"},
    };
    for (const auto& [scheme, back, onlyTouch] : cases) {
        // The table is not loaded again between schemes, so the variant is chosen at each lookup
        // and not when the file is read.
        engine::UiInput::Get().SetScheme(scheme);
        EXPECT_EQ(table.Text("PromptBack"), back);
        EXPECT_EQ(table.Text("OnlyTouch"), onlyTouch);
        // A key counts as existing under every scheme if it has any variant at all, even where
        // Text can only return its name.
        EXPECT_TRUE(table.Exists("OnlyTouch"));
        // A variant asked by its whole key is a text of its own.
        EXPECT_EQ(table.Text("PromptBack Mobile"), "Tap to go back");
    }
    EXPECT_EQ(table.Text(""), "");
    EXPECT_FALSE(table.Exists("Missing"));

    // Another file leaves nothing of the first.
    table.Load("English", "Other = Thing\n");
    // Under the touch scheme a variant left over from the first file would win, so this is where a
    // remnant would show.
    engine::UiInput::Get().SetScheme(engine::ControlScheme::Touch);
    EXPECT_EQ(table.Text("PromptBack"), "PromptBack");
    EXPECT_FALSE(table.Exists("OnlyTouch"));
    EXPECT_EQ(table.Text("Other"), "Thing");
    engine::UiInput::Get().SetScheme(engine::ControlScheme::Mouse);
}

TEST_F(Languages, AScreenTitleColoursOnlyItsLastPieceAndNamesTheLongModes) {
    StartIn("en_US");
    // The colour tag stands before the last piece. Exhibition adds no piece after the main menu,
    // so there the tag ends the title. Texts from keys are put in capitals, an unknown key too,
    // while the names of modes keep their case.
    const struct {
        eGameMode mode;
        std::vector<std::string> keys;
        const char* title;
    } cases[] = {
        {eGameMode::Exhibition, {}, "Main Menu[454545]"},
        {eGameMode::Franchise, {}, "Main Menu / [454545]Franchise"},
        {eGameMode::Franchise, {"SettingsLabel"}, "Main Menu / Franchise / [454545]SETTINGS"},
        {eGameMode::Postseason,
         {"OptionsLabel", "NoSuchKeyAnywhere"},
         "Main Menu / Postseason / OPTIONS / [454545]NOSUCHKEYANYWHERE"},
    };
    for (const auto& [mode, keys, title] : cases) {
        EXPECT_EQ(UILocalization::GetScreenTitle(mode, keys), title);
    }
    // Without a mode and without keys the title carries no tag at all, unlike the Exhibition title
    // above.
    EXPECT_EQ(UILocalization::GetScreenTitle({}), "Main Menu");
    EXPECT_EQ(UILocalization::GetScreenTitle({"OptionsLabel", "SettingsLabel"}),
              "Main Menu / OPTIONS / [454545]SETTINGS");
}

// A match event shows its own word; one that the table has no entry for shows nothing.
TEST_F(Languages, AnEventMessageIsTheTextOfItsEventAndEmptyWithoutAnEntry) {
    StartIn("en_US");
    using Message = UILocalization::LocalizedMessage;
    const std::pair<Message, std::string> cases[] = {
        {Message::Homerun, UILocalization::kHomeRun()},
        {Message::InFieldFly, UILocalization::kInFieldFly()},
        {Message::MilesPerHour, UILocalization::kMilesPerHour()},
        {Message::Walk, UILocalization::kWalk()},
        {Message::None, ""},
        {Message::AutoPitchWarning, ""},
        {Message::PauseTimeForfeit_Loser, ""},
    };
    for (const auto& [message, text] : cases) {
        EXPECT_EQ(UILocalization::GetEventMessage(message), text) << engine::EnumName(message);
    }
    // A missing text would show the same bare key on both sides of the comparison above and pass
    // it, so this makes sure that a real text is there.
    EXPECT_NE(UILocalization::kHomeRun(), "HomeRun");
}

TEST_F(Languages, ContentCanShowAButtonsIconAndTextApart) {
    engine::Node& node = *engine::CreateNode("Button");
    auto& button = *node.AddComponent<LocalizedPlatformButtonLabel>();
    button.label = node.AddComponent<engine::Label>();
    button.buttonCallout = node.AddComponent<engine::Sprite>();
    // In the order of the method's parameters: the label is switched off and the icon on. The
    // method is found by its name as a string, so renaming it would break this call without an
    // error from the compiler.
    const std::vector<std::any> arguments = {false, true};
    EXPECT_EQ(engine::CallByName(node, "SetContentActive", arguments), 1);
    EXPECT_FALSE(button.label->IsEnabled());
    EXPECT_TRUE(button.buttonCallout->IsEnabled());
}

// An injury's notice is put together from the names of its kind, its part of the body and its side: every one of them
// has a text in every language, or the notice shows the bare key.
TEST_F(Languages, EveryKindPartAndSideOfAnInjuryHasItsNameInEveryLanguage) {
    // The keys are built from the enumerators' names, so a new kind, part or side needs a text in
    // each of the five languages. Placeholders are left out: the comparisons rely on None standing
    // before the real values and Count after them.
    const auto keys = [] {
        std::vector<std::string> all;
        for (const eInjuryType type : engine::EnumValues<eInjuryType>()) {
            if (InjuryTypeExt::IsValid(type)) {
                all.push_back("InjuryType_" + engine::EnumName(type));
            }
        }
        for (const eBodyPart part : engine::EnumValues<eBodyPart>()) {
            if (part > eBodyPart::None && part < eBodyPart::Count) {
                all.push_back("Anatomy_" + engine::EnumName(part));
            }
        }
        for (const eBodySide side : engine::EnumValues<eBodySide>()) {
            if (side > eBodySide::None && side < eBodySide::Count) {
                all.push_back("AnatomySide_" + engine::EnumName(side));
            }
        }
        return all;
    }();
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::French, SystemLanguage::Spanish,
                                          SystemLanguage::German, SystemLanguage::Japanese}) {
        // Loads the table directly, without a manager. Exists is asked below rather than Text,
        // since Text answers a missing key with the key and would hide the gap.
        engine::TextTable::Get().Load(engine::EnumName(language), FileOf(language));
        for (const std::string& key : keys) {
            EXPECT_TRUE(engine::TextTable::Get().Exists(key)) << key << " in " << engine::EnumName(language);
        }
    }
}

}  // namespace
}  // namespace game
