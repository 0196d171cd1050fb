/*
 * Checks and converts the injury enums. The range checks share one template, the texts are looked
 * up by keys built from member names, and several conversions simply shift a member's number.
 * Those shifts work only while the enums on both sides list their members in matching order.
 */
#include "game/data/injuries/injury_enums.h"

#include "engine/ui/text/text_table.h"

namespace game {
namespace {

// Batter is 0 and Runner is 1, so the fielders start at 2, and this offset separates injury
// positions from the field positions.
constexpr int kFirstInjuredFielder = engine::ToInt(eInjuryPosition::Pitcher);

template <class Enum>
bool IsRealMember(Enum member) {
    // Both ends are excluded, so eBodySide accepts 0 and 1 and rejects None at -1 and Count at 2.
    // The enum must have members named None and Count.
    return member > Enum::None && member < Enum::Count;
}

}  // namespace

bool InjuryExt::IsValid(eInjury injury) {
    return IsRealMember(injury);
}

bool InjuryTypeExt::IsValid(eInjuryType type) {
    return IsRealMember(type);
}

bool BodyPartExt::IsValid(eBodyPart part) {
    return IsRealMember(part);
}

bool BodySideExt::IsValid(eBodySide side) {
    return IsRealMember(side);
}

bool BodyAreaExt::IsValid(eBodyArea area) {
    return IsRealMember(area);
}

bool InjurySeverityExt::IsValid(eInjurySeverity severity) {
    return IsRealMember(severity);
}

bool InjuryPositionExt::IsValid(eInjuryPosition position) {
    return IsRealMember(position);
}

bool InjurySimEventExt::IsValid(eInjurySimEvent event) {
    return IsRealMember(event);
}

std::string InjuryTypeExt::ToLocalizedString(eInjuryType type) {
    // The key ends in the member's name, so renaming a member also changes which text is looked
    // up.
    return engine::Localize("InjuryType_" + engine::EnumName(type));
}

std::string BodyPartExt::ToLocalizedString(eBodyPart part) {
    return engine::Localize("Anatomy_" + engine::EnumName(part));
}

std::string BodySideExt::ToLocalizedString(eBodySide side) {
    return engine::Localize("AnatomySide_" + engine::EnumName(side));
}

eInjurySetting InjurySeverityExt::ToInjurySetting(eInjurySeverity severity) {
    // The severity's number is added to that of the Minor setting, so the settings from Minor
    // upwards must follow the order of the severities.
    return IsValid(severity)
               ? static_cast<eInjurySetting>(engine::ToInt(eInjurySetting::Minor) + engine::ToInt(severity))
               : eInjurySetting::None;
}

bool InjurySettingExt::IsValid(eInjurySetting setting) {
    // Off is a valid setting here, although Enabled returns false for it.
    return setting >= eInjurySetting::Off && setting <= eInjurySetting::Severe;
}

bool InjurySettingExt::Enabled(eInjurySetting setting) {
    return setting > eInjurySetting::Off;
}

bool InjuryPositionExt::IsOffense(eInjuryPosition position) {
    return position == eInjuryPosition::Batter || position == eInjuryPosition::Runner;
}

eOffensePosition InjuryPositionExt::ToOffensivePosition(eInjuryPosition position) {
    // FirstBase is 4 and becomes 2. Batter and Runner would fall below 0, which is why they are
    // sorted out first and give None.
    return IsValid(position) && !IsOffense(position)
               ? static_cast<eOffensePosition>(engine::ToInt(position) - kFirstInjuredFielder)
               : eOffensePosition::None;
}

eInjuryPosition InjuryPositionExt::ToInjuryPosition(eDefensePosition position) {
    const bool isFielder = position > eDefensePosition::ke_None && position < eDefensePosition::ke_Count;
    // The reverse shift: a defence position numbered 1 becomes 3, which is Catcher. The check
    // keeps ke_None and ke_Count from being shifted into real injury positions.
    return isFielder ? static_cast<eInjuryPosition>(engine::ToInt(position) + kFirstInjuredFielder)
                     : eInjuryPosition::None;
}

bool InjurySimEventExt::IsOffense(eInjurySimEvent event) {
    switch (event) {
        case eInjurySimEvent::RunnerSprintsIntoBase:
        case eInjurySimEvent::RunnerSlidesIntoBase:
        case eInjurySimEvent::BatterStrike:
        case eInjurySimEvent::BatterFoul:
        case eInjurySimEvent::BatterHitByPitch:
        case eInjurySimEvent::RunnerTagged:
        case eInjurySimEvent::BatterSprinting:
        case eInjurySimEvent::RunnerSprinting:
            return true;
        default:
            return false;
    }
}

bool InjurySimEventExt::IsDefense(eInjurySimEvent event) {
    // Whatever IsOffense doesn't list counts as defence, None included; IsValid tells that case
    // apart.
    return !IsOffense(event);
}

eZarvoTeamPosition InjurySimEventExt::ToPosition(eInjurySimEvent event) {
    switch (event) {
        case eInjurySimEvent::Pitch:
            return eZarvoTeamPosition::StartingPitcher;
        case eInjurySimEvent::CatcherThrow:
        case eInjurySimEvent::CatcherStrike:
        case eInjurySimEvent::CatcherFoul:
            return eZarvoTeamPosition::Catcher;
        // The remaining events don't settle one position: an infielder's throw, for example, may
        // come from any of several.
        default:
            return eZarvoTeamPosition::None;
    }
}

}  // namespace game
