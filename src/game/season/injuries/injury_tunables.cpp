/*
 * Registers the fields of the injury tuning types with the engine under text names, and works out
 * which injury setting applies to a roster of a given size. InjuryTunables is the outer type: it
 * holds the settings and the constants beside its own thresholds and small-roster switches.
 */
#include "game/season/injuries/injury_tunables.h"

#include "engine/core/data/registry.h"
#include "game/data/roster_type.h"

namespace game {

// The string is the name the engine knows the field by, apart from the member's own name. Renaming
// a member leaves it alone, while changing the string, even its spelling, changes the registered
// name.
ENGINE_TYPE(SimInjuryConstants) {
    type.Field("_occurranceRate", &SimInjuryConstants::OccurranceRate);
    type.Field("_byEventWeights", &SimInjuryConstants::ByEventWeights);
}

ENGINE_TYPE(AtBatInjuryConstants) {
    type.Field("_occurranceRate", &AtBatInjuryConstants::OccurranceRate);
    type.Field("_byPositionWeights", &AtBatInjuryConstants::ByPositionWeights);
    type.Field("_byInjuryPitcherWeights", &AtBatInjuryConstants::ByInjuryPitcherWeights);
    type.Field("_byInjuryBatterWeights", &AtBatInjuryConstants::ByInjuryBatterWeights);
    type.Field("_byInjuryRunnerWeights", &AtBatInjuryConstants::ByInjuryRunnerWeights);
    type.Field("_byInjuryFielderWeights", &AtBatInjuryConstants::ByInjuryFielderWeights);
}

ENGINE_TYPE(InjuryConstants, engine::Asset) {
    // Registered under the member's plain name, while the other fields of this type take a leading
    // underscore and a small letter.
    type.Field("ImportDesc", &InjuryConstants::ImportDesc);
    type.Field("_byInjuryAllowed", &InjuryConstants::ByInjuryAllowed);
    type.Field("_isPitcherOnlyInjury", &InjuryConstants::IsPitcherOnlyInjury);
    type.Field("_isPositionOnlyInjury", &InjuryConstants::IsPositionOnlyInjury);
    type.Field("_byInjurySeverityWeights", &InjuryConstants::ByInjurySeverityWeights);
    type.Field("_byInjurySeverityDurationRanges", &InjuryConstants::ByInjurySeverityDurationRanges);
    type.Field("_byInjuryBodyPartGeneral", &InjuryConstants::ByInjuryBodyPartGeneral);
    type.Field("_byInjuryBodyPart", &InjuryConstants::ByInjuryBodyPart);
    type.Field("_byInjuryIsBodyPartSided", &InjuryConstants::ByInjuryIsBodyPartSided);
    type.Field("_byInjuryBodyArea", &InjuryConstants::ByInjuryBodyArea);
    type.Field("_byInjuryInjuryType", &InjuryConstants::ByInjuryInjuryType);
    type.Field("_byAtBatResult", &InjuryConstants::ByAtBatResult);
    type.Field("_simConstants", &InjuryConstants::SimConstants);
}

ENGINE_TYPE(InjurySettings) {
    type.Field("Level", &InjurySettings::Level);
    type.Field("MaxAllowedPerGame", &InjurySettings::MaxAllowedPerGame);
    type.Field("MaxAllowedPerGamePerTeam", &InjurySettings::MaxAllowedPerGamePerTeam);
    type.Field("SimEventOccuranceRateModifier", &InjurySettings::SimEventOccuranceRateModifier);
    type.Field("AISimOccuranceRateModifier", &InjurySettings::AISimOccuranceRateModifier);
}

ENGINE_TYPE(InjuryTunables) {
    type.Field("PitcherIsInjuredChancePct", &InjuryTunables::PitcherIsInjuredChancePct);
    // PlayerInjury::GetDesiredDL compares an injury's days with this threshold first and with the
    // 60-day one second. Keep this one the lower of the two, or no injury reaches the 10-day list.
    type.Field("ThresholdDayToDay", &InjuryTunables::ThresholdDayToDay);
    type.Field("Threshold60DayDL", &InjuryTunables::Threshold60DayDL);
    type.Field("For16ManRosterLimitAllowedToMinor", &InjuryTunables::For16ManRosterLimitAllowedToMinor);
    type.Field("For16ManRosterLimitSeverityToMinor", &InjuryTunables::For16ManRosterLimitSeverityToMinor);
    type.Field("InstaHeal16ManRosterInjuries", &InjuryTunables::InstaHeal16ManRosterInjuries);
    type.Field("InjurySettings", &InjuryTunables::InjurySettings);
    type.Field("InjuryConstants", &InjuryTunables::InjuryConstants);
}

// Caps the user's setting at Minor only when the roster has the classic size and the tunable asks
// for it; otherwise the setting passes through unchanged.
eInjurySetting InjuryTunables::EffectiveSetting(eInjurySetting userSetting, int rosterSize) const {
    const bool isLimited = rosterSize == kClassicRosterSize && For16ManRosterLimitAllowedToMinor;
    // The minimum goes by the order of the enum's values, so that order matters here. A setting
    // above Minor comes down to Minor, and one below it stays, so the cap never raises what the
    // user chose.
    return isLimited ? std::min(userSetting, eInjurySetting::Minor) : userSetting;
}

}  // namespace game
