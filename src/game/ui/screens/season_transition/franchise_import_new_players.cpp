/*
 * Drives the two pages that bring a downloaded roster into a franchise: a page of choices, laid
 * over the lineups screen, and a list of the new players. The choices page imports through the
 * main user's franchise, redraws the lineups, runs a completion popup and goes back when that
 * popup reports it is done. The list page switches PlayerDataManager to the current rosters while
 * it is open, makes one row per new player, and lets its update step notice the selected row and
 * fill the panels. Both start with input suspended and resume it from a delayed routine, and both
 * use a leaving flag so that the way out runs once.
 */
#include "game/ui/screens/season_transition/franchise_import_new_players.h"

#include <any>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/call.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/log.h"
#include "game/audio/ui_sound.h"
#include "game/data/i_season.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/teams/team_extension.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/elements/button_view.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/helpers/menu_manager.h"
#include "game/ui/models/device_model.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_ui_view.h"
#include "game/ui/screens/rosters/manage_rosters_hub_lineups_view.h"
#include "game/ui/screens/rosters/player_info_panels.h"
#include "game/ui/screens/rosters/player_stats_row.h"
#include "game/ui/screens/rosters/roster_editor_component.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/steppers/ui_button_stepper.h"
#include "game/ui/theming/match_team_color.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

// Distance between neighbouring rows in the template's local space: the row at index 3 sits 3 * 54
// = 162 below the first.
constexpr float kNewPlayerRowPitch = 54.0f;

// Null when there is no main user, so callers test the result before use. The shared pointer keeps
// the franchise alive for as long as the caller holds it.
std::shared_ptr<Franchise> MainFranchise() {
    const User* user = Session::Current().MainUser();
    return user != nullptr ? user->GameProgress()->Franchise() : nullptr;
}

// For buttons, DOWN means pressed; the vertical handler further below reads the same value as a
// direction. Input from a device that is not primary fails the test, and the handlers then return
// false.
bool IsPress(Device device, UIInputState state) {
    return state == UIInputState::DOWN && framework::DeviceExt::IsPrimary(device);
}

}  // namespace

// The strings are the keys under which the methods are registered, so a renamed C++ method must
// keep its string for whatever looks it up by name.
ENGINE_TYPE(FranchiseImportNewPlayerOptionsVariables, MenuUIView) {
    using V = FranchiseImportNewPlayerOptionsVariables;
    ENGINE_FIELD(ButtonColliders);
    type.Method("ImportToFreeAgency", &V::ImportToFreeAgency);
    type.Method("ImportToReserves", &V::ImportToReserves);
    type.Method("NavigateBack", &V::NavigateBack);
    type.Method("DestroyThisObject", &V::DestroyThisObject);
    type.Method("ShowNewPlayers", &V::ShowNewPlayers);
    type.Method("OnLocalize", &V::OnLocalize);
}

// Registers the row template alone. The panels and the row list of this struct are filled at run
// time by OnStart and PopulateList.
ENGINE_TYPE(FranchiseImportNewPlayerListPrefabVariables::SideVariables) {
    ENGINE_FIELD(_rowTemplate);
}

ENGINE_TYPE(FranchiseImportNewPlayerListPrefabVariables, MenuUIView) {
    using V = FranchiseImportNewPlayerListPrefabVariables;
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(_playerPanelAnchor);
    ENGINE_FIELD(_attributesAndStatsPanelAnchor);
    ENGINE_FIELD(_sideVariables);
    ENGINE_FIELD(_gamerTag);
    ENGINE_FIELD(_userTeamLabel);
    ENGINE_FIELD(_gamerPicture);
    ENGINE_FIELD(_messageNoPlayers);
    type.Method("OpenAttributesPanel", &V::OpenAttributesPanel);
    type.Method("SetUIFocus", &V::SetUIFocus);
    type.Method("LoadGamerPicture", &V::LoadGamerPicture);
    type.Method("NavigateBack", &V::NavigateBack);
    type.Method("DestroyThisObject", &V::DestroyThisObject);
}

