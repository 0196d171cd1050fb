#pragma once

#include "game/ui/framework/controllers/screen_contexts.h"
#include "game/ui/screens/rosters/roster_editor_component.h"

namespace game {

class ManageRostersHubLineupsView;

/// Runs the lineups and rotation editor: which club is shown, and in a franchise the import of a newer roster.
class ManageRostersHubLineupsComponent : public RosterEditorComponent {
public:
    using RosterEditorComponent::RosterEditorComponent;

    eTeam CurrentTeam() const { return _currentTeam; }
    void SetCurrentTeam(eTeam team);
    /// The favourite club in the roster hub, the franchise's club in a franchise.
    void SetDefaultCity();
    ManageRostersHubLineupsView* LineupsView() const;
    bool HasRosterUpdateAvailable() const { return _hasRosterUpdateAvailable; }

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void OnRostersLoaded() override;
    void HandleScreenEvent(UIEventID eventId, const std::any& payload) override;
    void GenericPopupFeedback(ePopupTransition popup, const PopupButtonData* button, Device device) override;

private:
    void StepClub(int direction);
    void ShowImportHint() const;
    void OfferTutorial() const;
    void OnImportAnswer(ePopupTransition popup, const PopupButtonData* button, Device device);
    /// Where the downloaded roster's new players go: the page that asks, in the lineups' place.
    void OpenNewPlayersPage();

    eTeam _currentTeam = eTeam::None;
    bool _hasRosterUpdateAvailable = false;
};

/// The lineups and rotation editor, reached from the roster hub or, restricted to the user's club, from a franchise.
class ManageRostersHubLineupsContext : public MainMenuScreenContext {
public:
    ManageRostersHubLineupsContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                   UIScreenID uiScreenId, framework::GFId prevContext,
                                   bool globalRosterManagementEnabled);

    ManageRostersHubLineupsComponent& manageRostersHubLineupsComponent() const { return _component; }

private:
    ManageRostersHubLineupsComponent& _component;
};

}  // namespace game
