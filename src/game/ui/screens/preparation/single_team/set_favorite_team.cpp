/*
 * Turns a reel of teams and stores the chosen one as the main user's favourite. The script fills
 * the reel and registers its input once in OnStart; whenever it is enabled again, a short routine
 * brings the reel back to the stored team. The favourite is read from the user's options each time
 * it is needed, so the mark and the reel follow what is stored. Back takes another path: the view
 * receives it and raises an event, and the component answers by going to the previous context.
 */
#include "game/ui/screens/preparation/single_team/set_favorite_team.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "framework/context/gf_context_mgr.h"
#include "game/data/teams/team_extension.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/screens/preparation/screen_parts.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

constexpr float kStandeeBlinkSeconds = 0.1f;
constexpr float kReturnToFavoriteSeconds = 0.1f;

const auto kSetFavoriteTeamEntry = GameFlowContextEntry::Of<SetFavoriteTeamContext>(
    eGameFlowContext::eSetFavoriteTeamContext, UIScreenID::eSetFavoriteTeam);

eTeam StoredFavoriteTeam() {
    return Session::Current().MainUser()->Options()->FavoriteUITeam();
}

}  // namespace

ENGINE_TYPE(SetFavoriteTeamVariables, TeamSelectBaseVariables) {
    using Script = SetFavoriteTeamVariables;
    ENGINE_FIELD(playerSelection);
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(_standeeAnchor);
    ENGINE_FIELD(_favoriteMark);
    ENGINE_FIELD(_updateTimer);
    type.Method("GoUp", &Script::GoUp);
    type.Method("GoDown", &Script::GoDown);
}

ENGINE_TYPE(SetFavoriteTeamView, UIScreenView) {}

const TeamSelectBaseVariables::Teams& SetFavoriteTeamVariables::GetAllTeams() {
    return eTeamExtension::GetAllNormalTeamsOrderedPlusZarvo();
}

void SetFavoriteTeamVariables::OnStart() {
    SetFavoriteTeamView* view = UIScreenFactory::SetFavoriteTeamViewInstance();
    MenuUIView::OnStart();
    Init(view);
    ScreenParts::AddTitleBar(_titleBarAnchor, "TitlebarSetFavoriteTeam", false);
    ScreenParts::AddSongBar(_songBarAnchor);
    if (SegmentUIView* standee =
            SegmentUIViewManager::Instance().Instantiate(eElementID::SegmentStandee, _standeeAnchor, true)) {
        _standee = &standee->GetNode();
    }

    PopulateLogos(playerSelection, GetAllTeams());
    // IndexOf gives -1 for a favourite that is not offered, which becomes 0, the first team. The
    // index has to be valid, because GetSelectedTeamP1 looks it up with a checked `at`.
    SetToTeam(playerSelection, std::max(IndexOf(GetAllTeams(), StoredFavoriteTeam()), 0), GetAllTeams());
    SetStatsPanelPage(0, playerSelection, nullptr, true);
    MarkFavorite();
    // Tells ReturnToFavorite that the reel is filled. OnEnable may start that routine before this
    // point is reached.
    _hasLogos = true;

    Input().AddEventReceiver(UIInputType::SELECT, this, &SetFavoriteTeamVariables::HandleSelectInput);
    Input().AddEventReceiver(UIInputType::ACTION_ONE, this, &SetFavoriteTeamVariables::HandleActionOneInput);
    AddRepeatingDirectionalInputEventReceiver(UIInputType::ANALOG_VERTICAL, this,
                                              &SetFavoriteTeamVariables::HandleDirectionalInput);
    // Back is registered for the view, not for this script, because the component listens to the
    // view's events.
    if (view != nullptr) {
        Input().AddEventReceiver(UIInputType::BACK, view, &SetFavoriteTeamView::HandleBackInput);
    }
}

void SetFavoriteTeamVariables::OnEnable() {
    StartRoutine(ReturnToFavorite());
}

// Waits a moment and then gives up if OnStart has not filled the reel yet; OnStart places it on
// the favourite by itself. On later visits the routine puts the reel, the statistics page and the
// mark back.
engine::Routine SetFavoriteTeamVariables::ReturnToFavorite() {
    co_await engine::Seconds(kReturnToFavoriteSeconds);
    if (!_hasLogos) {
        co_return;
    }
    UpdateSelectionInfo(playerSelection, GetAllTeams(), true);
    // A club that is not offered leaves the reel where it is.
    if (const int favorite = IndexOf(GetAllTeams(), StoredFavoriteTeam()); favorite >= 0) {
        SetToTeam(playerSelection, favorite, GetAllTeams());
    }
    SetStatsPanelPage(0, playerSelection, nullptr, true);
    MarkFavorite();
}

// Nothing watches the reel or the options, so this has to be called after every change of either.
void SetFavoriteTeamVariables::MarkFavorite() const {
    MenuUtils::SetActive(_favoriteMark, GetSelectedTeamP1() == StoredFavoriteTeam());
}

// Directional input and the described methods GoUp and GoDown all turn the reel through here. The
// team's details and the mark are redone only if the update left `stepDirty` set.
void SetFavoriteTeamVariables::ChangeValue(UIInputState state) {
    UpdateTeamSelection(playerSelection, state);
    if (playerSelection.stepDirty) {
        UpdateSelectionInfo(playerSelection, GetAllTeams(), false);
        MarkFavorite();
    }
}

bool SetFavoriteTeamVariables::HandleDirectionalInput(UIElement* element, Device device, UIInputType type,
                                                      UIInputState state) {
    ChangeValue(state);
    return true;
}