// The page of choices.

void FranchiseImportNewPlayerOptionsVariables::OnStart() {
    using enum UIInputType;
    MenuUIView::OnStart();
    // May be null, which is why the later uses of View test it first. It has to be set before
    // SubscribeFeedback, which does nothing without a view.
    View = UIScreenFactory::Get<ManageRostersHubLineupsView>(UIScreenID::eManageRostersFranchiseLineups);
    MenuMgr = GetNode().GetComponentInChildren<MenuManager>(true);
    PrimaryDevice = View ? View->PrimaryDevice() : App::M().Device().Primary();
    SubscribeFeedback(true);
    Input().AddEventReceiver(BACK, this, &FranchiseImportNewPlayerOptionsVariables::HandleBack);
    Input().AddEventReceiver(SELECT, this, &FranchiseImportNewPlayerOptionsVariables::HandleSelect);
    Input().AddEventReceiver(ACTION_TWO, this, &FranchiseImportNewPlayerOptionsVariables::HandleActionTwo);
    Input().AddEventReceiver(ANALOG_HORIZONTAL, this, &FranchiseImportNewPlayerOptionsVariables::HandleHorizontal);
    // Receivers are registered but stay silent until the routine below resumes them. Import and
    // ShowNewPlayers also test for suspension, because they can be called by name without passing
    // through a receiver.
    Input().Suspend();
    EnableButtonColliders(false);
    // The routine runs on the data manager, not on this page, so the page can be gone when the
    // wait ends; hence the check of the reference. The page is passed as a parameter because a
    // coroutine copies its parameters into its frame, while a lambda's captures would die with the
    // temporary lambda.
    SimulationDataManager::Instance()->StartRoutine(
        [](engine::Ref<FranchiseImportNewPlayerOptionsVariables> page) -> engine::Routine {
            co_await engine::RealSeconds(kInputDelaySeconds);
            if (page && !page->_leaving) {
                page->Input().Resume();
                page->EnableButtonColliders(true);
                if (!page->buttons.empty() && page->buttons.front()) {
                    HoverAndSelect(*page->buttons.front(), page->PrimaryDevice);
                }
            }
        }(this));
}

// Takes the handler off the context's feedback event, which can outlive this page. NavigateBack
// may have done so already; removing twice does no harm.
void FranchiseImportNewPlayerOptionsVariables::OnDestroy() {
    SubscribeFeedback(false);
    MenuUIView::OnDestroy();
}

// Adds or removes this page's handler on the popup feedback of the lineups' context. Without a
// view, or with a context that is not a MenuContext, nothing is subscribed; Import makes the same
// check and then leaves without waiting for a popup.
void FranchiseImportNewPlayerOptionsVariables::SubscribeFeedback(bool subscribe) {
    if (!View || View->Context == nullptr) {
        return;
    }
    auto* context = dynamic_cast<MenuContext*>(View->Context);
    if (context == nullptr) {
        return;
    }
    auto& feedback = context->PopupUserFeedbackComponent().onTransitionCompleted;
    // Removing first keeps the page to one handler: subscribing twice still gives one call per
    // transition, so NavigateBack is not asked for twice.
    feedback.RemoveAll(this);
    if (subscribe) {
        feedback.Add(this, &FranchiseImportNewPlayerOptionsVariables::OnPopupFeedback);
    }
}

void FranchiseImportNewPlayerOptionsVariables::EnableButtonColliders(bool enable) {
    for (const engine::Ref<engine::HitArea>& collider : ButtonColliders) {
        if (collider) {
            collider->SetEnabled(enable);
        }
    }
}

