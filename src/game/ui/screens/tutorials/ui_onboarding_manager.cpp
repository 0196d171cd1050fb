/*
 * Leads the user through the roster editor one instruction at a time. ManageRostersTutorial sets
 * the preset and the index, and OnUpdate then shows explanations as popups that a select press
 * dismisses, while instructions that ask for an action wait for CompleteInstruction. The index,
 * the input status and the banner flag carry the state between these calls. Once the index passes
 * the last instruction, completion is saved and ExitTutorial gives the editor back.
 */
#include "game/ui/screens/tutorials/ui_onboarding_manager.h"

#include "engine/audio/sound_clip.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "game/boot/records/global_data.h"
#include "game/debug/records/debug_pages.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/framework/views/ui_screen_id.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/prompts/prompt_manager.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_ui_view.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_view.h"
#include "game/ui/screens/rosters/roster_editor_component.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/screens/tutorials/onboarding_model.h"
#include "game/ui/screens/tutorials/onboarding_panel.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

// Turns a distance between two world positions into the height of the arrow sprite.
constexpr float kArrowUnitsPerMetre = 500.0f;
constexpr float kEditorInputDelay = 0.5f;
/// From one line of a Japanese popup text to the next: a little looser than the font's own lines.
constexpr float kJapanesePopupLineSpacing = 36.0f;

IndependantMenuView& TutorialOverlay() {
    return *engine::Ref<IndependantMenuView>(App::V().IndependentMV());
}

/// The page of the roster hub whose rows, swaps and page stepper the roster tutorial explains.
ManageRostersHubLineupsUIView* LineupsEditor() {
    // The page may not exist, in which case callers get null and have to skip it.
    const UIScreenView* page = UIScreenFactory::Get(UIScreenID::eManageRostersHubLineups);
    return page != nullptr ? page->UIObject()->GetComponentInChildren<ManageRostersHubLineupsUIView>() : nullptr;
}

// Moves a node in the plane only; its own z is kept, so its depth does not change.
void PlaceOnScreen(engine::Node* node, engine::Vec2 position) {
    if (node != nullptr) {
        node->SetLocalPosition({position, node->LocalPosition().z});
    }
}

}  // namespace

ENGINE_TYPE(UIOnboardingPointerArrow, engine::Component) {
    ENGINE_FIELD(arrow);
    ENGINE_FIELD(pointFrom);
    ENGINE_FIELD(pointTowards);
}

ENGINE_TYPE(Popup_Onboarding_Manager, SegmentUIView) {
    ENGINE_FIELD(scrim);
    ENGINE_FIELD(scrimNoCircle);
    ENGINE_FIELD(frame);
    ENGINE_FIELD(lowerLetterbox);
    ENGINE_FIELD(titleText);
    ENGINE_FIELD(infoText);
    ENGINE_FIELD(upperText);
    ENGINE_FIELD(continueText);
    ENGINE_FIELD(arrow);
}

ENGINE_TYPE(UIOnboardingManager, engine::Component) {
    ENGINE_FIELD(OnboardingDataObj);
    type.Method("ManageRostersTutorial", &UIOnboardingManager::ManageRostersTutorial).Invoke("Manage Rosters Tutorial");
    type.Method("ExitTutorial", &UIOnboardingManager::ExitTutorial).Invoke("Exit Tutorial");
}

void UIOnboardingManager::Init() {
    GlobalData::Instance()->CreateUIOnboardingDebugMenu();
}

// The angle to the upward direction has no sign, so the side decides it: from (0, 0) to (1, 0) it
// is 90, and the target on the right makes it -90. The sprite is then centred at (0.5, 0) with a
// height of 1 * 500 = 500.
void UIOnboardingPointerArrow::RecalculateArrow() const {
    const engine::Vec2 from(pointFrom->Position());
    const engine::Vec2 to(pointTowards->Position());
    const float angle = engine::Angle(to - from, engine::Vec2(0.0f, 1.0f));
    arrow->GetNode().SetLocalEulerAngles({0.0f, 0.0f, from.x < to.x ? -angle : angle});
    arrow->GetNode().SetPosition({(from + to) / 2.0f, 0.0f});
    arrow->SetHeight(std::floor(engine::Distance(from, to) * kArrowUnitsPerMetre));
}

