/*
 * Writes the state of a match as text and hashes that text, so the text is itself the format
 * behind every recorded mark. Changing a word, a number format or the order of the lines in
 * DescribeRuleState or its helpers changes the hashes, and replays recorded before then no longer
 * agree. When two hashes differ, comparing the two descriptions shows which part moved.
 */
#include "probe/harness/rule_state.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "game/ball/vozazezi.h"
#include "game/data/players/player_data.h"
#include "game/fielding/base.h"
#include "game/fielding/dispatch/fielder_action.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/running/runner.h"

namespace probe {

using namespace game;

namespace {

/// A float to the last bit, in a form that still reads as a number.
std::string Exact(float value) {
    // Even 0.0 and -0.0, which compare equal, read differently here and so give different hashes.
    return fmt::format("{:a}", value);
}

std::string Exact(engine::Vec2 value) {
    return fmt::format("({}, {})", Exact(value.x), Exact(value.y));
}

std::string Exact(engine::Vec3 value) {
    return fmt::format("({}, {}, {})", Exact(value.x), Exact(value.y), Exact(value.z));
}

std::string BaseName(const engine::Ref<Base>& base) {
    // A runner may have no current or next base; a dash stands in for it, so the line keeps its
    // shape.
    return base ? std::string(engine::EnumName(base->BaseType())) : "-";
}

std::string DescribeBall(const BallGameModel& match) {
    const Vozazezi* ball = match.Vozazezi().Get();
    if (ball == nullptr) {
        return "ball none\n";
    }
    // The state goes in as its number, so reordering that enum changes the hashes even where play
    // is the same.
    return fmt::format("ball {} at {} moving {}\n", static_cast<int>(ball->CurrentState()),
                       Exact(ball->GetNode().Position()), Exact(ball->Velocity()));
}

std::string DescribeFielders(const BallGameModel& match) {
    std::string text;
    // The lines follow the order of the list: the same fielders in another order hash differently.
    for (const Fielder* fielder : match.AllFielders()) {
        const FielderAction* action = fielder->CurrentAction();
        text += fmt::format("fielder {} at {} {}{}\n", fielder->DefensivePosition(), Exact(fielder->GetXZPosition()),
                            action != nullptr ? action->Name() : "-", fielder->HasBall() ? " with the ball" : "");
    }
    return text;
}

std::string DescribeRunners(const BallGameModel& match) {
    std::string text;
    for (const Runner* runner : match.AllRunners()) {
        const std::shared_ptr<PlayerData>& player = runner->PlayerData();
        text += fmt::format("runner {} {} at {} on {} to {}, {}, flags {:x}\n", player ? player->LastName() : "-",
                            runner->ActiveState(), Exact(runner->GetXZPosition()), BaseName(runner->CurrentBase()),
                            BaseName(runner->NextBase()), runner->RunningMode(), runner->StatusFlags().FlagValue());
    }
    return text;
}

}  // namespace

std::string DescribeRuleState(const BallGameModel& match) {
    // The visitors bat in the top half, so the home team pitching means "top".
    std::string text = fmt::format("inning {} {}, {} out", match.Inning(),
                                   match.IsHomeTeamPitching() ? "top" : "bottom", match.Outs());
    // The count and the runs are left out while there is no at-bat or score to read.
    if (const AtBat* atBat = match.CurrentAtBat().get()) {
        text += fmt::format(", count {}-{}", atBat->Balls(), atBat->Strikes());
    }
    if (const GameScore* score = match.Score().get()) {
        text += fmt::format(", runs {}-{}", score->GetTotalTeamRuns(TeamSide::Away),
                            score->GetTotalTeamRuns(TeamSide::Home));
    }
    text += "\n" + DescribeBall(match) + DescribeFielders(match) + DescribeRunners(match);
    // Looks and sounds draw from streams of their own; these are the ones that play draws from.
    for (const char* stream : {"play", "seeds"}) {
        // A run that has drawn one number more than another shows it here, even while everything
        // on the field still agrees.
        text += fmt::format("stream {} {:016x}\n", stream, engine::NamedRandom(stream).State());
    }
    return text;
}

std::uint64_t HashRuleState(const BallGameModel& match, std::uint64_t earlier) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    // Starting from an earlier hash gives the same result as hashing the earlier text and this one
    // joined together, which is what lets a traced mark cover many frames.
    std::uint64_t hash = earlier;
    for (const char c : DescribeRuleState(match)) {
        // The cast keeps a byte above 127, as in an accented name, from being sign-extended: 0xE9
        // has to go in as 0xE9 on every platform, whether its char is signed or not. The product
        // wraps at 64 bits, as unsigned numbers do.
        hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
    }
    return hash;
}

}  // namespace probe
