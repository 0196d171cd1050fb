#pragma once

#include <array>
#include <memory>
#include <ranges>
#include <vector>

#include "engine/assets/asset.h"
#include "game/data/injuries/injury_enums.h"
#include "game/data/injuries/sim_enums.h"

namespace game {

inline constexpr std::size_t kInjurySettingCount = 4;

using BoolListByInjury = utils::EnumBoolList<eInjury>;
using BoolListByInjurySetting = std::array<bool, kInjurySettingCount>;
using IntListByInjurySeverity = utils::EnumIntList<eInjurySeverity>;
using IntListByInjuryPosition = utils::EnumIntList<eInjuryPosition>;
using IntListByInjurySimEvent = utils::EnumIntList<eInjurySimEvent>;
using EnumFloatRangeListByInjurySeverity = utils::EnumFloatRangeList<eInjurySeverity>;
using BodyPartByInjury = utils::EnumList<eBodyPart, eInjury>;
using BodyAreaByInjury = utils::EnumList<eBodyArea, eInjury>;
using InjuryTypeByInjury = utils::EnumList<eInjuryType, eInjury>;

/// How often each moment of a played match hurts someone, and how.
struct SimInjuryConstants {
    ENGINE_DESCRIBED(SimInjuryConstants);

public:
    SimInjuryConstants() = default;
    /// The rates are copied; the weights are taken over as they are.
    template <std::ranges::input_range Rates>
    SimInjuryConstants(const Rates& rates, std::vector<IntListByInjurySimEvent> weights)
        : OccurranceRate(std::ranges::begin(rates), std::ranges::end(rates)), ByEventWeights(std::move(weights)) {}

    float Rate(eInjurySimEvent event) const { return OccurranceRate.at(engine::ToInt(event)); }
    const IntListByInjurySimEvent& EventWeights(eInjury injury) const {
        return ByEventWeights.at(engine::ToInt(injury));
    }

    std::vector<float> OccurranceRate;
    std::vector<IntListByInjurySimEvent> ByEventWeights;
};

/// How often each result of a simulated at-bat hurts someone, whom, and how.
struct AtBatInjuryConstants {
    ENGINE_DESCRIBED(AtBatInjuryConstants);

public:
    AtBatInjuryConstants() = default;
    /// The rates are copied; the weights are taken over as they are.
    template <std::ranges::input_range Rates>
    AtBatInjuryConstants(const Rates& rates, std::vector<IntListByInjuryPosition> positionWeights,
                         std::vector<IntListByHitResult> pitcherWeights, std::vector<IntListByHitResult> batterWeights,
                         std::vector<IntListByHitResult> runnerWeights, std::vector<IntListByHitResult> fielderWeights)
        : OccurranceRate(std::ranges::begin(rates), std::ranges::end(rates)),
          ByPositionWeights(std::move(positionWeights)),
          ByInjuryPitcherWeights(std::move(pitcherWeights)),
          ByInjuryBatterWeights(std::move(batterWeights)),
          ByInjuryRunnerWeights(std::move(runnerWeights)),
          ByInjuryFielderWeights(std::move(fielderWeights)) {}

    float Rate(HitResultType result) const { return OccurranceRate.at(engine::ToInt(result)); }
    const IntListByInjuryPosition& PositionWeights(HitResultType result) const {
        return ByPositionWeights.at(engine::ToInt(result));
    }
    const IntListByHitResult& PitcherWeights(eInjury injury) const {
        return ByInjuryPitcherWeights.at(engine::ToInt(injury));
    }
    const IntListByHitResult& BatterWeights(eInjury injury) const {
        return ByInjuryBatterWeights.at(engine::ToInt(injury));
    }
    const IntListByHitResult& RunnerWeights(eInjury injury) const {
        return ByInjuryRunnerWeights.at(engine::ToInt(injury));
    }
    const IntListByHitResult& FielderWeights(eInjury injury) const {
        return ByInjuryFielderWeights.at(engine::ToInt(injury));
    }

