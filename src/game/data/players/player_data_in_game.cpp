// The members of the player records that ask the running game, kept apart so that the baker can link the rest.

#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/characters/uniforms/uniform_info.h"
#include "game/data/franchise/zarvo_player_trades.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/match/setup/game_setup.h"

namespace game {

// The forced side wins unless it is None. Without a GlobalData instance the record's own side
// stands.
eHandedness PlayerData::BatSide() const {
    const auto globalData = GlobalData::Instance();
    const eHandedness forced = globalData ? globalData->BatterForcedHandedness() : eHandedness::None;
    return forced == eHandedness::None ? _values.batSide : forced;
}

eHandedness PlayerData::ThrowSide() const {
    const auto globalData = GlobalData::Instance();
    const eHandedness forced = globalData ? globalData->FielderForcedHandedness() : eHandedness::None;
    return forced == eHandedness::None ? _values.throwSide : forced;
}

// A trade counts only in franchise mode. In another mode, or with no manager or no trade for this
// id, the team is the one in the record.
eTeam PlayerData::Team() const {
    const auto players = PlayerDataManager::Instance();
    const auto trade = players ? players->GetPlayerTradeInfo(Id()) : nullptr;
    return trade && GameSetup::Current().GameMode() == eGameMode::Franchise ? trade->Team() : _values.team;
}

engine::Color PlayerData::ConvertToColorWithDefaultAndTeam(std::optional<std::string_view> color,
                                                           engine::Color defaultColor, const UniformInfo& uniform) {
    // An absent colour is logged as an error, while text that fails to parse falls back to the
    // same default below without a log entry.
    if (!color) {
        framework::Log::Error("Roster is Out of Date. Please rebuild bundles.");
        return defaultColor;
    }
    // "0", "1" and "2" pick a colour of the uniform, so they are tested before the text is parsed
    // as a colour.
    if (color == "0") {
        return uniform.Color0;
    }
    if (color == "1") {
        return uniform.Color1;
    }
    if (color == "2") {
        return uniform.Color2;
    }
    return engine::Color::Parse(*color).value_or(defaultColor);
}

ZarvoPlayerList::Players ZarvoPlayerList::GetPlayersByTeam(eTeam team) const {
    Players players = GetRawList();
    // Team() is asked, not the record, so in franchise mode a traded player is listed under the
    // team of his trade.
    std::erase_if(players, [team](const auto& player) { return player->Team() != team; });
    return players;
}

}  // namespace game
