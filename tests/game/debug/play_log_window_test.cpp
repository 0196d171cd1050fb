/*
 * Checks that the play log leaves enough room between a record's time and its text. A play with
 * one record is rendered to rows, and the column computed from those rows is compared with the
 * measured width of the time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/global.h"
#include "engine/render/screen.h"
#include "engine/ui/immediate/immediate_gui.h"
#include "game/debug/replay_manager.h"
#include "game/match/play_replay.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Action = PlayReplay::PlayerActionType;
using Position = PlayReplay::PositionType;

class PlayLogWindow : public EngineTest {
protected:
    PlayLogWindow() { engine::Global<engine::Screen>().ReportSize(1920, 1080); }

    static std::vector<PlayReplay::Row> RowsAt(float time) {
        PlayReplay play;
        play.Add({time, Position::Batter, Action::Batting, -1, "Ana", "Brill", {}});
        return play.Render(0.0f, 1000.0f, 20.0f);
    }
};

// Four frames into a play its first records carry a time of seven figures, wider than the column.
TEST_F(PlayLogWindow, ARecordStandsClearOfItsTimeHoweverLongTheTime) {
    const engine::ImmediateGui& gui = engine::Global<engine::ImmediateGui>();
    const std::vector<PlayReplay::Row> early = RowsAt(4.0f / 60.0f);
    // Four frames at 60 a second are 4/60 = 0.0666..., written with seven significant figures.
    // This pins down the long text that the width check needs.
    ASSERT_EQ(early.at(1).time, "0.06666667");
    EXPECT_GT(ReplayManager::RecordColumn(early), gui.MeasureText(early.at(1).time).x);

    const std::vector<PlayReplay::Row> late = RowsAt(2.0f);
    // Both times are one digit long, so the column must not shift between them.
    EXPECT_EQ(ReplayManager::RecordColumn(late), ReplayManager::RecordColumn(RowsAt(3.0f)))
        << "short times keep the column where it stands";
    EXPECT_GT(ReplayManager::RecordColumn(late), gui.MeasureText(late.at(1).time).x);
}

}  // namespace
}  // namespace game