// The two scrims exclude each other, and the arrow goes with the circle, since without one there
// is no spot to point at.
void Popup_Onboarding_Manager::SetUseCircles(bool useCircle) const {
    SetShown(scrim, useCircle);
    SetShown(scrimNoCircle, !useCircle);
    SetShown(arrow, useCircle);
}

// Reads the target positions once, on being shown, so they must be set before that. The arrow
// comes after the moves because it is measured from current positions.
void Popup_Onboarding_Manager::OnEnable() {
    PlaceOnScreen(scrim, targetPos);
    PlaceOnScreen(scrimNoCircle, targetPos);
    PlaceOnScreen(frame, frameTargetPos);
    if (arrow) {
        arrow->RecalculateArrow();
    }
    if (infoText && engine::TextTable::Get().LanguageName() == "Japanese") {
        infoText->SetLinePitch(kJapanesePopupLineSpacing);
    }
}

// Null covers three cases: no preset, an index of -1, and an index past the end. OnUpdate has
// ruled out the first, so it takes null as the end of the tutorial.
const UIOnboardingItem* UIOnboardingManager::CurrentInstruction() const {
    const bool exists =
        CurrentPreset != nullptr && instructionIndex >= 0 && instructionIndex < std::ssize(CurrentPreset->instructions);
    return exists ? &CurrentPreset->instructions[instructionIndex] : nullptr;
}

// Shows no instruction itself; the next OnUpdate picks up index 0. The prompts stay locked until
// ExitTutorial.
void UIOnboardingManager::ManageRostersTutorial() {
    CurrentPreset = OnboardingDataObj->GetTutorial(eUIOnboardingType::ManageRosters);
    instructionIndex = 0;
    SetShown(TutorialOverlay().lowerLetterbox, true);
    LockEditorPrompts(true);
}

// Ignores an action that is not the one being waited for, so actions may be reported at any time
// and in any order without skipping a step.
void UIOnboardingManager::CompleteInstruction(eManageRostersInstruction type) {
    if (CurrentInstruction() != nullptr && CurrentInstruction()->instructionType == type) {
        _inputStatus = eInputStatus::Idle;
        ++instructionIndex;
        // The banner tells the next action to take; the popup of a next instruction that is one replaces it.
        if (const UIOnboardingItem* next = CurrentInstruction();
            next != nullptr && next->instructionType > eManageRostersInstruction::NonInteractiveWithoutCircle) {
            ShowUpperText(*next);
        }
    }
}

bool UIOnboardingManager::IsActive(eUIOnboardingType screen) const {
    return CurrentPreset != nullptr && OnboardingPanel::IsValid() && CurrentPreset->screen == screen;
}

void UIOnboardingManager::OnUpdate() {
    if (CurrentPreset == nullptr) {
        return;
    }
    // A question asked over the editor, such as whether to save on the way out, covers the banner as it covers the
    // page; the banner comes back when the question is answered with a stay.
    if (_hasUpperText) {
        SetShown(TutorialOverlay().onboardingUpperText, !App::M().Popup().open());
    }
    const UIOnboardingItem* item = CurrentInstruction();
    // While a popup is up, nothing else is looked at. Dismissing ends this update's work, so a
    // following popup appears in a later update and the same press cannot close it too.
    if (_inputStatus == eInputStatus::DisplayingMessageWindow) {
        if (InputManagerAbstractionLayer::Instance()->GetButtonDown(
                InputUtils::GetInputName(InputUtils::eInput::UI_Select, App::M().Device().Default()))) {
            DismissPopup();
        }
    } else if (item == nullptr) {
        // Every instruction was followed: the tutorial is not offered again.
        App::M().Onboarding().SetCompleted(eOnboardingType::ManageRosters, true);
        OnboardingManager::SaveProgress();
        // Comes last, because it clears the preset and with it stops further updates.
        ExitTutorial();
    } else if (item->instructionType <= eManageRostersInstruction::NonInteractiveWithoutCircle) {
        // Relies on the order of the enum: values up to NonInteractiveWithoutCircle are popups,
        // and those above it wait for the user's action.
        ShowTutorialPopup(*item);
    }
}

