/*
 * Runs what the roster and substitution screens have in common: rows cloned from a template, a
 * details panel and a player card on each side, the club colours, and the cursor.
 * `SubstitutionBaseVariables` owns the rows and panels. It creates the panels first, then a screen
 * makes rows and fills them in separate steps. `SubstitutionBaseMenuUIController` listens to the
 * selection of the same controller index and turns its changes into animations and sounds. Whether
 * the details are open is not stored apart: the active state of the anchor nodes is the state.
 */
#include "game/ui/screens/rosters/substitution_base.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/core/log.h"
#include "game/match/records/game_mode.h"
#include "game/match/setup/game_setup.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/records/element_id.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/player_info_panels.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/theming/match_team_color.h"
#include "game/ui/theming/match_team_logo.h"
#include "game/ui/touch/in_game_fake_input.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

ENGINE_TYPE(SubstitutionsBaseView, UIScreenView) {}

ENGINE_TYPE(SubstitutionBaseVariables, PlayerSwapBehavior) {
    ENGINE_FIELD(_teamLogo);
    ENGINE_FIELD(rowOffset);
    ENGINE_FIELD(LeftPlayerPanelAnchor);
    ENGINE_FIELD(RightPlayerPanelAnchor);
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(RefColor);
    ENGINE_FIELD(RefColorRight);
    ENGINE_FIELD(LeftAttributesAndStatsPanelAnchor);
    ENGINE_FIELD(RightAttributesAndStatsPanelAnchor);
    // The quoted names are registered separately from the C++ names, so renaming a method does not
    // change the name it is found by.
    type.Method("OpenAttributesPanelLeft", &SubstitutionBaseVariables::OpenAttributesPanelLeft);
    type.Method("OpenAttributesPanelRight", &SubstitutionBaseVariables::OpenAttributesPanelRight);
}

ENGINE_TYPE(SubstitutionBaseMenuUIController, MenuUIController) {
    ENGINE_FIELD(_highlightSound);
    ENGINE_FIELD(_syncSound);
    type.Method("PlayHoverSound", &SubstitutionBaseMenuUIController::PlayHoverSound);
    type.Method("PlayLockedSound", &SubstitutionBaseMenuUIController::PlayLockedSound);
}

SubstitutionsBaseView::SubstitutionsBaseView() {
    // With no main user, or a user without options, `rosterType` keeps its initial value.
    if (const User* user = UISession::MainUser(); user != nullptr && user->Options()) {
        rosterType = user->Options()->RosterType();
    }
}

int SubstitutionBaseVariables::ControllerIndex() {
    // A negative index means that it has not been resolved yet. The first call settles it, with 0
    // when there is no valid primary device, and later calls return the same one even if the
    // primary device changes. Rows and the selection listener thus agree on one controller.
    if (_controllerIndex < 0) {
        const Device primary = App::M().Device().Primary();
        _controllerIndex = framework::DeviceExt::IsValid(primary) ? engine::ToInt(primary) : 0;
    }
    return _controllerIndex;
}

void SubstitutionBaseVariables::OnCreate() {
    PlayerSwapBehavior::OnCreate();
    CreatePanels();
}

// The details start closed. `TogglePanel` reads the anchor's active state, so the first toggle
// then opens them.
void SubstitutionBaseVariables::OnStart() {
    PlayerSwapBehavior::OnStart();
    MenuUtils::SetActive(LeftAttributesAndStatsPanelAnchor, false);
    MenuUtils::SetActive(RightAttributesAndStatsPanelAnchor, false);
}

