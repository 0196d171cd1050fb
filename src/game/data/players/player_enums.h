/*
 * Defines the enumerations that describe a player's type, looks and playing style, and sorts the
 * player types into families. The families overlap, so one type can pass several of the tests. The
 * validity test is a range check and leans on the order of the enumerators.
 */
#pragma once

#include "engine/core/data/enum.h"
#include "game/data/players/handedness.h"

namespace game {

// Standard is 0 and Deleted is 6, the two ends that IsValid checks. A type placed after Deleted
// would fail that check.
ENGINE_ENUM(ePlayerDataType, None = -1, Standard, FreeAgent, AlumniLegend, AlumniModern, GeneratedMinorLeaguer,
            GeneratedFreeAgent, Deleted, Count);

ENGINE_ENUM(eSkinTone, None = -1, Caucasian, LightHispanic, DarkerHispanic, Black, Asian, Count);

// There is no None here, so a zero value means Bald.
ENGINE_ENUM(eHairType, Bald, Short, Medium, LongStraight, LongBraids, LongDreads, PonytailBraids, LongWavy,
            PlayerSpecific, Count);

ENGINE_ENUM(eHairColor, Blonde, Red, LightBrown, DarkBrown, Black, Gray);

/// A negative value is the positive style, shown on generic heads only.
ENGINE_ENUM(eFacialHairType, NoMoustacheThinGoateeGenericOnly = -10, NoMoustacheThickGoateeGenericOnly,
            SoulPatchGenericOnly, ThickGoateeeGenericOnly, ThinGoateeGenericOnly, ChinstrapGenericOnly,
            ThickerGenericOnly, ThinGenericOnly, ThickMoustacheGenericOnly, ThinMoustacheGenericOnly, None,
            ThinMoustache, ThickMoustache, Thin, Thicker, Chinstrap, ThinGoatee, ThickGoateee, SoulPatch,
            NoMoustacheThickGoatee, NoMoustacheThinGoatee, Count);

ENGINE_ENUM(eBattingStance, None = -1, Closed, Squared, Open, ExtremeOpen, Signature, Count);
ENGINE_ENUM(eBattingHeight, High, Middle, Low, Count);
ENGINE_ENUM(ePitchingWindup, NonOverhead, Overhead, Count);
ENGINE_ENUM(ePitchingArmSlot, Overhand, ThreeQuarter, Sidearm, Asian, Submarine, Signature, Count);

/// The families of player types.
class PlayerDataTypeExt {
public:
    // The first year that counts as modern.
    static constexpr int AlumniLegendThreshhold = 1993;

    // Deleted still counts as valid, while None and Count do not.
    static constexpr bool IsValid(ePlayerDataType type) {
        return type >= ePlayerDataType::Standard && type <= ePlayerDataType::Deleted;
    }

    static constexpr bool IsGenerated(ePlayerDataType type) {
        return type == ePlayerDataType::GeneratedMinorLeaguer || type == ePlayerDataType::GeneratedFreeAgent;
    }

    // GeneratedFreeAgent belongs here and to IsGenerated, whereas GeneratedMinorLeaguer belongs to
    // IsGenerated alone.
    static constexpr bool IsAlumniOrFreeAgent(ePlayerDataType type) {
        return type == ePlayerDataType::FreeAgent || type == ePlayerDataType::AlumniLegend ||
               type == ePlayerDataType::AlumniModern || type == ePlayerDataType::GeneratedFreeAgent;
    }

    // For example, 1992 gives AlumniLegend and 1993 gives AlumniModern.
    static constexpr ePlayerDataType GetAlumniTypeForYear(int year) {
        return year >= AlumniLegendThreshhold ? ePlayerDataType::AlumniModern : ePlayerDataType::AlumniLegend;
    }
};

}  // namespace game
