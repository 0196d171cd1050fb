#pragma once

#include <string_view>

#include "game/match/lineup/lineup_card.h"
#include "game/match/types/match_enums.h"

namespace game {

/// What the simulating device streams of the match itself, in one word: both sides' batters in the order, the dead
/// ball of the play, the match's phase and whether it waits for the observer's reply.
struct MatchStreamRecord {
    static constexpr std::string_view kStreamName = "match";
    static constexpr int kLastBatter = LineupCard::kBatterCount - 1;

    template <class Self, class Fields>
    static void List(Self& self, Fields& fields) {
        // The fields bear the names of the match's own properties, which a refusal names.
        fields.Bits32([&](auto& bits) {
            bits.InRange(self.awayBatter, 5, 0, 0, kLastBatter, "AwayTeamCurrentBatterIndex");
            bits.InRange(self.homeBatter, 5, 0, 0, kLastBatter, "HomeTeamCurrentBatterIndex");
            // Counted from 1, so that 0 is none.
            bits.InRange(self.deadBall, 3, 1, eDeadBallType::None, eDeadBallType::HitByPitch, "DeadBallType");
            bits.InRange(self.state, 5, 0, eBallGameState::Uninitialized, eBallGameState::Over, "eBallGameState");
            bits.Flag(self.waitsForReply);
        });
    }

    /// An all-zero word, which a side sends before its match has begun; the observer then keeps what it has.
    bool IsBlank() const {
        return awayBatter == 0 && homeBatter == 0 && deadBall == eDeadBallType::None &&
               state == eBallGameState::Uninitialized && !waitsForReply;
    }

    int awayBatter = 0;
    int homeBatter = 0;
    eDeadBallType deadBall = eDeadBallType::None;
    eBallGameState state = eBallGameState::Uninitialized;
    bool waitsForReply = false;
};

}  // namespace game
