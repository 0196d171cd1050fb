/*
 * Checks what the game remembers about its tutorials: which kinds were completed or cancelled,
 * which hints and popups are still to be offered, and what a reset or a switched-off configuration
 * does to that. The marks go in through the OnboardingModel and are read back from it or from the
 * main user's GameProgress. Hints and popups are looked up in an OnboardingData, which tests their
 * titles against the completed titles in that same record. The record is there only after the boot
 * in SetUp.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/file.h"
#include "game/boot/records/configuration_file.h"
#include "game/localization/ui_localization.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/screens/tutorials/onboarding_model.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

// The prerequisites are positions in the list of compact tutorials that the hint is put into, not
// titles.
CompactTutorial Hint(const std::string& title, std::vector<int> prerequisites = {}) {
    CompactTutorial hint;
    hint.Title = title;
    hint.ShowOn = eTutorialCondition::Bunted;
    hint.PreReqIndexs = std::move(prerequisites);
    return hint;
}

/// The main user's tutorial marks, read and written through the model once the game has booted to its menus.
class OnboardingMarks : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        probe::BootToMainMenu(*this);
    }

    // A reference to the live record, so what a test writes here is what the model and the lookups
    // read next.
    static GameProgress& Progress() { return *Session::Current().MainUser()->GameProgress(); }
    static OnboardingModel& Model() { return ModelMgr::Instance().Onboarding(); }
};

TEST_F(OnboardingMarks, AKindsMarksAreKeptInTheMainUsersRecordAndNoneKeepsNothing) {
    Model().SetCompleted(eOnboardingType::Pitching, true);
    Model().SetCanceled(eOnboardingType::Batting, true);
    EXPECT_TRUE(Progress().hasCompletedPitchingTutorial);
    EXPECT_TRUE(Progress().hasCanceledBattingTutorial);
    EXPECT_TRUE(Model().GetCompleted(eOnboardingType::Pitching));
    EXPECT_FALSE(Model().GetCompleted(eOnboardingType::Batting));
    EXPECT_TRUE(Model().GetCanceled(eOnboardingType::Batting));
    // The menu tutorials have no cancelled mark of their own.
    Model().SetCanceled(eOnboardingType::ManageRosters, true);
    EXPECT_FALSE(Model().GetCanceled(eOnboardingType::ManageRosters));

    // A copy, not a reference, or the comparisons below would hold the record against itself.
    const GameProgress before = Progress();
    Model().SetCompleted(eOnboardingType::None, true);
    EXPECT_EQ(Progress().hasCompletedBattingTutorial, before.hasCompletedBattingTutorial);
    EXPECT_EQ(Progress().hasCompletedHomeRunDerbyTutorial, before.hasCompletedHomeRunDerbyTutorial);
}

// The match calls a completed lesson's "good job" by its message, so the tutorials put their four texts among the
// match's messages once the game has its language.
TEST_F(OnboardingMarks, TheTutorialsAddTheirFourCongratulationsToTheMatchMessages) {
    using Message = UILocalization::LocalizedMessage;
    const std::pair<Message, UILocalization::Text> congratulations[] = {
        {Message::CongratulatoryMessage1, UILocalization::kCongratulatoryMessage1},
        {Message::CongratulatoryMessage2, UILocalization::kCongratulatoryMessage2},
        {Message::CongratulatoryMessage3, UILocalization::kCongratulatoryMessage3},
        {Message::CongratulatoryMessage4, UILocalization::kCongratulatoryMessage4},
    };
    for (const auto& [message, text] : congratulations) {
        // A text that the language lacks comes out as its own key, so this makes sure that the
        // next line compares real texts.
        EXPECT_NE(text(), text.key) << "the language lacks " << text.key;
        EXPECT_EQ(UILocalization::GetEventMessage(message), text()) << engine::EnumName(message);
    }
    // The online messages have no text of their own.
    EXPECT_EQ(UILocalization::GetEventMessage(Message::AutoPitchForfeit_Winner), "");
}

TEST_F(OnboardingMarks, AResetShowsEveryTutorialAgain) {
    ASSERT_TRUE(OnboardingManager::IsValid());
    // The manager's own data and not a copy, because the reset has to clear the Shown flag in it.
    OnboardingData& tutorials = *OnboardingManager::Instance()->OnboardingDataObj;
    // Ends the test here if the list is empty, since front() below needs an element.
    ASSERT_FALSE(tutorials.compactTutorials.empty());
    for (const eOnboardingType type : engine::EnumValues<eOnboardingType>()) {
        Model().SetCompleted(type, true);
        Model().SetCanceled(type, true);
    }
    tutorials.compactTutorials.front().Shown = true;
    // The second title is made up, so the reset has to empty the whole list and not just strike
    // out the titles of known hints.
    Progress().completedTutorials = {tutorials.compactTutorials.front().Title, "A popup already seen"};

    Model().Reset();
    EXPECT_TRUE(Progress().completedTutorials.empty());
    // The flag lives in the tutorials' data and not in the user's record, so clearing the record
    // alone would leave the hint marked as shown.
    EXPECT_FALSE(tutorials.compactTutorials.front().Shown);
    for (const eOnboardingType type : engine::EnumValues<eOnboardingType>()) {
        EXPECT_FALSE(Model().GetCompleted(type)) << engine::EnumName(type);
        EXPECT_FALSE(Model().GetCanceled(type)) << engine::EnumName(type);
    }
}

// One completed prerequisite is enough. With {0, 1} and "Second" completed, index 0 leads to
// "First", which is not in the record, but index 1 leads to "Second", which is, so the hint is
// offered.
TEST_F(OnboardingMarks, AHintIsOfferedOnceAnyOfItsPrerequisitesIsCompleted) {
    struct Case {
        std::vector<int> prerequisites;
        std::vector<std::string> completed;
        bool isOffered;
    };
    const Case cases[] = {
        {{}, {}, true},
        {{0, 1}, {}, false},
        {{0, 1}, {"Second"}, true},
        {{0, 1}, {"First"}, true},
        // An index that names no tutorial is never met, and does not hide the others.
        {{7}, {"First", "Second"}, false},
        {{-1, 1}, {"Second"}, true},
    };
    for (const Case& test : cases) {
        OnboardingData tutorials;
        // The order gives the indexes their meaning: 0 is "First", 1 is "Second", and the hint
        // under test comes after both.
        tutorials.compactTutorials = {Hint("First"), Hint("Second"), Hint("Third", test.prerequisites)};
        // Hint sets every hint to Bunted. "First" and "Second" have no prerequisites, so unless
        // they are moved to another condition they could be offered in place of "Third".
        tutorials.compactTutorials[0].ShowOn = eTutorialCondition::Out;
        tutorials.compactTutorials[1].ShowOn = eTutorialCondition::Out;
        Progress().completedTutorials = test.completed;
        const CompactTutorial* offered = tutorials.GetTriggeredTutorial(eTutorialCondition::Bunted);
        EXPECT_EQ(offered != nullptr, test.isOffered)
            << test.prerequisites.size() << " prerequisites, " << test.completed.size() << " completed";
    }
}

TEST_F(OnboardingMarks, APopupTutorialIsOfferedUntilItIsCompleted) {
    OnboardingData tutorials;
    PopupTutorial hub;
    hub.Title = "Hub";
    hub.ShowOn = ePopupTutorialCondition::DerbyHub;
    // Copied once the condition is set, so both popups wait for the same hub and differ only by
    // title.
    PopupTutorial again = hub;
    again.Title = "Hub again";
    tutorials.popupTutorials = {hub, again};
    Progress().completedTutorials.clear();
    // Must hold before the next line reads the title through the pointer.
    ASSERT_NE(tutorials.GetTriggeredPopupTutorial(ePopupTutorialCondition::DerbyHub), nullptr);
    EXPECT_EQ(tutorials.GetTriggeredPopupTutorial(ePopupTutorialCondition::DerbyHub)->Title, "Hub");
    EXPECT_EQ(tutorials.GetTriggeredPopupTutorial(ePopupTutorialCondition::FranchiseHub), nullptr);
    Progress().completedTutorials = {"Hub"};
    // The first popup of the list that is not completed wins, so finishing "Hub" brings up the
    // next one for the same hub.
    EXPECT_EQ(tutorials.GetTriggeredPopupTutorial(ePopupTutorialCondition::DerbyHub)->Title, "Hub again");
    Progress().completedTutorials = {"Hub", "Hub again"};
    EXPECT_EQ(tutorials.GetTriggeredPopupTutorial(ePopupTutorialCondition::DerbyHub), nullptr);
}

/// A configuration file in the game's working folder that turns the tutorials off.
class TutorialsOff {
public:
    // The old folder is stored before the body switches to the temporary one. The switch has to
    // come before Save, which is given no path and is meant to write into the working folder.
    TutorialsOff() : _home(std::filesystem::current_path()) {
        std::filesystem::current_path(_folder.Location());
        ConfigurationFile config;
        config.disableOnboarding = true;
        config.Save();
    }
    // The destructor's body runs before the members are destroyed, so the process has left the
    // temporary folder by the time that folder goes.
    ~TutorialsOff() { std::filesystem::current_path(_home); }

private:
    engine::TemporaryFolder _folder;
    std::filesystem::path _home;
};

// Bases are built in the order listed, so the configuration file is in place before the game boots
// in SetUp. They are destroyed in reverse, so the old folder comes back only after the game's
// fixture is gone.
class OnboardingMarksTurnedOff : public TutorialsOff, public OnboardingMarks {};

TEST_F(OnboardingMarksTurnedOff, EveryKindReadsAsDoneButHintsStillTestTheirOwnList) {
    for (const eOnboardingType type : engine::EnumValues<eOnboardingType>()) {
        // Writes false on purpose: the kind must read as completed and cancelled whatever its mark
        // says.
        Model().SetCompleted(type, false);
        EXPECT_TRUE(Model().GetCompleted(type)) << engine::EnumName(type);
        EXPECT_TRUE(Model().GetCanceled(type)) << engine::EnumName(type);
    }
    OnboardingData tutorials;
    tutorials.compactTutorials = {Hint("First")};
    Progress().completedTutorials.clear();
    // The switch does not reach this lookup, which goes by the record's titles alone, so with that
    // list empty the hint is still offered.
    EXPECT_NE(tutorials.GetTriggeredTutorial(eTutorialCondition::Bunted), nullptr);
}

}  // namespace
}  // namespace game
