#pragma once

#include "engine/core/lifetime/routine.h"
#include "game/ui/screens/rosters/roster_editor_clubs.h"
#include "game/ui/screens/rosters/substitution_base.h"

namespace framework {
class GFContext;
}  // namespace framework

namespace game {

class PlayerInfoPanelSidePanelVariables;
class RosterEditorComponent;

/// The view of a screen that edits the stored rosters: the copies of the clubs, the flags of what has changed, and
/// what its component asks of every such screen while it loads, leaves and saves.
class RosterEditorView : public SubstitutionsBaseView {
public:
    bool IsGlobalRosterEditionEnable = true;
    /// Something changed on the club or clubs shown since they were shown.
    bool CurrentTeamDirty = false;
    framework::GFContext* Context = nullptr;

    bool IsDataLoaded() const { return _isDataLoaded; }
    RosterEditorComponent* Component() const { return _component; }
    void SetComponent(RosterEditorComponent* component) { _component = component; }
    const RosterEditorClubs& Clubs() const { return _clubs; }
    RosterEditorClubs& Clubs() { return _clubs; }
    eRosterType RosterType() const { return rosterType; }

    /// The template's script; null before the screen is made.
    virtual SubstitutionBaseVariables* Template() const = 0;
    /// Copies the rosters and shows the default club or clubs.
    virtual void PrepareScreen() = 0;
    /// True while a club on screen has an empty lineup slot after a change: then it may be neither left nor saved.
    virtual bool ValidateShownRosters() const = 0;
    virtual void EnableInput(bool enable) = 0;

    /// Regular outside a franchise; in one, the season's roster variant.
    void SetScreenMode();
    /// Takes the copies of the variant that this screen edits.
    void CacheTeamRosters();
    /// Writes the edits of every club back; nothing when nothing changed.
    void SaveRosterChanges();
    /// The screen is ready and takes input.
    void Display();
    void SuspendInput() const;
    void ResumeInput() const;

    void Show() override;
    void Hide() override;
    void Init() override;
    void Destroy() override;

protected:
    /// Fills one side's card and details with a player of `team`. The card waits for the club's pictures, by a
    /// routine that `refresh` holds and that a new call stops. Nothing for the pitcher's slot or an empty one.
    void ShowPlayerOnSide(const RostersPlayerData& data, eListSide side, eTeam team, engine::RoutineHandle& refresh);
    /// Whether an empty slot is left in one of a copy's lineups.
    static bool HasEmptyLineupSlot(const CompleteRosterData& roster);
    void MarkDataLoaded(bool isLoaded) { _isDataLoaded = isLoaded; }

private:
    engine::Routine RefreshPlayerInfoPanel(engine::Ref<PlayerInfoPanelSidePanelVariables> panel, int playerId,
                                           eTeam team, eListSide side, eZarvoTeamPosition position);

    ENGINE_DESCRIBED(RosterEditorView);

    RosterEditorClubs _clubs;
    engine::Ref<RosterEditorComponent> _component;
    bool _isDataLoaded = false;
};

}  // namespace game