void UIOnboardingManager::ShowTutorialPopup(const UIOnboardingItem& item) {
    // The developers' menu would cover the spot that the popup points at.
    debug::HideMenu();
    Popup_Onboarding_Manager& popup = *TutorialOverlay().onboardingPopup;
    popup.targetPos = item.highlightPosition;
    popup.frameTargetPos = item.textBoxPosition;
    popup.titleText->SetKey(item.title);
    popup.infoText->SetKey(item.description);
    popup.SetUseCircles(item.instructionType == eManageRostersInstruction::NonInteractive);
    // Shown only after the positions are set, since the popup's OnEnable reads them. DismissPopup
    // hides it between two instructions, so OnEnable runs anew for each.
    SetShown(&popup, true);
    SetShown(TutorialOverlay().onboardingUpperText, false);
    _hasUpperText = false;
    SetEditorInput(false);
    _inputStatus = eInputStatus::DisplayingMessageWindow;
}

// After the last instruction there is no next one, and input stays off here; the following
// OnUpdate finishes the tutorial, and ExitTutorial turns it on again.
void UIOnboardingManager::DismissPopup() {
    SetShown(TutorialOverlay().onboardingPopup, false);
    _inputStatus = eInputStatus::Idle;
    ++instructionIndex;
    const UIOnboardingItem* next = CurrentInstruction();
    if (next != nullptr && next->instructionType != eManageRostersInstruction::NonInteractive) {
        StartRoutine(EnableEditorInputLater());
        ShowUpperText(*next);
    }
}

void UIOnboardingManager::ShowUpperText(const UIOnboardingItem& item) {
    TutorialOverlay().onboardingUpperText->infoText->SetKey(item.description);
    // With a question open the banner stays hidden, but the flag below is set all the same, so
    // OnUpdate brings it up once the question is gone.
    SetShown(TutorialOverlay().onboardingUpperText, !App::M().Popup().open());
    _hasUpperText = true;
}

// Serves both the finished tutorial and an early exit, and does not itself mark anything
// completed. The status must be idle by the time the delayed routine resumes, or the editor would
// stay without input.
void UIOnboardingManager::ExitTutorial() {
    CurrentPreset = nullptr;
    instructionIndex = -1;
    _inputStatus = eInputStatus::Idle;
    LockEditorPrompts(false);
    SetShown(TutorialOverlay().onboardingPopup, false);
    SetShown(TutorialOverlay().onboardingUpperText, false);
    _hasUpperText = false;
    SetShown(TutorialOverlay().lowerLetterbox, false);
    StartRoutine(EnableEditorInputLater());
}

// Does nothing when the editor screen or its prompts are absent. Each lock needs its matching
// unlock, which ExitTutorial makes.
void UIOnboardingManager::LockEditorPrompts(bool isLocked) const {
    using enum PromptManager::ButtonHint;
    const UIScreenView* editor = UIScreenFactory::Get(UIScreenID::eManageRosters);
    if (PromptManager* prompts =
            editor != nullptr ? editor->UIObject()->GetComponentInChildren<PromptManager>() : nullptr) {
        for (const PromptManager::ButtonHint hint : {button_2, b_R1, b_L1}) {
            prompts->LockPrompt(hint, isLocked);
        }
    }
}

// The menu's buttons and the lineup page are looked up separately on each call, so either may be
// missing without keeping the other from being switched.
void UIOnboardingManager::SetEditorInput(bool isEnabled) const {
    const UIScreenView* editor = UIScreenFactory::Get(UIScreenID::eManageRosters);
    if (MenuUIView* menu = editor != nullptr ? editor->UIObject()->GetComponent<MenuUIView>() : nullptr) {
        menu->EnableButtons(isEnabled);
    }
    if (ManageRostersHubLineupsUIView* lineups = LineupsEditor()) {
        lineups->EnableButtonColliders(isEnabled, !isEnabled);
    }
}

// Waits half a second so that the press that closed a popup does not also act on the editor. The
// status is read after the wait, not before, as it may have changed by then.
engine::Routine UIOnboardingManager::EnableEditorInputLater() {
    co_await engine::Seconds(kEditorInputDelay);
    // A popup that came up meanwhile keeps the editor's input off: its closing press must pick nobody.
    if (_inputStatus != eInputStatus::DisplayingMessageWindow) {
        SetEditorInput(true);
    }
}

}  // namespace game
