/*
 * Shows the credits in two ways: as a list the user scrolls, and as a roll that moves up the
 * screen by itself. CreditsVariables builds the list in OnStart and handles back and scroll input,
 * while CreditsView reuses a pool of labels for the roll. ResolveAssets must run before Update, as
 * it finds the menu and fills the lines. Each Update moves the labels, retires those past the top,
 * then tries to start the next line or, when none are left, waits for the last to leave.
 */
#include "game/ui/screens/credits/credits_view.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/slider.h"
#include "game/localization/ui_localization.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/settings/settings_view.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

/// A line of the pool is in use while its node is active.
bool IsRolling(const engine::Ref<engine::Label>& line) {
    return line->GetNode().IsActive();
}

// Half the screen's height plus the offset: a height of 1080 gives 540 + 250 = 790. Lines start at
// y = -790 and are retired once above 790.
float RollLimit() {
    return UIManager::Instance()->UIKitScreenHeight() / 2.0f + CreditsView::kScreenOffset;
}

}  // namespace

ENGINE_TYPE(CreditsLineStyle) {
    ENGINE_FIELD(font);
    ENGINE_FIELD(fontSize);
    ENGINE_FIELD(topGradient);
    ENGINE_FIELD(bottomGradient);
    ENGINE_FIELD(frameGap);
}

ENGINE_TYPE(CreditsVariables, MenuUIView) {
    ENGINE_FIELD(credits);
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(verticalScrollBar);
    ENGINE_FIELD(_listLine);
    ENGINE_FIELD(_screenTitle);
    ENGINE_FIELD(_labelArray);
    ENGINE_FIELD(_styles);
    ENGINE_FIELD(_scrollSpeed);
    ENGINE_FIELD(_creditsScrollSpeed);
    ENGINE_FIELD(_creditsScrollInc);
}

ENGINE_TYPE(CreditsView, UIScreenView) {}

void CreditsVariables::OnStart() {
    MenuUIView::OnStart();
    if (_titleBarAnchor) {
        App::V()
            .Segment()
            .Instantiate<TitleBarView>(eElementID::SegmentTitleBar, _titleBarAnchor)
            ->InitWithPath("SettingsLabel", "CreditsTitle");
    }
    if (_songBarAnchor) {
        App::V().Segment().Instantiate(eElementID::SegmentSongBar, _songBarAnchor, true);
    }
    FillList();
    Input().AddEventReceiver(UIInputType::BACK, this, &CreditsVariables::HandleBackInput);
    Input().AddEventReceiver(UIInputType::ANALOG_VERTICAL, this, &CreditsVariables::HandleDirectionalInput);
    Input().AddEventReceiver(UIInputType::DPAD_VERTICAL, this, &CreditsVariables::HandleDirectionalInput);
}

void CreditsVariables::Write(engine::Label& label, const CreditsLabel& line) const {
    const CreditsLineStyle& style = StyleOf(line.type);
    label.SetText(line.text);
    label.SetFontName(style.font);
    label.SetFontSize(style.fontSize);
    label.SetGradient(style.topGradient, style.bottomGradient);
    // For a label of the pool this also marks it as in use, since IsRolling reads the same flag.
    label.GetNode().SetActive(true);
}

void CreditsVariables::FillList() const {
    constexpr float kLineHeightShare = 1.5f;
    for (const CreditsLabel& line : credits->ToLabels()) {
        engine::Label& label = *engine::Instantiate(*_listLine, _listLine->GetNode().Parent());
        Write(label, line);
        label.SetHeight(label.FontSize() * kLineHeightShare);
    }
}

bool CreditsVariables::HandleBackInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (App::M().Popup().IsControllerDisconnectPopupOpen() || device != Controller()->UserDevice() ||
        state != UIInputState::DOWN) {
        return false;
    }
    UISound::Play(UISound::SoundType::eBack);
    const SettingsView* settings = UIScreenFactory::SettingsViewInstance();
    // Without a settings view the credits are a screen of their own, and the view handles going
    // back. Otherwise the menu closes and the settings menu gets its focus, visibility and
    // selection back.
    if (settings == nullptr) {
        View()->OnBackSelected();
        return true;
    }
    MenuController()->Close(false);
    settings->MenuVariables()->SetFocused(true);
    settings->MenuVariables()->GetNode().SetActive(true);
    settings->MenuVariables()->ResetButtonSelection(device);
    return true;
}

