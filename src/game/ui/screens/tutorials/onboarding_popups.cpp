/*
 * Runs the two tutorial popups and the panel that explains the controls. A popup sets the
 * simulation's pause menu state in Init and clears it in OnDestroy, while CloseAndResume lifts the
 * pause itself. The controllers hand a primary press to their view: the full-screen one turns a
 * page or closes, the other one closes, marks its tutorial completed and saves. The controls panel
 * needs Initialize before ShowOnboarding, as that chooses the sprites to light.
 */
#include "game/ui/screens/tutorials/onboarding_popups.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/sprite.h"
#include "game/boot/records/build_platform.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/models/device_model.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/screens/tutorials/onboarding_panel.h"
#include "game/ui/screens/tutorials/ui_onboarding_manager.h"

namespace game {

namespace {

/// The width of a controls entry's mask of highlighted buttons.
constexpr std::size_t kMaskBits = 32;

// Lets through one event of a press, the DOWN of the default device, so that its other states
// neither turn a second page nor confirm twice.
bool IsPrimaryPress(Device device, UIInputState state) {
    return state == UIInputState::DOWN && device == App::M().Device().Default();
}

}  // namespace

ENGINE_TYPE(OnboardingPopupViewBase, PopupUIView) {
    ENGINE_FIELD(genericGameplayPanel);
}

ENGINE_TYPE(FullScreenOnboardingPopupUIView, OnboardingPopupViewBase) {
    type.Method("ShowDerby", &FullScreenOnboardingPopupUIView::ShowDerby);
    type.Method("ShowFranchise", &FullScreenOnboardingPopupUIView::ShowFranchise);
    type.Method("ShowBaseRunning", &FullScreenOnboardingPopupUIView::ShowBaseRunning);
}

ENGINE_TYPE(FullScreenOnboardingPopupUIController, PopupUIController) {}

ENGINE_TYPE(PopupOnboardingView, OnboardingPopupViewBase) {}

ENGINE_TYPE(PopupOnboardingController, PopupUIController) {}

ENGINE_TYPE(ControlsOnboardingPanel, engine::Component) {
    ENGINE_FIELD(Title);
    ENGINE_FIELD(Description);
    ENGINE_FIELD(ConsoleAButtonHighlightSprites);
    ENGINE_FIELD(ConsoleBButtonHighlightSprites);
    ENGINE_FIELD(PCButtonHighlightsprites);
    ENGINE_FIELD(ConsoleAGamePad);
    ENGINE_FIELD(ConsoleBGamePad);
    ENGINE_FIELD(PcGamePad);
}

ENGINE_TYPE(OnboardingEntry, engine::Component) {
    ENGINE_FIELD(scrollIndex);
    ENGINE_FIELD(entryIndex);
    ENGINE_FIELD(Scheme);
    type.Method("Enable", &OnboardingEntry::Enable);
}

// Pairs with OnDestroy, which takes the state back however the popup ends. With no simulation
// there is nothing to hold, and the popup simply opens.
void OnboardingPopupViewBase::Init() {
    PopupUIView::Init();
    if (SimulationManager::IsValid()) {
        SimulationManager::Instance()->SetPauseMenu(true);
    }
}

void OnboardingPopupViewBase::OnDestroy() {
    if (SimulationManager::IsValid()) {
        SimulationManager::Instance()->SetPauseMenu(false);
    }
    PopupUIView::OnDestroy();
}

std::string OnboardingPopupViewBase::CorrectStringsForSwitchMapping(const std::string& text) {
    return OnboardingPanel::CorrectStringsForSwitchMapping(text);
}

// Takes text keys. The title is capitalised after the lookup, because the key itself has to reach
// the table unchanged.
void OnboardingPopupViewBase::ShowTexts(const std::string& titleKey, const std::string& textKey) const {
    SetLabel(genericGameplayPanel->titleText, engine::ToUpper(engine::Localize(titleKey)));
    SetLabel(genericGameplayPanel->infoText, engine::Localize(textKey));
}

void OnboardingPopupViewBase::CloseAndResume() const {
    PopupController()->Close();
    if (SimulationManager::IsValid()) {
        SimulationManager::Instance()->SetPause(false);
    }
}

// Starts one before the first page, as Next steps forward before it shows anything. A type with no
// tutorial, or with no pages, closes the popup at once.
void FullScreenOnboardingPopupUIView::ShowTutorial(eUIOnboardingType type) {
    _currentUITutorial = OnboardingManager::Instance()->OnboardingDataObj->GetTutorial(type);
    pageIndex = -1;
    Next();
}

void FullScreenOnboardingPopupUIView::Next() {
    // The index moves before the test: with three pages, successive calls show 0, 1 and 2, and the
    // fourth raises it to 3 and closes.
    if (_currentUITutorial != nullptr && ++pageIndex < std::ssize(_currentUITutorial->instructions)) {
        ShowGeneric(_currentUITutorial->instructions[pageIndex]);
    } else {
        CloseAndResume();
    }
}

bool FullScreenOnboardingPopupUIController::HandleSelectInput(UIElement* element, Device device, UIInputType type,
                                                              UIInputState state) {
    if (!IsPrimaryPress(device, state)) {
        return false;
    }
    // A view without a tutorial shows a single instruction, so there is no page to turn and the
    // press closes it.
    if (auto* view = _popupView.As<FullScreenOnboardingPopupUIView>(); view->CurrentUITutorial() != nullptr) {
        view->Next();
    } else {
        Close();
    }
    return true;
}

// Keeps the address of the item, not a copy, so the item must outlive the popup: Complete still
// writes to it.
void PopupOnboardingView::ShowGeneric(const PopupTutorial& item) {
    CurrentTutorial = &item;
    ShowTexts(item.Title, item.ShortDescription);
    GetNode().SetActive(true);
}

// Needs the tutorial that ShowGeneric sets; the controller checks for it before calling.
void PopupOnboardingView::Complete() {
    CloseAndResume();
    CurrentTutorial->SetIsCompleted(true);
    // Left for the next save, the confirmation was lost whenever the player quit before one came, and the word about
    // the mode came back in every later session.
    OnboardingManager::SaveProgress();
}

// Leaving for the start menu closes the popup without marking the tutorial completed.
void PopupOnboardingView::HandleReturningToStartMenu(bool isReturning) {
    if (isReturning) {
        CloseAndResume();
    }
}

bool PopupOnboardingController::HandleSelectInput(UIElement* element, Device device, UIInputType type,
                                                  UIInputState state) {
    if (!IsPrimaryPress(device, state)) {
        return false;
    }
    if (auto* view = _popupView.As<PopupOnboardingView>(); view->CurrentTutorial != nullptr) {
        view->Complete();
    }
    return true;
}

// Until this has run, the set of highlights is empty and ShowOnboarding lights nothing. A platform
// other than the two consoles gets the PC set.
void ControlsOnboardingPanel::Initialize(BuildPlatform platform) {
    if (platform == BuildPlatform::ConsoleA) {
        _buttonHighlightSprites = ConsoleAButtonHighlightSprites;
        _gamePadImage = ConsoleAGamePad;
    } else if (platform == BuildPlatform::ConsoleB) {
        _buttonHighlightSprites = ConsoleBButtonHighlightSprites;
        _gamePadImage = ConsoleBGamePad;
    } else {
        _buttonHighlightSprites = PCButtonHighlightsprites;
        _gamePadImage = PcGamePad;
    }
}

int ControlsOnboardingPanel::GetCategoryCount(eControlSchemes category) const {
    return _categoryMap.contains(category) ? static_cast<int>(_categoryMap.at(category).size()) : 0;
}

void ControlsOnboardingPanel::ShowOnboarding(eControlSchemes category, int index) const {
    // A button of the list that names an entry the category lacks leaves the panel as it was.
    const auto found = _categoryMap.find(category);
    if (found == _categoryMap.end() || index < 0 || index >= std::ssize(found->second)) {
        return;
    }
    const Entry& entry = found->second[index];
    SetLabel(Title, engine::Localize(entry.Title));
    SetLabel(Description, engine::Localize(entry.Description));
    // The screen's data may give more highlights than the mask has bits; those past its width are never lit.
    const auto mask = static_cast<std::uint32_t>(entry.HighlightedButtons);
    // Bit n belongs to sprite n: a mask of 5, binary 101, shows slots 0 and 2 and hides the
    // others, so nothing stays lit from the entry before. The width is tested before the shift,
    // since shifting a 32-bit value by 32 or more is undefined.
    for (std::size_t slot = 0; slot < _buttonHighlightSprites.size(); ++slot) {
        SetShown(_buttonHighlightSprites[slot], slot < kMaskBits && ((mask >> slot) & 1U) != 0);
    }
    SetShown(_gamePadImage, entry.HighlightedButtons > 0);
}

// The panel is optional: without one, only the entry's own node is switched.
void OnboardingEntry::Enable(bool enable) const {
    GetNode().SetActive(enable);
    if (const auto* panel = GetComponent<ControlsOnboardingPanel>()) {
        panel->ShowOnboarding(Scheme, entryIndex);
    }
}

}  // namespace game
