#pragma once

#include <string>

#include "game/online/ranked_results.h"

namespace game {

/// What the booking of a ranked result reads of the match being played: the opponent's rating and name, which its
/// configuration keeps, and each side's line of its lineups. They belong to the match, which installs them once as the
/// program starts (match/match_link.cpp); while none are installed the opponent has no rating or name and a result
/// has no lines.
class RankedMatch {
public:
    virtual ~RankedMatch() = default;

    static void Install(const RankedMatch* match);
    /// Null while none is installed.
    static const RankedMatch* Installed();

    /// 0 while the peer has told none.
    virtual int OpponentSkillRating() const = 0;
    virtual void SetOpponentSkillRating(int rating) const = 0;
    virtual std::string OpponentGamerTag() const = 0;
    /// While a match is being played, fills the result's line of this player's side and of the other.
    virtual void AddLines(RankedResult& result, bool isLocalHome) const = 0;
};

}  // namespace game
