/*
 * Checks the texts that a pitcher card writes into its name, hand and figures labels. The fixture
 * builds a card from a JSON template and remembers its root, so MakeCard has to run before Text
 * can read a label. The pitchers are altered copies of league players; as they keep the league id,
 * figures set on that id's record are the ones the card shows.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <memory>
#include <string>

#include "engine/assets/template.h"
#include "engine/core/data/json.h"
#include "engine/core/data/value_type.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "game/data/players/player_data.h"
#include "game/data/stats/player_stats.h"
#include "game/ui/screens/preparation/widgets/team_renderers.h"
#include "support/game/database_test.h"

namespace game {
namespace {

class PitcherOfDayCard : public DatabaseTest {
protected:
    /// A card with its three labels, or without the one of the figures.
    PitcherOfDayRenderer& MakeCard(bool withStatsLabel) {
        // The leading comma lets the fragment follow the other fields at {0}. When it is empty the
        // component has no figures label, yet the "Stats" node stays in the tree, so a test can
        // still read it and see that nothing was written.
        const std::string stats = withStatsLabel ? R"(, "_pitcherStatsLabel": "Stats")" : "";
        // Doubled braces are fmt's escape for one literal brace; {0} is the sole placeholder.
        const std::string json = fmt::format(R"({{
          "type": "Template", "name": "Card",
          "components": [{{"type": "PitcherOfDayRenderer", "_pitcherName": "Name", "_pitcherHand": "Hand"{0}}}],
          "children": [
            {{"name": "Name", "components": [{{"type": "Label"}}]}},
            {{"name": "Hand", "components": [{{"type": "Label"}}]}},
            {{"name": "Stats", "components": [{{"type": "Label"}}]}}
          ]
        }})",
                                             stats);
        // The templates are kept for the life of the fixture, and each sits behind its own
        // pointer, so a second MakeCard neither destroys nor moves the first.
        auto& card = _cards.emplace_back(std::make_unique<engine::Template>());
        engine::ReadContext context("card");
        card->Read(engine::Json::Parse(json), context);
        // From here on Text reads the newest card; an earlier one is no longer reachable through
        // it.
        _root = card->Instantiate();
        return *_root->GetComponent<PitcherOfDayRenderer>();
    }

    std::string Text(const char* label) const { return _root->Find(label)->GetComponent<engine::Label>()->Text(); }

    /// A pitcher of the league, so that he has a record of figures, as the test wants him.
    std::shared_ptr<PlayerData> Pitcher(eZarvoTeamPosition position, eHandedness hand, int id) const {
        // A copy, so the new name, position and hand do not touch the league's own player.
        PlayerData::Values values = Players().GetPlayerData(id)->StoredValues();
        values.firstName = "J";
        values.lastName = "Okafor";
        values.naturalPosition = position;
        values.throwSide = hand;
        return std::make_shared<PlayerData>(values);
    }

    // A team with too few players makes at() throw instead of reading past the end.
    int LeagueId(int index) const { return Players().GetPlayerIdsByTeam(eTeam::KNG).at(index); }

private:
    std::vector<std::unique_ptr<engine::Template>> _cards;
    engine::Node* _root = nullptr;
};

TEST_F(PitcherOfDayCard, AStarterShowsHisStrikeoutsAndAnyOtherPitcherHisSaves) {
    PlayerStats& record = *Players().GetPlayerStats(LeagueId(0));
    record.SetPlayerStat(eStats::Saves, eStatUpdateMode::eNormal, 12);
    record.SetPlayerStat(eStats::StrikeOutsThrown, eStatUpdateMode::eNormal, 87);
    // Taken from the same record after both figures are set, so the expected average matches what
    // the card will read.
    const std::string era = fmt::format("{}: {}  |  ", engine::Localize("PitcherStatsEra"), record.GetERAasString());

    PitcherOfDayRenderer& card = MakeCard(true);
    card.SetData({Pitcher(eZarvoTeamPosition::ReliefPitcher, eHandedness::Right, LeagueId(0))});
    EXPECT_EQ(Text("Name"), "J. Okafor");
    EXPECT_EQ(Text("Stats"), era + engine::Localize("PitcherStatsSv") + ": 12");

    // The record still holds both 12 saves and 87 strikeouts, so the position alone picks the
    // figure. Refilling the same card also shows that the old line is replaced.
    card.SetData({Pitcher(eZarvoTeamPosition::StartingPitcher, eHandedness::Right, LeagueId(0))});
    EXPECT_EQ(Text("Stats"), era + engine::Localize("PitcherStatsSo") + ": 87");
}

TEST_F(PitcherOfDayCard, OnlyALeftHandedThrowerShowsTheLeftHand) {
    const struct {
        eHandedness hand;
        const char* key;
    } cases[] = {{eHandedness::Left, "PlayerLeftHand"},
                 {eHandedness::Right, "PlayerRightHand"},
                 {eHandedness::Switch, "PlayerRightHand"},
                 {eHandedness::None, "PlayerRightHand"}};
    PitcherOfDayRenderer& card = MakeCard(true);
    for (const auto& [hand, key] : cases) {
        card.SetData({Pitcher(eZarvoTeamPosition::StartingPitcher, hand, LeagueId(0))});
        EXPECT_EQ(Text("Hand"), engine::Localize(key)) << engine::EnumName(hand);
    }
}

TEST_F(PitcherOfDayCard, ACardWithoutTheFiguresOrAPitcherWithoutARecordFillsWhatItCan) {
    PitcherOfDayRenderer& plain = MakeCard(false);
    plain.SetData({Pitcher(eZarvoTeamPosition::ReliefPitcher, eHandedness::Left, LeagueId(1))});
    EXPECT_EQ(Text("Name"), "J. Okafor");
    EXPECT_EQ(Text("Hand"), engine::Localize("PlayerLeftHand"));
    // The label exists but the card was given no reference to it, so it keeps its empty text.
    EXPECT_EQ(Text("Stats"), "");

    constexpr int kNobodysId = 987654;
    PitcherOfDayRenderer& card = MakeCard(true);
    PlayerData::Values stranger =
        Pitcher(eZarvoTeamPosition::ReliefPitcher, eHandedness::Left, LeagueId(1))->StoredValues();
    // Changing the id alone cuts the link to the figures. The card is then expected to show the
    // average of an empty PlayerStats and 0 saves.
    stranger.id = kNobodysId;
    card.SetData({std::make_shared<PlayerData>(stranger)});
    EXPECT_EQ(Text("Stats"), fmt::format("{}: {}  |  {}: 0", engine::Localize("PitcherStatsEra"),
                                         PlayerStats().GetERAasString(), engine::Localize("PitcherStatsSv")));
}

}  // namespace
}  // namespace game
