/*
 * Runs the lineup screen that precedes a game, for several modes that share one context class and
 * differ in the context they came from. Enter fetches the view and subscribes to its events and to
 * popup results; Leave ends both. Back returns to a pitcher choice where the mode has one, and
 * continue writes the lineups into GameSetup and moves on to the game setup. A lost connection or
 * an ended session is shown as a popup whose answer can lead to the main menu.
 */
#include "game/ui/screens/preparation/lineup/modify_lineup_component.h"

#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/screens/preparation/lineup/modify_lineup_side_variables.h"
#include "game/ui/screens/preparation/lineup/modify_lineup_view.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"

namespace game {

namespace {

GameFlowContextEntry ModifyLineupEntry(eGameFlowContext context, eGameFlowContext previous) {
    return GameFlowContextEntry::Of<ModifyLineupContext>(context, UIScreenID::eModifyLineup, previous);
}

// Each pair names a context and the one it came from. The second value reaches the component as
// _prevContext, and OnBack decides by it whether there is a way back.
const GameFlowContextEntry kModifyLineupEntries[] = {
    ModifyLineupEntry(eGameFlowContext::eExhibitionModifyLineupContext, eGameFlowContext::eExhibitionModeContext),
    ModifyLineupEntry(eGameFlowContext::eSeasonChoosePitcherToModifyLineupContext,
                      eGameFlowContext::eSeasonChoosePitcherContext),
    ModifyLineupEntry(eGameFlowContext::eStandAlonePostSeasonChoosePitcherToModifyLineupContext,
                      eGameFlowContext::eStandAlonePostSeasonChoosePitcherContext),
    ModifyLineupEntry(eGameFlowContext::eFranchiseChoosePitcherToModifyLineupContext,
                      eGameFlowContext::eFranchiseChoosePitcherContext),
    ModifyLineupEntry(eGameFlowContext::eRankedModifyLineupContext, eGameFlowContext::eRankedModeContext),
    ModifyLineupEntry(eGameFlowContext::eFriendlyModifyLineupContext, eGameFlowContext::eFriendlyModeContext),
    ModifyLineupEntry(eGameFlowContext::eSeasonModifyLineupContext, eGameFlowContext::eSeasonModeContext),
    ModifyLineupEntry(eGameFlowContext::eStandAlonePostSeasonModifyLineupContext,
                      eGameFlowContext::eStandAlonePostSeasonModeContext),
    ModifyLineupEntry(eGameFlowContext::eFranchiseModifyLineupContext, eGameFlowContext::eNewFranchiseModeContext),
};

}  // namespace

ModifyLineupContext::ModifyLineupContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                         UIScreenID uiScreenId, eGameFlowContext prevContext)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<ModifyLineupComponent>(prevContext);
}

ModifyLineupComponent::ModifyLineupComponent(eGameFlowContext prevContext)
    : PreparationComponent(prevContext, framework::GFContextRunScope::eRunWhenActive) {}

// Before Enter there is no view yet, so the primary device of the app stands in.
Device ModifyLineupComponent::GetDevice() {
    return View ? View->PrimaryDevice() : App::M().Device().Primary();
}

framework::GFAsyncTaskPtr ModifyLineupComponent::Enter(std::uint32_t actionTaskUid) {
    // Reset on each entry, so a disconnect or an exit from an earlier visit does not count for
    // this one.
    _disconnected = _leaving = false;
    View = UIScreenFactory::ModifyLineupViewInstance();
    _subscriptions.Add(View->OnUIScreenViewEvent, this, &ModifyLineupComponent::OnUICallback);
    _subscriptions.Add(PopupFeedback().onTransitionCompleted, this, &ModifyLineupComponent::OnPopupFeedback);
    return PreparationComponent::Enter(actionTaskUid);
}

framework::GFAsyncTaskPtr ModifyLineupComponent::Leave(std::uint32_t actionTaskUid) {
    _leaving = true;
    _subscriptions.Clear();
    return PreparationComponent::Leave(actionTaskUid);
}

void ModifyLineupComponent::Run(float deltaTime) {
    if (NoticeLostConnection()) {
        // Popups already in progress are ended first, so that the lost connection notice does not
        // compete with them.
        PopupFlow().RequestContextEnd();
        DisplayPopUp(LostConnectionPopup(), Device::Invalid, true, false);
    }
    PreparationComponent::Run(deltaTime);
}

void ModifyLineupComponent::OnSessionPopupShown() {
    if (View) {
        View->MenuVariables().EnableButtonColliders(false);
    }
}

void ModifyLineupComponent::OnUICallback(UIEventID eventId, const std::any& payload) {
    switch (eventId) {
        case UIEventID::eNavBack:
            OnBack();
            break;
        case UIEventID::eNavContinue:
            OnContinue();
            break;
        case UIEventID::eOnlineWarningPopup:
            // The buttons are disabled as soon as the popup is requested; OnPopupFeedback enables
            // them again if the user does not accept.
            RunPopup(SessionEndedPopup(), {});
            OnSessionPopupShown();
            break;
        case UIEventID::eClosePopups:
            ClosePopUp();
            break;
        default:
            break;
    }
}

// Reacts just to popups that end the session or ask for access to the online service. A positive
// button leads to the main menu, other answers return to the lineup.
void ModifyLineupComponent::OnPopupFeedback(ePopupTransition popup, const PopupButtonData* button, Device device) {
    if (!EndsSession(popup) && popup != ePopupTransition::NeedAccesToOnlineService) {
        return;
    }
    if (IsPositive(button)) {
        GoTo(eGameFlowContext::eTileMainMenuContext, device);
    } else {
        View->MenuVariables().EnableButtonColliders(true);
    }
}

void ModifyLineupComponent::OnBack() {
    using enum eGameFlowContext;
    // An exhibition is entered from its mode context, but its way back is the pitcher choice, so
    // the target is replaced; other modes go back to where they came from. From eSeasonModeContext
    // the target stays the same, matches none of the four pitcher contexts below, and back does
    // nothing.
    const eGameFlowContext target =
        _prevContext == eExhibitionModeContext ? eExhibitionChoosePitcherContext : _prevContext;
    const bool hasWayBack = target == eExhibitionChoosePitcherContext || target == eSeasonChoosePitcherContext ||
                            target == eStandAlonePostSeasonChoosePitcherContext ||
                            target == eFranchiseChoosePitcherContext;
    if (hasWayBack && !MultiplayerManager::IsOnlineGame()) {
        // Ended before the change of context, so that a second press during the transition cannot
        // request another one.
        _subscriptions.End(View->OnUIScreenViewEvent);
        GoTo(target, GetDevice());
    }
}

void ModifyLineupComponent::OnContinue() {
    GameSetup& setup = GameSetup::Current();
    ModifyLineupVariables& script = View->MenuVariables();
    script.StopRankedTimer();
    for (const ModifyLineupSideVariables* side : {&script.LeftVariables(), &script.RightVariables()}) {
        // Only a side that turned the designated hitter off is written; for the other side the
        // setup keeps its present value.
        if (!side->UseDH) {
            setup.SetUseDesignatedHitter(side->TeamSide(), false);
        }
    }
    _subscriptions.End(View->OnUIScreenViewEvent);
    // The designated hitter choice and the saved lineups must be in place before InitLineup, which
    // prepares the lineup from the setup.
    View->SaveLineupsForGame();
    setup.InitLineup();
    // Cleared on the way into the game, so the team selection's stored data is no longer marked
    // for use.
    TeamSelectionView::BlackboardData().ShouldUse = false;
    GoTo(eGameFlowContext::eInGameSetupContext, GetDevice());
}

}  // namespace game
