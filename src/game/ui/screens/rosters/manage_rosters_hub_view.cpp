/*
 * Runs a menu of tiles, each leading to a roster screen or raising a roster event. The view finds
 * the template and adds the title bar and standee; the template, once started, restores the last
 * chosen tile and connects the controller to the select and back inputs. Clicks and the select
 * input meet in ChooseTile, which remembers the tile, refuses locked ones and otherwise starts the
 * move. Input is suspended after an accepted choice or a step back, so a second press can't start
 * another move.
 */
#include "game/ui/screens/rosters/manage_rosters_hub_view.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "framework/context/gf_context_mgr.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/game_flow_context_entry.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/screens/rosters/manage_rosters_hub_context.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

/// The context of each tile that opens a screen of its own.
eGameFlowContext ContextOfTile(eElementID tile) {
    switch (tile) {
        case eElementID::ManageRostersHub_Lineups:
            return eGameFlowContext::eManageGlobalRostersHubLineupsContext;
        case eElementID::ManageRostersHub_Reserves:
            return eGameFlowContext::eManageGlobalRostersHubReservesContext;
        case eElementID::ManageRostersHub_FreeAgents:
            return eGameFlowContext::eManageGlobalRostersHubFreeAgentsContext;
        case eElementID::ManageRostersHub_SwapPlayers:
            return eGameFlowContext::eManageGlobalRostersHubSwapPlayersContext;
        case eElementID::ManageRostersHub_LoadDelete:
            return eGameFlowContext::eManageRosterListLoadDeleteContext;
        default:
            // COUNT stands for a tile without a context of its own. The update tile ends up here,
            // and IsLocked therefore never reports it as locked.
            return eGameFlowContext::COUNT;
    }
}

}  // namespace

ENGINE_TYPE(ManageRostersHubView, UIScreenView) {}

ENGINE_TYPE(ManageRostersHubUIView, MenuUIView) {
    ENGINE_FIELD(TitleBarAnchor);
    ENGINE_FIELD(StandeeAnchor);
    // Registered under a text name, so renaming the function does not rename what is looked up by
    // that text.
    type.Method("OnPressedButton", &ManageRostersHubUIView::OnPressedButton);
}

ENGINE_TYPE(ManageRostersHubUIController, MenuUIController) {}

void ManageRostersHubView::ResolveAssets() {
    UIScreenView::ResolveAssets();
    _uiView = uiObject->GetComponent<ManageRostersHubUIView>();
    // Without the template there are no anchors, so neither the title bar nor the standee is made.
    if (!_uiView) {
        return;
    }
    // The template's OnStart hands this view to Init, and the controller reaches it through
    // View(), so the link has to be set early.
    _uiView->SetView(this);
    SegmentUIViewManager& segments = App::V().Segment();
    if (auto* titleBar = segments.Instantiate<TitleBarView>(eElementID::SegmentTitleBar, _uiView->TitleBarAnchor)) {
        titleBar->Init("TitlebarManageRosters", false);
    }
    segments.Instantiate(eElementID::SegmentStandee, _uiView->StandeeAnchor, true);
}

void ManageRostersHubView::Show() {
    UIScreenView::Show();
    SetCommonBackgroundVisibility(true);
    OnEntered();
}

void ManageRostersHubView::Hide() {
    UIScreenView::Hide();
    OnLeft();
}

void ManageRostersHubView::Init() {
    UIScreenView::Init();
    Reset();
}

void ManageRostersHubView::Destroy() {
    // The template is let go before the base class takes down the rest.
    _uiView = nullptr;
    UIScreenView::Destroy();
}

void ManageRostersHubUIView::OnCreate() {
    MenuUIView::OnCreate();
    // The shared menu background is woken again, so that it shows behind the hub.
    if (engine::Node* background = engine::FindWithTag("MenuBackgroundPrefab");
        background != nullptr && background->ChildCount() > 0) {
        engine::Node* first = &background->Child(0);
        // Off and then on gives a real change of state even if the child was active already. Only
        // the first child is treated this way.
        first->SetActive(false);
        first->SetActive(true);
    }
}

void ManageRostersHubUIView::OnStart() {
    MenuUIView::OnStart();
    Init(_view.Get());
    const Device primary = App::M().Device().Primary();
    SetControllerIndexForButtons(primary);
    ShowLocks();
    // ChooseTile stored this tile on the last visit. If the template has no button for it, the
    // default selection is used instead.
    const eElementID remembered = App::M().Menu().GetButtonHit(eElementID::ManageRostersHub);
    if (GetButton(remembered) != nullptr) {
        SelectButton(remembered, primary);
    } else {
        ResetButtonSelection(primary);
    }
    // The inputs are connected last, when the buttons, locks and selection are ready.
    if (auto* controller = dynamic_cast<ManageRostersHubUIController*>(Controller())) {
        Input().AddEventReceiver(UIInputType::BACK, controller, &ManageRostersHubUIController::HandleBackInput);
        Input().AddEventReceiver(UIInputType::SELECT, controller, &ManageRostersHubUIController::HandleSelectInput);
    }
}

