/*
 * Checks where difficulty values come from, at two levels. DifficultyValues asks a running match
 * and compares its answers with records read from the game's own difficulty asset, which shows how
 * the fielding or batting side, the main user's option and the game mode select a record.
 * DifficultyRecords writes small assets of its own and checks the lookup by difficulty and
 * control, the field behind each constant, the defaults and the refusal of an incomplete asset.
 * The first fixture changes the current setup and the main user's options, so it saves both and
 * puts them back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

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
#include "support/engine_test.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using enum eDifficultyConstantType;

/// The first half of a match in which a person fields and the computer bats, with the computer set to play hard.
class DifficultyValues : public ScenarioTest {
protected:
    // The home team fields in the top half, so giving the person the home side makes the defence
    // the person's and the offence the computer's. The match is built before the body runs, so the
    // mode saved is the one in force once the match exists.
    DifficultyValues() : _match(*this, {.userSide = TeamSide::Home}) {
        modeBefore = GameSetup::Current().GameMode();
        _difficultyBefore = MainOptions().CpuDifficulty();
        MainOptions().SetCpuDifficulty(eAiDifficulty::Hard);
    }

    // The game setup and the options are reached through shared current objects that outlast the
    // fixture. Without this, Hard or a ranked mode would carry over into later tests in the same
    // process.
    ~DifficultyValues() override {
        GameSetup::Current().SetGameMode(modeBefore);
        MainOptions().SetCpuDifficulty(_difficultyBefore);
    }

    // Needs a current session whose main user has options, since both are dereferenced without a
    // check.
    static Options& MainOptions() { return *Session::Current().MainUser()->Options(); }

    BallGameModel& Model() const { return _match.Model(); }

    static const DifficultyData& Record(eAiDifficulty difficulty, eTeamControl control) {
        const auto asset = engine::LoadAsset<DifficultyConstants>("match/tuning/difficulty.json");
        const DifficultyData* record = asset->GetCurrentDifficultyData(difficulty, control);
        if (record == nullptr) {
            // A missing record is reported by an exception because the ASSERT macros return
            // without a value and so cannot be used in a function that returns a reference.
            throw std::runtime_error(
                fmt::format("no record for {} {}", engine::EnumName(difficulty), engine::EnumName(control)));
        }
        return *record;
    }

    // Open to the tests, unlike the saved difficulty, because the ranked test goes back to this
    // mode halfway through.
    eGameMode modeBefore = eGameMode::None;

private:
    probe::BareMatch _match;
    eAiDifficulty _difficultyBefore = eAiDifficulty::Medium;
};

TEST_F(DifficultyValues, AValueComesFromTheRecordOfTheSideItConcernsAtTheMainUsersDifficulty) {
    // These three checks are the premise of the rest: with the person in the field and the
    // computer at bat, fielding constants must come from the User record and batting constants
    // from the AI record.
    ASSERT_EQ(Model().InningSide(), eInningSide::Top);
    ASSERT_NE(GameSetup::Current().GetDefenseDevice(), framework::Device::Ai);
    ASSERT_EQ(GameSetup::Current().GetOffenseDevice(), framework::Device::Ai);
    // The expected numbers are read from the asset rather than written out here, so retuning the
    // asset does not break the test.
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
    // The same constant has two sources in this test. Asked for the match it concerns the
    // computer's swing and reads the AI record, while the swing model's own question below reads
    // the User record at Hard.
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eSwingGoodHitWindowTiming), batting.SwingGoodHitWindowTiming());
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eRunnerStealJumpTimeSlowFactor), batting.StealJumpWindowSlow());

    // The swing model's own questions name the difficulty and always read the record of a person's side.
    EXPECT_FLOAT_EQ(Model().GeteGlobalAiSwingGoodHitWindowTiming(eAiDifficulty::Hard),
                    fielding.SwingGoodHitWindowTiming());
    // The difficulty passed in decides, not the option: the user is still set to Hard, yet Easy is
    // read here and Medium in the next check.
    EXPECT_FLOAT_EQ(Model().GeteGlobalAiBattingSweetspotModifier(eAiDifficulty::Easy),
                    Record(eAiDifficulty::Easy, eTeamControl::User).BattingSweetspotModifier());
    EXPECT_FLOAT_EQ(Model().GeteGlobalAiSpeedOffBatFactor(eAiDifficulty::Medium),
                    Record(eAiDifficulty::Medium, eTeamControl::User).GlobalAiSpeedOffBatFactor());

    // The steal frequency and a constant that names nothing.
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eGlobalStealFrequency), 1.0f);
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eNone), 1.0f);
}

TEST_F(DifficultyValues, ARankedMatchPlaysAtMediumWhateverTheUserChose) {
    // The constructor has set the user's option to Hard and nothing here changes it, so an answer
    // from the Medium records can only be due to the mode.
    GameSetup::Current().SetGameMode(eGameMode::Ranked);
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eGlobalAiFieldingSpeedFactor),
                    Record(eAiDifficulty::Medium, eTeamControl::User).GlobalAiFieldingSpeedFactor());
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eGlobalAiBaserunningSpeedFactor),
                    Record(eAiDifficulty::Medium, eTeamControl::AI).GlobalAiRunningSpeedFactor());

    // The same match answers from the Hard records again as soon as the mode is back, so the
    // mode's effect must not be fixed when the match starts.
    GameSetup::Current().SetGameMode(modeBefore);
    EXPECT_FLOAT_EQ(Model().GetAiDifficultyValue(eGlobalAiBaserunningSpeedFactor),
                    Record(eAiDifficulty::Hard, eTeamControl::AI).GlobalAiRunningSpeedFactor());
}

/// A difficulty asset written by the test, one record for each pair of difficulty and control.
class DifficultyRecords : public ContentTest {
protected:
    // Builds one JSON object of the asset's list. Doubled braces are how fmt writes a literal
    // brace, and the values are pasted in as they stand, so they must be valid JSON members
    // without a leading comma. The comma is added only when there are values: Record("Easy", "AI")
    // gives {"_aiDifficulty": "Easy", "_teamControlType": "AI"}.
    static std::string Record(std::string_view difficulty, std::string_view control, std::string_view values = {}) {
        return fmt::format(R"({{"_aiDifficulty": "{}", "_teamControlType": "{}"{}{}}})", difficulty, control,
                           values.empty() ? "" : ", ", values);
    }

    // The file has to be written before it is loaded under the same name. An asset that loads
    // needs all six pairs of Easy, Medium and Hard with User and AI, which is why tests about a
    // single record still pass the others.
    std::shared_ptr<DifficultyConstants> Load(const std::vector<std::string>& records) {
        WriteResource(
            "difficulty.json",
            fmt::format(R"({{"type": "DifficultyConstants", "_difficultyDataList": [{}]}})", fmt::join(records, ", ")));
        return engine::LoadAsset<DifficultyConstants>("difficulty.json");
    }

    static void ExpectValues(const DifficultyData& record,
                             std::span<const std::pair<eDifficultyConstantType, float>> values) {
        for (const auto& [constant, value] : values) {
            // The name of the constant goes into the message because a failure in this shared loop
            // would otherwise not tell which row of the table it came from.
            EXPECT_FLOAT_EQ(record.GetValue(constant), value) << engine::EnumName(constant);
        }
    }
};

// Every constant reads its own field: each field of the record holds a value of its own, and each constant must find
// the one that the table names.
TEST_F(DifficultyRecords, EachConstantReadsItsOwnFieldOfTheRecord) {
    // The numbers run from 100 to 137 without a repeat, so a constant wired to the wrong field
    // gives itself away: if eThrowAccuracy read the drop percentage, it would return 134 instead
    // of 135. A new field needs a number not yet used.
    const std::string hard = Record("Hard", "User", R"(
        "_globalAiFieldingReactionDelay": 100, "_pitcherReactionDelay": 101, "_globalAiDivingCatchFactor": 102,
        "_globalAiFieldingSpeedFactor": 103, "_globalAiThrowingSpeedFactor": 104, "_globalAiRunningSpeedFactor": 105,
        "_aiRunnerDecisions": {"AdvancePlaySafeLimit": 106, "AdvancePlayOutLimit": 107, "ClosePlaySafeLimit": 108,
                               "ClosePlayOutLimit": 109, "TurnAroundDelay": 110, "OnHitReactionDelay": 111},
        "_throwDecisionInfo": {"OutOpportunityThrowCloseSafeTime": 112, "OutOpportunityThrowCloseOutTime": 113,
                               "OutOpportunityThrowToHomeCloseSafeTime": 114,
                               "OutOpportunityThrowToHomeCloseOutTime": 115,
                               "ChanceOfThrowingToHomeOnCloseCalls": 116,
                               "PriorityToProtectHomePlateForThisManyLastInnings": 117},
        "_stealJumpWindowQuick": 118, "_stealJumpWindowSlow": 119, "_globalAiZoneFactor": 120,
        "_pitchToOppositeSidePourcentage": 121, "_pitchGlobalHardPourcentage": 122,
        "_pitcherStatsDividerToGetPourcentage": 123, "_globalAiZSwingFactor": 124, "_globalAiOSwingFactor": 125,
        "_globalAiSpeedOffBatFactor": 126, "_positioningOffsetStandardDeviation": 127,
        "_swingTimingOffsetStandardDeviation": 128, "_battingSweetspotModifier": 129, "_pitchingCurveMin": 130,
        "_pitchingCurveMax": 131, "_pitchingSpeedMin": 132, "_pitchingSpeedMax": 133, "_pitchingDropPercent": 134,
        "_fieldingThrowAccuracy": 135, "_swingGoodHitWindowTiming": 136, "_pitchingDoubleCurveChance": 137)");
    // The other five records carry no values, so a lookup that picked the wrong pair would return
    // defaults and fail against the table.
    const auto asset = Load({Record("Easy", "User"), Record("Easy", "AI"), Record("Medium", "User"),
                             Record("Medium", "AI"), hard, Record("Hard", "AI")});
    const DifficultyData& record = *asset->GetCurrentDifficultyData(eAiDifficulty::Hard, eTeamControl::User);

    // Rows are matched to the JSON by number, since the order differs and so do some names:
    // ePitchingDropChance must find 134, stored as _pitchingDropPercent. The two rows that expect
    // 1 have no field in the record; no field there holds 1, so that answer cannot have been read
    // from one.
    const std::pair<eDifficultyConstantType, float> fields[] = {
        {eGlobalAiFieldingReactionDelayFactor, 100},
        {eGlobalAiDivingCatchFactor, 102},
        {eGlobalAiFieldingSpeedFactor, 103},
        {eGlobalAiThrowingSpeedFactor, 104},
        {eGlobalAiBaserunningSpeedFactor, 105},
        {eRunnerOnHitReactionDelay, 111},
        {eAdvancePlaySafeLimit, 106},
        {eAdvancePlayOutLimit, 107},
        {eClosePlaySafeLimit, 108},
        {eClosePlayOutLimit, 109},
        {eTurnAroundDelay, 110},
        {eOutOpportunityThrowCloseSafeTime, 112},
        {eOutOpportunityThrowCloseOutTime, 113},
        {eOutOpportunityThrowToHomeCloseSafeTime, 114},
        {eOutOpportunityThrowToHomeCloseOutTime, 115},
        {eChanceOfThrowingToHomeOnCloseCalls, 116},
        {ePriorityToProtectHomePlateForThisManyLastInnings, 117},
        {eGlobalStealFrequency, 1},
        {eGlobalAiZoneFactor, 120},
        {eGlobalAiZSwingFactor, 124},
        {eGlobalAiOSwingFactor, 125},
        {eGlobalAiSpeedOffBatFactor, 126},
        {ePositioningOffsetStandardDeviation, 127},
        {eSwingTimingOffsetStandardDeviation, 128},
        {eRunnerStealJumpTimeQuickFactor, 118},
        {eRunnerStealJumpTimeSlowFactor, 119},
        {ePitcherReactionDelay, 101},
        {ePitchToOppositeSidePourcentage, 121},
        {ePitchGlobalHardPourcentage, 122},
        {ePitcherStatsDividerToGetPourcentage, 123},
        {eBattingSweetspotModifier, 129},
        {ePitchingCurveMin, 130},
        {ePitchingCurveMax, 131},
        {ePitchingSpeedMin, 132},
        {ePitchingSpeedMax, 133},
        {ePitchingDropChance, 134},
        {eThrowAccuracy, 135},
        {eSwingGoodHitWindowTiming, 136},
        {eDoubleCurveChance, 137},
        {eNone, 1},
    };
    ExpectValues(record, fields);
}

// The values of a record that the asset leaves out, and a pair that the asset holds twice.
TEST_F(DifficultyRecords, TheFirstRecordOfAPairIsFoundAndWhatARecordLeavesOutKeepsItsDefault) {
    // Hard with AI appears twice, with 1.5 and then 9. All six pairs are present, so the asset
    // loads despite the repeat.
    const auto asset =
        Load({Record("Easy", "User"), Record("Easy", "AI"), Record("Medium", "User"), Record("Medium", "AI"),
              Record("Hard", "User"), Record("Hard", "AI", R"("_globalAiRunningSpeedFactor": 1.5)"),
              Record("Hard", "AI", R"("_globalAiRunningSpeedFactor": 9)")});
    // The answer is 1.5, so the earlier record wins and the later one neither replaces it nor adds
    // to it.
    EXPECT_FLOAT_EQ(
        asset->GetCurrentDifficultyData(eAiDifficulty::Hard, eTeamControl::AI)->GlobalAiRunningSpeedFactor(), 1.5f);

    // This record was written with its difficulty and control alone, so whatever else it returns
    // is a default.
    const DifficultyData& bare = *asset->GetCurrentDifficultyData(eAiDifficulty::Medium, eTeamControl::AI);
    EXPECT_EQ(bare.AiDifficulty(), eAiDifficulty::Medium);
    EXPECT_EQ(bare.TeamControlType(), eTeamControl::AI);
    // The defaults are not uniform: some are 0, many are 1, the zone factor is 0.7 and the divider
    // is 10. Changing one of these in the record type has to be matched here.
    const std::pair<eDifficultyConstantType, float> defaults[] = {
        {eGlobalAiFieldingReactionDelayFactor, 0.0f},
        {eGlobalAiFieldingSpeedFactor, 0.0f},
        {eGlobalAiZoneFactor, 0.7f},
        {ePitchToOppositeSidePourcentage, 0.3f},
        {ePitchGlobalHardPourcentage, 0.3f},
        {ePitcherStatsDividerToGetPourcentage, 10.0f},
        {eGlobalAiZSwingFactor, 0.0f},
        {eBattingSweetspotModifier, 1.0f},
        {ePitchingCurveMin, 1.0f},
        {ePitchingSpeedMax, 1.0f},
        {ePitchingDropChance, 1.0f},
        {eThrowAccuracy, 1.0f},
        {eSwingGoodHitWindowTiming, 1.0f},
        {eDoubleCurveChance, 0.0f},
    };
    ExpectValues(bare, defaults);
}

TEST_F(DifficultyRecords, AnAssetThatLacksAPairOfDifficultyAndControlIsRefused) {
    try {
        // There are six records, as many as there are pairs, but Hard with User stands twice and
        // Hard with AI is absent. A check that merely counted records would let this asset
        // through.
        Load({Record("Easy", "User"), Record("Easy", "AI"), Record("Medium", "User"), Record("Medium", "AI"),
              Record("Hard", "User"), Record("Hard", "User")});
        // Reached only if Load returns normally. An exception of an unrelated type is not caught
        // below and fails the test as well.
        ADD_FAILURE() << "the asset was taken without a record for the hard computer";
    } catch (const engine::ContentError& error) {
        // Only this part of the message is fixed, so the wording around it may change as long as
        // the difficulty is still named this way.
        EXPECT_THAT(error.what(), testing::HasSubstr("missing for Hard"));
    }
}

}  // namespace
}  // namespace game
