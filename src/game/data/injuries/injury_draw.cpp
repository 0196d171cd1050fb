/*
 * Draws an injury in stages: first a kind by the caller's weights, then a severity for that kind,
 * then a length in days. The constructor fixes the effective setting and whether injuries are held
 * under a day, and the later stages read both. The tunables are kept by pointer, so they must
 * outlive the draw.
 */
#include "game/data/injuries/injury_draw.h"

#include "engine/core/random.h"
#include "framework/core/log.h"
#include "game/data/roster_type.h"

namespace game {

InjuryDraw::InjuryDraw(const InjuryTunables& tunables, eInjurySetting userSetting, int rosterSize)
    : _tunables(&tunables),
      _effectiveSetting(tunables.EffectiveSetting(userSetting, rosterSize)),
      _onlyForADay(rosterSize == kClassicRosterSize && tunables.For16ManRosterLimitSeverityToMinor) {}

bool InjuryDraw::IsAllowedForPosition(eInjury kind, eInjuryPosition position) const {
    return position == eInjuryPosition::Pitcher ? !Constants().IsPositionOnlyInjury[kind]
                                                : !Constants().IsPitcherOnlyInjury[kind];
}

std::optional<InjuryDraw::Result> InjuryDraw::SelectInjuryType(eInjuryPosition position,
                                                               const std::function<int(eInjury)>& weightOf) const {
    const eInjury kind = utils::EnumTools::SelectWeightedValue<eInjury>([&](eInjury candidate) {
        // The caller's weight is asked for only when both the setting and the position permit the
        // kind; otherwise the candidate weighs 0.
        const bool isAllowed = Constants().Allowed(candidate).at(engine::ToInt(_effectiveSetting));
        return isAllowed && IsAllowedForPosition(candidate, position) ? weightOf(candidate) : 0;
    });
    if (!InjuryExt::IsValid(kind)) {
        return std::nullopt;
    }
    const eInjurySeverity severity = GetSeverity(kind);
    const float days = GetInjuryDays(kind, severity);
    // A length of 0 means no injury, which also covers a severity draw that found nothing, since
    // GetInjuryDays returns 0 for an invalid severity.
    return days > 0.0f ? std::optional(Result{kind, severity, days}) : std::nullopt;
}

eInjurySeverity InjuryDraw::GetSeverity(eInjury kind) const {
    if (_onlyForADay) {
        return eInjurySeverity::Minor;
    }
    return utils::EnumTools::SelectWeightedValue<eInjurySeverity>([&](eInjurySeverity severity) {
        // Severities that need a higher setting than the effective one weigh 0.
        return _effectiveSetting >= InjurySeverityExt::ToInjurySetting(severity)
                   ? Constants().SeverityWeights(kind)[severity]
                   : 0;
    });
}

float InjuryDraw::GetInjuryDays(eInjury kind, eInjurySeverity severity) const {
    constexpr float kLessThanADay = 0.9f;
    if (!InjurySeverityExt::IsValid(severity)) {
        return 0.0f;
    }
    const utils::RangeFloat range = Constants().SeverityDurations(kind)[severity];
    if (!_onlyForADay) {
        return engine::PlayRandom().Range(range.Start(), range.End());
    }
    // Here nothing is drawn at random: a range starting at 0.5 gives 0.5 days, and one starting at
    // 2 gives 0.9.
    if (range.Start() < 1.0f) {
        return range.Start();
    }
    framework::Log::Warning(
        "ClassicRoster and For16ManRosterLimitSeverityToMinor - duration - range's Start value is >=1 day; using 0.9 "
        "instead.");
    return kLessThanADay;
}

}  // namespace game
