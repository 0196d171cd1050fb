/*
 * Fills the derby's match-up and match result screens and the champion's row, once each in
 * OnStart, from the settings held by DerbyGame. The two match screens share a base with two slots:
 * slot1 takes the first participant of the current match, slot2 the second. A slot is filled in
 * two steps, Fill for the batter and club, then ShowKind for the person or computer markers. When
 * the data is missing, a screen returns early and its widgets keep what they held. Both match
 * screens clear the shared DerbyPauseMenuManager::canPause before that early return can happen.
 */
#include "game/ui/screens/derby/hrd_round_screens.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/render/materials/texture.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_assets.h"
#include "game/data/teams/team_colors.h"
#include "game/data/teams/team_extension.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_pause_menu_manager.h"
#include "game/localization/ui_localization.h"
#include "game/ui/screens/derby/derby_widgets.h"

namespace game {

namespace {

using DerbyWidgets::PlayState;
using DerbyWidgets::Show;
using DerbyWidgets::Write;

// Null when there is no derby or it has no settings, so callers test it first. The raw pointer
// does not keep the data alive; use it within the call and do not store it.
const DerbyData* Settings() {
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    return derby ? derby->settings().get() : nullptr;
}

// Contestants are matched by ID, not by pointer, so two separate objects for one contestant count
// as the same. A null on either side, or on both, is no match.
bool SameContestant(const std::shared_ptr<DerbyTeamData>& one, const std::shared_ptr<DerbyTeamData>& other) {
    return one && other && one->contestantUniqueID == other->contestantUniqueID;
}

/// Each sprite keeps its own translucency.
void Tint(const engine::Ref<engine::Sprite>& sprite, const engine::Color& color) {
    if (sprite) {
        sprite->SetRgb(color);
    }
}

}  // namespace

// The slot serves both match screens, so some references may be empty on one of them. Pictures and
// sprites are tested before each use for that reason.
ENGINE_TYPE(HRD_MatchSlot) {
    ENGINE_FIELD(portrait);
    ENGINE_FIELD(teamLogo);
    ENGINE_FIELD(teamWatermark);
    ENGINE_FIELD(pathToAssets);
    ENGINE_FIELD(name);
    ENGINE_FIELD(teamName);
    ENGINE_FIELD(playerToken);
    ENGINE_FIELD(playerUniqueID);
    ENGINE_FIELD(cpuToken);
    ENGINE_FIELD(controller);
    ENGINE_FIELD(backgroundColor);
    ENGINE_FIELD(colorDefault);
    ENGINE_FIELD(colorHighlight);
    ENGINE_FIELD(colorTeamselectDark);
    ENGINE_FIELD(colorTeamselectLight);
    ENGINE_FIELD(homeRuns);
    ENGINE_FIELD(distance);
    ENGINE_FIELD(winner);
}

// Writes the batter, his club and its colours; who controls him is left to ShowKind. Without
// batter data nothing in the slot is touched.
void HRD_MatchSlot::Fill(const DerbyTeamData& contestant) {
    if (!contestant.batterData) {
        return;
    }
    const PlayerData& batter = *contestant.batterData;
    if (portrait) {
        portrait->SetTexture(TeamAssets::GetPlayerPicture(batter.Id(), -1));
    }
    if (teamLogo) {
        teamLogo->SetSpriteName(eTeamExtension::GetCodeName(batter.Team()));
    }
    if (teamWatermark) {
        // The texture path is the folder plus the league's short name, with no separator added, so
        // pathToAssets must end in a slash. With the default folder an American league club gives
        // "TeamSpecific/HighResTeamIcons/AL".
        teamWatermark->SetTexture(engine::FindResource<engine::Texture>(
            pathToAssets + WatermarkName(eTeamExtension::GetLeague(batter.Team()))));
    }
    Write(name, batter.FirstName() + " " + batter.LastName());
    Write(teamName, eTeamExtension::GetTeamName(batter.Team()));
    // Without the simulation data, or for a batter of no club, there is no palette to read and the
    // sprites keep the colours they have.
    if (SimulationDataManager::IsValid() && batter.Team() != eTeam::None) {
        const UITeamColor& colors = SimulationDataManager::Instance()->TeamColors()->Of(batter.Team());
        Tint(backgroundColor, colors.UITeamselectLight());
        Tint(colorDefault, colors.UIPrimaryColor());
        Tint(colorHighlight, colors.UIHighlightColor());
        Tint(colorTeamselectDark, colors.UITeamselectDark());
        Tint(colorTeamselectLight, colors.UITeamselectLight());
    }
}

std::string HRD_MatchSlot::WatermarkName(eLeague league) {
    return league == eLeague::American ? "AL" : "NL";
}

// batsFirst matters just for a person, since the computer's controller marker is hidden here
// either way. For an unknown kind no widget changes and the caller decides whether to report it.
bool HRD_MatchSlot::ShowKind(const DerbyTeamData& contestant, bool batsFirst) {
    switch (contestant.playerType) {
        case eDerbyPlayerType::Player1:
        case eDerbyPlayerType::Player2:
            Show(playerToken, true);
            // The number shown is one above the ID: humanID 0 reads "[user]1".
            Write(playerUniqueID, fmt::format("{}{}", HRD_MatchScreenBase::_userIcon, contestant.humanID + 1));
            Show(cpuToken, false);
            Show(controller, batsFirst);
            return true;
        case eDerbyPlayerType::AI:
            Show(playerToken, false);
            Show(cpuToken, true);
            Show(controller, false);
            return true;
        default:
            return false;
    }
}

ENGINE_TYPE(HRD_MatchScreenBase, engine::Component) {
    ENGINE_FIELD(slot1);
    ENGINE_FIELD(slot2);
    ENGINE_FIELD(roundCounter);
}

void HRD_MatchScreenBase::FillRound() {
    if (const DerbyData* data = Settings()) {
        // The round is stored one below the number shown, so a currentRoundNum of 0 is displayed
        // as round 1.
        Write(roundCounter, fmt::format("{} {}", UILocalization::kHRDRoundText(), data->currentRoundNum + 1));
    }
}

// The match-up ------------------------------------------------------------------------------------------------------

ENGINE_TYPE(HRD_RoundStartVariables, HRD_MatchScreenBase) {}

// The event is raised and pausing turned off before any data is checked, so both happen even if
// the slots cannot be filled. Listeners to the event run while the slots are still unfilled.
void HRD_RoundStartVariables::OnStart() {
    DerbyGame::Events().DerbyPreStartMatchupScreen.Raise();
    DerbyPauseMenuManager::canPause = false;
    const DerbyData* data = Settings();
    if (data == nullptr) {
        return;
    }
    const std::vector<std::shared_ptr<DerbyTeamData>> participants = data->GetCurrentMatchParticipants();
    if (participants.size() < 2 || !participants[0] || !participants[1]) {
        return;
    }
    const std::shared_ptr<DerbyTeamData> batting = data->GetCurrentTurnParticipant();
    // If no one is at bat this is false, and the second batter's animation is the one chosen.
    _firstParticipantAtBat = SameContestant(batting, participants[0]);
    if (engine::Animator* animator = GetComponent<engine::Animator>()) {
        const std::string_view trigger = _firstParticipantAtBat ? "FirstBatter" : "SecondBatter";
        // An animator without this trigger is left alone, so the screen also works with a
        // controller that lacks the two animations.
        if (animator->HasParameter(trigger)) {
            animator->SetTrigger(trigger);
        }
    }
    slot1.Fill(*participants[0]);
    slot2.Fill(*participants[1]);
    FillRound();
    if (!slot1.ShowKind(*participants[0], _firstParticipantAtBat)) {
        engine::LogError("Unknown eDerbyPlayerType");
    }
    if (!slot2.ShowKind(*participants[1], !_firstParticipantAtBat)) {
        engine::LogError("Unknown eDerbyPlayerType");
    }
    // These calls come after ShowKind because they override its controller markers. The marker now
    // follows whoever is at bat, a computer contestant included, and if no one is at bat neither
    // side shows it, whereas ShowKind would have marked a person in the second slot.
    Show(slot1.controller, SameContestant(batting, participants[0]));
    Show(slot2.controller, SameContestant(batting, participants[1]));
}

// Leaving the match-up ends any pause still in force. The derby may already be gone when the
// screen is destroyed, hence both tests.
void HRD_RoundStartVariables::OnDestroy() {
    if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance()) {
        if (DerbyPauseMenuManager* pause = derby->pauseMenuManager()) {
            pause->ForceUnpause();
        }
    }
}