void SubstitutionBaseVariables::CreatePanels() {
    SegmentUIViewManager& segments = SegmentUIViewManager::Instance();
    // Fills the references of one side. A template without the anchor leaves them null, and so
    // does a panel of the wrong kind, which is why the users of these references test them first.
    const auto createDetails =
        [&segments](engine::Node* anchor, engine::Ref<AttributesAndStatsPanelSegmentView>& whole,
                    engine::Ref<engine::Animator>& animator, engine::Ref<AttributesPanelVariables>& attributes,
                    engine::Ref<StatsPanelVariables>& stats, engine::Ref<InjuryPanelVariables>& injury) {
            if (anchor == nullptr) {
                return;
            }
            whole = segments.Instantiate<AttributesAndStatsPanelSegmentView>(eElementID::SegmentAttributesAndStatsPanel,
                                                                             anchor, true);
            if (!whole) {
                framework::Log::Error("SubstitutionBaseVariables: the attributes and stats panel has the wrong kind");
                return;
            }
            animator = whole->AttributesAnimator();
            attributes = whole->AttributesPanel();
            stats = whole->StatsPanel();
            injury = whole->InjuryPanel();
        };
    createDetails(LeftAttributesAndStatsPanelAnchor, _leftPlayerAttributes, _leftAttributeAnimator,
                  _leftAttributesPanel, _leftStatsPanel, _leftInjuryPanel);
    createDetails(RightAttributesAndStatsPanelAnchor, _rightPlayerAttributes, _rightAttributeAnimator,
                  _rightAttributesPanel, _rightStatsPanel, _rightInjuryPanel);
    if (LeftPlayerPanelAnchor) {
        _leftPlayerInfoPanelVariables = segments.Instantiate<PlayerInfoPanelSidePanelVariables>(
            eElementID::HeaderSelectedLeft, LeftPlayerPanelAnchor);
    }
    if (RightPlayerPanelAnchor) {
        _rightPlayerInfoPanelVariables = segments.Instantiate<PlayerInfoPanelSidePanelVariables>(
            eElementID::HeaderSelectedRight, RightPlayerPanelAnchor);
    }

    using enum MatchTeamColor::UIColorSource;
    const eGameMode mode = GameSetup::Current().GameMode();
    // Franchise and postseason have colour sources of their own; other modes start with
    // `waitForCode`. `SetToTeamColor` can later give the same panels the theme of a club.
    const MatchTeamColor::UIColorSource source =
        mode == eGameMode::Franchise ? franchise : (mode == eGameMode::Postseason ? postSeason : waitForCode);
    // The element type is spelled out because the list mixes two panel classes, which the compiler
    // could not reduce to their common base by itself.
    for (const TeamColoredSegment* panel :
         std::initializer_list<const TeamColoredSegment*>{_leftPlayerInfoPanelVariables, _rightPlayerInfoPanelVariables,
                                                          _leftPlayerAttributes, _rightPlayerAttributes}) {
        if (panel != nullptr) {
            panel->ChangeColorTheme(source);
        }
    }
}

// The template doubles as the first row, so only the rows after it are cloned. With five records
// and room for nine, four clones are made, at 1 to 4 times `rowOffset`. The rows get no records
// here; that is left to `SetDataForRows`. An empty list still keeps the template row.
void SubstitutionBaseVariables::InstantiateRows(RosterRowInfo& rowTemplate, Rows& destination, const Records& dataList,
                                                int maxVisibleRows) {
    if (destination.empty()) {
        destination.emplace_back(&rowTemplate);
    }
    // Rows of an earlier call are removed down to the first, which must survive as the template.
    // The node is destroyed while the list still refers to it, and the entry is dropped after
    // that.
    while (destination.size() > 1) {
        engine::Destroy(&destination.back()->GetNode());
        destination.pop_back();
    }
    for (int index = 1; index < maxVisibleRows && index < std::ssize(dataList); ++index) {
        RosterRowInfo* row = InstantiateRow(rowTemplate, static_cast<float>(index) * rowOffset);
        NameRow(*row, rowTemplate, index);
        if (auto* navigation = row->GetComponent<engine::KeyNavigation>()) {
            navigation->SetController(ControllerIndex());
        }
        destination.emplace_back(row);
    }
}

// Rows grow downwards from the template: at a height of 100 with an offset of 60, the clone stands
// at 40. The clone is switched on explicitly, so it shows even if the template is hidden.
RosterRowInfo* SubstitutionBaseVariables::InstantiateRow(const RosterRowInfo& rowTemplate, float yOffset) const {
    RosterRowInfo* row = engine::Instantiate(rowTemplate, rowTemplate.GetNode().Parent());
    engine::Vec3 position = rowTemplate.GetNode().LocalPosition();
    position.y -= yOffset;
    row->GetNode().SetLocalPosition(position);
    row->GetNode().SetActive(true);
    return row;
}

// A template named "Row" with index 2 gives "Row2". The node and its navigation must carry the
// same name.
void SubstitutionBaseVariables::NameRow(RosterRowInfo& row, const RosterRowInfo& rowTemplate, int index) {
    // The online peer finds a row by its name.
    const std::string name = fmt::format("{}{}", rowTemplate.GetNode().Name(), index);
    row.GetNode().SetName(name);
    if (auto* navigation = row.GetComponent<engine::KeyNavigation>()) {
        navigation->SetNetworkName(name);
    }
}

