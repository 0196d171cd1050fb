/*
 * Opens the touch window for choosing a uniform, moves the choice and closes the window, then
 * checks the id it reports. Show fills a row of three entries for one side of a club, the handlers
 * and SetSelected move the choice, and Hide, Select or Back closes the window and reports through
 * OnUniformSelected. Two numberings meet here: an entry's index counts places in the row, while an
 * id counts places in the club's whole menu. The fixture's helpers read the row back from the
 * nodes.
 */
#include "game/ui/screens/preparation/widgets/uniform_renderers.h"

#include <optional>

#include "engine/assets/template.h"
#include "engine/core/data/json.h"
#include "engine/core/data/value_type.h"
#include "engine/scene/node.h"
#include "game/data/teams/team_extension.h"
#include "game/ui/framework/elements/ui_input_listener.h"
#include "support/game/database_test.h"

namespace game {
namespace {

/// The touch window with its entry template; the clubs' uniform menus come from the shipped database.
class MobileUniforms : public DatabaseTest {
protected:
    MobileUniforms() {
        engine::ReadContext context("mobile uniforms");
        // The section starts out empty. The menu fills it with copies of the inactive prefab, and
        // the first test counts them before it calls Show.
        _template.Read(engine::Json::Parse(R"({
          "type": "Template", "name": "Window",
          "components": [{"type": "MobileUniformMenu", "UniformRendererPrefab": "Prefab", "UniformSection": "Section"}],
          "children": [
            {"name": "Prefab", "active": false, "components": [{"type": "UIUniformRenderer", "_check": "Check"}],
             "children": [{"name": "Check"}, {"name": "TeamWindow"}]},
            {"name": "Section"}
          ]
        })"),
                       context);
        root = _template.Instantiate();
        menu = root->GetComponent<MobileUniformMenu>();
        menu->OnUniformSelected.Add(menu, [this](int id) { reported = id; });
        RunFrame();
        menu->SetFocused(true);
    }

    // Goes through the input listener, as opposed to the tests' direct calls of the menu's
    // handlers.
    static void Press(UIInputType input, UIInputState state = UIInputState::DOWN) {
        UIInputListener::Instance().DispatchInputEvent(input, Device::LocalPadDevice1, state);
    }

    /// A club whose menu holds exactly this many alternate uniforms.
    static eTeam ClubWithAlternates(std::size_t alternates) {
        for (const eTeam team : eTeamExtension::GetAllTeams()) {
            // The home and away uniforms take the first two places, so a club with 3 alternates
            // has a menu of 5.
            if (eTeamExtension::GetUniformMenuData(team).size() == alternates + 2) {
                return team;
            }
        }
        // Marks the test as failed but does not end it, so the caller goes on with eTeam::None.
        ADD_FAILURE() << "no club has " << alternates << " alternate uniforms";
        return eTeam::None;
    }

    engine::Node& Entry(int index) const { return *root->Find("Section")->Children().at(index); }
    const UIUniformRenderer& Renderer(int index) const { return *Entry(index).GetComponent<UIUniformRenderer>(); }
    int ShownId(int index) const { return Renderer(index).Data.Id; }

    /// Which entry stands out, checked against its mark and its place.
    int ChosenEntry() const {
        // Stays -1 when no entry is selected, which no test accepts as a choice.
        int chosen = -1;
        for (int index = 0; index < MobileUniformMenu::kUniformCount; ++index) {
            const bool isChosen = Renderer(index).Selected();
            EXPECT_EQ(Entry(index).Find("Check")->IsActive(), isChosen) << index;
            // Each entry sits at its index times the spacing, and the chosen one is shifted by the
            // offset on top: entry 2, when chosen, belongs at twice the spacing plus the offset.
            const engine::Vec3 place = MobileUniformMenu::kRendererSpacing * static_cast<float>(index) +
                                       (isChosen ? MobileUniformMenu::kSelectedOffset : engine::Vec3(0.0f));
            EXPECT_EQ(Entry(index).LocalPosition(), place) << index;
            if (isChosen) {
                chosen = index;
            }
        }
        return chosen;
    }

    engine::Node* root = nullptr;
    MobileUniformMenu* menu = nullptr;
    // Empty until the first report and never cleared after it, so a later check can meet an older
    // value.
    std::optional<int> reported;

private:
    engine::Template _template;
};

TEST_F(MobileUniforms, EachSideListsItsOwnStandardUniformFirstAndTheAlternatesAfterIt) {
    // Three alternates are one more than the row can hold beside the standard uniform, which shows
    // that the rest is cut off.
    const eTeam club = ClubWithAlternates(3);
    ASSERT_EQ(root->Find("Section")->ChildCount(), MobileUniformMenu::kUniformCount);
    EXPECT_EQ(Entry(0).Find("TeamWindow")->Layer(), MobileUniformMenu::kTeamWindowLayer);

    struct Case {
        TeamSide side;
        int menuId;
        int firstId;
        int startsOn;
        int reportedId;
    };
    // The id counts places in the club's whole menu: home, away, then the alternates.
    const Case cases[] = {
        {TeamSide::Away, 1, 1, 0, 1},
        {TeamSide::Away, 2, 1, 1, 2},
        {TeamSide::Home, 0, 0, 0, 0},
        {TeamSide::Home, 2, 0, 1, 2},
    };
    // For the away side the row holds ids 1, 2 and 3, so menu id 2 starts on entry 1. The expected
    // reports run 1, 2, 0, 2: each differs from the one before, so a Hide that reported nothing
    // would fail.
    for (const Case& one : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(one.side) << " " << one.menuId);
        menu->Show(one.side, club, one.menuId);
        EXPECT_TRUE(menu->GetNode().IsActive());
        EXPECT_EQ(ShownId(0), one.firstId);
        EXPECT_EQ(ShownId(1), 2) << "the first alternate";
        EXPECT_EQ(ShownId(2), 3) << "the second alternate; the third finds no place";
        EXPECT_TRUE(Entry(2).IsActive());
        EXPECT_EQ(ChosenEntry(), one.startsOn);
        menu->Hide();
        EXPECT_FALSE(menu->GetNode().IsActive());
        EXPECT_EQ(reported, one.reportedId);
    }
}