bool CreditsVariables::HandleDirectionalInput(UIElement*, Device device, UIInputType type, UIInputState state) {
    if (App::M().Popup().IsControllerDisconnectPopupOpen()) {
        return false;
    }
    if (device != Controller()->UserDevice()) {
        return true;
    }
    if (type == UIInputType::DPAD_VERTICAL) {
        if (state != UIInputState::NONE) {
            ScrollStep(state);
        }
        return true;
    }
    // The stick reports only changes of its direction; a second report of the same hold is no new step.
    if (state != UIInputState::NONE && state != _repeatState) {
        ScrollStep(state);
        // The old routine is stopped first, or turning straight from up to down would leave two of
        // them scrolling at once.
        _repeat.Stop();
        _repeat = StartRoutine(ScrollWhileHeld());
    }
    // Stored for NONE as well, which is how a release ends ScrollWhileHeld.
    _repeatState = state;
    return true;
}

void CreditsVariables::ScrollStep(UIInputState direction) const {
    const bool isBackwards = direction == UIInputState::UP || direction == UIInputState::LEFT;
    // With the default increment, up or left from 0.5 gives 0.495 and any other direction gives
    // 0.505.
    verticalScrollBar->SetValue(verticalScrollBar->Value() + (isBackwards ? -_creditsScrollInc : _creditsScrollInc));
}

engine::Routine CreditsVariables::ScrollWhileHeld() {
    while (true) {
        // The wait comes first, since the caller has already made one step and stores the new
        // _repeatState only after starting this routine.
        co_await engine::RealSeconds(_creditsScrollSpeed);
        if (_repeatState == UIInputState::NONE) {
            co_return;
        }
        ScrollStep(_repeatState);
    }
}

void CreditsVariables::PlayCloseViewAnim() {
    if (MenuUtils::PlayUnlessCurrent(&GetNode(), "close")) {
        Input().Destroy();
        UISound::Play(UISound::SoundType::eHighlight);
    }
}

void CreditsView::ResolveAssets() {
    _menuVariables = uiObject->GetComponent<CreditsVariables>();
    if (_menuVariables->_screenTitle) {
        _menuVariables->_screenTitle->SetText(UILocalization::kCreditsTitle());
    }
    // The texts are localized here, and the roll keeps them until SetData is called again.
    SetData(_menuVariables->credits->ToLabels());
}

void CreditsView::Show() {
    UIScreenView::Show();
    Reset();
    SetCommonBackgroundVisibility(true);
    OnEntered();
}

void CreditsView::Hide() {
    UIScreenView::Hide();
    OnLeft();
}

void CreditsView::Reset() {
    for (const engine::Label* line : _menuVariables->_labelArray) {
        line->GetNode().SetActive(false);
    }
    // A gap of 1 divides any frameIterator, so the first line does not wait for the count left
    // from the last roll.
    frameGap = 1;
    _nextInList = 0;
}

void CreditsView::Update() {
    for (const engine::Label* line : _menuVariables->_labelArray) {
        engine::Node& node = line->GetNode();
        node.SetLocalPosition(node.LocalPosition() + engine::kUp * _menuVariables->_scrollSpeed);
        // Idle labels are moved too, but the flag can only be cleared here, never set.
        node.SetActive(node.IsActive() && node.LocalPosition().y <= RollLimit());
    }
    ++frameIterator;
    if (_nextInList < _labelList.size()) {
        StartNextLine();
    } else if (std::ranges::none_of(_menuVariables->_labelArray, IsRolling)) {
        // Reached when the last line has left, or at once when there are no lines. Reset follows,
        // so the next Update begins the roll again.
        DispatchEvent(UIEventID::eNavContinue, this);
        Reset();
    }
}

void CreditsView::StartNextLine() {
    const auto free = std::ranges::find_if_not(_menuVariables->_labelArray, IsRolling);
    // A start that finds no free label is tried again at the next multiple of the gap: with a gap
    // of 3, one missed at 3 is tried at 6.
    if (frameIterator % frameGap != 0 || free == _menuVariables->_labelArray.end()) {
        return;
    }
    const CreditsLabel& line = _labelList[_nextInList++];
    _menuVariables->Write(**free, line);
    (*free)->GetNode().SetLocalPosition({0.0f, -RollLimit(), 0.0f});
    // Kept at 1 or more, because the gap is the divisor of the remainder above and must not be
    // zero.
    frameGap = std::max(1, _menuVariables->StyleOf(line.type).frameGap);
    frameIterator = 1;
}

}  // namespace game