void SubstitutionBaseVariables::SetDataForRows(const Rows& destination, const Records& dataList, int fromDevice) {
    // Stops at the shorter of the two lists. Spare rows keep what they showed, and spare records
    // are not drawn.
    for (std::size_t index = 0; index < destination.size() && index < dataList.size(); ++index) {
        RosterRowInfo& row = *destination[index];
        row.SetData(dataList[index], index % 2 == 0, false);
        // This only switches buttons off. Switching them on again is the work of
        // `EnableAllButtons`.
        if (!dataList[index]->Enabled) {
            MenuUtils::EnableAllButtonsForObject(&row.GetNode(), false);
        }
        if (auto* navigation = row.GetComponent<engine::KeyNavigation>()) {
            navigation->SetController(fromDevice);
        }
    }
}

// The number of rows before the addition serves as offset, name and shading. With four rows
// present, the new one stands at 4 times `rowOffset`, has 4 in its name and is shaded like the
// other even rows.
RosterRowInfo* SubstitutionBaseVariables::AddToSection(const std::shared_ptr<RostersPlayerData>& data,
                                                       const RosterRowInfo& rowTemplate, Rows& destination) {
    const std::size_t count = destination.size();
    RosterRowInfo* row = InstantiateRow(rowTemplate, rowOffset * static_cast<float>(count));
    NameRow(*row, rowTemplate, static_cast<int>(count));
    destination.emplace_back(row);
    // The node has to be in `buttons` as well as in the section. `RemoveFromSection` takes it out
    // of both.
    buttons.emplace_back(&row->GetNode());
    row->SetData(data, count % 2 == 0, false);
    if (!data->Enabled) {
        MenuUtils::EnableAllButtonsForObject(&row->GetNode(), false);
    }
    MenuUtils::PlayUnlessCurrent(&row->GetNode(), "HighlightOff");
    if (auto* navigation = row->GetComponent<engine::KeyNavigation>()) {
        navigation->SetController(ControllerIndex());
    }
    ForgetCachedNeighbours();
    return row;
}

// The records move and the nodes stay. Removing B from A, B, C, D draws C in the second row and D
// in the third, and destroys the fourth. This leaves no gap on screen, and since it is the last
// name that goes, the next `AddToSection` can use it again. A player who is not in the section
// changes no row.
void SubstitutionBaseVariables::RemoveFromSection(const RostersPlayerData& data, Rows& section) {
    const auto found = std::ranges::find_if(section, [&data](const engine::Ref<RosterRowInfo>& row) {
        return row->data && row->data->PlayerId == data.PlayerId;
    });
    if (found != section.end()) {
        // The players move up; each row keeps its own shading.
        for (auto row = found; row + 1 != section.end(); ++row) {
            (*row)->Redraw((*(row + 1))->data);
        }
        // The pointer is taken before the entry is dropped, and the node leaves `buttons` before
        // it is destroyed, so that neither list is left with a dead node.
        engine::Node* last = &section.back()->GetNode();
        std::erase(buttons, last);
        section.pop_back();
        engine::Destroy(last);
    }
    ForgetCachedNeighbours();
}

// Called after a section has gained or lost a row, because the controller may still hold on to the
// earlier arrangement.
void SubstitutionBaseVariables::ForgetCachedNeighbours() {
    if (UICameraController* controller = UIKitExtensions::GetController(ControllerIndex())) {
        controller->Reset();
    }
}

// Enabling is only a permission: a row without a record, or with a disabled one, stays off even
// when `enabled` is true.
void SubstitutionBaseVariables::EnableAllButtons(const Rows& rows, bool enabled) {
    for (const RosterRowInfo* row : rows) {
        MenuUtils::EnableAllButtonsForObject(&row->GetNode(), enabled && row->data && row->data->Enabled);
    }
}

// Works on the hit areas only. Rows of the bench or bullpen also need an enabled record, while
// lineup rows follow `isEnabled` alone.
void SubstitutionBaseVariables::EnableButtonCollidersForSection(const Rows& section, bool isEnabled,
                                                                bool isBenchOrBullpen) {
    for (const RosterRowInfo* row : section) {
        if (auto* hitArea = row->GetComponent<engine::HitArea>()) {
            hitArea->SetEnabled(isEnabled && (!isBenchOrBullpen || (row->data && row->data->Enabled)));
        }
    }
}

