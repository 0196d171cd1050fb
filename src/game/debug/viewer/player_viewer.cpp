/*
 * Fills the viewer's player list from the current roster, narrows it when a team or letter list
 * changes, and looks up a typed id. OnStart takes the roster that the team and letter handlers
 * later filter, and dresses the figure in the default player. The handlers take no arguments: they
 * ask the widgets which list or input is delivering its event, so they do nothing when called
 * outside such a delivery. Narrowing replaces the entries but leaves the list's chosen value and
 * the figure as they are.
 */
#include "game/debug/viewer/player_viewer.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/strings.h"
#include "engine/ui/text/label.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/data/simulation_data_manager.h"
#include "game/debug/viewer/character_viewer_player.h"
#include "game/debug/viewer/viewer_widgets.h"

namespace game {

ENGINE_TYPE(PlayerViewer, engine::Component) {
    ENGINE_FIELD(playerPopupList);
    ENGINE_FIELD(playerPopupLabel);
    type.Method("ChangeTeam", &PlayerViewer::ChangeTeam);
    type.Method("ChangeAlphabet", &PlayerViewer::ChangeAlphabet);
    type.Method("SetPlayerFromID", &PlayerViewer::SetPlayerFromID);
}

std::string PlayerViewer::ListName(const PlayerData& player) {
    return player.FirstName() + " " + player.LastName();
}

void PlayerViewer::TakeRoster() {
    playerList = SimulationDataManager::Instance()->GetPlayerList(eRosterType::Current);
}

void PlayerViewer::OnStart() {
    TakeRoster();
    if (!playerList || !playerPopupList) {
        return;
    }
    playerPopupList->Clear();
    for (const std::shared_ptr<PlayerData>& player : playerList->GetRawList()) {
        playerPopupList->AddItem(ListName(*player));
    }
    // Setting the value also runs the handlers bound to the list. The value is not checked against
    // the entries, so the id lookup below decides whether anything is loaded.
    playerPopupList->SetValue(DEFAULT_PLAYER);
    const std::vector<std::string> name = engine::Split(playerPopupList->Value(), ' ');
    CharacterViewerPlayer* figure = CharacterViewerPlayer::Find();
    // The default name splits at its blank into "Abe" and "Fairhurst", the two parts that the
    // lookup takes. An id of -1 stands for no player and skips the loading.
    const int id = name.size() >= 2 ? playerList->GetIDFromName(name[0], name[1]) : -1;
    if (figure != nullptr && id != -1) {
        figure->LoadPlayer(id);
        figure->UpdatePlayerState();
    }
}

void PlayerViewer::ChangeTeam() {
    const ViewerPopupList* teams = ViewerPopupList::CurrentScrollable();
    if (teams == nullptr || !playerList || !playerPopupList) {
        return;
    }
    // The list is the appearance panel's: no team, the teams up to the all-stars, then the legends and classics
    // without the special teams that lie before them in the team order.
    int number = teams->ValueIndex() - 1;
    const std::string value = ViewerPopupList::WithoutLineBreaks(teams->Value());
    if (value.find("Classic") != std::string::npos || value.find("Legends") != std::string::npos) {
        // The entry at index 3 gives number 2, as the first entry means no team. An entry whose
        // text holds "Classic" or "Legends" is moved on by the special teams that the list leaves
        // out.
        number += CharacterViewerPlayer::kSpecialTeamsBeforeLegends;
    }
    const auto team = static_cast<eTeam>(number);
    std::vector<std::string> names;
    for (const std::shared_ptr<PlayerData>& player : playerList->GetRawList()) {
        // The test for None comes first, so choosing no team empties the list instead of gathering
        // the players who have no team.
        if (team != eTeam::None && player->Team() == team) {
            names.push_back(ListName(*player));
        }
    }
    playerPopupList->SetItems(std::move(names));
    playerPopupList->ScrollToTop();
}

void PlayerViewer::ChangeAlphabet() {
    const ViewerPopupList* letters = ViewerPopupList::CurrentScrollable();
    if (letters == nullptr || letters->Value().empty() || !playerList || !playerPopupList) {
        return;
    }
    std::vector<std::string> names;
    for (const std::shared_ptr<PlayerData>& player : playerList->GetPlayersByLastInitial(letters->Value())) {
        names.push_back(ListName(*player));
    }
    playerPopupList->SetItems(std::move(names));
    playerPopupList->ScrollToTop();
}

void PlayerViewer::SetPlayerFromID() {
    const ViewerInput* input = ViewerInput::Current();
    if (input == nullptr) {
        return;
    }
    // The roster is taken afresh, so the id is looked up in the current one, and later filtering
    // uses it too.
    TakeRoster();
    const std::optional<int> id = engine::ParseInt(input->Value());
    // Text that gives no number, a missing roster and an unknown id all end as null, which leaves
    // the label's old text standing. A match changes the label and does not load the figure.
    const std::shared_ptr<PlayerData> player = id && playerList ? playerList->TryGetPlayer(*id) : nullptr;
    if (player && playerPopupLabel) {
        playerPopupLabel->SetText(ListName(*player));
    }
}

}  // namespace game
