/*
 * Checks which fields the saved records write, by id, type and order, so that a change to the
 * layout of a save file fails here. A recording serializer takes the place of the file:
 * WrittenFields lets a record write itself into one and returns the fields noted, while Layout
 * turns a short text into the same kind of list. The tests build records, often with an entry or
 * two in their lists so that the elements show beside the count, and compare both lists in order.
 * Values are dropped, and a nested record counts as a single field, so its own layout needs a
 * check of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/text/strings.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/player_data_list.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/player_stats_list.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/zarvo_roster.h"
#include "game/save/exhibition.h"
#include "game/save/game_progress.h"
#include "game/save/options.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_seasonal_data.h"

namespace game {
namespace {

/// One field of a record's own scope, as it reaches the file.
struct Field {
    FieldId id = 0;
    char type = '?';
    std::string objectType;

    bool operator==(const Field&) const = default;
};

// gtest prints both lists through this operator when a comparison fails, and finds it because it
// shares a namespace with Field.
std::ostream& operator<<(std::ostream& out, const Field& field) {
    // An element shows as its base letters, so the packed number tells the elements apart.
    out << fmt::format("{}({:06X}):{}", FourCC::FromInt(field.id), field.id, field.type);
    return field.objectType.empty() ? out : out << "=" << field.objectType;
}

/// Notes the fields of the outer scope in the order in which a record writes them.
class FieldRecorder : public IBufferSerializer {
public:
    // Nothing is buffered, so the size is a constant 0 and a size handed in is dropped.
    int SerializedSize() const override { return 0; }
    void SetSerializedSize(int) override {}
    void WriteInt32(FieldId id, std::int32_t) override { fields.push_back({id, 'i'}); }
    void WriteInt64(FieldId id, std::int64_t) override { fields.push_back({id, 'l'}); }
    void WriteSingle(FieldId id, float) override { fields.push_back({id, 'f'}); }
    void WriteDouble(FieldId id, double) override { fields.push_back({id, 'd'}); }
    void WriteBool(FieldId id, bool) override { fields.push_back({id, 'b'}); }
    void WriteDateTime(FieldId id, engine::DateTime) override { fields.push_back({id, 't'}); }
    void WriteString(FieldId id, std::string_view) override { fields.push_back({id, 's'}); }
    // The nested record is not asked to write itself, which keeps its ids out of the outer list. A
    // null pointer is noted like any other, since only the type's name is used.
    void WriteObject(FieldId id, const IBufferSerializable*, ObjectType type) override {
        fields.push_back({id, 'o', std::string(type.name)});
    }

    std::vector<Field> fields;
};

// The recorder is new for each call, so the result holds the fields of this one record and no
// others.
template <SavedRecord T>
std::vector<Field> WrittenFields(const T& record) {
    FieldRecorder recorder;
    record.SerializeToBuffer(recorder);
    return recorder.fields;
}

/// Reads a layout written as "id:type" words: "a:i" is an Int32 at "a", "r+0..2:i" three at "r" plus 0 to 2, and
/// "c:o=Game.X" a record of that type.
std::vector<Field> Layout(std::string_view text) {
    std::vector<Field> fields;
    for (const std::string& word : engine::Split(text, ' ')) {
        // Two spaces in a row, easily made where pieces of text are joined, leave an empty word
        // that stands for no field.
        if (word.empty()) {
            continue;
        }
        const std::size_t colon = word.find(':');
        const std::string where = word.substr(0, colon);
        const std::string what = word.substr(colon + 1);
        const std::size_t plus = where.find('+');
        // Without a plus sign, npos makes substr keep the whole of `where`, so the base id comes
        // from the letters alone in both forms.
        const FieldId base = FourCC::Generate(where.substr(0, plus));
        int first = 0;
        int last = 0;
        if (plus != std::string::npos) {
            const std::string range = where.substr(plus + 1);
            const std::size_t dots = range.find("..");
            first = std::stoi(range.substr(0, dots));
            // "r+0..40" gives first 0 and last 40, which makes 41 fields. "m+0" has no dots, so
            // last equals first and one field results.
            last = dots == std::string::npos ? first : std::stoi(range.substr(dots + 2));
        }
        // Skips the type letter and the equals sign: "o=Game.X" leaves "Game.X", while "i" leaves
        // an empty name, which is what the recorder stores for plain values.
        const std::string objectType = what.size() > 2 ? what.substr(2) : "";
        for (int index = first; index <= last; ++index) {
            fields.push_back({base + index, what[0], objectType});
        }
    }
    return fields;
}

// The ids, types and order of every saved record are those that files written before hold, field for field.

TEST(SavedLayout, SettingsProgressAndExhibition) {
    EXPECT_EQ(WrittenFields(Options()), Layout("k:i a:i b:i c:i d:i e:i f:i g:f h:f i:f j:b Ma:i Mb:b Mc:i Md:l"));

    GameProgress progress;
    // Two names make the list visible: the count goes to z and the names to z+1 and z+2, so these
    // elements start one above the id of their count.
    progress.completedTutorials = {"Batting", "Pitching"};
    EXPECT_EQ(WrittenFields(progress),
              Layout("e:l f:l g:b h:b i:b j:b k:b l:b m:b n:b o:b s:i t:i u:i v:i w:i x:i y:i p:s r+0..40:i z:i "
                     "z+1..2:s"));

    EXPECT_EQ(WrittenFields(Exhibition()), Layout("Z:t Y:b a:i b:b c:o=Game.SaveGame.ZarvoRoster d:i e:i f:i"));
    // The side that the user took follows, once an exhibition has been set up.
    Exhibition setUp;
    // The value false still has to reach the file: g is written because a side was set, not
    // because the answer is true.
    setUp.SetUserPlaysHome(false);
    EXPECT_EQ(WrittenFields(setUp), Layout("Z:t Y:b a:i b:b c:o=Game.SaveGame.ZarvoRoster d:i e:i f:i g:b"));
}

TEST(SavedLayout, RostersAndClubs) {
    auto clubs = std::make_shared<ZarvoTeamArray>();
    clubs->push_back(std::make_shared<ZarvoTeam>(eTeam::HRB));
    clubs->push_back(std::make_shared<ZarvoTeam>(eTeam::ARC));
    const auto roster = std::make_shared<ZarvoRoster>("Mine", clubs);
    EXPECT_EQ(WrittenFields(*roster), Layout("a:s b:t c:i d+0..1:o=Game.ZarvoTeam"));

    RosterCollection collection;
    // The same roster sits in both places and is written once for each, under b+0 and b+1.
    collection.UserRosters() = {roster, roster};
    EXPECT_EQ(WrittenFields(collection), Layout("a:i b+0..1:o=Game.SaveGame.ZarvoRoster"));

    // A club made from its id has four pairs of empty lineups and nothing else.
    const std::string lineups = "o=Game.ZarvoTeam+LineupObj";
    // The empty lists at a, c, e, g, q, s and u write just their count. The letter after each
    // count is skipped because it belongs to the elements.
    EXPECT_EQ(WrittenFields(ZarvoTeam(eTeam::HRB)),
              Layout("a:i c:i e:i g:i i:i j+0..1:" + lineups + " k:i l+0..1:" + lineups + " m:i n+0..1:" + lineups +
                     " o:i p+0..1:" + lineups + " q:i s:i u:i w:i x:o=Game.RosterAreas"));

    ZarvoTeam::LineupObj lineup;
    lineup.Lineup = {ZarvoTeam::LineupEntry(7, 1, eZarvoTeamPosition::Catcher)};
    EXPECT_EQ(WrittenFields(lineup), Layout("a:i b+0:o=Game.ZarvoTeam+LineupEntry"));
    EXPECT_EQ(WrittenFields(lineup.Lineup[0]), Layout("a:i b:i c:i"));
    // Here b is written before a, so the expected text follows the order of writing and must not
    // be sorted.
    EXPECT_EQ(WrittenFields(ZarvoTeam::PitcherInfo(7, 1)), Layout("b:i a:i"));
}

TEST(SavedLayout, PlayersRatingsAndStatistics) {
    // After Z the ids go on with two letters, and ae to ag stand ahead of ac and ad, so this
    // sequence cannot be rebuilt from the alphabet.
    EXPECT_EQ(WrittenFields(PlayerData()),
              Layout("a:i b:s c:s d:s e:i f:i g:f h:i i:i j:i k:i l:i m:s n:s o:s p:i q:i r:i s:i t:i u:i v:i w:b "
                     "x:i y:i z:i A:i B:o=Game.PositionHistoryData C:i D:i E:i F:s G:s H:i I:i J:i K:i L:s M:i N:i "
                     "O:s P:i Q:i R:s S:i T:s U:i V:i W:s X:s Y:i Z:i aa:i ab:s ae:s af:s ag:s ac:i ad:i ah:b ai:s "
                     "aj:i ak:i"));
    EXPECT_EQ(WrittenFields(PositionHistoryData(PositionHistoryData::Histories{})),
              Layout("a:i b:i c:i d:i e:i f:i g:i h:i"));

    const std::string pairs = ":o=Game.AttributePair";
    EXPECT_EQ(WrittenFields(AttributePair(eAttributes::Speed, 50)), Layout("a:i b:f"));
    EXPECT_EQ(WrittenFields(BattingAttributes(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, {0.5f, 0.5f})),
              Layout("V:i W:i X+0..8" + pairs + " a:i b+0..1:f"));
    // The two lists differ in length so that each shows where it goes: the second, of two values,
    // fills h and i, and the first, of one value, fills j and k.
    EXPECT_EQ(WrittenFields(PitchingAttributes(1, false, false, 1, 1, 1, 1, 1, 1, 1, {0.5f}, {0.5f, 0.5f}, 1)),
              Layout("V:i W:i X+0..7" + pairs + " a:b b:b c:f d:f e:f f:f g:f h:i i+0..1:f j:i k+0:f"));
    EXPECT_EQ(WrittenFields(FieldingAttributes(1, 1, 1, 1, 1, 1)), Layout("V:i W:i X+0..4" + pairs));

    std::vector<Field> stats = Layout("a:i");
    // Each statistic writes its b and its c before the next one starts: b, c, b+1, c+1. A range in
    // Layout would list all of the b fields first, so this part is built in a loop.
    for (int stat = 0; stat < engine::ToInt(eStats::ArrayStatCount); ++stat) {
        stats.push_back({"b"_id + stat, 'i'});
        stats.push_back({"c"_id + stat, 'i'});
    }
    std::ranges::copy(Layout("d:f e:f"), std::back_inserter(stats));
    EXPECT_EQ(WrittenFields(PlayerStats()), stats);
    EXPECT_EQ(WrittenFields(TeamPlayerStats(2)), Layout("a:i b:i c:i d+0..1:o=Game.PlayerStats"));

    PlayerDataList players;
    players.AddPlayer(std::make_shared<PlayerData>());
    EXPECT_EQ(WrittenFields(players), Layout("a:i b+0:o=Game.PlayerData"));
    PlayerStatsList seasonStats;
    seasonStats.AddPlayer(std::make_shared<PlayerStats>());
    EXPECT_EQ(WrittenFields(seasonStats), Layout("a:i b+0:o=Game.PlayerStats"));
    EXPECT_EQ(WrittenFields(ZarvoPlayerAttributesList()), Layout("a:i c:i e:i"));
}

TEST(SavedLayout, AFranchiseSeasonKeepsOneCellForEachClubAndCompletedSeason) {
    FranchiseSeasonalData seasons;
    seasons.SetSeasonsPlayed(3);
    std::vector<Field> expected = Layout("f:i");
    // Of the 3 seasons set above, 2 are completed. That makes kClubCount * 2 cells, and the last
    // offset is one less because offsets start at 0. No figures were added, yet each cell still
    // has its field.
    const int completedSeasons = 2;
    std::ranges::copy(Layout(fmt::format("a+0..{}:o=Game.TeamPlayerStats", kClubCount * completedSeasons - 1)),
                      std::back_inserter(expected));
    std::ranges::copy(Layout("b:o=Game.PlayerDataList c:o=Game.ZarvoPlayerAttributesList d:o=Game.PlayerProgressList "
                             "e:o=Game.SeasonSchedule g:o=Game.SeasonSummary"),
                      std::back_inserter(expected));
    EXPECT_EQ(WrittenFields(seasons), expected);
}

TEST(SavedLayout, AFranchiseCountsEachListAndNumbersItsDefeatedTeamsFromJustAboveTheCount) {
    Franchise franchise;
    // Two teams put their count at AA and themselves at AA+1 and AA+2. The free agents below count
    // at j instead and start at k+0, with no gap.
    franchise.DefeatedTeams = {eTeam::HRB, eTeam::ARC};
    franchise.FreeAgentPlayers() = {41, 42};
    franchise.AlumniPlayers() = {43};
    // One entry is split over two ids: after the count at w, its two numbers go to x+0 and y+0.
    franchise.GetNewlyRetiredList()[7] = 8;
    // The roster has to be null for this case to show that t is written even when there is none.
    ASSERT_EQ(franchise.ActiveRoster, nullptr);
    EXPECT_EQ(
        WrittenFields(franchise),
        Layout("Z:t Y:b a:o=Game.Season o:b b:i d:i e:i f:i g:b h:b i:i t:o=Game.SaveGame.ZarvoRoster j:i k+0..1:i "
               "l:i m+0:i s:o=Game.ZarvoPlayerTrades w:i x+0:i y+0:i AA:i AA+1..2:i"));
}

}  // namespace
}  // namespace game
