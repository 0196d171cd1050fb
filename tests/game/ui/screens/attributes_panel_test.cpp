/*
 * Checks a panel that shows a player's ratings as labels and as a five-cornered graph, together
 * with the card that turns between ratings and statistics and the indicator of a rating's change.
 * The templates are JSON strings parsed in place, so no template files are needed. The fixture
 * builds the face and runs one frame; a test then hands it a player of the chosen position and
 * reads labels, active groups or corner positions. Ratings are found by the player's id, so the
 * ones a test files under the league player's id also serve the copies made from him.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/core/data/json.h"
#include "engine/core/data/value_type.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "game/boot/records/global_data.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/localization/localization_manager.h"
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

/// The self-contained card: its own animator turns it, and its injury panel is its own.
constexpr std::string_view kCard = R"({
  "type": "Template", "name": "Card",
  "components": [
    {"type": "Animator", "_graph": {"type": "AnimatorGraph",
      "layers": [{"default": "Attributes", "states": [{"path": "Attributes"}, {"path": "Stats"}]}]}},
    {"type": "AttributesAndStatsPanelView", "_injuryPanel": "."},
    {"type": "InjuryPanelVariables", "_displayGroup": "Injury"}],
  "children": [{"name": "Injury"}]
})";

/// A change indicator whose animator shows a fall until it is told otherwise.
constexpr std::string_view kIndicator = R"({
  "type": "Template", "name": "Indicator",
  "components": [
    {"type": "Animator", "_graph": {"type": "AnimatorGraph", "layers": [{"default": "Down3", "states": [
      {"path": "Down3"}, {"path": "Down2"}, {"path": "Down1"}, {"path": "Up1"}, {"path": "Up2"}, {"path": "Up3"}]}]}},
    {"type": "AttributeDelta", "AttributeType": "Pitching_Curve", "AnimController": "."}]
})";

// Holds one live face on top of the database, with short ways to reach its nodes and texts and to
// make a player of any position.
class AttributesFace : public DatabaseTest {
protected:
    /// How far the face's corners stand from the graph's middle at the rim.
    static constexpr float kRimDistance = 100.0f;
    /// Enough for a corner to reach its place.
    static constexpr int kFramesToSettle = 60;

    // The template is read and instantiated first and then given one frame, so the tests start
    // from labels that already have their names.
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
        // Works on a copy of the stored values and changes only the position, so the league's own
        // record stays as it is. The id is carried over, which is how the new player still finds
        // his ratings.
        PlayerData::Values values = Players().GetPlayerData(LeagueId())->StoredValues();
        values.naturalPosition = position;
        return std::make_shared<PlayerData>(values);
    }

    // The first player listed for the team. The tests rely on getting the same id each time, as
    // they file ratings under it and then ask for a player who has it.
    int LeagueId() const { return Players().GetPlayerIdsByTeam(eTeam::KNG).at(0); }

private:
    std::unique_ptr<engine::Template> _template = std::make_unique<engine::Template>();
    engine::Node* _root = nullptr;
};

TEST_F(AttributesFace, NamesEachAttributeWhoseFullNameItShowsAndLeavesTheOthers) {
    // The three sets cover the cases: power has all its labels, speedDiff lacks the graph's label,
    // and curve lacks the full name. A missing graph label does not stop the others from being
    // named, while a missing full name leaves the whole set alone, still showing the dash of the
    // template.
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
    // Pitchers and others take turns, so each call has to switch both groups over; a group that is
    // only ever switched on would fail at the second case.
    for (const Case test : {Case{ReliefPitcher, true}, Case{DesignatedHitter, false}, Case{StartingPitcher, true},
                            Case{Catcher, false}}) {
        SCOPED_TRACE(engine::EnumName(test.position));
        Face().UpdateAttributes(PlayerAt(test.position).get());
        EXPECT_EQ(Find("Pitcher").IsActive(), test.isPitcher);
        EXPECT_EQ(Find("Batter").IsActive(), !test.isPitcher);
    }
}

// Each corner of the graph sits between the middle and the rim as far as its rating stands within its axis's stretch:
// at the middle from the axis's least up to nothing, at the rim from its most on.
TEST_F(AttributesFace, EachCornerOfTheGraphStandsWhereItsRatingFallsWithinItsAxisAndNeverPastItsEnds) {
    using enum eAttributes;
    // Without the shipped asset the face keeps a new asset's stretch.
    const AttributesPanelConstants fresh;
    // The loaded asset may be null, so the expected shares come from whichever stretch the face
    // itself uses. No axis end is written down here, and a change to the asset does not break the
    // test.
    const std::shared_ptr<AttributesPanelConstants>& loaded = GlobalData::Instance()->AttributesPanelConstants();
    const AttributesPanelConstants* stretch = loaded ? loaded.get() : &fresh;
    // Gives the place of a rating on its axis, from 0 to 1. On an axis from 20 to 120 a rating of
    // 70 gives 50 / 100 = 0.5, while 5 gives -0.15 and is raised to 0, and 150 gives 1.3 and is
    // cut to 1.
    const auto share = [](float least, float most, float rating) {
        return std::clamp((rating - least) / (most - least), 0.0f, 1.0f);
    };
    auto& ratings = *Database().ZarvoPlayerAttributesList();
    // The speed of a batter is his running speed, not the fielder's that he also has.
    ratings.AddBattingAttributes(std::make_shared<BattingAttributes>(LeagueId(), 150.0f, 20.0f, 20.0f, 5.0f, 40.0f,
                                                                     0.0f, 0.0f, 0.0f, 55.0f, std::vector<float>{}));
    // The 95 in front is the fielder's speed, far from the 55 in the batting ratings, so a graph
    // that read the wrong one would put the third corner elsewhere.
    ratings.AddFieldingAttributes(std::make_shared<FieldingAttributes>(LeagueId(), 95.0f, 77.5f, 60.0f, 60.0f, 32.5f));
    ratings.AddPitchingAttributes(std::make_shared<PitchingAttributes>(LeagueId(), false, false, 5.0f, 150.0f, 100.0f,
                                                                       32.5f, 40.0f, 60.0f, 55.0f, std::vector<float>{},
                                                                       std::vector<float>{}, 0.0f));
    struct Case {
        eZarvoTeamPosition position;
        std::array<float, AttributesPanelVariables::kNumAttributes> shares;
    };
    // The shares are listed in the order of the corners, 0 to 4, and that order differs between
    // the two kinds of player: corner 0 is power for the shortstop and stamina for the pitcher.
    const Case cases[] = {
        {eZarvoTeamPosition::Shortstop,
         {share(stretch->PowerMin(), stretch->PowerMax(), 150.0f),
          share(stretch->ContactMin(), stretch->ContactMax(), 5.0f),
          share(stretch->SpeedMin(), stretch->SpeedMax(), 55.0f),
          share(stretch->FieldingMin(), stretch->FieldingMax(), 77.5f),
          share(stretch->ArmMin(), stretch->ArmMax(), 32.5f)}},
        {eZarvoTeamPosition::ReliefPitcher,
         {share(stretch->MaxStaminaMin(), stretch->MaxStaminaMax(), 5.0f),
          share(stretch->VelocityMin(), stretch->VelocityMax(), 55.0f),
          share(stretch->CurveMin(), stretch->CurveMax(), 100.0f),
          share(stretch->DropMin(), stretch->DropMax(), 150.0f),
          share(stretch->SpeedDiffMin(), stretch->SpeedDiffMax(), 32.5f)}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(engine::EnumName(test.position));
        Face().UpdateAttributes(PlayerAt(test.position).get());
        // The corners travel to their places over several frames. The second case starts from
        // where the first one left them, so it needs the full wait as well.
        RunFrames(kFramesToSettle);
        for (std::size_t point = 0; point < AttributesPanelVariables::kNumAttributes; ++point) {
            const std::string corner = "Graph/Corner" + std::to_string(point);
            // A share of 0.55 should put the corner at y 55. The half unit of tolerance leaves
            // room for the last bit of the movement.
            EXPECT_NEAR(Find(corner.c_str()).LocalPosition().y, kRimDistance * test.shares[point], 0.5f) << point;
        }
    }
}

TEST_F(AttributesFace, AWrittenOutNameIsDrawnLargerInJapaneseOnly) {
    // The manager is created only if there is none yet, as the language is set through its single
    // instance below.
    if (!LocalizationManager::IsValid()) {
        engine::CreateNode("Localization")->AddComponent<LocalizationManager>();
    }
    engine::Label& name = *Find("Batter/PowerFull").GetComponent<engine::Label>();
    constexpr float usual = 24.0f;
    name.SetFontSize(usual);
    // Only the full name is filled in; naming has to cope with a set that has no label for the
    // graph or the chart.
    AttributesPanelVariables::labelSet set;
    set.fullName = &name;
    // Japanese comes last, so English and French both meet the label at its usual 24 and must
    // leave it there; only then may it grow to 32.
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::French, SystemLanguage::Japanese}) {
        LocalizationManager::Instance()->SetOverrideLanguage(language);
        AttributesPanelVariables::localizeAttributes(set, "Power", "PWR");
        EXPECT_EQ(name.FontSize(), language == SystemLanguage::Japanese ? 32.0f : usual) << engine::EnumName(language);
        EXPECT_EQ(name.Text(), "Power");
    }
}

TEST_F(AttributesFace, AChangeIndicatorTornDownWithItsPartOfTheFaceIsPassedOver) {
    // The face still lists this indicator, so the update comes across an entry whose node is gone.
    // The two groups checked below show that the update did its work all the same.
    engine::DestroyNow(&Find("Delta"));
    Face().UpdateAttributes(PlayerAt(eZarvoTeamPosition::Catcher).get());
    EXPECT_TRUE(Find("Batter").IsActive());
    EXPECT_FALSE(Find("Pitcher").IsActive());
}

TEST_F(AttributesFace, TheSelfContainedCardStartsWithoutAnInjuryAndTurnsToTheStatisticsAndBack) {
    engine::Template card;
    engine::ReadContext context("card");
    card.Read(engine::Json::Parse(kCard), context);
    engine::Node& root = *card.Instantiate();
    RunFrames(1);
    auto& view = *root.GetComponent<AttributesAndStatsPanelView>();
    const engine::Animator* animator = root.GetComponent<engine::Animator>();
    // The card's template names no animator for the view, so it has to pick up the one on its own
    // node.
    ASSERT_EQ(view.GetAnimator(), animator);
    EXPECT_FALSE(root.Find("Injury")->IsActive());

    // TogglePanel returns whether the ratings are the side shown next. The card starts on them, so
    // the first call returns false and leads to Stats, the second returns true and the third false
    // again.
    for (const bool attributesNext : {false, true, false}) {
        EXPECT_EQ(view.TogglePanel(), attributesNext);
        // The animator changes state when a frame runs, not within the call, so its state is read
        // afterwards.
        RunFrames(1);
        EXPECT_TRUE(animator->CurrentState().IsName(attributesNext ? "Attributes" : "Stats")) << attributesNext;
    }
}

// Outside a franchise there is no last season to compare with, so the indicator keeps what it showed.
TEST_F(AttributesFace, AChangeIndicatorOutsideAFranchiseKeepsWhatItShowed) {
    engine::Template indicator;
    engine::ReadContext context("indicator");
    indicator.Read(engine::Json::Parse(kIndicator), context);
    engine::Node& root = *indicator.Instantiate();
    RunFrames(1);
    const engine::Animator& animator = *root.GetComponent<engine::Animator>();
    // Makes sure of the starting point: Down3 at the end only means that nothing changed if it was
    // already shown here.
    ASSERT_TRUE(animator.CurrentState().IsName("Down3"));

    root.GetComponent<AttributeDelta>()->UpdateData(LeagueId());
    // Gives a change of state asked for by UpdateData the time to show; without this frame the
    // check below could pass too early.
    RunFrames(1);
    EXPECT_TRUE(animator.CurrentState().IsName("Down3"));
}

}  // namespace
}  // namespace game
