/*
 * Lets the player shrink or enlarge the picture and keeps the chosen size. The view turns device
 * input into UI events, and the component, subscribed to them from Enter to Leave, turns each step
 * into an integer offset, clamps it and applies it at once as a camera viewport. A larger offset
 * means a smaller picture. Continuing stores the offset in the user's options and in the boot
 * settings, while backing out puts back the offset found on entry. RestoreChosenSize applies the
 * boot settings' value without the screen being open.
 */
#include "game/ui/screens/settings/options_screen_size_context.h"

#include <algorithm>
#include "framework/context/gf_context_mgr.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/camera.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/boot/records/global_data.h"
#include "game/camera/derby/derby_camera_manager.h"
#include "game/derby/derby_game.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/records/ui_constants.h"
#include "game/ui/screens/options/boot_settings_manager.h"

namespace game {

namespace {

// The same screen serves two flows that differ only in where they lead: the first entry returns to
// the context before it, the second moves on to the roster check. NavigateBack tells them apart by
// this last value.
const GameFlowContextEntry kScreenSizeEntries[] = {
    GameFlowContextEntry::Of<OptionsScreenSizeContext>(eGameFlowContext::eOptionsScreenSizeContext,
                                                       UIScreenID::eOptionsScreenSize, eGameFlowContext::eNoContext),
    GameFlowContextEntry::Of<OptionsScreenSizeContext>(eGameFlowContext::eOptionsScreenSizeInitialContext,
                                                       UIScreenID::eOptionsScreenSize,
                                                       eGameFlowContext::eRosterCheckContext),
};

}  // namespace

ENGINE_TYPE(OptionsScreenSizeVariables, MenuUIView) {
    ENGINE_FIELD(ScreenSizeBox);
    ENGINE_FIELD(AnimationController);
    ENGINE_FIELD(DescriptionLabel);
    ENGINE_FIELD(SelectPrompt);
}

ENGINE_TYPE(OptionsScreenSizeView, UIScreenView) {}

// Without a view instance no input receiver is attached. Vertical input uses the repeating
// variant, unlike select and back, which act on a single press.
void OptionsScreenSizeVariables::OnStart() {
    MenuUIView::OnStart();
    if (OptionsScreenSizeView* view = UIScreenFactory::OptionsScreenSizeViewInstance()) {
        Input().AddEventReceiver(UIInputType::SELECT, view, &OptionsScreenSizeView::HandleSelectInput);
        Input().AddEventReceiver(UIInputType::BACK, view, &OptionsScreenSizeView::HandleBackInput);
        AddRepeatingDirectionalInputEventReceiver(UIInputType::ANALOG_VERTICAL, view,
                                                  &OptionsScreenSizeView::HandleDirectionalInput);
    }
}

void OptionsScreenSizeView::ResolveAssets() {
    _menuVariables = uiObject->GetComponent<OptionsScreenSizeVariables>();
    _menuVariables->DescriptionLabel->SetKey("ResizeScreenDescription");
    _menuVariables->OnAnimationFinished.Add(this, &OptionsScreenSizeView::OnAnimationFinished);
}

void OptionsScreenSizeView::Show() {
    UIScreenView::Show();
    _menuVariables->ScreenSizeBox->GetNode().SetActive(true);
    SetCommonBackgroundVisibility(true);
    // The select prompt appears only until a size has been confirmed once; eNavContinue sets the
    // flag that hides it on later visits.
    MenuUtils::SetActive(_menuVariables->SelectPrompt, !UISession::MainUser()->Options()->HasChoosenScreenSize);
    // Rearms BeginLeaving; without this, a second visit would ignore all input, since the flag
    // stays set after the first exit.
    _leavingScreen = false;
    OnEntered();
}

// Only starts the outro. The base class's Hide and OnLeft wait for OnAnimationFinished, so the
// screen stays up while the clip plays.
void OptionsScreenSizeView::Hide() {
    PlayAnimation(_menuVariables->AnimationController,
                  engine::ToInt(OptionsScreenSizeVariables::eAnimationList::Outro));
}

void OptionsScreenSizeView::OnAnimationFinished(OptionsScreenSizeVariables::eAnimationList clip) {
    if (clip == OptionsScreenSizeVariables::eAnimationList::Outro) {
        UIScreenView::Hide();
        OnLeft();
    }
}

// Lets one exit through per showing. The exchange comes last so that a release or a non-primary
// device does not set the flag; the first valid press reads false, sets it and passes, and any
// later select or back press is refused.
bool OptionsScreenSizeView::BeginLeaving(Device device, UIInputState state) {
    return state == UIInputState::DOWN && framework::DeviceExt::IsPrimary(device) &&
           !std::exchange(_leavingScreen, true);
}

bool OptionsScreenSizeView::HandleSelectInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (!BeginLeaving(device, state)) {
        return false;
    }
    UISound::Play(UISound::SoundType::eSelect);
    OnContinueSelected();
    return true;
}