// Imports, then waits for the popup instead of leaving at once. Input stays suspended from here
// on, so a second click while the popup is up stops at the first test and cannot import again.
void FranchiseImportNewPlayerOptionsVariables::Import(eImportRostersType type) {
    if (_leaving || Input().Suspended()) {
        return;
    }
    UISound::Play(UISound::SoundType::eSelect);
    if (const auto franchise = MainFranchise()) {
        franchise->ImportUpdatedRosters(type);
    }
    // Comes after the import so that the lineups are redrawn from the changed rosters.
    if (View) {
        View->RefreshScreen();
    }
    Input().Suspend();
    EnableButtonColliders(false);
    if (auto* context = View ? dynamic_cast<MenuContext*>(View->Context) : nullptr) {
        // The end of this transition comes back through OnPopupFeedback, which closes the page.
        // With no MenuContext there is no such call, so the other branch closes it directly.
        context->PopupUserFeedbackComponent().RunGenericTransition(ePopupTransition::ImportRosterComplete,
                                                                   PrimaryDevice);
    } else {
        NavigateBack();
    }
}

// The feedback event belongs to the context and can report other popups too; only the import's own
// completion closes the page.
void FranchiseImportNewPlayerOptionsVariables::OnPopupFeedback(ePopupTransition transition, const PopupButtonData*,
                                                               Device) {
    if (transition == ePopupTransition::ImportRosterComplete) {
        NavigateBack();
    }
}

// Closes the page and hands control back to the lineups beneath it. It can be reached from the
// back button, from the popup and by name, so the flag lets the first call through and drops the
// rest.
void FranchiseImportNewPlayerOptionsVariables::NavigateBack() {
    if (_leaving) {
        return;
    }
    _leaving = true;
    Input().Suspend();
    EnableButtonColliders(false);
    SubscribeFeedback(false);
    // The object is destroyed here only if "close" neither starts nor is already the current
    // state; otherwise the animation is left to run. The code below still reads View and
    // PrimaryDevice, so it relies on engine::Destroy leaving the page usable until this method
    // returns; DestroyNow would not fit here.
    if (!MenuUtils::PlayUnlessCurrent(&GetNode(), "close") && !MenuUtils::IsInState(&GetNode(), "close")) {
        // A template without the animation goes at once.
        DestroyThisObject();
    }
    ManageRostersHubLineupsUIView* lineups = View ? View->UIView() : nullptr;
    if (View && View->UIObject() != nullptr) {
        View->UIObject()->SetActive(true);
        MenuUtils::PlayUnlessCurrent(View->UIObject(), "open");
    }
    // The lineups get their input, colliders and right stick stepper back before the selection is
    // reset, so the chosen button can answer as soon as it is selected.
    if (lineups != nullptr) {
        lineups->Input().Resume();
        lineups->EnableButtonColliders(true, true);
        if (UIButtonStepper* stepper = lineups->RightStickStepper(); stepper != nullptr && stepper->hasInput()) {
            stepper->Input().Resume();
        }
        lineups->ResetButtonSelection(PrimaryDevice);
    }
}

// Registered by name and so callable without NavigateBack, which is why it drops the feedback
// handler itself.
void FranchiseImportNewPlayerOptionsVariables::DestroyThisObject() {
    SubscribeFeedback(false);
    engine::Destroy(&GetNode());
}

// Moves on to the list of new players. It does nothing during the opening delay, while an import
// is finishing, or when the menu manager has no next menu to go to.
void FranchiseImportNewPlayerOptionsVariables::ShowNewPlayers() {
    if (_leaving || Input().Suspended() || !MenuMgr || MenuMgr->nextMenu.empty()) {
        return;
    }
    Input().Suspend();
    EnableButtonColliders(false);
    // Set without calling NavigateBack, since the lineups must stay inactive while the list is
    // open. From here Import, NavigateBack and the delayed routine do nothing on this page.
    _leaving = true;
    SubscribeFeedback(false);
    MenuMgr->GoToMenu0();
}

bool FranchiseImportNewPlayerOptionsVariables::HandleBack(UIElement*, Device device, UIInputType, UIInputState state) {
    if (!IsPress(device, state)) {
        return false;
    }
    UISound::Play(UISound::SoundType::eBack, UISound::SoundEvent::eUnready);
    NavigateBack();
    return true;
}

