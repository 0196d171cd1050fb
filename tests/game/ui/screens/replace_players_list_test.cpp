/*
 * Checks the order of the signing screen's player list. The test renames players already in the
 * database, passes their ids to GeneratePlayerList and compares the full names of the rows that
 * come back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/players/player_data.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/ui/screens/rosters/rosters_player_data.h"
#include "game/ui/screens/season_transition/replace_players_screen.h"
#include "support/game/database_test.h"

namespace game {
namespace {

using SigningLists = DatabaseTest;

// The signing screen lists its men as a dictionary would: accented letters beside their plain ones, the first name
// deciding between equal last names, and capitals counting for nothing.
TEST_F(SigningLists, OrderByLastNameThenFirstNameAsADictionaryWould) {
    struct Name {
        std::string first;
        std::string last;
    };
    // Chosen so that a plain byte comparison fails: it would put "abad" and "de Luz" after every
    // capitalised name, and "Ávila" after "Zapata".
    const std::vector<Name> names = {
        {"Tomas", "Zapata"}, {"Ivo", "Núñez"}, {"Bram", "Nunez"}, {"Amos", "Nunez"}, {"Cyril", "de Luz"},
        {"Ezra", "Diaz"},    {"Otto", "abad"}, {"Ada", "Nuno"},   {"Raul", "Ávila"},
    };
    const auto& shipped = Database().PlayerList()->GetRawList();
    // The loop below indexes the shipped list once per name, so the list must be at least as long.
    ASSERT_GE(shipped.size(), names.size());
    std::vector<int> ids;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto player = Players().GetPlayerData(shipped[i]->Id());
        ASSERT_NE(player, nullptr);
        player->SetFirstName(names[i].first);
        player->SetLastName(names[i].last);
        ids.push_back(player->Id());
    }

    std::vector<std::string> listed;
    for (const auto& row : ReplacePlayersPrefabVariables::GeneratePlayerList(ids, true)) {
        listed.push_back(row->PlayerFirstName + " " + row->PlayerLastName);
    }
    // With accents set aside "Núñez" comes before "Nuno", because e precedes o; Amos comes before
    // Bram on the first name.
    EXPECT_EQ(listed, (std::vector<std::string>{"Otto abad", "Raul Ávila", "Cyril de Luz", "Ezra Diaz", "Amos Nunez",
                                                "Bram Nunez", "Ivo Núñez", "Ada Nuno", "Tomas Zapata"}));
}

}  // namespace
}  // namespace game