void SubstitutionBaseVariables::TogglePanel(engine::Node* anchor) {
    if (anchor == nullptr) {
        return;
    }
    const bool shows = !anchor->IsActive();
    anchor->SetActive(shows);
    // The selection is reset on closing only; opening leaves it as it is.
    if (!shows) {
        ResetButtonSelection(App::M().Device().Primary());
    }
}

void SubstitutionBaseVariables::OpenAttributesPanelLeft() {
    TogglePanel(LeftAttributesAndStatsPanelAnchor);
}

void SubstitutionBaseVariables::OpenAttributesPanelRight() {
    TogglePanel(RightAttributesAndStatsPanelAnchor);
}

// The anchor and the card inside it are both switched on, since a node shows only when its parents
// are active too. The details come last because they depend on the anchor's new state.
void SubstitutionBaseVariables::ShowRightAttributeCard() const {
    MenuUtils::SetActive(RightPlayerPanelAnchor, true);
    if (_rightPlayerInfoPanelVariables) {
        _rightPlayerInfoPanelVariables->GetNode().SetActive(true);
    }
    FitRightDetailsToCard();
}

void SubstitutionBaseVariables::HideRightAttributeCard() const {
    MenuUtils::SetActive(RightPlayerPanelAnchor, false);
    if (_rightPlayerInfoPanelVariables) {
        _rightPlayerInfoPanelVariables->GetNode().SetActive(false);
    }
    FitRightDetailsToCard();
}

// The right details follow the left ones, so this has to be called after a change to either the
// right card or the left details. A template without a right card anchor counts as having its card
// shown.
void SubstitutionBaseVariables::FitRightDetailsToCard() const {
    // Without the card nobody has been put in the right details, which would stand as an empty panel.
    const bool cardShown = !RightPlayerPanelAnchor || RightPlayerPanelAnchor->IsActive();
    const bool leftOpen = LeftAttributesAndStatsPanelAnchor && LeftAttributesAndStatsPanelAnchor->IsActive();
    MenuUtils::SetActive(RightAttributesAndStatsPanelAnchor, cardShown && leftOpen);
}

// The first press with a row chosen for a swap only cancels the swap and returns false, so the
// screen stays. True means that nothing was pending here and the back input may go on.
bool SubstitutionBaseVariables::OnBackInput() {
    if (SelectedRow() != nullptr) {
        CancelSwap();
        return false;
    }
    return true;
}

// `None` on the right means that a single club is shown, so both sides take the colours of the
// left one.
void SubstitutionBaseVariables::SetToTeamColor(eTeam newLeftSideTeam, eTeam newRightSideTeam) const {
    const eTeam right = newRightSideTeam == eTeam::None ? newLeftSideTeam : newRightSideTeam;
    if (RefColor) {
        RefColor->SetToTeam(newLeftSideTeam);
    }
    if (RefColorRight) {
        RefColorRight->SetToTeam(right);
    }
    // The first pair names its type because the other braces have none of their own; the list
    // takes its element type from it.
    for (const auto& [panel, team] :
         {std::pair<const TeamColoredSegment*, eTeam>{_leftPlayerInfoPanelVariables, newLeftSideTeam},
          {_leftPlayerAttributes, newLeftSideTeam},
          {_rightPlayerInfoPanelVariables, right},
          {_rightPlayerAttributes, right}}) {
        if (panel != nullptr) {
            panel->ChangeColorTheme(team);
        }
    }
}

void SubstitutionBaseMenuUIController::Init(UIElement* element, framework::GFContextComponent* component,
                                            UIScreenView* view) {
    // The base class is set up first. If the element is of another kind, `_menu` stays null, and
    // the handlers below then do nothing.
    MenuUIController::Init(element, component, view);
    _menu = dynamic_cast<SubstitutionBaseVariables*>(element);
    if (!_menu) {
        framework::Log::Error("SubstitutionBaseMenuUIController: the view is not a roster list");
        return;
    }
    // The index is kept so that `OnDestroy` can unsubscribe from the same controller without
    // asking the menu, which may be gone by then.
    _subscribedIndex = _menu->ControllerIndex();
    if (UICameraController* controller = UIKitExtensions::GetController(_subscribedIndex)) {
        controller->OnCurrentSelectionChanged.Add(this,
                                                  &SubstitutionBaseMenuUIController::HandleCurrentSelectionChanged);
    }
}

