#pragma once

#include <string>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/data/enum.h"

namespace game {

ENGINE_ENUM(HitCommentaryType, Streak2, Streak3, Streak4, Streak5, Streak6, Streak7, StreakLong, HomeRunLeadUp,
            HomeRunLeadUpLine, HomeRun, HomeRunFail, HomeRunFailLineFair, HomeRunFoulPole, HomeRunNoDoubter,
            HomeRunFailLineFoul, TakesTheLead, BonusTime, OffTheHandle, OffTheTip, None);

ENGINE_ENUM(CommentaryType, Intro, SemiFinalsIntro, FinalsIntro, Winner, HalfTimeLeft, BonusTime, BeatOpponent,
            OffTheHandle, OffTheTip, RoundWon, OneMinuteLeft, None);

/// The derby commentator's lines for one kind of hit.
struct HitCommentaryProperty {
    ENGINE_DESCRIBED(HitCommentaryProperty);

    /// The kind of hit that these lines are for.
    HitCommentaryType commentaryType = HitCommentaryType::None;
    std::vector<std::string> audioClips;
};

/// His lines for one moment of the contest.
struct CommentaryProperty {
    ENGINE_DESCRIBED(CommentaryProperty);

    /// The moment that these lines are for.
    CommentaryType commentaryType = CommentaryType::None;
    std::vector<std::string> audioStrings;
};

}  // namespace game
