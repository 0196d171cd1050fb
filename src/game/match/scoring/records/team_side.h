/*
 * Names the two teams and the two halves of an inning, with helpers that tell real values from the
 * markers None and Count before they are used.
 */
#pragma once

#include <string>

#include "engine/core/data/enum.h"

namespace game {

ENGINE_ENUM(TeamSide, None = -1, Home, Away, Count);

/// The away side bats in the top half.
ENGINE_ENUM(eInningSide, None = -1, Top, Bottom, Count);

inline constexpr TeamSide kBothSides[] = {TeamSide::Home, TeamSide::Away};

struct TeamSideExt {
    static constexpr bool IsValid(TeamSide side) { return side == TeamSide::Home || side == TeamSide::Away; }

    // None and Count have no opposite and give None, so a caller can pass an unset side through.
    static constexpr TeamSide OtherSide(TeamSide side) {
        if (!IsValid(side)) {
            return TeamSide::None;
        }
        return side == TeamSide::Home ? TeamSide::Away : TeamSide::Home;
    }

    static std::string ToLocalizedString(TeamSide side);
};

struct InningSideExt {
    static constexpr bool IsValid(eInningSide side) { return side == eInningSide::Top || side == eInningSide::Bottom; }

    static std::string AsString(eInningSide side);
};

}  // namespace game