bool SetFavoriteTeamVariables::HandleSelectInput(UIElement* element, Device device, UIInputType type,
                                                 UIInputState state) {
    // Until the cool-down has ended a press is reported as unhandled, as is a release or a press
    // on a device that is not primary.
    if (!_readyToUpdate || state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device)) {
        return false;
    }
    // Only the sound depends on the result. The mark is refreshed and the cool-down started either
    // way.
    if (SetFavoriteTeam(GetSelectedTeamP1(), device)) {
        UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eReady);
    }
    MarkFavorite();
    StartRoutine(RefreshStandeeAndCoolDown());
    return true;
}

// Blocks further choices for `_updateTimer` seconds in all. With the default of 1.5 the standee is
// hidden for 0.1 seconds, and the remaining 1.4 pass with it shown. The timer is a described
// field, so a value set there should not be below 0.1, or the second wait would be negative.
engine::Routine SetFavoriteTeamVariables::RefreshStandeeAndCoolDown() {
    _readyToUpdate = false;
    // Shown again, the standee loads the figure of the new favourite.
    MenuUtils::SetActive(_standee, false);
    co_await engine::Seconds(kStandeeBlinkSeconds);
    MenuUtils::SetActive(_standee, true);
    co_await engine::Seconds(_updateTimer - kStandeeBlinkSeconds);
    _readyToUpdate = true;
}

bool SetFavoriteTeamVariables::HandleActionOneInput(UIElement* element, Device device, UIInputType type,
                                                    UIInputState state) {
    // Does not ask for `_readyToUpdate`, so the statistics page can be turned during the cool-down
    // too.
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device)) {
        return false;
    }
    ToggleStatsPanelPage(playerSelection, nullptr);
    return true;
}

void SetFavoriteTeamView::ResolveAssets() {
    _menuVariables = uiObject->GetComponent<SetFavoriteTeamVariables>();
}

void SetFavoriteTeamView::Show() {
    UIScreenView::Show();
    // Both flags speak of the current showing only, so they are cleared before the listener is
    // added and the screen is entered.
    _introAnimFinished = false;
    _outroAnimFinished = false;
    // The screen may be shown again without having been destroyed: it listens once.
    MenuUIView::OnAnimationFinished().Remove(this, &SetFavoriteTeamView::OnAnimationFinished);
    MenuUIView::OnAnimationFinished().Add(this, &SetFavoriteTeamView::OnAnimationFinished);
    OnEntered();
}

void SetFavoriteTeamView::OnAnimationFinished(MenuUIView::eMenuAnimationList clip) {
    if (clip == MenuUIView::eMenuAnimationList::Outro) {
        _outroAnimFinished = true;
    } else if (clip == MenuUIView::eMenuAnimationList::Intro) {
        _introAnimFinished = true;
    }
}

void SetFavoriteTeamView::Destroy() {
    // The event is reached through the class and not through this object, so the listener has to
    // be taken out before the view goes.
    MenuUIView::OnAnimationFinished().RemoveAll(this);
    Reset();
    _menuVariables = nullptr;
    UIScreenView::Destroy();
}

// Leaves the animation listener in place, which is why Show removes it before adding it.
void SetFavoriteTeamView::Hide() {
    UIScreenView::Hide();
    OnLeft();
}

bool SetFavoriteTeamView::HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    // Reacts to the press alone, so that letting go of the button does not go back a second time.
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device)) {
        return false;
    }
    OnBackSelected();
    return true;
}

SetFavoriteTeamComponent::SetFavoriteTeamComponent()
    : PreparationComponent(eGameFlowContext::eTileMainMenuContext, framework::GFContextRunScope::eRunWhenEntered) {}

// The device that the previous context handed over comes first. If the user data is absent or of
// another type, the cast gives null and the app's primary device is used.
Device SetFavoriteTeamComponent::GetDevice() {
    const Device* device = Context().UserDataAs<Device>();
    return device != nullptr ? *device : App::M().Device().Primary();
}

framework::GFAsyncTaskPtr SetFavoriteTeamComponent::Enter(std::uint32_t actionTaskUid) {
    UIScreenFactory::SetFavoriteTeamViewInstance()->OnUIScreenViewEvent.Add(this,
                                                                            &SetFavoriteTeamComponent::OnUICallback);
    return DoneTask();
}

framework::GFAsyncTaskPtr SetFavoriteTeamComponent::Leave(std::uint32_t actionTaskUid) {
    StopListening();
    return DoneTask();
}

// Called on back, from LeaveComponent and again from Leave. Removing a listener that is already
// gone does no harm, and the view may be gone too.
void SetFavoriteTeamComponent::StopListening() {
    if (SetFavoriteTeamView* view = UIScreenFactory::SetFavoriteTeamViewInstance()) {
        view->OnUIScreenViewEvent.RemoveAll(this);
    }
}

void SetFavoriteTeamComponent::LeaveComponent() {
    StopListening();
    ContextMgr().RequestContextEnd();
}

void SetFavoriteTeamComponent::OnUICallback(UIEventID eventId, const std::any& payload) {
    if (eventId == UIEventID::eNavBack) {
        // Stops listening before the transition is requested, so that a second back event cannot
        // request it again.
        StopListening();
        GoTo(_prevContext, GetDevice());
    } else if (const auto* selection = EventData::ItemSelectionData::From(payload)) {
        if (UIButtonElement* const* button = selection->ObjectAs<UIButtonElement*>()) {
            (*button)->ExecuteButtonSelected();
        }
    }
}

SetFavoriteTeamContext::SetFavoriteTeamContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                               UIScreenID uiScreenId)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<SetFavoriteTeamComponent>();
}

}  // namespace game
