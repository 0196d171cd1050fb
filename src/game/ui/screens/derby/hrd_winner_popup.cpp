/*
 * Shows the result of the derby's final in a popup and closes it when the player continues. The
 * controller's OnStart asks the view on the same object to fill itself, and closes the popup at
 * once if there is no view or the data is incomplete. The view has a winning and a losing panel
 * for each finalist, shows one of each pair, and fills just the two shown. Home run counts come
 * from the final match, while the longest home run comes from each contestant's overall result. A
 * select press on the popup and the registered OnContinue method both end in the same close.
 */
#include "game/ui/screens/derby/hrd_winner_popup.h"

#include <fmt/format.h>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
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
#include "game/derby/derby_player_list.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/derby/derby_widgets.h"
#include "game/ui/screens/derby/hrd_round_screens.h"
#include "game/ui/theming/match_team_color.h"

namespace game {

namespace {

using DerbyWidgets::PlayState;
using DerbyWidgets::Show;
using DerbyWidgets::Write;

/// Each sprite keeps its own translucency.
void TintPiece(const engine::Ref<engine::Sprite>& sprite, const engine::Color& color) {
    if (sprite) {
        sprite->SetRgb(color);
    }
}

}  // namespace

// One finalist's panel, in its winning or losing form. Pictures and sprites may be left empty, as
// they are tested before use.
ENGINE_TYPE(DerbyPlayerResults) {
    ENGINE_FIELD(panel);
    ENGINE_FIELD(team);
    ENGINE_FIELD(logo);
    ENGINE_FIELD(leagueWatermark);
    ENGINE_FIELD(name);
    ENGINE_FIELD(photo);
    ENGINE_FIELD(numberOfHRs);
    ENGINE_FIELD(longestHR);
    ENGINE_FIELD(colorTeam);
    ENGINE_FIELD(colorTeamDefault);
    ENGINE_FIELD(colorTeamHighlight);
    ENGINE_FIELD(colorTeamselectDark);
    ENGINE_FIELD(colorTeamselectLight);
    ENGINE_FIELD(controller);
    ENGINE_FIELD(descriptorTag);
    ENGINE_FIELD(tokenPlayer);
    ENGINE_FIELD(uniqueID);
    ENGINE_FIELD(tokenCPU);
}

// Takes the home run count apart from the totals because the two differ in scope: the count is for
// the final alone, and totals supplies just the longest home run.
void DerbyPlayerResults::Fill(const DerbyTeamData& contestant, const DerbyTurnResult& totals, int homeRunsInFinal,
                              const std::string& pathToAssets) {
    // Written before the batter check, so the score appears even for a contestant with no batter
    // data; everything else in the panel is then left as it was.
    Write(numberOfHRs, std::to_string(homeRunsInFinal));
    if (!contestant.batterData) {
        return;
    }
    const PlayerData& batter = *contestant.batterData;
    Write(name, batter.FirstName() + " " + batter.LastName());
    if (photo) {
        photo->SetTexture(TeamAssets::GetPlayerPicture(batter.Id(), -1));
    }
    Write(team, eTeamExtension::GetTeamName(batter.Team()));
    if (logo) {
        logo->SetSpriteName(eTeamExtension::GetCodeName(batter.Team()));
    }
    // A contestant with no recorded longest home run reads "0.0", not a dash as on the match
    // result screen.
    Write(longestHR, fmt::format("{:.1f}", totals.longestHR.value_or(0.0f)));
    if (leagueWatermark) {
        leagueWatermark->SetTexture(engine::FindResource<engine::Texture>(
            pathToAssets + HRD_MatchSlot::WatermarkName(eTeamExtension::GetLeague(batter.Team()))));
    }
    // The controller text is blanked for people and the computer alike, and the tokens tell them
    // apart. Any other kind leaves the text and tokens as they are.
    switch (contestant.playerType) {
        case eDerbyPlayerType::Player1:
        case eDerbyPlayerType::Player2:
            Write(controller, "");
            Show(tokenPlayer, true);
            Write(uniqueID, fmt::format("{}{}", HRD_WinnerPopupUIController::_userIcon, contestant.humanID + 1));
            Show(tokenCPU, false);
            break;
        case eDerbyPlayerType::AI:
            Write(controller, "");
            Show(tokenPlayer, false);
            Show(tokenCPU, true);
            break;
        default:
            break;
    }
}

// Kept apart from Fill so that a panel can be coloured without being filled, as the view does for
// a hidden winner's panel. Without simulation data or a club the sprites keep their colours.
void DerbyPlayerResults::TintForTeam(eTeam team) {
    if (!SimulationDataManager::IsValid() || team == eTeam::None) {
        return;
    }
    const UITeamColor& colors = SimulationDataManager::Instance()->TeamColors()->Of(team);
    TintPiece(colorTeamDefault, colors.UIPrimaryColor());
    TintPiece(colorTeamHighlight, colors.UIHighlightColor());
    TintPiece(colorTeamselectDark, colors.UITeamselectDark());
    TintPiece(colorTeamselectLight, colors.UITeamselectLight());
}

ENGINE_TYPE(HRD_WinnerPopupUIView, PopupUIView) {
    ENGINE_FIELD(player1Win);
    ENGINE_FIELD(player1Lose);
    ENGINE_FIELD(player2Win);
    ENGINE_FIELD(player2Lose);
    ENGINE_FIELD(pathToAssets);
}

// Returns false before changing any widget if something is missing, so the popup is never left
// half filled; the caller must then close it.
bool HRD_WinnerPopupUIView::Fill() {
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    const DerbyData* data = derby ? derby->settings().get() : nullptr;
    if (data == nullptr) {
        return false;
    }
    const std::optional<DerbyTurnResult> champion = data->GetWinningTeamResult();
    const std::vector<std::shared_ptr<DerbyTeamData>> finalists = data->GetCurrentMatchParticipants();
    const std::vector<DerbyTurnResult> final = data->GetCurrentMatchResults();
    // The checks below this point rely on two finalists, two results and a champion with a team,
    // so all are tested together here.
    if (!champion || !champion->team || finalists.size() < 2 || final.size() < 2 || !finalists[0] || !finalists[1]) {
        return false;
    }
    // The counts are sorted into winner's and loser's rather than first and second. They then
    // reach the panels through the champion's identity, so the order of the results need not match
    // that of the finalists. With 9 and 12 home runs and the second turn marked as won, the
    // champion's panel gets 12 and the other 9, whichever slot he holds.
    const bool firstWon = final[0].turnIsWinner.value_or(false);
    const int winnerHomeRuns = (firstWon ? final[0] : final[1]).numberOfHRs.value_or(0);
    const int loserHomeRuns = (firstWon ? final[1] : final[0]).numberOfHRs.value_or(0);
    // The champion is recognised by ID. This one flag picks the visible panels, the totals and the
    // home run counts below, so they stay consistent with each other.
    const bool slot1Champion = finalists[0]->contestantUniqueID == champion->team->contestantUniqueID;
    // Exactly one panel of each pair is shown: player 1 winning goes with player 2 losing, and the
    // reverse.
    Show(player1Win.panel, slot1Champion);
    Show(player2Lose.panel, slot1Champion);
    Show(player1Lose.panel, !slot1Champion);
    Show(player2Win.panel, !slot1Champion);
    // Both winners' panels take their finalist's colours, the hidden one too.
    for (const auto& [panel, finalist] : {std::pair{&player1Win, finalists[0]}, std::pair{&player2Win, finalists[1]}}) {
        if (!finalist->batterData) {
            continue;
        }
        // The panel has two separate colourings: this component, which takes the team itself, and
        // the single sprites that TintForTeam handles.
        if (panel->colorTeam) {
            panel->colorTeam->SetToTeam(finalist->batterData->Team());
        }
        panel->TintForTeam(finalist->batterData->Team());
    }
    const DerbyTurnResult slot1Totals =
        slot1Champion ? *champion : data->GetTeamResult(finalists[0]).value_or(*champion);
    const DerbyTurnResult slot2Totals =
        slot1Champion ? data->GetTeamResult(finalists[1]).value_or(*champion) : *champion;
    (slot1Champion ? player1Win : player1Lose)
        .Fill(*finalists[0], slot1Totals, slot1Champion ? winnerHomeRuns : loserHomeRuns, pathToAssets);
    (slot1Champion ? player2Lose : player2Win)
        .Fill(*finalists[1], slot2Totals, slot1Champion ? loserHomeRuns : winnerHomeRuns, pathToAssets);
    return true;
}

ENGINE_TYPE(HRD_WinnerPopupUIController, PopupUIController) {
    // Registered by name so that it can be called from outside the code, besides the direct call
    // in HandleSelectInput.
    type.Method("OnContinue", &HRD_WinnerPopupUIController::OnContinue);
}

void HRD_WinnerPopupUIController::Init(UIElement* element, framework::GFContextComponent* component,
                                       UIScreenView* screenView) {
    PopupUIController::Init(element, component, screenView);
}

// Filling waits for OnStart, and a popup that cannot be filled is closed rather than shown with
// stale or empty panels.
void HRD_WinnerPopupUIController::OnStart() {
    auto* view = GetComponent<HRD_WinnerPopupUIView>();
    if (view == nullptr || !view->Fill()) {
        Close();
    }
}

// Returns true just when the press was used to continue; in the other cases it is reported as not
// handled here.
bool HRD_WinnerPopupUIController::HandleSelectInput(UIElement* element, Device device, UIInputType type,
                                                    UIInputState state) {
    // While the controller-disconnect popup is open, a select press must not dismiss the results
    // beneath it.
    if (App::M().Popup().IsControllerDisconnectPopupOpen()) {
        return false;
    }
    // Only a press meant for this popup closes it; one addressed to another element is left to its own.
    if (state != UIInputState::DOWN || element == nullptr || !Element() || element->id() != Element()->id()) {
        return false;
    }
    OnContinue();
    return true;
}

// Back is reported as handled but does nothing, so the results cannot be dismissed that way; the
// player has to continue.
bool HRD_WinnerPopupUIController::HandleBackInput(UIElement*, Device, UIInputType, UIInputState) {
    return true;
}

// May be reached more than once, by a select press and by the registered method, so a popup
// already closing is not closed again.
void HRD_WinnerPopupUIController::OnContinue() {
    if (!IsClosing()) {
        Close();
    }
}

}  // namespace game