// Unsubscribes before the base class is torn down. Otherwise the controller would keep a callback
// into a destroyed object.
void SubstitutionBaseMenuUIController::OnDestroy() {
    if (UICameraController* controller = UIKitExtensions::GetController(_subscribedIndex)) {
        controller->OnCurrentSelectionChanged.RemoveAll(this);
    }
    MenuUIController::OnDestroy();
}

// Only moves the controller's selection to the row. The look and sound of a new selection belong
// to `HandleCurrentSelectionChanged`.
void SubstitutionBaseMenuUIController::HandleRowClick(RosterRowInfo* row) const {
    if (row == nullptr || !_menu) {
        return;
    }
    if (UICameraController* controller = UIKitExtensions::GetController(_menu->ControllerIndex())) {
        controller->SetCurrentSelection(&row->GetNode());
    }
}

void SubstitutionBaseMenuUIController::HandleCurrentSelectionChanged(engine::Node* selection) const {
    if (!_menu) {
        return;
    }
    for (const engine::Node* node : _menu->Buttons()) {
        const auto* button = node->GetComponent<engine::Button>();
        // Nodes without a button or an animator are left out altogether, so selecting one of them
        // makes no sound either.
        if (button == nullptr || node->GetComponent<engine::Animator>() == nullptr) {
            continue;
        }
        // Buttons other than the selected one go back to "Normal", so the previous one needs no
        // remembering. A selected button that can't be used plays the locked sound and keeps its
        // current animation.
        if (node != selection) {
            MenuUtils::PlayUnlessCurrent(node, "Normal");
        } else if (button->IsInteractable()) {
            MenuUtils::PlayUnlessCurrent(node, "Hover");
            PlayHoverSound();
        } else {
            PlayLockedSound();
        }
    }
}

void SubstitutionBaseMenuUIController::PlayHoverSound() const {
    UISound::Play(UISound::SoundType::eHighlight, _highlightSound, _syncSound);
}

// Uses the same sound fields as the hover sound; only the sound type tells the two apart.
void SubstitutionBaseMenuUIController::PlayLockedSound() const {
    UISound::Play(UISound::SoundType::eError, _highlightSound, _syncSound);
}

// Repeated calls go through a cycle: closed, open on the attributes, open on the other page,
// closed. The left side alone decides the step and the right side is taken along. Without left
// details there is no page to turn, so the calls only open and close.
void SubstitutionBaseVariables::ToggleBothDetails() {
    const bool isOpen = LeftAttributesAndStatsPanelAnchor && LeftAttributesAndStatsPanelAnchor->IsActive();
    AttributesAndStatsPanelSegmentView* left = _leftPlayerAttributes;
    AttributesAndStatsPanelSegmentView* right = _rightPlayerAttributes;
    if (isOpen && left != nullptr && left->AttributesActive()) {
        for (AttributesAndStatsPanelSegmentView* details : {left, right}) {
            if (details != nullptr) {
                details->TogglePanel();
            }
        }
        return;
    }
    // The page is chosen before the panels open, so they come up on the attributes whatever page
    // they were closed on.
    if (!isOpen) {
        for (AttributesAndStatsPanelSegmentView* details : {left, right}) {
            if (details != nullptr) {
                details->SetAttributesActive(true);
            }
        }
    }
    OpenAttributesPanelLeft();
    // Has to follow the toggle, as it reads whether the left details are now open.
    FitRightDetailsToCard();
}

// Compares identity, not players: another row with the same player does not count. A null row is
// refused first, since it would match an empty reference in the list.
bool SubstitutionBaseVariables::HoldsRow(const Rows& rows, const RosterRowInfo* row) {
    return row != nullptr && std::ranges::any_of(rows, [row](const auto& each) { return each.Get() == row; });
}

// Only a row's own node matches; a node deeper inside a row gives null, as does a null `node`.
RosterRowInfo* SubstitutionBaseVariables::FindRowIn(Sections sections, const engine::Node* node) {
    for (const Rows* rows : sections) {
        for (RosterRowInfo* row : *rows) {
            if (&row->GetNode() == node) {
                return row;
            }
        }
    }
    return nullptr;
}