// Clicks the selection of the page's own device, even if another primary device was pressed. The
// result is true only if the press counted and ClickSelection reported success.
bool FranchiseImportNewPlayerOptionsVariables::HandleSelect(UIElement*, Device device, UIInputType,
                                                            UIInputState state) {
    // The lineups below move their selection themselves, so the kit leaves the click to the page.
    return IsPress(device, state) && MenuUtils::ClickSelection(PrimaryDevice);
}

bool FranchiseImportNewPlayerOptionsVariables::HandleActionTwo(UIElement*, Device device, UIInputType,
                                                               UIInputState state) {
    if (!IsPress(device, state)) {
        return false;
    }
    ShowNewPlayers();
    return true;
}

// Left picks the first button and right the second. The input counts as handled even if that
// button is absent: with one button, right gives index 1, which is not below the size of 1, so
// nothing moves and true is returned.
bool FranchiseImportNewPlayerOptionsVariables::HandleHorizontal(UIElement*, Device device, UIInputType,
                                                                UIInputState state) {
    if (!framework::DeviceExt::IsPrimary(device) || (state != UIInputState::LEFT && state != UIInputState::RIGHT)) {
        return false;
    }
    const std::size_t index = state == UIInputState::LEFT ? 0 : 1;
    if (index < buttons.size() && buttons[index]) {
        // The camera controller and the kit each hold a selection, so both are set to the same
        // button; setting one alone would let them disagree.
        if (UICameraController* camera = UIKitExtensions::GetController(PrimaryDevice)) {
            camera->SetCurrentSelection(buttons[index].Get());
        }
        UIKitExtensions::SetSelectedObject(buttons[index].Get(), PrimaryDevice);
    }
    return true;
}

// The list of the new players.

void FranchiseImportNewPlayerListPrefabVariables::OnCreate() {
    MenuUIView::OnCreate();
    MenuMgr = GetNode().GetComponentInChildren<MenuManager>(true);
    // One square texture made up front and kept by the page. OnUpdate puts it on the picture
    // sprite once the loaded flag is set.
    _tempTexture =
        std::make_shared<engine::Texture>(engine::Image(kGamerPictureSize, kGamerPictureSize),
                                          engine::TextureOptions{.mipmaps = false, .clamp = true, .smooth = true});
    // Fixed at creation and used for the rows, the camera and the selection, so the page keeps to
    // one device for its whole life.
    _primaryDevice = App::M().Device().Primary();
}