    std::vector<float> OccurranceRate;
    std::vector<IntListByInjuryPosition> ByPositionWeights;
    std::vector<IntListByHitResult> ByInjuryPitcherWeights;
    std::vector<IntListByHitResult> ByInjuryBatterWeights;
    std::vector<IntListByHitResult> ByInjuryRunnerWeights;
    std::vector<IntListByHitResult> ByInjuryFielderWeights;
};

/// What each kind of injury is: who can get it, how badly, for how long, and the words for it.
struct InjuryConstants : engine::Asset {
    ENGINE_DESCRIBED(InjuryConstants);

public:
    const BoolListByInjurySetting& Allowed(eInjury injury) const { return ByInjuryAllowed.at(engine::ToInt(injury)); }
    const IntListByInjurySeverity& SeverityWeights(eInjury injury) const {
        return ByInjurySeverityWeights.at(engine::ToInt(injury));
    }
    const EnumFloatRangeListByInjurySeverity& SeverityDurations(eInjury injury) const {
        return ByInjurySeverityDurationRanges.at(engine::ToInt(injury));
    }
    eBodyPart BodyPartGeneral(eInjury injury) const { return ByInjuryBodyPartGeneral[injury]; }
    eBodyPart BodyPart(eInjury injury) const { return ByInjuryBodyPart[injury]; }
    bool IsBodyPartSided(eInjury injury) const { return ByInjuryIsBodyPartSided[injury]; }
    eBodyArea BodyArea(eInjury injury) const { return ByInjuryBodyArea[injury]; }
    eInjuryType InjuryType(eInjury injury) const { return ByInjuryInjuryType[injury]; }

    std::string ImportDesc;
    std::vector<BoolListByInjurySetting> ByInjuryAllowed;
    BoolListByInjury IsPitcherOnlyInjury;
    BoolListByInjury IsPositionOnlyInjury;
    std::vector<IntListByInjurySeverity> ByInjurySeverityWeights;
    std::vector<EnumFloatRangeListByInjurySeverity> ByInjurySeverityDurationRanges;
    BodyPartByInjury ByInjuryBodyPartGeneral;
    BodyPartByInjury ByInjuryBodyPart;
    BoolListByInjury ByInjuryIsBodyPartSided;
    BodyAreaByInjury ByInjuryBodyArea;
    InjuryTypeByInjury ByInjuryInjuryType;
    AtBatInjuryConstants ByAtBatResult;
    SimInjuryConstants SimConstants;
};

/// The caps and rate multipliers of one choice of the user's injury setting.
struct InjurySettings {
    ENGINE_DESCRIBED(InjurySettings);

public:
    std::string Level;
    /// The most injuries of a match, both clubs together.
    int MaxAllowedPerGame = 0;
    /// The most injuries of one club in a match.
    int MaxAllowedPerGamePerTeam = 0;
    float SimEventOccuranceRateModifier = 0.0f;  // Played matches.
    float AISimOccuranceRateModifier = 0.0f;     // Simulated games.
};

/// Everything that a designer tunes about injuries.
struct InjuryTunables {
    ENGINE_DESCRIBED(InjuryTunables);

public:
    /// Those of the running game's simulation data.
    static const InjuryTunables& Current();

    /// The user's setting as it applies to a game with this many players a side.
    eInjurySetting EffectiveSetting(eInjurySetting userSetting, int rosterSize) const;
    const game::InjurySettings& SettingsFor(eInjurySetting setting) const {
        return InjurySettings.at(engine::ToInt(setting));
    }

    float PitcherIsInjuredChancePct = 0.0f;  // 0 to 1.
    /// Days out below which an injury is day to day, with no stay on the injured list.
    float ThresholdDayToDay = 0.0f;
    /// Days out from which the stay is the 60-day list rather than the 10-day one.
    float Threshold60DayDL = 0.0f;
    /// With 16-man rosters the user's injury setting goes no higher than minor.
    bool For16ManRosterLimitAllowedToMinor = false;
    /// With 16-man rosters every injury is minor and lasts less than a day.
    bool For16ManRosterLimitSeverityToMinor = false;
    /// With 16-man rosters a game's injuries are healed at once.
    bool InstaHeal16ManRosterInjuries = false;
    std::vector<game::InjurySettings> InjurySettings;
    std::shared_ptr<game::InjuryConstants> InjuryConstants;
};

}  // namespace game