void ManageRostersHubUIView::ShowLocks() const {
    for (engine::Node* tile : Buttons()) {
        if (engine::Animator* animator = tile->GetComponent<engine::Animator>()) {
            // Written for locked and unlocked tiles alike, so a repeated call also clears a lock
            // that no longer holds.
            animator->SetBool("appearLocked", ManageRostersHubUIController::IsLocked(UIElementID::Of(tile)));
        }
    }
}

void ManageRostersHubUIView::OnPressedButton(eElementID tile) {
    // A click can arrive while the hub is out of focus, and that test is made only here;
    // ChooseTile checks for suspended input itself.
    if (!focused() || Input().Suspended()) {
        return;
    }
    if (auto* controller = dynamic_cast<ManageRostersHubUIController*>(Controller())) {
        // A click brings no device with it, so the default device stands in.
        controller->ChooseTile(tile, App::M().Device().Default());
    }
}

void ManageRostersHubUIView::EnableButtonColliders(bool enabled) const {
    for (engine::HitArea* area : GetComponentsInChildren<engine::HitArea>()) {
        area->SetEnabled(enabled);
    }
}

// A tile is locked when it has a context but no entry exists for that context. A tile that maps to
// COUNT is open: it has no screen to look for.
bool ManageRostersHubUIController::IsLocked(eElementID tile) {
    const eGameFlowContext context = ContextOfTile(tile);
    return context != eGameFlowContext::COUNT && !GameFlowContextEntry::Exists(context);
}

void ManageRostersHubUIController::Init(UIElement* element, framework::GFContextComponent* component,
                                        UIScreenView* view) {
    MenuUIController::Init(element, component, view);
    // If the element is of another type this is null, and both ChooseTile and HandleBackInput then
    // do nothing.
    UIView = dynamic_cast<ManageRostersHubUIView*>(element);
}

// Acts on the press and ignores the other states. The result is false even after a tile was
// chosen, unlike HandleBackInput, which reports a handled press.
bool ManageRostersHubUIController::HandleSelectInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (state == UIInputState::DOWN) {
        ChooseTile(UIElementID::Of(UIKitExtensions::GetSelectedObject(device)), device);
    }
    return false;
}

void ManageRostersHubUIController::ChooseTile(eElementID tile, Device device) {
    if (!UIView || UIView->Input().Suspended() || tile == eElementID::Unknown) {
        return;
    }
    // Stored before the lock test, so a refused tile is remembered too and is selected again when
    // the hub next starts.
    App::M().Menu().SetButtonHit(eElementID::ManageRostersHub, tile);
    if (IsLocked(tile)) {
        UISound::Play(UISound::SoundType::eError);
        // Input is not suspended on this path, so the user can go on to another tile.
        return;
    }
    ManageRostersHubView* view = UIView->View();
    switch (tile) {
        case eElementID::ManageRostersHub_Lineups:
        case eElementID::ManageRostersHub_Reserves:
        case eElementID::ManageRostersHub_FreeAgents:
        case eElementID::ManageRostersHub_SwapPlayers:
            UISound::Play(UISound::SoundType::eSelect);
            // These four tiles differ only in their context, so the mapping used for the lock test
            // also gives the target.
            OwningComponent()->ContextMgr().RequestContextTransition(ContextOfTile(tile), {}, device);
            UIView->Input().Suspend();
            break;
        case eElementID::ManageRostersHub_LoadDelete:
            if (view != nullptr) {
                UISound::Play(UISound::SoundType::eSelect);
                // This tile goes out as an event and not as a context transition, although
                // IsLocked has tested its context above.
                view->DispatchEvent(UIEventID::eManageRostersOpenLoadDeleteScreen);
            }
            UIView->Input().Suspend();
            break;
        case eElementID::ManageRostersHub_Update:
            if (view != nullptr) {
                UISound::Play(UISound::SoundType::eSelect);
                view->DispatchEvent(UIEventID::eManageRostersRequestUpdate);
            }
            UIView->Input().Suspend();
            break;
        default:
            break;
    }
}

bool ManageRostersHubUIController::HandleBackInput(UIElement*, Device device, UIInputType, UIInputState state) {
    // Only the primary device can leave the hub. While input is suspended a press is ignored, so
    // the step back can't be requested twice.
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device) || !UIView || !UIView->View() ||
        UIView->Input().Suspended()) {
        return false;
    }
    UIView->View()->OnBackSelected();
    UIView->Input().Suspend();
    return true;
}

}  // namespace game