// The match result --------------------------------------------------------------------------------------------------

ENGINE_TYPE(HRD_RoundEndVariables, HRD_MatchScreenBase) {}

// Works like the match-up's OnStart but raises no event, plays no animation and keeps the
// controller markers as ShowKind set them.
void HRD_RoundEndVariables::OnStart() {
    DerbyPauseMenuManager::canPause = false;
    const DerbyData* data = Settings();
    if (data == nullptr) {
        return;
    }
    const std::vector<std::shared_ptr<DerbyTeamData>> participants = data->GetCurrentMatchParticipants();
    if (participants.size() < 2 || !participants[0] || !participants[1]) {
        return;
    }
    _firstParticipantAtBat = SameContestant(data->GetCurrentTurnParticipant(), participants[0]);
    slot1.Fill(*participants[0]);
    slot2.Fill(*participants[1]);
    FillRound();
    slot1.ShowKind(*participants[0], _firstParticipantAtBat);
    slot2.ShowKind(*participants[1], !_firstParticipantAtBat);
    const std::vector<DerbyTurnResult> results = data->GetCurrentMatchResults();
    for (std::size_t index = 0; index < 2; ++index) {
        HRD_MatchSlot& slot = index == 0 ? slot1 : slot2;
        // Results are paired with slots by position, and there may be fewer than two of them. The
        // pointer looks into the local vector, which must not change while the loop runs.
        const DerbyTurnResult* result = index < results.size() ? &results[index] : nullptr;
        // A dash stands for a value not recorded, which differs from a real zero: a turn with 0
        // home runs and no longest one reads "0" and "-". A distance of 431.26 reads "431.3".
        Write(slot.homeRuns, result != nullptr && result->numberOfHRs ? std::to_string(*result->numberOfHRs) : "-");
        Write(slot.distance, result != nullptr && result->longestHR ? fmt::format("{:.1f}", *result->longestHR) : "-");
    }
    // A winner is marked once both turns carry a verdict; until then both markers are hidden. The
    // test also guards the reads below, which would otherwise index a short vector or open an
    // empty optional.
    const bool decided = results.size() >= 2 && results[0].turnIsWinner && results[1].turnIsWinner;
    Show(slot1.winner, decided && *results[0].turnIsWinner);
    Show(slot2.winner, decided && *results[1].turnIsWinner);
}

