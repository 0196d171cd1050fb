/*
 * Sorts the figures on the field into groups and converts them to defensive positions and bases.
 * The group tests compare a role with the first and last enumerator of a run, and the two
 * conversions apply such a test before subtracting the run's first value. All of it rests on the
 * order in which the enum declares its roles: one inserted inside a run joins that group and
 * shifts the numbers converted after it.
 */
#pragma once

#include "engine/core/data/enum.h"
#include "game/data/players/positions.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

/// The role of a figure on the field.
ENGINE_ENUM(ePlayPosition, Unknown, Pitcher, Catcher, FirstBaseman, SecondBaseman, ThirdBaseman, Shortstop, LeftFielder,
            CenterFielder, RightFielder, Batter, FirstBaseRunner, SecondBaseRunner, ThirdBaseRunner, HomePlateUmpire,
            FirstBaseUmpire, SecondBaseUmpire, ThirdBaseUmpire, FirstBaseCoach, ThirdBaseCoach, LeftFieldFoulLineUmpire,
            RightFieldFoulLineUmpire, Manager, BattingCoach, PitchingCoach, BenchCoach);

struct ePlayPositionExtension {
    using enum ePlayPosition;

    static constexpr bool IsFielder(ePlayPosition position) { return position >= Pitcher && position <= RightFielder; }
    /// The pitcher and the catcher do not count.
    static constexpr bool IsInfielder(ePlayPosition position) {
        return position >= FirstBaseman && position <= Shortstop;
    }
    static constexpr bool IsOutfielder(ePlayPosition position) {
        return position >= LeftFielder && position <= RightFielder;
    }
    static constexpr bool IsBatter(ePlayPosition position) { return position == Batter; }
    static constexpr bool IsBaseRunner(ePlayPosition position) {
        return position >= FirstBaseRunner && position <= ThirdBaseRunner;
    }
    static constexpr bool IsManager(ePlayPosition position) { return position == Manager; }

    // The foul line umpires are declared after the base coaches, apart from the other four, so one
    // range cannot cover them all.
    static constexpr bool IsUmpire(ePlayPosition position) {
        return (position >= HomePlateUmpire && position <= ThirdBaseUmpire) || position == LeftFieldFoulLineUmpire ||
               position == RightFieldFoulLineUmpire;
    }

    // Manager is declared just before BattingCoach, so the second range leaves him out.
    static constexpr bool IsCoach(ePlayPosition position) {
        return position == FirstBaseCoach || position == ThirdBaseCoach ||
               (position >= BattingCoach && position <= BenchCoach);
    }

    // Shortstop lies five places after Pitcher and becomes defensive value 5, so eDefensePosition
    // has to count from zero in the same order.
    static constexpr eDefensePosition GetDefensePosition(ePlayPosition position) {
        return IsFielder(position)
                   ? static_cast<eDefensePosition>(static_cast<int>(position) - static_cast<int>(Pitcher))
                   : eDefensePosition::ke_None;
    }

    // SecondBaseRunner gives 2nd base's value, 1. The batter gets home plate here although
    // IsBaseRunner rejects him.
    static constexpr eBaseType GetBaseType(ePlayPosition position) {
        if (IsBaseRunner(position)) {
            return static_cast<eBaseType>(static_cast<int>(position) - static_cast<int>(FirstBaseRunner));
        }
        return position == Batter ? eBaseType::ke_HomePlate : eBaseType::ke_None;
    }
};

}  // namespace game
