/*
 * Registers the injury tables and settings with the engine's type registry, field by field, and
 * works out which injury setting really applies. InjuryTunables is the top of the structure: it
 * holds the settings and the constants, which in turn hold the tables for simulated games and
 * at-bats. InjuryDraw takes its limits and weights from there.
 */
#include "game/data/injuries/injury_tunables.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/data/roster_type.h"

namespace game {

ENGINE_TYPE(SimInjuryConstants) {
    // The quoted names differ from the members by an underscore and a small letter, so they are
    // given explicitly. Their spelling is part of the data format, and renaming a member must
    // leave them alone.
    type.Field("_occurranceRate", &SimInjuryConstants::OccurranceRate);
    type.Field("_byEventWeights", &SimInjuryConstants::ByEventWeights);
}

ENGINE_TYPE(AtBatInjuryConstants) {
    type.Field("_occurranceRate", &AtBatInjuryConstants::OccurranceRate);
    type.Field("_byPositionWeights", &AtBatInjuryConstants::ByPositionWeights);
    // Pitchers, batters, runners and fielders have separate weights by injury, so a change to one
    // role leaves the others as they are.
    type.Field("_byInjuryPitcherWeights", &AtBatInjuryConstants::ByInjuryPitcherWeights);
    type.Field("_byInjuryBatterWeights", &AtBatInjuryConstants::ByInjuryBatterWeights);
    type.Field("_byInjuryRunnerWeights", &AtBatInjuryConstants::ByInjuryRunnerWeights);
    type.Field("_byInjuryFielderWeights", &AtBatInjuryConstants::ByInjuryFielderWeights);
}

ENGINE_TYPE(InjuryConstants, engine::Asset) {
    ENGINE_FIELD(ImportDesc);
    type.Field("_byInjuryAllowed", &InjuryConstants::ByInjuryAllowed);
    // InjuryDraw::IsAllowedForPosition reads this flag and the next as a pair: the first bars a
    // kind for everyone but pitchers, the second bars it for pitchers.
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
    ENGINE_FIELD(Level);
    ENGINE_FIELD(MaxAllowedPerGame);
    ENGINE_FIELD(MaxAllowedPerGamePerTeam);
    ENGINE_FIELD(SimEventOccuranceRateModifier);
    ENGINE_FIELD(AISimOccuranceRateModifier);
}

ENGINE_TYPE(InjuryTunables) {
    ENGINE_FIELD(PitcherIsInjuredChancePct);
    ENGINE_FIELD(ThresholdDayToDay);
    ENGINE_FIELD(Threshold60DayDL);
    // This switch and the next act independently: this one caps the setting in EffectiveSetting,
    // while the next makes InjuryDraw use Minor severity and lengths under a day.
    ENGINE_FIELD(For16ManRosterLimitAllowedToMinor);
    ENGINE_FIELD(For16ManRosterLimitSeverityToMinor);
    ENGINE_FIELD(InstaHeal16ManRosterInjuries);
    ENGINE_FIELD(InjurySettings);
    ENGINE_FIELD(InjuryConstants);
}

eInjurySetting InjuryTunables::EffectiveSetting(eInjurySetting userSetting, int rosterSize) const {
    const bool isLimited = rosterSize == kClassicRosterSize && For16ManRosterLimitAllowedToMinor;
    // Taking the lower of the two only ever reduces the user's choice: Severe becomes Minor, while
    // Off stays Off and injuries are not switched on by the cap.
    return isLimited ? std::min(userSetting, eInjurySetting::Minor) : userSetting;
}

}  // namespace game