TEST_F(MobileUniforms, BackReportsTheUniformTheWindowOpenedWithAndSelectReportsTheChoice) {
    const eTeam club = ClubWithAlternates(3);
    menu->Show(TeamSide::Away, club, 1);
    menu->HandleBumperRightInput(nullptr, Device::LocalPadDevice1, UIInputType::SELECT, UIInputState::UP);
    EXPECT_EQ(ChosenEntry(), 0) << "only a press moves the choice";
    // Start goes from entry 0 round to entry 2, and the right bumper then goes from 2 to 1, so the
    // choice moves down the row and wraps at its start.
    EXPECT_TRUE(menu->HandleStartInput(nullptr, Device::LocalPadDevice1, UIInputType::SELECT, UIInputState::DOWN));
    EXPECT_EQ(ChosenEntry(), 2);
    menu->HandleBumperRightInput(nullptr, Device::LocalPadDevice1, UIInputType::SELECT, UIInputState::DOWN);
    EXPECT_EQ(ChosenEntry(), 1);

    // The count is one past the last index, 2, and such a request must leave the choice alone.
    menu->SetSelected(MobileUniformMenu::kUniformCount);
    EXPECT_EQ(ChosenEntry(), 1) << "there is no fourth entry";
    Press(UIInputType::BACK, UIInputState::UP);
    EXPECT_TRUE(menu->GetNode().IsActive()) << "only a press closes it";
    Press(UIInputType::BACK);
    EXPECT_FALSE(menu->GetNode().IsActive());
    // The choice had moved to entry 1, which is id 2, but Back drops it and reports the id passed
    // to Show.
    EXPECT_EQ(reported, 1) << "the away uniform";

    // Opened again for the same club without a uniform to start on, it starts where it was left.
    menu->Show(TeamSide::Away, club, 3);
    // Id 3 is the second alternate, which stands at entry 2 of the away row.
    EXPECT_EQ(ChosenEntry(), 2);
    menu->HandleBumperRightInput(nullptr, Device::LocalPadDevice1, UIInputType::SELECT, UIInputState::DOWN);
    Press(UIInputType::SELECT);
    EXPECT_EQ(reported, 2) << "the first alternate";
    // No uniform has the id -1, so the window falls back on the entry last chosen for this club.
    menu->Show(TeamSide::Away, club, -1);
    EXPECT_EQ(ChosenEntry(), 1);
    menu->Hide();
    EXPECT_EQ(reported, 2);

    // Another club starts from the uniform that it is asked to show.
    menu->Show(TeamSide::Away, ClubWithAlternates(0), -1);
    // The kept choice was entry 1, but it belonged to the former club. Here the row starts at
    // entry 0, the away uniform with id 1.
    EXPECT_EQ(ChosenEntry(), 0);
    menu->Hide();
    EXPECT_EQ(reported, 1);
}

TEST_F(MobileUniforms, AClubWithoutAlternatesOffersEachSideOnlyItsOwnUniform) {
    const eTeam club = ClubWithAlternates(0);
    for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
        SCOPED_TRACE(engine::EnumName(side));
        // Id 2 would be the first alternate, but this club's menu ends at id 1, so the choice
        // falls to entry 0.
        menu->Show(side, club, 2);
        EXPECT_FALSE(Entry(1).IsActive());
        EXPECT_FALSE(Entry(2).IsActive());
        EXPECT_EQ(ChosenEntry(), 0) << "an alternate that is not there";
        // The press still counts as handled although there is no other entry to move to.
        EXPECT_TRUE(menu->HandleStartInput(nullptr, Device::LocalPadDevice1, UIInputType::SELECT, UIInputState::DOWN));
        menu->HandleBumperRightInput(nullptr, Device::LocalPadDevice1, UIInputType::SELECT, UIInputState::DOWN);
        EXPECT_EQ(ChosenEntry(), 0);
        menu->Hide();
        EXPECT_EQ(reported, side == TeamSide::Home ? 0 : 1);
    }
}

// A window that has never shown an entry has no last choice to go back to.
TEST_F(MobileUniforms, AWindowWithoutAChoiceYetStartsOnItsFirstUniformForAClubOfNoName) {
    // With neither a club, an id nor an earlier choice to go by, the window must still settle on
    // entry 0, and for the home side that reports id 0.
    menu->Show(TeamSide::Home, eTeam::None, -1);
    EXPECT_EQ(ChosenEntry(), 0);
    menu->Hide();
    EXPECT_EQ(reported, 0);
}

}  // namespace
}  // namespace game
