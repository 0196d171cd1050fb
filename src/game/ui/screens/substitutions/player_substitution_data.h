#pragma once

#include <memory>
#include <vector>

#include "engine/core/data/enum.h"
#include "game/fielding/fielder.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/running/runner.h"
#include "game/ui/framework/elements/ui_input.h"

namespace game {

class PlayerData;

ENGINE_ENUM(PlayerSubtitutionType, Pitcher, Batter, Fielder, Runner, Count);

namespace PlayerSubtitutionTypeExt {
/// One of the four kinds; a negative number is none of them.
constexpr bool IsValid(PlayerSubtitutionType type) {
    return static_cast<unsigned>(type) < static_cast<unsigned>(PlayerSubtitutionType::Count);
}
}  // namespace PlayerSubtitutionTypeExt

/// The user data of the quick substitution's and the injury notice's contexts.
struct SubstitutionRequest {
    /// Who chooses: a user, the computer, or the online opponent, whom this device then watches.
    Device device = Device::Invalid;
    std::shared_ptr<PlayerData> Injured{};
    int BatterPosition = -1;
    eBaseType RunnerBase = eBaseType::ke_None;
    /// The computer's choice, or the proposal of a notice.
    std::shared_ptr<PlayerData> SuggestedSub{};
    /// Closing ends the pause, and does not go back a screen.
    bool ResetPreviousContextUid = false;
    /// Online, shown on this device only: the peer has no screen of his own to meet this one's steps.
    bool IsAlone = false;
};

/// One man who might come into the game.
struct PlayerSubstitutionData {
    enum class ePlayerState { Available, Used, Current };

    static TeamSide SideOf(PlayerSubtitutionType kind);
    /// In the order of the screen. For a pitcher: the closer, the others by innings, the starters, and those used.
    static std::vector<PlayerSubstitutionData> Candidates(PlayerSubtitutionType kind,
                                                          const SubstitutionRequest& request);

    bool ShowsBatting() const { return IsBatter || BattingPosition >= 0; }

    bool IsInRotation() const;
    /// Most innings first, then by name.
    bool SortsBefore(const PlayerSubstitutionData& other) const;

    TeamSide Side = TeamSide::Home;
    std::shared_ptr<PlayerData> Data{};
    int PitcherRotation = -1;
    int InningsPitchedCurrentYear = 0;
    ePlayerState State = ePlayerState::Available;
    bool IsBatter = false;
    int BattingPosition = -1;
};

}  // namespace game
