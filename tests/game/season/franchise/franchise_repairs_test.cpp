/*
 * Checks the repair that swaps a franchise's copy of a player for the shipped record. It takes
 * both a place on the overwritten list and a name that differs from the shipped one; either alone
 * changes nothing. The fixture copies three shipped players into the franchise, and each test
 * renames some of them, writes the list and calls ReplaceOverwrittenPlayers, whose result tells
 * whether anyone was replaced.
 */
#include <gtest/gtest.h>

#include "engine/core/data/json.h"
#include "engine/core/data/value_type.h"
#include "game/data/franchise/overwritten_player_list.h"
#include "game/data/players/player_data.h"
#include "game/data/players/player_data_list.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/players/zarvo_player_list.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_seasonal_data.h"
#include "support/game/franchise_test.h"

namespace game {
namespace {

/// A franchise's copies of a few shipped players, whose ids the database may have given to other people since.
class OverwrittenPlayers : public FranchiseTest {
protected:
    OverwrittenPlayers() {
        SignIn();
        const auto& shipped = Database().PlayerList()->GetRawList();
        _renamed = shipped.at(0)->Id();
        _kept = shipped.at(1)->Id();
        _renamedLast = shipped.at(2)->Id();
        for (const int id : {_renamed, _kept, _renamedLast}) {
            Franchise::SeasonalData()->AddDatabasePlayer(*Shipped(id), *Database().ZarvoPlayerAttributesList());
        }
    }

    /// Lists the ids as the shipped data would.
    void ListAsOverwritten(std::string_view ids) {
        engine::ReadContext context("overwritten players");
        // The doubled braces stand for literal ones, so the ids "[5, 6]" give an object whose
        // _overwrittenPlayers is the array [5, 6].
        _list->Read(engine::Json::Parse(fmt::format(R"({{"_overwrittenPlayers": {}}})", ids)), context);
    }

    static std::shared_ptr<PlayerData> Own(int id) { return TheFranchise().PlayerListGenerated()->TryGetPlayer(id); }
    static std::shared_ptr<PlayerData> Shipped(int id) { return Database().PlayerList()->TryGetPlayer(id); }

    // The first three shipped players.
    int _renamed = 0;
    int _kept = 0;
    int _renamedLast = 0;
    static constexpr int kUnknown = 999'999;

    // Held, so that the franchise is handed the same list.
    std::shared_ptr<OverwrittenPlayerList> _list = Database().OverwrittenPlayerList();
};

TEST_F(OverwrittenPlayers, AListedPlayerWhoseNameNoLongerMatchesIsTakenFromTheShippedRecordsOnce) {
    // One player differs in his first name only and the other in his last name only, so either
    // difference must be enough.
    Own(_renamed)->SetFirstName("Someone");
    Own(_renamedLast)->SetLastName("Else");
    const auto kept = Own(_kept);
    // The unknown id comes first and the matching player stands between the renamed ones, so a
    // repair that stopped at either would miss the last.
    ListAsOverwritten(fmt::format("[{}, {}, {}, {}]", kUnknown, _renamed, _kept, _renamedLast));

    EXPECT_TRUE(TheFranchise().ReplaceOverwrittenPlayers());
    for (const int id : {_renamed, _renamedLast}) {
        EXPECT_EQ(Own(id)->FirstName(), Shipped(id)->FirstName()) << id;
        EXPECT_EQ(Own(id)->LastName(), Shipped(id)->LastName()) << id;
        EXPECT_NE(Own(id), Shipped(id)) << "the franchise keeps a copy of its own";
    }
    // The same object as before: a player whose name matches is not even replaced by an equal
    // copy.
    EXPECT_EQ(Own(_kept), kept);
    EXPECT_EQ(Own(kUnknown), nullptr);

    EXPECT_FALSE(TheFranchise().ReplaceOverwrittenPlayers()) << "the names match now";
}

TEST_F(OverwrittenPlayers, APlayerRenamedButNotListedStaysAsTheFranchiseHasHim) {
    Own(_renamed)->SetFirstName("Someone");
    ListAsOverwritten(fmt::format("[{}]", _kept));
    EXPECT_FALSE(TheFranchise().ReplaceOverwrittenPlayers());
    EXPECT_EQ(Own(_renamed)->FirstName(), "Someone");
}

}  // namespace
}  // namespace game
