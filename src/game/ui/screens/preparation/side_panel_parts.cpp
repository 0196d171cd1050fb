/*
 * Fills and runs one side's part of the screens before a match: two lists of player rows, two
 * cards about the highlighted player, and a ready banner. Build makes the rows and gives them
 * their data, so it has to run before Connect hands them to a view. CreateCards in turn has to run
 * before ShowPlayer, which writes to both cards. The side's user, device and team are not kept
 * here: each call reads them anew from the current GameSetup, starting from whether the side is
 * the left one.
 */
#include "game/ui/screens/preparation/side_panel_parts.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "game/data/player_data_manager.h"
#include "game/data/teams/team_extension.h"
#include "game/match/setup/game_setup.h"
#include "game/save/user.h"
#include "game/ui/prompts/prompt_symbols.h"
#include "game/ui/screens/preparation/screen_parts.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/touch/mobile_input_listener.h"

namespace game {

namespace {

constexpr float kOtherSidePromptAlpha = 0.5f;

}  // namespace

ENGINE_TYPE(RosterSection) {
    ENGINE_FIELD(root);
    ENGINE_FIELD(rowTemplate);
}

ENGINE_TYPE(SidePanelParts) {
    ENGINE_FIELD(side);
    ENGINE_FIELD(first);
    ENGINE_FIELD(second);
    ENGINE_FIELD(readyBanner);
    ENGINE_FIELD(detailsAnchor);
    ENGINE_FIELD(playerPanelAnchor);
}

void RosterSection::Build(const Records& records, std::string_view nameRoot, Device device,
                          std::string_view objectPrefix) {
    root->SetActive(!records.empty());
    // The controller is stored on the template before the loop below copies it; no later step here
    // sets it row by row.
    rowTemplate->GetComponent<engine::KeyNavigation>()->StoreController(engine::ToInt(device));
    // Three records give the template itself and two copies. Names and data follow in a second
    // pass, so that no copy is taken from a template already filled. That pass counts from 0, so
    // `rows` has to be empty when Build is called.
    for (std::size_t index = 0; index < records.size(); ++index) {
        rows.push_back(index == 0 ? rowTemplate.Get()
                                  : engine::Instantiate(*rowTemplate, rowTemplate->GetNode().Parent()));
    }
    for (std::size_t index = 0; index < records.size(); ++index) {
        const std::string name = fmt::format("{}{}", nameRoot, index);
        // With the root "Row" and the prefix "Item", index 3 gives an object called "Item03" whose
        // network name is still "Row3". The network name never takes the prefix, since the peer
        // finds the row by it.
        rows[index]->GetNode().SetName(objectPrefix.empty() ? name : fmt::format("{}{:02}", objectPrefix, index));
        rows[index]->GetComponent<engine::KeyNavigation>()->SetNetworkName(name);
        rows[index]->SetData(records[index], index % 2 == 0);
    }
    SetSelectable(true);
}

// Compares addresses, not players: a row of the other section gives -1 even if it shows the same
// record.
int RosterSection::IndexOf(const RosterRowInfo* row) const {
    const auto found = std::ranges::find(rows, row, &engine::Ref<RosterRowInfo>::Get);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

void RosterSection::SetSelectable(bool isSelectable) const {
    for (const RosterRowInfo* row : rows) {
        row->SetSelectable(isSelectable);
    }
}

PlayingUser SidePanelParts::PlayingUser() const {
    return IsLeft() ? game::PlayingUser::Player1 : game::PlayingUser::Player2;
}

// A user assigned to this side decides the device. Only without one does the kind of match count:
// a multiplayer match gives the network device, any other the computer's.
Device SidePanelParts::SideDevice() const {
    const GameSetup& setup = GameSetup::Current();
    if (const std::shared_ptr<User>& user = setup.GetUser(PlayingUser())) {
        return user->Device();
    }
    return setup.IsMultiplayer() ? Device::NetworkDevice : Device::Ai;
}

TeamSide SidePanelParts::TeamSide() const {
    return GameSetup::Current().GetTeamSide(PlayingUser());
}

eTeam SidePanelParts::Team() const {
    return GameSetup::Current().GetTeam(TeamSide());
}

void SidePanelParts::CreateCards() {
    using enum MatchTeamColor::UIColorSource;
    SegmentUIViewManager& segments = SegmentUIViewManager::Instance();
    details = segments.Instantiate<AttributesAndStatsPanelSegmentView>(eElementID::SegmentAttributesAndStatsPanel,
                                                                       detailsAnchor);
    playerPanel = segments.Instantiate<PlayerInfoPanelSidePanelVariables>(
        IsLeft() ? eElementID::HeaderSelectedLeft : eElementID::HeaderSelectedRight, playerPanelAnchor);
    details->ChangeColorTheme(IsLeft() ? player1Selection : player2Selection);
    playerPanel->ChangeColorTheme(IsLeft() ? player1Selection : player2Selection);
    playerPanel->DisplayTeamLogo(eTeamExtension::GetCodeName(Team()));
    playerPanel->DressForTheClubHePlaysFor();
    // Where the side's device is no local user's, the prompts stay visible but are drawn at half
    // strength, as nobody here can answer them for that side.
    if (!framework::DeviceExt::IsLocalUser(SideDevice())) {
        details->AttributesButtonPrompt()->SetAlpha(kOtherSidePromptAlpha);
        details->StatsButtonPrompt()->SetAlpha(kOtherSidePromptAlpha);
    } else if (SideDevice() != Device::LocalPadDevice1) {
        // The screen's prompts are the first person's; this card's speak to the second, in his controller's buttons.
        for (engine::Widget* prompt : {details->AttributesButtonPrompt(), details->StatsButtonPrompt()}) {
            for (engine::Label* text : prompt->GetNode().GetComponentsInChildren<engine::Label>(true)) {
                // The label is written only if the substitution changed its text, so one without
                // symbols is left untouched.
                if (const std::string drawn = PromptSymbols::ForAController(text->Text()); drawn != text->Text()) {
                    text->SetText(drawn);
                }
            }
            for (PointerOnlyContent* content : prompt->GetNode().GetComponentsInChildren<PointerOnlyContent>(true)) {
                content->KeepToKeysAndButtons();
            }
        }
    }
}

// Rows of a side without a local user are still listed in the view's buttons but get no click
// listener. The listener keeps a bare pointer to its row and its own copy of `onRowClicked`, so
// the rows must live as long as their buttons can be clicked.
void SidePanelParts::Connect(MenuUIView& view, const std::function<void(RosterRowInfo&)>& onRowClicked) const {
    view.buttons.clear();
    for (RosterRowInfo* row : PlayerRows()) {
        view.buttons.push_back(&row->GetNode());
        if (!framework::DeviceExt::IsLocalUser(SideDevice())) {
            continue;
        }
        // Keys and buttons reach the panel through the screen's own receivers.
        row->GetComponent<engine::Button>()->OnClicked.Add(&view, [row, onRowClicked] {
            // Without a current pointer the click came from a key or a button, and passing it on
            // would handle the same press twice.
            if (engine::UiInput::Get().CurrentPointer() != nullptr) {
                onRowClicked(*row);
            }
        });
    }
    view.SetControllerIndexForButtons(SideDevice());
}

std::vector<RosterRowInfo*> SidePanelParts::PlayerRows() const {
    std::vector<RosterRowInfo*> rows(first.rows.begin(), first.rows.end());
    rows.insert(rows.end(), second.rows.begin(), second.rows.end());
    // Reads each row's data, so it counts on Build having set it.
    std::erase_if(rows, [](const RosterRowInfo* row) { return row->data->IsSeparator(); });
    return rows;
}

RosterRowInfo* SidePanelParts::SelectedRow() const {
    const engine::Node* selection = UIKitExtensions::GetSelectedObject(SideDevice());
    RosterRowInfo* row = selection != nullptr ? selection->GetComponent<RosterRowInfo>() : nullptr;
    // The order of the tests matters: a null row is in neither list, so its data is not touched. A
    // selected row that belongs to the other side is turned away in the same way.
    return (first.Contains(row) || second.Contains(row)) && !row->data->IsSeparator() ? row : nullptr;
}

void SidePanelParts::Select(const RosterRowInfo& row) const {
    HoverAndSelect(row.GetNode(), SideDevice());
}

void SidePanelParts::ShowPlayer(const RosterRowInfo& row, eStatType statType) {
    // The exchange stores the new id and returns the old one. From the initial -1, a row of player
    // 12 gives -1, which differs, so the cards are drawn; a second call gives 12 and returns
    // early. Only the id is compared, not the statistic or the position.
    if (std::exchange(shownPlayerId, row.data->PlayerId) == row.data->PlayerId) {
        return;
    }
    const std::shared_ptr<PlayerData> player = PlayerDataManager::Instance()->GetPlayerData(shownPlayerId);
    playerPanel->UpdateAndRedraw(player.get(), side, statType, Team(), row.data->Position);
    details->ShowPlayer(player.get(), Team());
}

void SidePanelParts::ShowReady(bool isReady) const {
    // Play skips an inactive banner, and the state is not kept for later.
    ScreenParts::Play(readyBanner, isReady ? "show" : "hide");
}

void SidePanelParts::SetSelectable(bool isSelectable) const {
    first.SetSelectable(isSelectable);
    second.SetSelectable(isSelectable);
}

// The flag starts as false, so the first call hides the first list and shows the second. Both
// roots are set each time, whatever Build made of them.
void SidePanelParts::TogglePages() {
    isSecondShown = !isSecondShown;
    first.root->SetActive(!isSecondShown);
    second.root->SetActive(isSecondShown);
}

void SidePanelParts::ToggleDetails() const {
    detailsAnchor->SetActive(!detailsAnchor->IsActive());
}

}  // namespace game
