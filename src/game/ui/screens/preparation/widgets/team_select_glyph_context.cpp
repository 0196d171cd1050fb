/*
 * Changes what the signs round one side's reel show and gives the arrows and the home or away sign
 * their short bounce. The type description publishes the methods by name, and the arrows' click
 * calls are looked up by those same names. Going over to the choice of uniform records which nodes
 * were shown, in _previouslyActive, and gives the arrows other calls; going back restores both
 * from that record. Colour changes and bounces run as routines that go on after the call has
 * returned, and a press of the home or away sign is visible to callers through _isAnimating.
 */
#include "game/ui/screens/preparation/widgets/team_select_glyph_context.h"

#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/unicode.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/sprite.h"
#include "engine/ui/widgets/tween.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"
#include "game/ui/screens/screen_helpers.h"

namespace game {

namespace {

// This is the length of one half of a bounce, so the way up and back takes about 0.2 seconds.
constexpr float kButtonPressAnimDuration = 0.1f;
constexpr float kButtonPressedMaxScale = 1.5f;
constexpr float kSideTextMaxScale = 1.15f;
constexpr engine::Color kArrowActiveColor = engine::Color::FromRgb(0xF0FFFF);
constexpr engine::Color kArrowInActiveColor{0.87890625f, 0.87890625f, 0.87890625f, 0.1953125f};

}  // namespace

ENGINE_TYPE(TeamSelectGlyphContext, engine::Component) {
    using Glyphs = TeamSelectGlyphContext;
    ENGINE_FIELD(_sideText);
    ENGINE_FIELD(_uniformTypeLabel);
    ENGINE_FIELD(_mpGTLabel);
    ENGINE_FIELD(_uniformSelectLabel);
    ENGINE_FIELD(_randomizeBtnLabel);
    ENGINE_FIELD(_upArrow);
    ENGINE_FIELD(_downArrow);
    ENGINE_FIELD(_uniformSelectPrompt);
    ENGINE_FIELD(_playerTag);
    ENGINE_FIELD(_uniformObj);
    ENGINE_FIELD(_mpGTBacking);
    ENGINE_FIELD(_homeAwayObj);
    ENGINE_FIELD(_sideObj);
    ENGINE_FIELD(_sideToggleButton);
    ENGINE_FIELD(_randomizeBtn);
    type.Method("SetTeamSelectGlyphsActive", &Glyphs::SetTeamSelectGlyphsActive);
    type.Method("SetUniformSelectGylphsActive", &Glyphs::SetUniformSelectGylphsActive);
    type.Method("ToggleSide", &Glyphs::ToggleSide);
    type.Method("OnIndicatorPressed", &Glyphs::OnIndicatorPressed);
    // The four scroll names have to stay equal to the strings that SetUniformSelectGylphsActive
    // hands to BindArrowClicks, since a click finds its method by name and the compiler does not
    // compare the two.
    type.Method("OnScrollUpClicked", &Glyphs::OnScrollUpClicked);
    type.Method("OnScrollDownClicked", &Glyphs::OnScrollDownClicked);
    type.Method("OnScrollUpUniformClicked", &Glyphs::OnScrollUpUniformClicked);
    type.Method("OnScrollDownUniformClicked", &Glyphs::OnScrollDownUniformClicked);
    type.Method("OnHomeAwayToggled", &Glyphs::OnHomeAwayToggled);
    type.Method("OnRandomizeTeam", &Glyphs::OnRandomizeTeam);
    type.Method("HideTeamSelectArrows", &Glyphs::HideTeamSelectArrows);
    type.Method("HideHomeAndAwayArrows", &Glyphs::HideHomeAndAwayArrows);
    type.Method("HideHomeAndAwayBox", &Glyphs::HideHomeAndAwayBox);
    type.Method("DisableHomeAwayButton", &Glyphs::DisableHomeAwayButton);
    type.Method("HideRandomizeButton", &Glyphs::HideRandomizeButton);
    type.Method("DisableSideToggle", &Glyphs::DisableSideToggle);
}

void TeamSelectGlyphContext::OnStart() {
    // A side without the random button has no label for it either.
    SetLabel(_randomizeBtnLabel, "[b]" + engine::Localize("RandomizeTeam") + "[/b]");
}

// It needs _sideText, which ToggleSide tests for before it comes here. The side is kept as well as
// shown, because ToggleSide works out the next side from it.
void TeamSelectGlyphContext::SetTeamSide(game::TeamSide side) {
    _teamSide = side;
    _sideText->SetText(engine::ToUpper(TeamSideExt::ToLocalizedString(side)));
}

void TeamSelectGlyphContext::SetTeamSelectGlyphsActive(bool isActive) {
    // The routine is started only while the node is active in the scene. Otherwise the colours are
    // set at once, so that they are already right when the node is shown.
    if (GetNode().IsActiveInHierarchy()) {
        StartRoutine(ColorAtEndOfFrame(isActive));
    } else {
        ApplyColors(isActive);
    }
}

// The flag is taken by value and lives in the routine, so it is still there when the end of the
// frame comes.
engine::Routine TeamSelectGlyphContext::ColorAtEndOfFrame(bool isActive) {
    co_await engine::EndOfFrame();
    ApplyColors(isActive);
}

void TeamSelectGlyphContext::ApplyColors(bool isActive) const {
    _upArrow->SetColor(isActive ? kArrowActiveColor : kArrowInActiveColor);
    _downArrow->SetColor(isActive ? kArrowActiveColor : kArrowInActiveColor);
    // The player's tag does not fade with the arrows: when inactive it goes to plain white.
    _playerTag->SetColor(isActive ? kArrowActiveColor : engine::kWhite);
}

void TeamSelectGlyphContext::SetMultiplayerGlyphsActive(framework::Device device) const {
    SetMultiplayerGlyphsActive(MenuComponent::GetDeviceName(device));
}

void TeamSelectGlyphContext::SetMultiplayerGlyphsActive(std::string name) const {
    _mpGTBacking->SetActive(true);
    _mpGTLabel->GetNode().SetActive(true);
    _mpGTLabel->SetText(std::move(name));
}

void TeamSelectGlyphContext::SetMultiplayerGlyphsInactive() const {
    _mpGTBacking->SetActive(false);
    _mpGTLabel->GetNode().SetActive(false);
}

// The spelling of the name is also the one registered for templates, so both must change together.
void TeamSelectGlyphContext::SetUniformSelectGylphsActive(bool isActive) {
    _uniformObj->SetActive(isActive);
    if (!isActive) {
        // The exchange empties the record while handing it over. Hiding twice therefore restores
        // nothing the second time, and the next showing records the states afresh.
        for (const auto& [node, wasActive] : std::exchange(_previouslyActive, {})) {
            MenuUtils::SetActive(node, wasActive);
        }
        // The arrows get their calls for the clubs back even when there was no record to restore.
        BindArrowClicks("OnScrollUpClicked", "OnScrollDownClicked");
        return;
    }
    // This runs before the test for an existing record, so a repeated showing still leaves the
    // arrows on the uniforms.
    BindArrowClicks("OnScrollUpUniformClicked", "OnScrollDownUniformClicked");
    // Shown twice before being hidden, the signs keep the states that they had the first time.
    if (!_previouslyActive.empty()) {
        return;
    }
    // Each node's state is noted before it is changed, and a node that the template lacks is
    // passed over.
    const auto change = [this](engine::Node* node, bool isShown) {
        if (node != nullptr) {
            _previouslyActive.emplace_back(node, node->IsActive());
            node->SetActive(isShown);
        }
    };
    change(_homeAwayObj, false);
    change(_sideObj, false);
    // The arrows are needed here even if HideTeamSelectArrows put them away. Such an arrow is
    // recorded as inactive, shown for the uniforms, and hidden again on the way back.
    change(&_upArrow->GetNode(), true);
    change(&_downArrow->GetNode(), true);
    change(_randomizeBtn, false);
}

void TeamSelectGlyphContext::SetUniformLabel(std::string text) const {
    _uniformTypeLabel->SetText(engine::ToUpper(text));
}

void TeamSelectGlyphContext::SetSelectLabel(std::string text) const {
    _uniformSelectLabel->SetText(std::move(text));
}

void TeamSelectGlyphContext::SetPlatformAtlas(const std::shared_ptr<engine::Atlas>& atlas) const {
    // Both sprites are used without a test, so a template must have the prompt and a sprite on the
    // node of _sideObj.
    for (engine::Sprite* sprite : {_uniformSelectPrompt.Get(), _sideObj->GetComponent<engine::Sprite>()}) {
        sprite->SetAtlas(atlas);
        // The size is taken after the atlas is set, because the same sprite may measure
        // differently in another atlas.
        sprite->UseNativeSize();
    }
}

// Any side but Home turns into Home, so a first toggle from None gives Home and the next gives
// Away. The argument decides only about the bounce; the side changes either way. Without _sideText
// neither happens.
void TeamSelectGlyphContext::ToggleSide(bool sidePressed) {
    if (_sideText) {
        SetTeamSide(_teamSide == game::TeamSide::Home ? game::TeamSide::Away : game::TeamSide::Home);
        OnIndicatorPressed(sidePressed);
    }
}

void TeamSelectGlyphContext::OnIndicatorPressed(bool sidePressed) {
    if (sidePressed) {
        StartRoutine(PressIndicator());
    }
}

engine::Routine TeamSelectGlyphContext::PressIndicator() {
    // The flag is up through both halves of the bounce and comes down when Bounce has finished.
    _isAnimating = true;
    co_await Bounce(_sideObj, kSideTextMaxScale);
    _isAnimating = false;
}

// The node grows to the given scale and then returns to 1, for example 1 to 1.5 to 1 for an arrow.
// The reference is held by value, so that it outlives the call that started the routine.
engine::Routine TeamSelectGlyphContext::Bounce(engine::Ref<engine::Node> node, float scale) {
    for (const float target : {scale, 1.0f}) {
        engine::TweenScale::Begin(*node, kButtonPressAnimDuration, engine::Vec3(target));
        // The wait is as long as the tween, so the way back starts when the growth is due to be
        // over.
        co_await engine::RealSeconds(kButtonPressAnimDuration);
    }
}

void TeamSelectGlyphContext::BindArrowClicks(const char* up, const char* down) {
    for (const auto& [arrow, method] : {std::pair{_upArrow.Get(), up}, std::pair{_downArrow.Get(), down}}) {
        // An arrow that is missing or has no button is skipped.
        if (auto* button = arrow != nullptr ? arrow->GetComponent<engine::Button>() : nullptr) {
            button->SetClickCalls({engine::Call(this, method)});
        }
    }
}

// It shares ScrollUp with OnScrollUpUniformClicked, so the arrow bounces alike for clubs and for
// uniforms.
void TeamSelectGlyphContext::OnScrollUpClicked() {
    ScrollUp();
}

void TeamSelectGlyphContext::OnScrollDownClicked() {
    ScrollDown();
}

void TeamSelectGlyphContext::ScrollUp() {
    // A click in the middle of a bounce starts again from full size: an arrow caught at 1.3 goes
    // back to 1 before it grows.
    _upArrow->GetNode().SetLocalScale(engine::kOne);
    StartRoutine(Bounce(&_upArrow->GetNode(), kButtonPressedMaxScale));
}

// Unlike the up arrow, the down arrow goes on from whatever scale it has.
void TeamSelectGlyphContext::ScrollDown() {
    StartRoutine(Bounce(&_downArrow->GetNode(), kButtonPressedMaxScale));
}

void TeamSelectGlyphContext::OnHomeAwayToggled() {
    // The view is asked for at each click, and without one the click does nothing.
    if (TeamSelectionView* view = UIScreenFactory::TeamSelectionViewInstance()) {
        view->ToggleTeamSides();
    }
}

void TeamSelectGlyphContext::HideTeamSelectArrows() {
    _upArrow->GetNode().SetActive(false);
    _downArrow->GetNode().SetActive(false);
}

void TeamSelectGlyphContext::DisableHomeAwayButton() {
    // The sign stays visible and merely stops taking clicks, unlike after HideHomeAndAwayBox.
    if (auto* button = _homeAwayObj->GetComponent<engine::Button>()) {
        button->SetEnabled(false);
    }
}

void TeamSelectGlyphContext::HideRandomizeButton() {
    MenuUtils::SetActive(_randomizeBtn, false);
}

}  // namespace game