// True when the selection is a row, a button or an `InGameFakeInput`. No selection at all gives
// false.
bool SubstitutionBaseVariables::KeepsCursorOff(const engine::Node* selection) {
    return selection != nullptr && (selection->GetComponent<RosterRowInfo>() != nullptr ||
                                    selection->GetComponent<engine::Button>() != nullptr ||
                                    selection->GetComponent<InGameFakeInput>() != nullptr);
}

// The player is remembered rather than the row, so he can be found again after the rows have been
// rebuilt or reordered. A selection that is no row, or has no record, leaves the earlier memory
// untouched.
void SubstitutionBaseVariables::SaveRowSelection(Device device) const {
    const engine::Node* selection = UIKitExtensions::GetSelectedObject(device);
    const auto* row = selection != nullptr ? selection->GetComponent<RosterRowInfo>() : nullptr;
    if (row != nullptr && row->data) {
        App::M().Menu().SetButtonHitByName(id(), std::to_string(row->data->PlayerId));
    }
}

void SubstitutionBaseVariables::RestoreRowSelection(Device device, Sections sections, const Rows& firstRows) {
    // `Invalid` stands for the default device. If that device has no controller, neither the
    // cursor nor the highlighted row changes.
    const Device used = device == Device::Invalid ? App::M().Device().Default() : device;
    if (UIKitExtensions::GetController(used) == nullptr) {
        return;
    }
    const std::string remembered = App::M().Menu().GetButtonHitByName(id());
    // Nothing is remembered on a first visit, so the cursor goes to the first row. That row is
    // saved at once, which must come after the selection is set because `SaveRowSelection` reads
    // it back.
    if (remembered.empty()) {
        if (!firstRows.empty()) {
            UIKitExtensions::SetSelectedObject(&firstRows.front()->GetNode(), used);
            CurrentHighlightedRow = firstRows.front();
            SaveRowSelection(used);
        }
        return;
    }
    // A remembered player who is in no row leaves the cursor where it is.
    for (const Rows* rows : sections) {
        // Sections are searched in the order given, and the first match wins if a player is listed
        // twice. Ids are compared as text, the form in which they were saved.
        for (RosterRowInfo* row : *rows) {
            if (row->data && std::to_string(row->data->PlayerId) == remembered) {
                UIKitExtensions::SetSelectedObject(&row->GetNode(), used);
                CurrentHighlightedRow = row;
                return;
            }
        }
    }
}

void SubstitutionBaseVariables::ConnectRowClick(RosterRowInfo& row, std::function<bool(const RosterRowInfo&)> accepts) {
    auto* button = row.GetComponent<engine::Button>();
    if (button == nullptr) {
        return;
    }
    // Drops this object's earlier handlers on the button, so connecting a row again does not make
    // one click request two swaps.
    button->OnClicked.RemoveAll(this);
    // The handler holds a reference instead of the plain address, and tests it at each click, as
    // the row may have been destroyed meanwhile.
    const engine::Ref<RosterRowInfo> clicked = &row;
    button->OnClicked.Add(this, [this, clicked, accepts = std::move(accepts)] {
        // A click counts only if it comes from a pointer and input is not suspended. An empty
        // `accepts` lets any row through; otherwise it is asked at the time of the click, not when
        // the row is connected.
        if (!clicked || engine::UiInput::Get().CurrentPointer() == nullptr || Input().Suspended() ||
            (accepts && !accepts(*clicked))) {
            return;
        }
        // Set before the swap is requested, so that the swap code already finds the clicked row
        // highlighted.
        CurrentHighlightedRow = clicked.Get();
        RequestSwap(clicked.Get());
    });
}

// Waits for the end of the frame, so changes made to the list during the frame are in place before
// it scrolls back. The screen may close during the wait, hence the reference taken by value and
// tested afterwards. The scroll view is looked for on the template's parent, where the cloned rows
// are placed too.
engine::Routine SubstitutionBaseVariables::ResetListScrolling(engine::Ref<RosterRowInfo> rowTemplate) {
    co_await engine::EndOfFrame();
    if (rowTemplate && rowTemplate->GetNode().Parent() != nullptr) {
        if (auto* scroll = rowTemplate->GetNode().Parent()->GetComponent<engine::ScrollView>()) {
            scroll->ResetPosition();
        }
    }
}

}  // namespace game
