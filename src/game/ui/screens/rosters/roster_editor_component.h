#pragma once

#include <any>
#include <memory>

#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "framework/async/task.h"
#include "game/data/teams/team.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/screens/online/multiplayer_listener_components.h"

namespace game {

class RosterBundleLoadTask;
class RosterEditorView;

/// The questions of a roster download: a yes to one of them goes on with the download, which keeps the screen locked.
bool IsRosterUpdateQuestion(ePopupTransition popup);

/// The component of a roster editor's context: it loads the rosters and the clubs' pictures, shows the editor's
/// popups, and asks whether to save when the user leaves. With global roster management every club may be edited
/// and saving goes on to the list of roster files; without it only the franchise's club, and saving goes back.
class RosterEditorComponent : public MultiplayerManagerCallbackListenerComponent {
public:
    RosterEditorComponent(framework::GFId prevContext, bool globalRosterManagement);

    bool IsBundleLoadInProgress() const { return _trackedBundleLoadStatus == framework::Task::Status::Running; }
    bool IsGlobalRosterManagement() const { return _globalRosterManagement; }
    RosterEditorView* View() const { return _view; }
    Device GetDevice() override;
    /// The device that opened the screen.
    Device ContextDevice() const;

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;

    /// The rosters are in place: the view copies them and shows its default clubs.
    virtual void OnRostersLoaded() = 0;
    /// A screen event that this base does not handle.
    virtual void HandleScreenEvent(UIEventID eventId, const std::any& payload) {}
    /// An answer to a popup of the screen's own; true when the screen has dealt with it, input included.
    virtual bool HandleRosterPopupAnswer(ePopupTransition popup, const PopupButtonData* button) { return false; }

    /// Loads the pictures of a club's players; the screen waits for them before it redraws its cards.
    void QueueClubPictures(eTeam team);
    /// A popup of the catalogue over the screen, which takes no touch until it is answered.
    void ShowRosterPopup(ePopupTransition popup);
    void RequestBack(Device device);

private:
    engine::Routine LoadRosters();
    void StartLoadingRosterOfGameMode();
    void OnUICallback(UIEventID eventId, const std::any& payload);
    void OnPopupFeedback(ePopupTransition popup, const PopupButtonData* button, Device device);
    void OnNavBack();
    void SaveAndLeave();

    bool _globalRosterManagement;
    framework::GFId _prevContext;
    std::shared_ptr<RosterBundleLoadTask> _rosterBundleLoadingTask;
    framework::Task::Status _trackedBundleLoadStatus = framework::Task::Status::Succeeded;
    bool _hasLoadedRoster = true;
    engine::Ref<RosterEditorView> _view;
    engine::RoutineHandle _loading;
    /// The handlers that Leave ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