void FranchiseImportNewPlayerListPrefabVariables::OnStart() {
    using enum UIInputType;
    MenuUIView::OnStart();
    SegmentUIViewManager& segments = SegmentUIViewManager::Instance();
    if (_titleBarAnchor) {
        if (auto* title = segments.Instantiate<TitleBarView>(eElementID::SegmentTitleBar, _titleBarAnchor)) {
            title->Init("ImportNewPlayers", true);
        }
    }
    if (_songBarAnchor) {
        segments.Instantiate(eElementID::SegmentSongBar, _songBarAnchor, true);
    }
    // Any of these segments may come back null, for example the player panel here, so each later
    // use tests it.
    _sideVariables._playerPanel =
        segments.Instantiate<PlayerInfoPanelSidePanelVariables>(eElementID::HeaderSelectedLeft, _playerPanelAnchor);
    if (_sideVariables._playerPanel) {
        _sideVariables._playerPanel->ChangeColorTheme(MatchTeamColor::UIColorSource::franchise);
    }
    _sideVariables._details = segments.Instantiate<AttributesAndStatsPanelSegmentView>(
        eElementID::SegmentAttributesAndStatsPanel, _attributesAndStatsPanelAnchor);
    if (_sideVariables._details) {
        _sideVariables._details->ChangeColorTheme(MatchTeamColor::UIColorSource::franchise);
    }
    // The details panel is built now but starts hidden; HandleActionOne or OpenAttributesPanel
    // shows it.
    MenuUtils::SetActive(_attributesAndStatsPanelAnchor.Get(), false);

    Input().AddEventReceiver(BACK, this, &FranchiseImportNewPlayerListPrefabVariables::HandleBack);
    Input().AddEventReceiver(ACTION_ONE, this, &FranchiseImportNewPlayerListPrefabVariables::HandleActionOne);
    // Stick and directional pad share one handler, registered as repeating so that a held
    // direction keeps stepping through the rows.
    for (const UIInputType input : {ANALOG_VERTICAL, DPAD_VERTICAL}) {
        AddRepeatingDirectionalInputEventReceiver(input, this,
                                                  &FranchiseImportNewPlayerListPrefabVariables::HandleVertical);
    }
    Input().Suspend();

    // The downloaded roster's players are found only in the database's current rosters.
    PlayerDataManager& players = *PlayerDataManager::Instance();
    // Kept for NavigateBack, which restores it. The switch must come before PopulateList, because
    // the player lookups there go through the roster type set here.
    _oldRosterType = players.RosterType();
    players.SetRosterType(eRosterType::Current);
    players.SetDataSource(eDataSource::Default);

    if (_gamerTag) {
        _gamerTag->SetText(MenuComponent::GetMainUserName());
    }
    if (const auto franchise = MainFranchise(); franchise && _userTeamLabel) {
        _userTeamLabel->SetText(engine::ToUpper(eTeamExtension::GetTeamName(franchise->UserTeam())));
    }
    // Must run before ResetButtonSelection, which builds its button list from the rows made here.
    PopulateList();
    ResetButtonSelection(App::M().Device().Primary());

    // As on the choices page, the routine can outlast this page, so it checks the reference and
    // the leaving flag after the wait. It then builds the entries again but keeps the rows;
    // OnUpdate pairs the two by index, so both calls must give the same players in the same order.
    SimulationDataManager::Instance()->StartRoutine(
        [](engine::Ref<FranchiseImportNewPlayerListPrefabVariables> page) -> engine::Routine {
            co_await engine::RealSeconds(FranchiseImportNewPlayerOptionsVariables::kInputDelaySeconds);
            if (!page || page->_leaving) {
                co_return;
            }
            page->EnableInput();
            page->_entries = page->GeneratePlayerList();
            if (!page->_entries.empty()) {
                page->_highlightedRowIndex = 0;
                page->UpdatePlayerInfoPanel(page->_entries.front());
            }
        }(this));
    // The page moves its own selection, row by row.
    engine::UiInput::Get().SetIgnoresControllerInput(true);
}

void FranchiseImportNewPlayerListPrefabVariables::OnDestroy() {
    // The setting lives in the shared UiInput, not in the page. Left on, it would keep the kit
    // ignoring controllers on the screens that follow; undoing it here covers every way the page
    // is destroyed.
    engine::UiInput::Get().SetIgnoresControllerInput(false);
    MenuUIView::OnDestroy();
}

