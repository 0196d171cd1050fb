/*
 * These tests build a player list from surnames and ask it for the players under an initial. One
 * helper turns names into a list and the other turns the answer back into names, so whole results
 * can be compared, order included.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/players/zarvo_player_list.h"

namespace game {
namespace {

ZarvoPlayerList ListOfSurnames(const std::vector<std::string>& surnames) {
    ZarvoPlayerList list;
    int id = 100;
    for (const std::string& surname : surnames) {
        auto player = std::make_shared<PlayerData>();
        // Ids start at 101 and rise, so no two players share one.
        player->SetId(++id);
        player->SetLastName(surname);
        list.AddPlayer(player);
    }
    return list;
}

std::vector<std::string> Surnames(const ZarvoPlayerList::Players& players) {
    std::vector<std::string> surnames;
    for (const auto& player : players) {
        surnames.push_back(player->LastName());
    }
    return surnames;
}

TEST(PlayerLists, PlayersByInitialAreThoseWhoseSurnameBeginsWithThatLetterInSurnameOrder) {
    const ZarvoPlayerList list = ListOfSurnames({"Mora", "\u00c8ze", "marsh", "Baptiste", "\u00c9mile", "Maddox"});
    // Only the first character of the argument counts, so "Mo" finds Maddox too. Case matters, and
    // an initial nobody has gives an empty list.
    const struct {
        std::string initial;
        std::vector<std::string> surnames;
    } cases[] = {
        {"M", {"Maddox", "Mora"}},
        {"m", {"marsh"}},
        {"Mo", {"Maddox", "Mora"}},
        // Both accented capitals begin with the same byte.
        {"\u00c9", {"\u00c9mile"}},
        {"\u00c8", {"\u00c8ze"}},
        {"Z", {}},
    };
    for (const auto& [initial, surnames] : cases) {
        EXPECT_EQ(Surnames(list.GetPlayersByLastInitial(initial)), surnames) << initial;
    }
}

}  // namespace
}  // namespace game
