/*
 * Checks what PopupTransitionMap builds for a popup id: its texts, its answers with their types
 * and order, its focus and its sorting. Most tests boot to the main menu, create the popup data
 * directly without opening a popup, and compare it with localized strings. Some texts depend on
 * shared state such as settings, error codes, the franchise grade or the user's roster names, so
 * those tests set that state before the popup is created, and several put the old value back
 * afterwards. The last test needs no boot and checks which question each reason for a roster
 * update leads to.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/settings.h"
#include "engine/core/text/text_format.h"
#include "engine/ui/text/text_table.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/match/setup/game_setup.h"
#include "game/platform/downloads/storage_tasks.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/popups/popup_transition_map.h"
#include "game/ui/screens/season_hub/season_hub_view.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using Id = ePopupTransition;
using Answer = PopupButtonData::eButtonType;

class ThePopupCatalogue : public ScenarioTest {
protected:
    void SetUp() override { probe::BootToMainMenu(*this); }

    // Keeps the order of the buttons, so comparing the result checks their sequence and number as
    // well as their types.
    static std::vector<Answer> TypesOf(const PopupData& data) {
        std::vector<Answer> types;
        for (const PopupButtonData& button : data.Data) {
            types.push_back(button.Type);
        }
        return types;
    }
};

TEST_F(ThePopupCatalogue, IdsWithoutAPopupGiveNothing) {
    // Some of these ids name real transitions that simply have no popup; Count, the bound of the
    // id loops below, must give an empty result too rather than some default popup.
    for (const Id id : {Id::None, Id::SeasonStats, Id::ChangeRoster, Id::ConfirmRoster, Id::CancelRosterDownload,
                        Id::RankedAutoPitchForfeitLoser, Id::RankedAutoPitchForfeitWinner, Id::Unused001, Id::Count}) {
        EXPECT_FALSE(PopupTransitionMap::CreatePopupData(id)) << engine::EnumName(id);
    }
}

// A game that cannot host says so; an invitation called off says that the other player could not be reached, and
// nothing of hosting.
TEST_F(ThePopupCatalogue, AnInvitationCalledOffSaysNothingOfAGameThatCouldNotHost) {
    const std::optional<PopupData> cannotHost = PopupTransitionMap::CreatePopupData(Id::HostConnectionFailed);
    const std::optional<PopupData> calledOff = PopupTransitionMap::CreatePopupData(Id::FriendlySessionInGameLostByHost);
    // Both results are checked before they are dereferenced below, as either may be empty.
    ASSERT_TRUE(cannotHost && calledOff);
    EXPECT_NE(cannotHost->PopupDescription.find("could not host"), std::string::npos) << cannotHost->PopupDescription;
    EXPECT_EQ(calledOff->PopupDescription.find("host"), std::string::npos) << calledOff->PopupDescription;
    EXPECT_NE(calledOff->PopupDescription.find("could not be reached"), std::string::npos)
        << calledOff->PopupDescription;
}

TEST_F(ThePopupCatalogue, TheSeasonLengthsAreOfferedFullHalfAndShort) {
    const std::optional<PopupData> data = PopupTransitionMap::CreatePopupData(Id::SeasonLength);
    ASSERT_TRUE(data);
    EXPECT_EQ(TypesOf(*data), (std::vector{Answer::Choice1, Answer::Choice2, Answer::Choice3}));
    // The three labels come from one pattern with the number of games filled in: 162 for the full
    // season, 81 for half of it and 52 for the short one. Choice1 to Choice3 must stay in that
    // order.
    const std::string choice = engine::Localize("PopupSeasonLengthChoice");
    std::vector<std::string> labels;
    for (const PopupButtonData& button : data->Data) {
        labels.push_back(button.Label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{engine::FormatText(choice, 162), engine::FormatText(choice, 81),
                                                engine::FormatText(choice, 52)}));
    EXPECT_TRUE(data->PopupDescription.empty());
    EXPECT_TRUE(data->IsCancelable);
    EXPECT_EQ(data->SortingType, ePopupButtonSorting::Vertical);
}

TEST_F(ThePopupCatalogue, EachQuestionWhetherToQuitHasAnAnswerToGoAndOneToStay) {
    struct Case {
        Id id;
        // These are text keys, looked up only when they are compared, in the order of the buttons:
        // the answer that quits first, the one that stays second.
        std::vector<std::string> labels;
        int focus;
    };
    const std::vector<Case> cases = {
        {Id::QuitGame, {"PopupAnswerYes", "PopupAnswerNo"}, 1},
        {Id::SaveAndQuitGame, {"PopupAnswerYes", "PopupAnswerNo"}, 1},
        {Id::MobileBackQuit, {"PopupAnswerOk", "PopupAnswerNo"}, 0},
    };
    for (const Case& expected : cases) {
        const std::optional<PopupData> data = PopupTransitionMap::CreatePopupData(expected.id);
        ASSERT_TRUE(data) << engine::EnumName(expected.id);
        EXPECT_EQ(TypesOf(*data), (std::vector{Answer::PositiveAnswer, Answer::NegativeAnswer}));
        // The sizes must agree before the loop, which indexes the buttons by the number of
        // expected labels.
        ASSERT_EQ(data->Data.size(), expected.labels.size());
        for (std::size_t i = 0; i < expected.labels.size(); ++i) {
            EXPECT_EQ(data->Data[i].Label, engine::Localize(expected.labels[i])) << engine::EnumName(expected.id);
        }
        EXPECT_EQ(data->DefaultFocus, expected.focus);
        EXPECT_EQ(data->SortingType, ePopupButtonSorting::Horizontal);
    }
}

// The back key gives a question's cancelling answer, and never another one beside it: the question of a saved match
// would otherwise start it over or throw it away.
TEST_F(ThePopupCatalogue, BackingOutOfAQuestionThatOffersACancelTakesThatCancel) {
    const std::string cancel = engine::Localize("PromptCancel");
    // Counts the popups that were really checked. Without the final bound the test would also pass
    // if no button carried the cancel label, for example after that text was changed.
    int offered = 0;
    for (int index = 0; index < engine::ToInt(Id::Count); ++index) {
        const auto id = static_cast<Id>(index);
        const std::optional<PopupData> data = PopupTransitionMap::CreatePopupData(id);
        // Skips ids without a popup and popups without a button labelled as cancel; the test for
        // an empty result has to come first, since the search dereferences it.
        if (!data || std::ranges::none_of(data->Data, [&](const auto& button) { return button.Label == cancel; })) {
            continue;
        }
        ++offered;
        // Looks for a button of type Cancel and falls back to the first NegativeAnswer. With
        // neither, the result is the end iterator, which the assertion below catches before the
        // label is read.
        const auto taken = [&] {
            const auto found = std::ranges::find(data->Data, Answer::Cancel, &PopupButtonData::Type);
            return found != data->Data.end()
                       ? found
                       : std::ranges::find(data->Data, Answer::NegativeAnswer, &PopupButtonData::Type);
        }();
        ASSERT_NE(taken, data->Data.end()) << engine::EnumName(id);
        EXPECT_EQ(taken->Label, cancel) << engine::EnumName(id);
    }
    EXPECT_GE(offered, 3);
}

TEST_F(ThePopupCatalogue, ThePlainTextsOfTheLowSpecNoticeAreNotLookedUp) {
    // The expected texts here are literals, not the results of a lookup, so a change of language
    // must not alter them.
    const std::optional<PopupData> data = PopupTransitionMap::CreatePopupData(Id::BelowSpecs);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->PopupTitle, "Below Specs");
    EXPECT_EQ(data->PopupDescription, "Below specs, will quit");
    ASSERT_EQ(data->Data.size(), 1u);
    EXPECT_EQ(data->Data[0].Label, "Okay");
}

TEST_F(ThePopupCatalogue, TheDownloadedRostersAreDatedOnlyTheFirstTimeTheyAreAnnounced) {
    engine::Global<engine::Settings>().SetString("RosterDownloadDate", "2027-03-01");
    // The pattern has a place for the date, and the first popup fills it with the setting written
    // above.
    const std::string pattern = engine::Localize("RosterUpdateResult_ChooseActive");
    GameSetup::Current().SetRosterDownloadCompletePoupupString(pattern);

    // Creating the popup has a side effect: the first call uses up the dated text, so the same
    // call right after it gives the plain one. Code that builds this popup only to inspect it
    // would take the date away from the player.
    EXPECT_EQ(PopupTransitionMap::CreatePopupData(Id::RosterUpdated)->PopupDescription,
              engine::FormatText(pattern, "2027-03-01"));
    EXPECT_EQ(PopupTransitionMap::CreatePopupData(Id::RosterUpdated)->PopupDescription,
              engine::Localize("RosterUpdateResult_RosterUpdated"));
}

// The texts that carry a value of the moment take it as the popup is built.
TEST_F(ThePopupCatalogue, AFailedRosterUpdateTellsItsCodeOnlyWhenThereIsOneAndTheLastSeasonTellsTheGrade) {
    const std::string failed = engine::Localize("RosterUpdateFailed_Online");
    // A reference to the shared code, not a copy, so the writes in the loop are what the popup
    // reads; the old code is kept to be put back after it.
    std::string& code = RosterUpdateErrorCodes::Current().RosterUpdateFailedErrorCode;
    const std::string before = code;
    // An empty code must leave the bare text, without empty brackets; the code E42 adds a space
    // and the code in brackets to the end.
    for (const auto& [given, text] :
         {std::pair(std::string(), failed), std::pair(std::string("E42"), failed + " (E42)")}) {
        code = given;
        EXPECT_EQ(PopupTransitionMap::CreatePopupData(Id::RosterUpdateFailed)->PopupDescription, text) << given;
    }
    code = before;
    EXPECT_EQ(PopupTransitionMap::CreatePopupData(Id::RosterUpdateOnlineFailed)->PopupDescription, failed)
        << "the online failure has no code";

    // The exchange sets the grade and returns the old one, which is restored at the end because
    // the rating is static and outlives this test.
    const std::string grade = std::exchange(SeasonHubView::FranchiseRating, "B+");
    EXPECT_EQ(PopupTransitionMap::CreatePopupData(Id::MaxSeasonsReached)->PopupDescription,
              engine::FormatText(engine::Localize("FranchiseFinished"), 10, "B+"));
    SeasonHubView::FranchiseRating = grade;
}

// A player who has no room left for another roster file is told so, and his only answer is the one that saves
// nothing: the roster screen acts on the answer's type.
TEST_F(ThePopupCatalogue, ANewRosterFileIsOfferedOnlyWhileThereIsRoomForOne) {
    User* user = UISession::MainUser();
    ASSERT_NE(user, nullptr);
    // This is the user's own list, so clearing and filling it changes what the popup sees; the
    // copy below restores it at the end.
    std::vector<std::string>& names = user->Rosters()->RosterNames();
    const std::vector<std::string> before = names;
    names.clear();

    const std::optional<PopupData> room = PopupTransitionMap::CreatePopupData(Id::ManageRosterCreateNew);
    ASSERT_TRUE(room);
    EXPECT_EQ(TypesOf(*room), (std::vector{Answer::PositiveAnswer, Answer::NegativeAnswer}));
    // Only the start is fixed: the question and a line break, after which the popup may add more
    // text.
    EXPECT_TRUE(room->PopupDescription.starts_with(engine::Localize("PopupSaveNewRosterConfirmation") + "\n"));

    // Fills the list to exactly the maximum, the smallest number of names at which no further file
    // may be offered.
    for (int index = 0; index < User::MaxNumberOfGlobalRosters; ++index) {
        names.push_back("Roster " + std::to_string(index));
    }
    const std::optional<PopupData> full = PopupTransitionMap::CreatePopupData(Id::ManageRosterCreateNew);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->PopupDescription, engine::Localize("PopupRosterLimitReached"));
    EXPECT_EQ(TypesOf(*full), std::vector{Answer::NegativeAnswer});
    // The button reads OK but keeps the negative type, as checked above. Giving it a positive type
    // to match its label would make the roster screen treat it as consent to save.
    EXPECT_EQ(full->Data.at(0).Label, engine::Localize("PopupAnswerOk"));
    EXPECT_EQ(full->PopupTitle, room->PopupTitle);
    names = before;
}

// The question that asks leave to fetch the rosters names what is wrong with the local ones, and offers the online
// download only where the reason allows it.
TEST(RosterUpdateQuestion, EachReasonAsksItsOwnQuestionAndOnlyTheseFourAskForLeave) {
    using Reason = eRosterUpdateReason;
    // One row for each call: the reason and whether the update is online go in, and the id of the
    // question comes out. The first two reasons are tried both ways, as their question depends on
    // the flag.
    struct Case {
        Reason reason;
        bool online;
        Id question;
    };
    for (const Case one : {Case{Reason::NoLocalRoster, false, Id::AskRosterUpdate},
                           Case{Reason::NoLocalRoster, true, Id::AskRosterUpdateOnline},
                           Case{Reason::CheckForNewRoster, false, Id::AskRosterUpdate},
                           Case{Reason::CheckForNewRoster, true, Id::AskRosterUpdateOnline},
                           Case{Reason::CorruptedLocalRoster, true, Id::AskRosterUpdateCorrupted},
                           Case{Reason::InvalidLocalRosterFormat, false, Id::AskRosterUpdateInvalid},
                           Case{static_cast<Reason>(4), false, Id::None}}) {
        // Gives every row its own number in a failure message: the reason doubled, plus one if
        // online. Reason 4 offline reads as 8.
        SCOPED_TRACE(engine::ToInt(one.reason) * 2 + static_cast<int>(one.online));
        EXPECT_EQ(PopupTransitionExt::GetRosterUpdatePermissionPopup(one.reason, one.online), one.question);
    }
    std::vector<Id> asking;
    // Walks the ids by number, so the result is in enum order and the expected list has to be
    // written in that order too.
    for (int id = 0; id < engine::ToInt(Id::Count); ++id) {
        if (PopupTransitionExt::IsRosterUpdatePermissionPopup(static_cast<Id>(id))) {
            asking.push_back(static_cast<Id>(id));
        }
    }
    EXPECT_EQ(asking, (std::vector<Id>{Id::AskRosterUpdate, Id::AskRosterUpdateOnline, Id::AskRosterUpdateCorrupted,
                                       Id::AskRosterUpdateInvalid}));
}

}  // namespace
}  // namespace game