// Undoes the pause lock set in OnStart, which is taken even when that method returns early, so
// this needs no condition.
void HRD_RoundEndVariables::OnDestroy() {
    DerbyPauseMenuManager::canPause = true;
}

// The champion's row ------------------------------------------------------------------------------------------------

ENGINE_TYPE(HRD_GameEndVariables, engine::Component) {
    ENGINE_FIELD(playerRank);
    ENGINE_FIELD(playerIcon);
    ENGINE_FIELD(playerName);
    ENGINE_FIELD(playerAverageDistance);
    ENGINE_FIELD(playerHR);
    ENGINE_FIELD(playerTotalDistance);
}

// Without a champion the row keeps its previous contents. A champion whose batter data is missing
// still gets his figures, under the name "?".
void HRD_GameEndVariables::OnStart() {
    const DerbyData* data = Settings();
    const std::optional<DerbyTurnResult> champion = data != nullptr ? data->GetWinningTeamResult() : std::nullopt;
    if (!champion || !champion->team) {
        return;
    }
    // The champion heads the derby, so his row is ranked first and carries his name.
    Write(playerRank, "1");
    const std::shared_ptr<PlayerData>& batter = champion->team->batterData;
    if (playerIcon && batter) {
        playerIcon->SetTexture(TeamAssets::GetPlayerPicture(batter->Id(), -1));
    }
    Write(playerName, batter ? batter->FirstName() + " " + batter->LastName() : std::string("?"));
    const int homeRuns = champion->numberOfHRs.value_or(0);
    const float total = champion->totalDistance.value_or(0.0f);
    // The average is the total distance over the number of home runs, with zero handled apart to
    // avoid dividing by it. Seven significant digits are kept and trailing zeros dropped: 1250.5
    // over 3 reads "416.8333", 1650 over 4 reads "412.5".
    Write(playerAverageDistance, homeRuns == 0 ? "0" : fmt::format("{:.7g}", total / static_cast<float>(homeRuns)));
    Write(playerHR, std::to_string(homeRuns));
    Write(playerTotalDistance, fmt::format("{:.7g}", total));
}

}  // namespace game
