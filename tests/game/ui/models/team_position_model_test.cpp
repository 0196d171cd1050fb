/*
 * Checks the stepper model that picks a team position: stepping wraps around its eleven values,
 * values outside them are refused, and each step maps to the roster position with the same number.
 * The tests drive the model by direct writes and by stepper events, then read both enums back.
 */
#include <gtest/gtest.h>

#include "game/ui/screens/season_hub/leaders/team_position_model.h"

namespace game {
namespace {

TEST(TeamPositionModel, StartsOnThePitcherAndWrapsAtBothEnds) {
    TeamPositionModel positions;
    EXPECT_EQ(positions.GetValue(), eTeamPosition::StartingPitcher);
    EXPECT_EQ(positions.CurrentZarvoTeamPosition(), eZarvoTeamPosition::StartingPitcher);

    // The pitcher is step 0, so one step down wraps to step 10, the last; the NEXT below wraps
    // from 10 back to 0.
    EXPECT_EQ(positions.DecValue(), eTeamPosition::OutFielder);
    EXPECT_EQ(positions.GetValueIndex(), 10);
    EXPECT_EQ(positions.CurrentZarvoTeamPosition(), eZarvoTeamPosition::OutFielder);
    positions.HandleStepperEvent(StepperEvent::NEXT);
    EXPECT_EQ(positions.GetValue(), eTeamPosition::StartingPitcher);
    positions.HandleStepperEvent(StepperEvent::NEXT);
    EXPECT_EQ(positions.CurrentZarvoTeamPosition(), eZarvoTeamPosition::Catcher);
    // An event of NONE must leave the catcher selected.
    positions.HandleStepperEvent(StepperEvent::NONE);
    EXPECT_EQ(positions.GetValue(), eTeamPosition::Catcher);
}

TEST(TeamPositionModel, AValueOffTheStepperIsIgnoredAndOnlyARealChangeIsAnnounced) {
    TeamPositionModel positions;
    int changes = 0;
    positions.Data().Value().OnValueChanged.Add(&positions, [&changes](const eTeamPosition&) { ++changes; });

    // The valid steps are 0 to 10, so these are the values just below and just above the range;
    // none may clamp or wrap.
    for (const int outside : {-1, 11, 12}) {
        positions.SetValue(static_cast<eTeamPosition>(outside));
        EXPECT_EQ(positions.GetValue(), eTeamPosition::StartingPitcher) << outside;
    }
    // Writing the position already held is no change, so the count stays 0 through all four writes
    // so far.
    positions.SetValue(eTeamPosition::StartingPitcher);
    EXPECT_EQ(changes, 0);
    positions.SetValue(eTeamPosition::Shortstop);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(positions.CurrentZarvoTeamPosition(), eZarvoTeamPosition::Shortstop);
}

TEST(TeamPositionModel, TheStepsReadAsTheRosterPositionsOfTheSameNumber) {
    TeamPositionModel positions;
    const std::vector<CommonButtonData> steps = positions.GetCommonDataArray();
    const char* const expected[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "OF"};
    ASSERT_EQ(steps.size(), std::size(expected));
    // The index serves as Uid, as label position and as the number of both enums, so reordering
    // any one of them breaks this test.
    for (std::size_t index = 0; index < steps.size(); ++index) {
        EXPECT_EQ(steps[index].Uid, static_cast<int>(index));
        EXPECT_EQ(steps[index].Label, expected[index]) << index;
        EXPECT_EQ(positions.Data().TeamPositionLookup.at(static_cast<eTeamPosition>(index)),
                  static_cast<eZarvoTeamPosition>(index));
    }
}

}  // namespace
}  // namespace game
