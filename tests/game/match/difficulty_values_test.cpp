#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/data/enum.h"
#include "game/match/ball_game_model.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/match/tuning/difficulty_constants.h"
#include "game/match/types/match_enums.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using enum eDifficultyConstantType;

/// The first half of a match in which a person fields and the computer bats, with the computer set to play hard.
class DifficultyValues : public ScenarioTest {
protected:
    DifficultyValues() : _match(*this, {.userSide = TeamSide::Home}) {
        modeBefore = GameSetup::Current().GameMode();
        _difficultyBefore = MainOptions().CpuDifficulty();
        MainOptions().SetCpuDifficulty(eAiDifficulty::Hard);
    }

    ~DifficultyValues() override {
        GameSetup::Current().SetGameMode(modeBefore);
        MainOptions().SetCpuDifficulty(_difficultyBefore);
    }

    static Options& MainOptions() { return *Session::Current().MainUser()->Options(); }

    BallGameModel& Model() const { return _match.Model(); }

    static const DifficultyData& Record(eAiDifficulty difficulty, eTeamControl control) {
        const auto asset = engine::LoadAsset<DifficultyConstants>("match/tuning/difficulty.json");
        const DifficultyData* record = asset->GetCurrentDifficultyData(difficulty, control);
        if (record == nullptr) {
            throw std::runtime_error(
                fmt::format("no record for {} {}", engine::EnumName(difficulty), engine::EnumName(control)));
        }
        return *record;
    }

    eGameMode modeBefore = eGameMode::None;

private:
    probe::BareMatch _match;
    eAiDifficulty _difficultyBefore = eAiDifficulty::Medium;
};

TEST_F(DifficultyValues, AValueComesFromTheRecordOfTheSideItConcernsAtTheMainUsersDifficulty) {
    ASSERT_EQ(Model().InningSide(), eInningSide::Top);
    ASSERT_NE(GameSetup::Current().GetDefenseDevice(), framework::Device::Ai);
    ASSERT_EQ(GameSetup::Current().GetOffenseDevice(), framework::Device::Ai);
    const DifficultyData& fielding = Record(eAiDifficulty::Hard, eTeamControl::User);
    const DifficultyData& batting = Record(eAiDifficulty::Hard, eTeamControl::AI);

    // The person's fielders and throws, the computer's running and swings.
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eGlobalAiFieldingSpeedFactor), fielding.GlobalAiFieldingSpeedFactor());
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eThrowAccuracy), fielding.FieldingThrowAccuracy());
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(ePitcherReactionDelay), fielding.PitcherReactionDelay());
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eGlobalAiBaserunningSpeedFactor),
                    batting.GlobalAiRunningSpeedFactor());
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eAdvancePlaySafeLimit),
                    batting.AIRunnerDecisions().AdvancePlaySafeLimit);
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eGlobalAiZSwingFactor), batting.GlobalAiZSwingFactor());
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eSwingGoodHitWindowTiming), batting.SwingGoodHitWindowTiming());
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eRunnerStealJumpTimeSlowFactor), batting.StealJumpWindowSlow());

    // The swing model's own questions name the difficulty and always read the record of a person's side.
    EXPECT_FLOAT_EQ(Model().GeteGlobalAiSwingGoodHitWindowTiming(eAiDifficulty::Hard),
                    fielding.SwingGoodHitWindowTiming());
    EXPECT_FLOAT_EQ(Model().GeteGlobalAiBattingSweetspotModifier(eAiDifficulty::Easy),
                    Record(eAiDifficulty::Easy, eTeamControl::User).BattingSweetspotModifier());
    EXPECT_FLOAT_EQ(Model().GeteGlobalAiSpeedOffBatFactor(eAiDifficulty::Medium),
                    Record(eAiDifficulty::Medium, eTeamControl::User).GlobalAiSpeedOffBatFactor());

    // The steal frequency and a constant that names nothing.
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eGlobalStealFrequency), 1.0f);
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eNone), 1.0f);
}

TEST_F(DifficultyValues, ARankedMatchPlaysAtMediumWhateverTheUserChose) {
    GameSetup::Current().SetGameMode(eGameMode::Ranked);
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eGlobalAiFieldingSpeedFactor),
                    Record(eAiDifficulty::Medium, eTeamControl::User).GlobalAiFieldingSpeedFactor());
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eGlobalAiBaserunningSpeedFactor),
                    Record(eAiDifficulty::Medium, eTeamControl::AI).GlobalAiRunningSpeedFactor());

    GameSetup::Current().SetGameMode(modeBefore);
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eGlobalAiBaserunningSpeedFactor),
                    Record(eAiDifficulty::Hard, eTeamControl::AI).GlobalAiRunningSpeedFactor());
}

}  // namespace
}  // namespace game
