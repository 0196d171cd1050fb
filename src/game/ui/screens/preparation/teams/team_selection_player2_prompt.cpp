/*
 * Decides what the empty second side shows: a local prompt, or online a prompt for searching or
 * for not searching, never two of them together. OnStart and SetRankedSearchState both go through
 * ShowPrompts, which sets each prompt afresh and has ShowHostAddress fill in the line a friend
 * needs for joining.
 */
#include "game/ui/screens/preparation/teams/team_selection_player2_prompt.h"

#include <string>
#include <vector>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/text/text_format.h"
#include "engine/net/network.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/peer_address.h"
#include "game/ui/framework/assets/menu_utils.h"

namespace game {

namespace {

constexpr const char* kBetweenAddresses = "   ";

}  // namespace

ENGINE_TYPE(TeamSelectionPlayer2Prompt, engine::Component) {
    ENGINE_FIELD(localPlayerPrompt);
    ENGINE_FIELD(onlinePlayerPromptNotSearching);
    ENGINE_FIELD(onlinePlayerPromptSearching);
    ENGINE_FIELD(hostAddress);
}

bool TeamSelectionPlayer2Prompt::IsOnlineGame() {
    return GameSetup::Current().IsMultiplayer();
}

void TeamSelectionPlayer2Prompt::OnStart() {
    // A friendly game counts as searching from the start; a ranked one waits for
    // SetRankedSearchState.
    ShowPrompts(GameSetup::Current().GameMode() != eGameMode::Ranked);
}

void TeamSelectionPlayer2Prompt::SetRankedSearchState(bool searching) const {
    if (IsOnlineGame()) {
        ShowPrompts(searching);
    }
}

void TeamSelectionPlayer2Prompt::ShowPrompts(bool searching) const {
    MenuUtils::SetActive(localPlayerPrompt, !IsOnlineGame());
    MenuUtils::SetActive(onlinePlayerPromptNotSearching, IsOnlineGame() && !searching);
    MenuUtils::SetActive(onlinePlayerPromptSearching, IsOnlineGame() && searching);
    ShowHostAddress(IsOnlineGame() && searching && GameSetup::Current().GameMode() == eGameMode::Friendly &&
                    !MultiplayerManager::IsGuest());
}

void TeamSelectionPlayer2Prompt::ShowHostAddress(bool isShown) const {
    if (!hostAddress) {
        return;
    }
    // The friend types one of them on the join screen; the port only when it is not the one that screen offers.
    const engine::Network& network = engine::Network::Get();
    // A running server gives its actual port; until there is one, the configured port stands in.
    const int port = network.IsServer() ? network.Port() : PeerAddress::ConfiguredPort();
    std::string addresses;
    for (const std::string& address : engine::Network::LocalAddresses()) {
        const std::string typed =
            port == PeerAddress::kDefaultPort ? address : PeerAddress{.host = address, .port = port}.ToString();
        // Two addresses become one line with the gap between them; the first gets none in front.
        addresses += (addresses.empty() ? "" : kBetweenAddresses) + typed;
    }
    // Without any local address the line stays hidden, whatever the caller asked for.
    MenuUtils::SetActive(&hostAddress->GetNode(), isShown && !addresses.empty());
    hostAddress->SetText(engine::FormatText(engine::Localize("Friendly_HostAddress"), addresses));
}

}  // namespace game