// Builds one entry per new player that the player database knows. No franchise, no updated roster
// and an empty list all give an empty result. Unknown ids are skipped, so three ids with one
// unknown give two entries, and an entry's index need not match its place in the franchise's list.
std::vector<PlayerStatData> FranchiseImportNewPlayerListPrefabVariables::GeneratePlayerList() const {
    std::vector<PlayerStatData> entries;
    const auto franchise = MainFranchise();
    const auto newPlayers = franchise ? franchise->GetNewPlayerListFromUpdatedRosters() : std::nullopt;
    if (!newPlayers) {
        return entries;
    }
    const auto statistics = SimulationDataManager::Instance()->PlayerStatsListUpdated();
    for (const auto& [id, team] : *newPlayers) {
        const std::shared_ptr<PlayerData> player = PlayerDataManager::Instance()->GetPlayerData(id);
        if (!player) {
            continue;
        }
        PlayerStatData entry;
        entry.Position = player->NaturalPosition();
        entry.PlayerFirstName = player->FirstName();
        entry.PlayerLastName = player->LastName();
        // The team comes from the player's record, not from the pair in the franchise's list.
        entry.PlayerTeam = player->Team();
        entry.StatsObj = statistics ? statistics->TryGetPlayerStatsRecord(id) : nullptr;
        if (!entry.StatsObj) {
            // A player whom the download gives no figures has none yet.
            entry.StatsObj = std::make_shared<PlayerStats>();
            entry.StatsObj->InitRecord(id, 0.0f);
        }
        entry.PlayerDataObj = player;
        entry.ShowPForPitcher = true;
        entry.PitcherRotation = -1;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Replaces the rows and the entries together so that row i always shows entry i. The empty message
// is set before the template is checked, so it appears even when no rows can be made.
void FranchiseImportNewPlayerListPrefabVariables::PopulateList() {
    PlayerStatsRowInfo* rowTemplate = _sideVariables._rowTemplate.Get();
    std::vector<engine::Ref<PlayerStatsRowInfo>>& rows = _sideVariables._rowList;
    for (const engine::Ref<PlayerStatsRowInfo>& row : rows) {
        if (row) {
            // Old rows go at once rather than later, so they do not share the parent with the new
            // ones made below.
            engine::DestroyNow(&row->GetNode());
        }
    }
    rows.clear();
    _entries = GeneratePlayerList();
    MenuUtils::SetActive(_messageNoPlayers.Get(), _entries.empty());
    if (rowTemplate == nullptr) {
        return;
    }
    // The template only serves as the source for copies. It is hidden and told not to start
    // selected before any copy is made; each row is then switched on by itself.
    rowTemplate->GetNode().SetActive(false);
    if (auto* navigation = rowTemplate->GetComponent<engine::KeyNavigation>()) {
        navigation->SetStartsSelected(false);
    }
    if (_entries.empty()) {
        return;
    }
    const auto season = MainFranchise() ? MainFranchise()->CurrentSeason() : nullptr;
    // With no franchise or no season the rows get a default date.
    const engine::DateTime date = season ? season->GetLastPlayedGameTime() : engine::DateTime();
    const engine::Vec3 origin = rowTemplate->GetNode().LocalPosition();
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        PlayerStatsRowInfo* row = engine::Instantiate(*rowTemplate, rowTemplate->GetNode().Parent());
        row->GetNode().SetLocalPosition(origin -
                                        engine::Vec3(0.0f, kNewPlayerRowPitch * static_cast<float>(index), 0.0f));
        row->GetNode().SetName("row" + std::to_string(index));
        row->GetNode().SetActive(true);
        // The last argument alternates by row: true for indices 0, 2 and 4, false for 1, 3 and 5.
        row->SetData(_entries[index], date, false, index % 2 == 0);
        // The rows are for the page's device, whichever pad that is.
        if (auto* navigation = row->GetComponent<engine::KeyNavigation>()) {
            navigation->SetController(engine::ToInt(_primaryDevice));
        }
        rows.emplace_back(row);
    }
}

// Rebuilds the button list from the current rows and selects the first. It must run again whenever
// the rows are replaced, or the buttons would refer to destroyed rows.
void FranchiseImportNewPlayerListPrefabVariables::ResetButtonSelection(Device device) {
    buttons.clear();
    for (const engine::Ref<PlayerStatsRowInfo>& row : _sideVariables._rowList) {
        buttons.emplace_back(&row->GetNode());
    }
    UICameraController* camera = UIKitExtensions::GetController(_primaryDevice);
    // The camera is reset even for an empty list; only the selection of a first row is skipped.
    if (camera != nullptr) {
        camera->Reset();
    }
    if (buttons.empty()) {
        return;
    }
    if (camera != nullptr) {
        camera->SetCurrentSelection(buttons.front().Get());
    }
    UIKitExtensions::SetSelectedObject(buttons.front().Get(), _primaryDevice);
}

// Polls the selection instead of listening for it, so a row chosen by stick, by touch or through
// SetUIFocus updates the panels in the same way.
void FranchiseImportNewPlayerListPrefabVariables::OnUpdate() {
    MenuUIView::OnUpdate();
    if (_loadedImage) {
        if (_gamerPicture) {
            _gamerPicture->SetTexture(_tempTexture);
        }
        // Cleared even when the template has no picture sprite, so the check is not repeated on
        // each update.
        _loadedImage = false;
    }
    const engine::Node* selected = UIKitExtensions::GetSelectedObject(_primaryDevice);
    const auto& rows = _sideVariables._rowList;
    // Bounded by both lists, because the delayed routine replaces the entries without making new
    // rows.
    for (std::size_t index = 0; index < rows.size() && index < _entries.size(); ++index) {
        // Comparing with the last highlighted index means the panels are redrawn once per change,
        // not on every update.
        if (rows[index] && &rows[index]->GetNode() == selected && static_cast<int>(index) != _highlightedRowIndex) {
            _highlightedRowIndex = static_cast<int>(index);
            UpdatePlayerInfoPanel(_entries[index]);
        }
    }
}

// Looks the player up again by id instead of using the object held in the entry. If the lookup
// fails, the panels keep showing the previous player.
void FranchiseImportNewPlayerListPrefabVariables::UpdatePlayerInfoPanel(const PlayerStatData& entry) const {
    if (!entry.PlayerDataObj) {
        return;
    }
    const std::shared_ptr<PlayerData> player = PlayerDataManager::Instance()->GetPlayerData(entry.PlayerDataObj->Id());
    if (!player) {
        return;
    }
    if (_sideVariables._playerPanel) {
        _sideVariables._playerPanel->UpdateAndRedraw(player.get(), eListSide::Left, eStatType::Natural,
                                                     eTeam::NormalTeamCount, eZarvoTeamPosition::None, true, -1);
    }
    if (_sideVariables._details) {
        _sideVariables._details->ShowPlayer(player.get(), player->Team(), -1);
    }
}

// Only shows or hides the panel. Its contents need no refresh here, since UpdatePlayerInfoPanel
// fills it even while it is hidden.
void FranchiseImportNewPlayerListPrefabVariables::OpenAttributesPanel() {
    if (_attributesAndStatsPanelAnchor) {
        _attributesAndStatsPanelAnchor->SetActive(!_attributesAndStatsPanelAnchor->IsActive());
    }
}

// Gives a node the full effect of being hovered: it is selected, its buttons take the hover look,
// and its own OnHover is called with true.
void FranchiseImportNewPlayerListPrefabVariables::SetUIFocus(engine::Node* obj) {
    if (obj == nullptr) {
        return;
    }
    UIKitExtensions::SetSelectedObject(obj, _primaryDevice);
    MenuUtils::SetAllButtonsForObject(obj, engine::ButtonLook::Hover);
    const std::any isOver = true;
    // The arguments go over as a pointer and a count of one, so the local value has to live until
    // the call returns.
    engine::CallByName(*obj, "OnHover", {&isOver, 1});
}

void FranchiseImportNewPlayerListPrefabVariables::EnableInput() {
    Input().Resume();
    for (const engine::Ref<PlayerStatsRowInfo>& row : _sideVariables._rowList) {
        if (auto* collider = row ? row->GetComponent<engine::HitArea>() : nullptr) {
            collider->SetEnabled(true);
        }
    }
}

// The reverse of EnableInput, with one addition: the rows' buttons return to the normal look, so
// none stays highlighted while the page closes. EnableInput does not bring a highlight back.
void FranchiseImportNewPlayerListPrefabVariables::DisableInput() {
    Input().Suspend();
    for (const engine::Ref<PlayerStatsRowInfo>& row : _sideVariables._rowList) {
        if (auto* collider = row ? row->GetComponent<engine::HitArea>() : nullptr) {
            collider->SetEnabled(false);
        }
        if (row) {
            MenuUtils::SetAllButtonsForObject(&row->GetNode(), engine::ButtonLook::Normal);
        }
    }
}

// Puts the roster settings back before the menu manager brings up the choices page, so that page
// does not start on the current rosters. The roster type is the saved one, while the data source
// is always set to Franchise.
void FranchiseImportNewPlayerListPrefabVariables::NavigateBack() {
    if (_leaving) {
        return;
    }
    _leaving = true;
    PlayerDataManager& players = *PlayerDataManager::Instance();
    players.SetRosterType(_oldRosterType);
    players.SetDataSource(eDataSource::Franchise);
    DisableInput();
    if (MenuMgr) {
        // Has to be set before DoBack, so that going back leads to the choices page.
        MenuMgr->previousMenu = UIView::RetrievePrefab(eElementID::FranchiseImportNewPlayerOptionsMenu);
        MenuMgr->DoBack();
    }
    // If the page is in "close" by now, it is left for that animation to finish; otherwise it is
    // destroyed here.
    if (!MenuUtils::IsInState(&GetNode(), "close")) {
        DestroyThisObject();
    }
}

void FranchiseImportNewPlayerListPrefabVariables::DestroyThisObject() {
    engine::Destroy(&GetNode());
}

bool FranchiseImportNewPlayerListPrefabVariables::HandleBack(UIElement*, Device device, UIInputType,
                                                             UIInputState state) {
    if (!IsPress(device, state)) {
        return false;
    }
    UISound::Play(UISound::SoundType::eBack, UISound::SoundEvent::eUnready);
    NavigateBack();
    return true;
}

// One button with two jobs. The first press with players listed shows the hidden panel and leaves
// its face alone; the next press turns it from attributes to statistics or back. With an empty
// list the panel stays as it is and only the face flag changes.
bool FranchiseImportNewPlayerListPrefabVariables::HandleActionOne(UIElement*, Device device, UIInputType,
                                                                  UIInputState state) {
    if (!IsPress(device, state)) {
        return false;
    }
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eOpen);
    // The template has no button of its own for the panel: the first press opens it, the others turn it.
    if (_attributesAndStatsPanelAnchor && !_attributesAndStatsPanelAnchor->IsActive() && !_entries.empty()) {
        _attributesAndStatsPanelAnchor->SetActive(true);
        // The remainder keeps the index inside the list if the entries have become fewer: index 7
        // with 5 entries reads entry 2. The enclosing test for an empty list also rules out a
        // division by zero.
        UpdatePlayerInfoPanel(_entries[static_cast<std::size_t>(_highlightedRowIndex) % _entries.size()]);
        return true;
    }
    // The flag changes even when there is no details panel, so it does not depend on that segment
    // having been made.
    _sideVariables._attributesActive = !_sideVariables._attributesActive;
    if (_sideVariables._details) {
        _sideVariables._details->SetAttributesActive(_sideVariables._attributesActive);
    }
    return true;
}

// Moves the selection only; OnUpdate notices the new row and fills the panels. The input counts as
// handled even when there is nowhere to go, as at the end of the list.
bool FranchiseImportNewPlayerListPrefabVariables::HandleVertical(UIElement*, Device device, UIInputType,
                                                                 UIInputState state) {
    if (!framework::DeviceExt::IsPrimary(device) || (state != UIInputState::UP && state != UIInputState::DOWN)) {
        return false;
    }
    if (UICameraController* camera = UIKitExtensions::GetController(_primaryDevice)) {
        // The camera proposes the neighbour in the given direction. No neighbour, or the row
        // already selected, leaves both selections untouched.
        if (engine::Node* next = camera->GetSelection(state); next != nullptr && next != camera->CurrentSelection()) {
            camera->SetCurrentSelection(next);
            UIKitExtensions::SetSelectedObject(next, _primaryDevice);
        }
    }
    return true;
}

}  // namespace game
