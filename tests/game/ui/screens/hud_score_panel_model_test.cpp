#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/trackable.h"
#include "game/data/teams/team.h"
#include "game/localization/ui_localization.h"
#include "game/ui/screens/hud/hud_models.h"
#include "game/ui/screens/hud/hud_records.h"
#include "game/ui/screens/screen_helpers.h"
#include "probe/harness/menu_walk.h"
#include "support/engine_test.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// Takes the place of the score panel's segment, and counts how often the panel would be drawn again.
class PanelRedraws : public engine::Trackable {
public:
    void UpdateViewBaseOnModel(std::shared_ptr<HUDScorePanelDataInformation> data) { ++count; }

    int count = 0;
};

class HudScorePanelModel : public EngineTest {
protected:
    HudScorePanelModel() : model(&redraws, false) {}

    const HUDScorePanelDataInformation& Shown() const { return *model.Record(); }

    PanelRedraws redraws;
    HUDScorePanelModel model;
};

// The panel has two strike lights and three ball lights. A count beyond them is shown full, and since it is compared
// with what is shown, the same count again still draws the panel again.
TEST_F(HudScorePanelModel, ACountBeyondTheLightsIsShownFullAndRedrawnEachTime) {
    struct Case {
        std::optional<int> strikes;
        std::optional<int> balls;
        int shownStrikes;
        int shownBalls;
        bool redraws;
    };
    const Case cases[] = {
        {1, 2, 1, 2, true},   {1, 2, 1, 2, false}, {3, {}, 2, 2, true},  {3, {}, 2, 2, true},
        {2, {}, 2, 2, false}, {{}, 4, 2, 3, true}, {{}, 3, 2, 3, false}, {0, 0, 0, 0, true},
    };
    for (const Case& each : cases) {
        const int before = redraws.count;
        model.UpdateModel({.strikeCounts = each.strikes, .ballCounts = each.balls});
        SCOPED_TRACE(testing::Message() << each.strikes.value_or(-1) << "-" << each.balls.value_or(-1));
        EXPECT_EQ(Shown().strikeCounts, each.shownStrikes);
        EXPECT_EQ(Shown().ballCounts, each.shownBalls);
        EXPECT_EQ(redraws.count - before, each.redraws ? 1 : 0);
    }
}

// The speed is shown as a whole number followed by its unit; a half goes to the even number.
TEST_F(HudScorePanelModel, APitchSpeedIsShownRoundedWithItsUnit) {
    const std::string unit = UILocalization::GetEventMessage(UILocalization::LocalizedMessage::MilesPerHour);
    ASSERT_FALSE(unit.empty());
    for (const auto& [speed, shown] :
         {std::pair{93.5f, "94"}, std::pair{92.5f, "92"}, std::pair{88.4f, "88"}, std::pair{101.6f, "102"}}) {
        model.UpdateModel({.pitchSpeed = speed});
        EXPECT_EQ(Shown().pitchSpeedDisplayText, std::string(shown) + " " + unit) << speed;
    }
    const int before = redraws.count;
    model.UpdateModel({.pitchSpeed = 101.6f});
    EXPECT_EQ(redraws.count, before) << "the same speed again";
}

// What a caller leaves out stays as it is, and an update that changes nothing draws nothing.
TEST_F(HudScorePanelModel, AnUpdateThatChangesNothingDrawsNothing) {
    model.UpdateModel({.homeTeamAtBat = true, .inning = 4, .outs = 1, .homeTeamScore = 3, .awayTeamScore = 2});
    ASSERT_EQ(redraws.count, 1);
    model.UpdateModel(HUDScorePanelModel::Change{});
    model.UpdateModel({.homeTeamAtBat = true, .inning = 4, .outs = 1, .homeTeamScore = 3, .awayTeamScore = 2});
    EXPECT_EQ(redraws.count, 1);
    model.UpdateModel({.outs = 2});
    EXPECT_EQ(redraws.count, 2);
    EXPECT_EQ(Shown().inning, 4);
    EXPECT_EQ(Shown().outs, 2);
    EXPECT_EQ(Shown().homeTeamAtBat, ModelData::TrueFalseEmpty::True);
    EXPECT_EQ(Shown().homeTeam.score, 3);
    EXPECT_EQ(Shown().awayTeam.score, 2);
}

/// The panel once the league is loaded, so that a club can be named by its abbreviation.
class HudScorePanelClubs : public ScenarioTest {
protected:
    HudScorePanelClubs() : model(&redraws, false) {}

    void SetUp() override {
        ScenarioTest::SetUp();
        probe::BootToMainMenu(*this);
    }

    PanelRedraws redraws;
    HUDScorePanelModel model;
};

// Until a club is set the panel stands for the game's own, and any club given is taken, that one too, as often as it
// is given; once a club is set the same club again changes nothing, and another one is named again. Each side keeps
// its own.
TEST_F(HudScorePanelClubs, AClubIsTakenWhileNoneIsSetAndTheSameClubAgainChangesNothing) {
    struct Case {
        std::optional<eTeam> home;
        std::optional<eTeam> away;
        bool redraws;
    };
    const Case cases[] = {
        {eTeam::Zarvo, {}, true},       {eTeam::Zarvo, {}, true},       {eTeam::HRB, {}, true},
        {eTeam::HRB, {}, false},        {eTeam::HRB, eTeam::SOL, true}, {eTeam::HRB, eTeam::SOL, false},
        {eTeam::SOL, eTeam::SOL, true},
    };
    for (const Case& each : cases) {
        const int before = redraws.count;
        model.UpdateModel({.homeTeam = each.home, .awayTeam = each.away});
        EXPECT_EQ(redraws.count - before, each.redraws ? 1 : 0)
            << (each.home ? engine::EnumName(*each.home) : "-") << " v "
            << (each.away ? engine::EnumName(*each.away) : "-");
    }
    EXPECT_EQ(model.Record()->homeTeam.teamName, ClubAbbreviation(eTeam::SOL));
    EXPECT_EQ(model.Record()->awayTeam.teamName, ClubAbbreviation(eTeam::SOL));
}

}  // namespace
}  // namespace game
