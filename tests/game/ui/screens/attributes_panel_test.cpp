#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/data/json.h"
#include "engine/core/data/value_type.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "game/data/players/player_data.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "support/game/database_test.h"

namespace game {
namespace {

/// A ratings face with both label groups, a few of the attributes' label sets and one change indicator.
constexpr std::string_view kFace = R"({
  "type": "Template", "name": "Face",
  "components": [{"type": "AttributesPanelVariables", "spiderGraph": "Graph",
    "_batterAttributes": "Batter", "_pitcherAttributes": "Pitcher", "_attributeDeltas": ["Delta"],
    "power": {"fullName": "Batter/PowerFull", "graphName": "Batter/PowerAxis", "chartName": "Batter/PowerChart"},
    "speedDiff": {"fullName": "Pitcher/SpeedDiffFull", "chartName": "Pitcher/SpeedDiffChart"},
    "curve": {"graphName": "Pitcher/CurveAxis", "chartName": "Pitcher/CurveChart"}}],
  "children": [
    {"name": "Graph", "components": [{"type": "Spidergraph", "graphCenter": "Middle", "graphPoints": [
      {"node": "Corner0", "line": "Edge0"}, {"node": "Corner1", "line": "Edge1"}, {"node": "Corner2", "line": "Edge2"},
      {"node": "Corner3", "line": "Edge3"}, {"node": "Corner4", "line": "Edge4"}]}],
     "children": [
      {"name": "Middle"},
      {"name": "Corner${i}", "repeat": 5, "position": [0, 100, 0]},
      {"name": "Edge${i}", "repeat": 5, "components": [{"type": "Widget", "height": 4}]}]},
    {"name": "Batter", "children": [
      {"name": "PowerFull", "components": [{"type": "Label", "text": "-"}]},
      {"name": "PowerAxis", "components": [{"type": "Label", "text": "-"}]},
      {"name": "PowerChart", "components": [{"type": "Label", "text": "-"}]}]},
    {"name": "Pitcher", "children": [
      {"name": "SpeedDiffFull", "components": [{"type": "Label", "text": "-"}]},
      {"name": "SpeedDiffChart", "components": [{"type": "Label", "text": "-"}]},
      {"name": "CurveAxis", "components": [{"type": "Label", "text": "-"}]},
      {"name": "CurveChart", "components": [{"type": "Label", "text": "-"}]}]},
    {"name": "Delta", "components": [{"type": "AttributeDelta", "AttributeType": "Offense_Speed"}]}
  ]
})";

class AttributesFace : public DatabaseTest {
protected:
    AttributesFace() {
        engine::ReadContext context("face");
        _template->Read(engine::Json::Parse(kFace), context);
        _root = _template->Instantiate();
        RunFrames(1);
    }

    AttributesPanelVariables& Face() const { return *_root->GetComponent<AttributesPanelVariables>(); }
    engine::Node& Find(const char* path) const { return *_root->Find(path); }
    std::string Text(const char* path) const { return Find(path).GetComponent<engine::Label>()->Text(); }

    /// A player of the league, his ratings kept, at the position that the test wants.
    std::shared_ptr<PlayerData> PlayerAt(eZarvoTeamPosition position) const {
        PlayerData::Values values = Players().GetPlayerData(LeagueId())->StoredValues();
        values.naturalPosition = position;
        return std::make_shared<PlayerData>(values);
    }

    int LeagueId() const { return Players().GetPlayerIdsByTeam(eTeam::KNG).at(0); }

private:
    std::unique_ptr<engine::Template> _template = std::make_unique<engine::Template>();
    engine::Node* _root = nullptr;
};

TEST_F(AttributesFace, NamesEachAttributeWhoseFullNameItShowsAndLeavesTheOthers) {
    EXPECT_EQ(Text("Batter/PowerFull"), engine::Localize("AttributePower"));
    EXPECT_EQ(Text("Batter/PowerAxis"), engine::Localize("AttributePowerAbbreviated"));
    EXPECT_EQ(Text("Batter/PowerChart"), engine::Localize("AttributePowerAbbreviated"));
    EXPECT_EQ(Text("Pitcher/SpeedDiffFull"), engine::Localize("AttributeSpeedDiff"));
    EXPECT_EQ(Text("Pitcher/SpeedDiffChart"), engine::Localize("AttributeSpeedDiffAbbreviated"));
    // Without a written-out name the set is not named at all.
    EXPECT_EQ(Text("Pitcher/CurveAxis"), "-");
    EXPECT_EQ(Text("Pitcher/CurveChart"), "-");
}

TEST_F(AttributesFace, ShowsThePitchersLabelsForEitherKindOfPitcherAndTheBattersForAnyoneElse) {
    using enum eZarvoTeamPosition;
    struct Case {
        eZarvoTeamPosition position;
        bool isPitcher;
    };
    for (const Case test : {Case{ReliefPitcher, true}, Case{DesignatedHitter, false}, Case{StartingPitcher, true},
                            Case{Catcher, false}}) {
        SCOPED_TRACE(engine::EnumName(test.position));
        Face().UpdateAttributes(PlayerAt(test.position).get());
        EXPECT_EQ(Find("Pitcher").IsActive(), test.isPitcher);
        EXPECT_EQ(Find("Batter").IsActive(), !test.isPitcher);
    }
}

TEST_F(AttributesFace, AChangeIndicatorTornDownWithItsPartOfTheFaceIsPassedOver) {
    engine::DestroyNow(&Find("Delta"));
    Face().UpdateAttributes(PlayerAt(eZarvoTeamPosition::Catcher).get());
    EXPECT_TRUE(Find("Batter").IsActive());
    EXPECT_FALSE(Find("Pitcher").IsActive());
}

}  // namespace
}  // namespace game
