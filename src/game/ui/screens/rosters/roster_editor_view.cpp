/*
 * The common ground of the roster editor screens: it picks the roster variant, keeps the editable
 * club copies, and shows a chosen player in the panel of his side. SetScreenMode has to run before
 * CacheTeamRosters, which copies the clubs of the variant chosen there. The component calls
 * Display once everything is loaded and SaveRosterChanges when the user agrees to save. Player
 * panels are filled by a routine that waits for the component's bundle load.
 */
#include "game/ui/screens/rosters/roster_editor_view.h"

#include "engine/core/data/registry.h"
#include "game/data/i_season.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/player_info_panels.h"
#include "game/ui/screens/rosters/roster_editor_component.h"
#include "game/ui/theming/team_follower.h"

namespace game {

ENGINE_TYPE(RosterEditorView, SubstitutionsBaseView) {}

// Outside global management the variant comes from the active season. Without a user or a season,
// rosterType keeps the value it had.
void RosterEditorView::SetScreenMode() {
    _screenMode = eScreenMode::Regular;
    if (IsGlobalRosterEditionEnable) {
        return;
    }
    _screenMode = eScreenMode::Franchise;
    if (const User* user = Session::Current().MainUser()) {
        if (const auto season = user->GameProgress()->ActiveSeason()) {
            rosterType = season->RosterType();
        }
    }
}

void RosterEditorView::CacheTeamRosters() {
    // Caching again replaces the copies and drops queued exchanges, so edits that have not been
    // saved are lost.
    _clubs.Cache(rosterType);
}

bool RosterEditorView::HasEmptyLineupSlot(const CompleteRosterData& roster) {
    for (const auto& lineup : roster.Lineups()) {
        for (const auto& entry : lineup) {
            // Only the lineups are searched; the staff and the disabled lists do not count.
            if (entry.PlayerId == kEmptyLineupSlotPlayerId) {
                return true;
            }
        }
    }
    return false;
}

void RosterEditorView::SaveRosterChanges() {
    // Either flag is enough to save, and both are cleared afterwards, so a second call without new
    // edits writes nothing.
    if (!_lineupDirty && !CurrentTeamDirty) {
        return;
    }
    _clubs.Save();
    _lineupDirty = false;
    CurrentTeamDirty = false;
}

void RosterEditorView::Display() {
    DispatchEvent(UIEventID::eScreenEntered, static_cast<UIScreenView*>(this));
    _isIntroAnimFinished = true;
    EnableInput(true);
}

void RosterEditorView::SuspendInput() const {
    if (SubstitutionBaseVariables* script = Template()) {
        script->Input().Suspend();
    }
}

void RosterEditorView::ResumeInput() const {
    if (SubstitutionBaseVariables* script = Template()) {
        script->Input().Resume();
    }
}

void RosterEditorView::ShowPlayerOnSide(const RostersPlayerData& data, eListSide side, eTeam team,
                                        engine::RoutineHandle& refresh) {
    SubstitutionBaseVariables* script = Template();
    // Nothing changes while a popup is open, nor for the pitcher's batting slot or an empty slot,
    // which have no player to show; the panel keeps its last player.
    if (script == nullptr || UIScreenFactory::GenericPopupViewInstance<UIScreenView>() != nullptr ||
        data.PlayerId == ZarvoTeam::kPitcherBatterEntryId || data.PlayerId == kEmptyLineupSlotPlayerId) {
        return;
    }
    const PlayerPtr player = PlayerDataManager::Instance()->GetPlayerData(data.PlayerId);
    if (!player) {
        return;
    }
    const bool isLeft = side == eListSide::Left;
    // Ends the refresh that this handle still has waiting. Otherwise an earlier player's routine
    // could finish after the bundle load and draw him over the one chosen since.
    refresh.Stop();
    PlayerInfoPanelSidePanelVariables* panel =
        isLeft ? script->LeftPlayerInfoPanelVariables() : script->RightPlayerInfoPanelVariables();
    if (panel != nullptr) {
        panel->ChangeColorTheme(team);
    }
    // The panel may be null here; the routine tests it before drawing.
    refresh = engine::StartRoutine(*script, RefreshPlayerInfoPanel(panel, data.PlayerId, team, side, data.Position));
    if (AttributesAndStatsPanelSegmentView* details =
            isLeft ? script->LeftPlayerAttributes() : script->RightPlayerAttributes()) {
        details->ChangeColorTheme(team);
        // Drawn at once, unlike the info panel, which waits for the bundle load.
        details->ShowPlayer(player.get(), team, -1, nullptr);
    }
}

engine::Routine RosterEditorView::RefreshPlayerInfoPanel(engine::Ref<PlayerInfoPanelSidePanelVariables> panel,
                                                         int playerId, eTeam team, eListSide side,
                                                         eZarvoTeamPosition position) {
    // The wait also ends when the component is gone.
    while (_component && _component->IsBundleLoadInProgress()) {
        co_await engine::NextFrame();
    }
    // Looked up again by id after the wait, and the panel is tested too, since either may have
    // gone in the meantime.
    const PlayerPtr player = PlayerDataManager::Instance()->GetPlayerData(playerId);
    if (panel && player) {
        panel->UpdateAndRedraw(player.get(), side, eStatType::Natural, team, position, false, -1);
    }
}

void RosterEditorView::Show() {
    UIScreenView::Show();
    SetCommonBackgroundVisibility(true);
    OnEntered();
}

void RosterEditorView::Hide() {
    UIScreenView::Hide();
    OnLeft();
}

void RosterEditorView::Init() {
    SubstitutionsBaseView::Init();
    Reset();
    _firstRun = false;
    _isPlayerSwapAnimPlaying = false;
}

void RosterEditorView::Destroy() {
    // The managed club is set through a static call and would outlast this view, so it is cleared
    // here.
    TeamFollower::SetManagedRosterTeam(std::nullopt);
    Reset();
    SubstitutionsBaseView::Destroy();
}

}  // namespace game
