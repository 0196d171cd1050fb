#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/math.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/vozazezi.h"
#include "game/data/players/positions.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/official_scorer.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/types/match_enums.h"
#include "support/game/first_pitch_test.h"

namespace game {
namespace {

/// Notes the announcements of a catch as the tests catch, drop or miss the ball for a fielder.
class Catches : public FirstPitchTest {
protected:
    Catches() {
        Model().OnBallPreCaught.Add(this, [this](Fielder*) { events.emplace_back("pre-catch"); });
        Model().OnBallCaught.Add(this, [this](Fielder*) {
            events.emplace_back("catch");
            wasPickOffDuringCatch = Model().CurrentCatchIsPickOff;
        });
    }

    /// A pop-up just behind the first-base line, short of the seats: foul unless somebody catches it.
    void HitFoulPop() {
        Hit(55.0f, 70.0f, -6.0f);
        ASSERT_NE(Ball().FoulTrigger(), eFoulTrigger::None);
        ASSERT_FALSE(Model().IsExtremeFoul());
        ASSERT_TRUE(Model().FieldingMode());
    }

    std::vector<std::string> events;
    bool wasPickOffDuringCatch = false;
};

// The ball is moved to the glove over the last frames, and a ball already in reach is in the glove at once, before
// anybody hears of the coming catch.
TEST_F(Catches, TheBallReachesTheGloveOverTheLastFramesOrAtOnceWhenItIsAlreadyThere) {
    Hit(60.0f, -5.0f, 60.0f);
    Fielder& shortstop = At(eDefensePosition::ke_Shortstop);
    const auto preCatchFrom = [&](float gap) {
        events.clear();
        Ball().SetPosition(shortstop.CatchJoint()->Position() + engine::Vec3(0.0f, 0.0f, gap));
        Model().DispatchBallPreCaught(&shortstop, false, 0.25f);
    };

    preCatchFrom(3.0f);
    EXPECT_EQ(events, std::vector<std::string>{"pre-catch"});
    RunUntil([&] { return events.size() == 2; }, "the catch", 60);
    EXPECT_EQ(events, (std::vector<std::string>{"pre-catch", "catch"}));

    // In the same frame, so that the shortstop has not yet let go of it.
    Ball().ReleaseFromOwner();
    preCatchFrom(0.3f);
    EXPECT_EQ(events, (std::vector<std::string>{"catch", "pre-catch"}));
    EXPECT_EQ(Ball().Owner().Get(), &shortstop);
}

// A foul ball that a fielder catches before it lands is a live ball; one dropped in foul ground stays foul; a grounder
// that a fielder touches before it has rolled foul past the base stays fair.
TEST_F(Catches, ATouchOrACatchDecidesAPendingFoul) {
    HitFoulPop();
    ASSERT_NE(Model().CurrentAtBat()->Result(), AtBat::AtBatResult::BallInPlay);

    Model().DispatchCatchFailed(&At(eDefensePosition::ke_Catcher), true, false, false);
    EXPECT_NE(Ball().FoulTrigger(), eFoulTrigger::None) << "dropped in foul ground";
    EXPECT_NE(Model().CurrentAtBat()->Result(), AtBat::AtBatResult::BallInPlay);

    Model().DispatchBallCaught(&At(eDefensePosition::ke_FirstBase), false);
    EXPECT_EQ(Ball().FoulTrigger(), eFoulTrigger::None) << "caught in the air";
    EXPECT_EQ(Model().CurrentAtBat()->Result(), AtBat::AtBatResult::BallInPlay);
}

// Even by a fielder who stands in foul ground himself.
TEST_F(Catches, AGrounderTouchedBeforeItRollsFoulPastTheBaseStaysFair) {
    Hit(70.0f, -20.0f, -3.0f);
    ASSERT_EQ(Ball().FoulTrigger(), eFoulTrigger::CrossFirstBaseLine);

    Model().DispatchCatchFailed(&At(eDefensePosition::ke_Catcher), true, false, false);

    EXPECT_EQ(Ball().FoulTrigger(), eFoulTrigger::None);
    EXPECT_EQ(Model().CurrentAtBat()->Result(), AtBat::AtBatResult::BallInPlay);
}

// The throw of a pick-off is a pick-off only for the catch that takes it.
TEST_F(Catches, APickOffMarksOnlyTheCatchThatEndsIt) {
    Model().DispatchPickOffIntent(eThrowLocation::ke_FirstBase);

    Model().DispatchBallCaught(&At(eDefensePosition::ke_FirstBase), false);

    EXPECT_TRUE(wasPickOffDuringCatch);
    EXPECT_FALSE(Model().CurrentCatchIsPickOff);
    EXPECT_FALSE(Model().PickOff());
}

// Only a failed catch that the fielder is to blame for goes down as an error; either way the ball is chased anew.
TEST_F(Catches, AnErrorIsChargedOnlyWhenTheFailedCatchIsOne) {
    for (const bool isError : {false, true}) {
        SCOPED_TRACE(isError);
        Hit(60.0f, -5.0f, 60.0f);
        const engine::Ref<Fielder> first = Model().BestCatcher();
        ASSERT_TRUE(first);
        ASSERT_FALSE(Model().OfficialScorer()->ErrorRecorded());

        Model().DispatchCatchFailed(first.Get(), false, isError, false);

        EXPECT_EQ(Model().OfficialScorer()->ErrorRecorded(), isError);
        ASSERT_TRUE(Model().BestCatcher());
        EXPECT_EQ(Model().BestCatcherPosition(), Model().BestCatcher()->DefensivePosition());
        RunToTheNextPitch();
    }
}

// An infielder who drops a ball that an outfielder now goes for leaves the whole defence to be planned again for the
// outfielder: only he still has catches to make. An outfielder who drops it leaves everybody's plans as they were.
TEST_F(Catches, ADropByAnInfielderReplansTheDefenceAndOneByAnOutfielderDoesNot) {
    const std::vector<eDefensePosition> everybody = {
        eDefensePosition::ke_Pitcher,    eDefensePosition::ke_Catcher,     eDefensePosition::ke_FirstBase,
        eDefensePosition::ke_SecondBase, eDefensePosition::ke_ThirdBase,   eDefensePosition::ke_Shortstop,
        eDefensePosition::ke_LeftField,  eDefensePosition::ke_CenterField, eDefensePosition::ke_RightField};
    struct Case {
        eDefensePosition droppedBy;
        bool isReplanned;
    };
    for (const Case c : {Case{eDefensePosition::ke_Shortstop, true}, Case{eDefensePosition::ke_CenterField, false}}) {
        SCOPED_TRACE(engine::EnumName(c.droppedBy));
        // A drive to the left-centre gap, dropped where the left fielder stands.
        Hit(90.0f, 22.0f, 62.0f);
        RunUntil([&] { return engine::Length(Ball().GetXZPosition()) > 68.0f; }, "the ball in the outfield");
        Fielder& leftFielder = At(eDefensePosition::ke_LeftField);
        Ball().SetPosition(leftFielder.CatchJoint()->Position());

        Model().DispatchCatchFailed(&At(c.droppedBy), true, false, false);

        ASSERT_EQ(Model().BestCatcher().Get(), &leftFielder);
        std::vector<eDefensePosition> withCatches;
        for (const eDefensePosition position : everybody) {
            if (At(position).HasCatches()) {
                withCatches.push_back(position);
            }
        }
        if (c.isReplanned) {
            EXPECT_EQ(withCatches, std::vector<eDefensePosition>{eDefensePosition::ke_LeftField});
        } else {
            EXPECT_GT(withCatches.size(), 1u);
        }
        RunToTheNextPitch();
    }
}

}  // namespace
}  // namespace game