bool OptionsScreenSizeView::HandleBackInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (!BeginLeaving(device, state)) {
        return false;
    }
    OnBackSelected();
    return true;
}

// Needs a primary device to exist but does not compare it with the device that sent the input.
// Once leaving has begun the size is frozen, so the value being confirmed or dropped can't shift.
bool OptionsScreenSizeView::HandleDirectionalInput(UIElement*, Device, UIInputType, UIInputState state) {
    // Until somebody has pressed start, no one owns the picture's size.
    if (_leavingScreen || App::M().Device().Primary() == Device::Invalid ||
        (state != UIInputState::UP && state != UIInputState::DOWN)) {
        return false;
    }
    DispatchEvent(
        state == UIInputState::UP ? UIEventID::eOptionScreenSizeIncreased : UIEventID::eOptionScreenSizeDecreased,
        this);
    return true;
}

OptionsScreenSizeContext::OptionsScreenSizeContext(framework::GFAsyncTaskMgr& asyncTaskMgr,
                                                   std::string_view uiLayerName, UIScreenID uiScreenId,
                                                   eGameFlowContext nextContext)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    AddScreenComponent<OptionsScreenSizeComponent>(nextContext);
}

OptionsScreenSizeComponent::OptionsScreenSizeComponent(eGameFlowContext nextContext)
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntered),
      _nextContext(nextContext) {}

Device OptionsScreenSizeComponent::GetDevice() {
    return UIScreenFactory::OptionsScreenSizeViewInstance()->PrimaryDevice();
}

framework::GFAsyncTaskPtr OptionsScreenSizeComponent::Enter(std::uint32_t actionTaskUid) {
    _subscriptions.Add(UIScreenFactory::OptionsScreenSizeViewInstance()->OnUIScreenViewEvent, this,
                       &OptionsScreenSizeComponent::OnUICallback);
    // The starting offset is kept twice: _changes follows each step, while _original stays put so
    // that backing out can return to it.
    _original = _changes = UISession::MainUser()->Options()->ScreenSizeSelection();
    return MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
}

framework::GFAsyncTaskPtr OptionsScreenSizeComponent::Leave(std::uint32_t actionTaskUid) {
    _subscriptions.Clear();
    return MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
}

void OptionsScreenSizeComponent::OnUICallback(UIEventID eventId, const std::any&) {
    User& user = *UISession::MainUser();
    switch (eventId) {
        case UIEventID::eNavBack:
            // Steps were already visible on the cameras, so cancelling has to redraw the old size;
            // nothing was written to the options yet.
            ShowOffset(_original);
            return NavigateBack();
        case UIEventID::eNavContinue:
            // Both option values are set before SaveOptionsData so that the save can include them.
            // The boot settings get their own copy, which RestoreChosenSize reads.
            user.Options()->HasChoosenScreenSize = true;
            user.Options()->SetScreenSizeSelection(_changes);
            user.SaveOptionsData();
            BootSettingsManager::SetScreenSize(_changes);
            return NavigateBack();
        case UIEventID::eOptionScreenSizeIncreased:
            // Increasing the picture lowers the offset, because the offset is the part cut away
            // from the screen.
            return ShowOffset(_changes - 1);
        case UIEventID::eOptionScreenSizeDecreased:
            return ShowOffset(_changes + 1);
        default:
            return;
    }
}

