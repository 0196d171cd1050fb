#pragma once

#include <functional>
#include <optional>

#include "game/data/injuries/injury_tunables.h"

namespace game {

/// Draws the kind, severity and length of an injury under the user's setting, for played and simulated games alike.
class InjuryDraw {
public:
    struct Result {
        eInjury kind;
        eInjurySeverity severity;
        float days;
    };

    InjuryDraw(const InjuryTunables& tunables, eInjurySetting userSetting, int rosterSize);

    eInjurySetting EffectiveSetting() const { return _effectiveSetting; }
    bool IsEnabled() const { return InjurySettingExt::Enabled(_effectiveSetting); }
    const InjurySettings& Settings() const { return _tunables->SettingsFor(_effectiveSetting); }
    const InjuryConstants& Constants() const { return *_tunables->InjuryConstants; }

    bool IsAllowedForPosition(eInjury kind, eInjuryPosition position) const;
    /// Nothing when no kind, or no severity of the kind drawn, is possible.
    std::optional<Result> SelectInjuryType(eInjuryPosition position, const std::function<int(eInjury)>& weightOf) const;
    eInjurySeverity GetSeverity(eInjury kind) const;
    float GetInjuryDays(eInjury kind, eInjurySeverity severity) const;

private:
    const InjuryTunables* _tunables;
    eInjurySetting _effectiveSetting;
    bool _onlyForADay;
};

}  // namespace game
