/*
 * Plays out when the main menu asks for a rating, in a fully booted game. Each step plants a
 * finished match as the last one, goes back to the main menu and looks whether a popup stands
 * open. An answer is given by clicking its text, and its effect is read from the user's options: a
 * status and the stored moment of the delay. A settings entry for each game version records that a
 * final answer was already asked again under it.
 */
#include <memory>

#include "engine/core/settings.h"
#include "engine/core/time/date_time.h"
#include "engine/ui/text/text_table.h"
#include "game/boot/records/configuration_file.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/boot/records/global_data.h"
#include "game/match/scoring/game_statistic.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/rate_my_app_popup.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// Ticks of a minute, in the stored moment's unit of 100 ns.
constexpr std::int64_t kTicksPerMinute = std::int64_t{600'000'000};
// At 100 ns a tick, 62 bits last about 14,600 years, so this flag can be or-ed onto a present-day
// tick count without changing the count.
constexpr std::int64_t kUniversalTimeBit = std::int64_t{1} << 62;

class RatingPrompt : public ScenarioTest {
protected:
    void SetUp() override {
        ScenarioTest::SetUp();
        probe::BootToMainMenu(*this);
        engine::Global<engine::Settings>().SetString(RateMyAppPopup::kStoreLinkSetting, "http://store.invalid/zarvo");
    }

    static Options& UserOptions() { return *Session::Current().MainUser()->Options(); }

    // The prefix and the version are joined without a separator: version 1.2 gives
    // RateMyAppStatusReset1.2.
    static std::string VersionKey() {
        return "RateMyAppStatusReset" + GlobalData::Instance()->GameRevisionInfo()->Version();
    }

    /// The last match: the person's club at home, and how it ended.
    static void LastMatch(eGameOverType ending, TeamSide winner) {
        auto last = std::make_shared<GameStatistic>();
        // The user is HRB at home in each of these matches, so TeamSide::Home is a win for him and
        // TeamSide::Away a loss.
        last->HomeTeam = eTeam::HRB;
        last->AwayTeam = eTeam::ARC;
        last->mainUserTeam = eTeam::HRB;
        last->SetWinningTeamSide(winner, framework::Device::LocalPadDevice1);
        last->SetGameOverType(ending, eForfeitType::NotForfeit, framework::Device::LocalPadDevice1);
        GlobalData::Instance()->SetLastGameStatistics(last);
    }

    /// Comes back to the main menu, which asks if it is time; true when the prompt stands open.
    bool IsAskedOnReturn() {
        probe::JumpToScreen(*this, eGameFlowContext::eTileMainMenuFromMainMenuContext);
        RunFrames(30);
        // Whatever popup is open counts, and a true result leaves it open: Answer has to follow
        // before the next return.
        return App::M().Popup().open();
    }

    void Answer(const char* key) {
        probe::ClickText(*this, engine::Localize(key));
        RunUntil([] { return !App::M().Popup().open(); }, "the prompt to close");
        // The answer reaches the prompt once the popup has left.
        RunFrames(30);
    }
};

TEST_F(RatingPrompt, AsksAfterAWinOnlyAndLaterWaitsMoreThanADay) {
    LastMatch(eGameOverType::QuitGame, TeamSide::Home);
    EXPECT_FALSE(IsAskedOnReturn()) << "a quit match";
    LastMatch(eGameOverType::NormalEnding, TeamSide::Away);
    EXPECT_FALSE(IsAskedOnReturn()) << "a lost match";

    LastMatch(eGameOverType::NormalEnding, TeamSide::Home);
    ASSERT_TRUE(IsAskedOnReturn());
    Answer("RateMyApp_Later");
    EXPECT_EQ(UserOptions().RateMyAppStatus(), RateMyAppStatus::Delayed);
    EXPECT_EQ(UserOptions().RateMyAppTimerBinary & kUniversalTimeBit, kUniversalTimeBit) << "marked as universal time";
    EXPECT_FALSE(IsAskedOnReturn()) << "asked a moment ago";

    const std::int64_t now = engine::DateTime::UtcNow().Ticks();
    // A day is 1440 minutes. One minute short of it must stay silent and one minute past it must
    // ask; the minute's margin absorbs the time that passes between reading the clock and the
    // check.
    UserOptions().RateMyAppTimerBinary = (now - 1439 * kTicksPerMinute) | kUniversalTimeBit;
    EXPECT_FALSE(IsAskedOnReturn()) << "not yet a day";
    UserOptions().RateMyAppTimerBinary = (now - 1441 * kTicksPerMinute) | kUniversalTimeBit;
    ASSERT_TRUE(IsAskedOnReturn()) << "more than a day ago";
    Answer("PopupAnswerNo");
    EXPECT_EQ(UserOptions().RateMyAppStatus(), RateMyAppStatus::Done);
}

TEST_F(RatingPrompt, AnAnswerForGoodIsAskedAgainOnceUnderEachVersion) {
    LastMatch(eGameOverType::NormalEnding, TeamSide::Home);
    UserOptions().SetRateMyAppStatus(RateMyAppStatus::Done);
    // With the status at Done, the missing entry for this version is what lets the prompt through
    // once more, so the test means nothing if the entry is already there.
    ASSERT_FALSE(engine::Global<engine::Settings>().Has(VersionKey()));

    ASSERT_TRUE(IsAskedOnReturn()) << "answered under another version";
    EXPECT_EQ(engine::Global<engine::Settings>().GetInt(VersionKey()), 1);
    Answer("PopupAnswerNo");
    EXPECT_EQ(UserOptions().RateMyAppStatus(), RateMyAppStatus::Done);
    EXPECT_FALSE(IsAskedOnReturn()) << "once a version";
}

}  // namespace
}  // namespace game