void OptionsScreenSizeComponent::ShowOffset(int offset) {
    const OptionsConstants& limits = GlobalData::Instance()->UiConstantsAsset()->OptionsConstants();
    // Storing the clamped value keeps presses at a limit from piling up: with a maximum of 10,
    // stepping from 10 gives 11, clamped to 10, and one step the other way shows 9 at once.
    _changes = std::clamp(offset, limits.MinScreenSizeOffset(), limits.MaxScreenSizeOffset());
    SetRectSize(_changes, limits.SizeOffsetMultiplier());
}

void OptionsScreenSizeComponent::SetRectSize(int changes, float multiplier) {
    // Half the offset on each side, so that the same offset always gives exactly the same picture.
    const float offset = static_cast<float>(changes) * multiplier;
    // For example, an offset of 4 with a multiplier of 0.01 gives 0.04, so the viewport starts at
    // 0.02 on both axes and spans 0.96 of each, staying centred.
    SetViewport({offset * 0.5f, offset * 0.5f, 1.0f - offset, 1.0f - offset});
}

// Acts only when a size is stored and the options passed in are the main user's own object;
// another user's options leave the picture alone.
void OptionsScreenSizeComponent::RestoreChosenSize(const Options& options) {
    User* mainUser = UISession::MainUser();
    const std::optional<int> chosen = BootSettingsManager::ScreenSize();
    // The order matters: each instance or pointer is tested before the next condition reads
    // through it. The camera checks also cover SetViewport, which uses both UI cameras directly.
    if (!chosen || mainUser == nullptr || mainUser->Options().get() != &options || !UIManager::IsValid() ||
        UIManager::Instance()->UIKitCamera == nullptr || UIManager::Instance()->UIKitForegroundCamera() == nullptr ||
        !GlobalData::IsValid() || GlobalData::Instance()->UiConstantsAsset() == nullptr) {
        return;
    }
    const OptionsConstants& limits = GlobalData::Instance()->UiConstantsAsset()->OptionsConstants();
    // The stored value is clamped again, so one outside the current limits still gives an allowed
    // size. The options are updated in memory only, with no save here.
    const int offset = std::clamp(*chosen, limits.MinScreenSizeOffset(), limits.MaxScreenSizeOffset());
    mainUser->Options()->SetScreenSizeSelection(offset);
    mainUser->Options()->HasChoosenScreenSize = true;
    SetRectSize(offset, limits.SizeOffsetMultiplier());
}

// Takes the visible share directly, bypassing offsets and their limits: 0.9 leaves a margin of
// 0.05 on every side, and 1 fills the screen.
void OptionsScreenSizeComponent::SetRectRatio(float ratio) {
    const float margin = (1.0f - ratio) * 0.5f;
    SetViewport({margin, margin, ratio, ratio});
}

// Both UI cameras get the same rectangle so that their layers stay aligned. The derby camera
// follows only if a derby is running and its manager is of the derby kind.
void OptionsScreenSizeComponent::SetViewport(const engine::Rect& viewport) {
    UIManager::Instance()->UIKitCamera->viewport = viewport;
    UIManager::Instance()->UIKitForegroundCamera()->viewport = viewport;
    if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance()) {
        if (const auto* camera = dynamic_cast<DerbyCameraManager*>(derby->cameraManager());
            camera != nullptr && camera->DerbyCamera() != nullptr) {
            camera->DerbyCamera()->viewport = viewport;
        }
    }
}

// Continue and back both end here, so in the roster check flow even backing out goes forward.
// Otherwise the back transition is requested for the view's primary device.
void OptionsScreenSizeComponent::NavigateBack() {
    if (_nextContext == eGameFlowContext::eRosterCheckContext) {
        RequestGameFlow(_nextContext);
    } else {
        ContextMgr().RequestContextBackTransition({}, {}, GetDevice());
    }
}

}  // namespace game
