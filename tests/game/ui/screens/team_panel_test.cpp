/*
 * Drives one `TeamPanel` through its states and reads the result from its nodes. The fixture
 * builds the panel from a template written here and notes the uniform events in `raised`. A test
 * sets the state, hands over a menu with `SetUniformMenu`, which fills `Uniforms` with a row for
 * each uniform on offer, and then sends focus and presses to those rows. Labels and groups are
 * read at once, while rows and logos are counted after `RunFrame`, when nodes that were taken away
 * are gone.
 */
#include "game/ui/screens/preparation/widgets/team_panel.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/data/json.h"
#include "engine/core/data/registry.h"
#include "engine/core/data/value_type.h"
#include "engine/core/text/unicode.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "game/data/teams/team_assets.h"
#include "game/data/teams/team_data.h"
#include "game/localization/ui_localization.h"
#include "game/ui/screens/preparation/widgets/uniform_renderers.h"
#include "game/ui/selection/ui_focus_controller.h"
#include "support/engine_test.h"

namespace game {
namespace {

using PlayerState = TeamPanel::PlayerState;

// The ids match the places in `Club()`'s menu but not the rows of a list: the home side lists 0, 2
// and 3, so id 3 is row 2.
constexpr int kHomeId = 0;
constexpr int kAwayId = 1;

/// One side's panel as a screen's template lays it out, with a logo container that stands outside the panel, and a
/// club whose menu holds its home and away uniforms and two alternates, the first of them locked.
class ClubPanel : public EngineTest {
protected:
    ClubPanel() {
        engine::ReadContext context("team panel");
        // `Entry` is the inactive pattern for the rows and stands beside `Uniforms`, not in it, so
        // it is not counted as a row. Paths such as `Description/Name` tie the component's fields
        // to the nodes below. `Backing` has a material for the check of the colour after a reset.
        _template.Read(engine::Json::Parse(R"({
          "type": "Template", "name": "Panel",
          "components": [{"type": "TeamPanel", "_uniformRendererPrefab": "Entry", "_teamDescriptionPanel": "Description",
                          "_uniformPanel": "Uniforms", "_readyPanel": "Ready", "_teamName": "Description/Name",
                          "_teamCity": "Description/City", "_teamSide": "Side", "_playerTag": "Tag",
                          "_playerNamePiece": "TagPiece", "_panelRenderer": "Backing", "_lockInfoPanel": "Lock",
                          "_lockInfoTitle": "Lock/Title", "_lockInfoSubtitle": "Lock/Subtitle", "_lockInfo": "Lock/Body",
                          "_rankedModeTitle": "RankedTitle", "_rankedModeDescription": "RankedDescription",
                          "_rankedLookingForOpponent": "Looking", "_rankedLookingForOpponentIcon": "Searching"}],
          "children": [
            {"name": "Entry", "active": false, "components": [{"type": "UIUniformRenderer", "_check": "Check"}],
             "children": [{"name": "Check"}]},
            {"name": "Description", "children": [
              {"name": "Name", "components": [{"type": "Label"}]},
              {"name": "City", "components": [{"type": "Label"}]}]},
            {"name": "Uniforms"},
            {"name": "Ready"},
            {"name": "Side", "components": [{"type": "Label"}]},
            {"name": "Tag", "components": [{"type": "Label"}]},
            {"name": "TagPiece"},
            {"name": "Backing",
             "components": [{"type": "MeshRenderer", "materials": ["stadium/materials/painted.json"]}]},
            {"name": "Lock", "children": [
              {"name": "Title", "components": [{"type": "Label"}]},
              {"name": "Subtitle", "components": [{"type": "Label"}]},
              {"name": "Body", "components": [{"type": "Label"}]}]},
            {"name": "RankedTitle", "components": [{"type": "Label"}]},
            {"name": "RankedDescription", "components": [{"type": "Label"}]},
            {"name": "Looking", "components": [{"type": "Label"}]},
            {"name": "Searching"}
          ]
        })"),
                       context);
        logo->Read(engine::Json::Parse(R"({"type": "Template", "name": "Logo"})"), context);
        // Kept apart from `root`, so that hiding or destroying the panel does not touch the logos
        // by itself; the panel has to see to them.
        logos = engine::CreateNode("Logos");
        root = _template.Instantiate();
        panel = root->GetComponent<TeamPanel>();
        // The container is no part of the template, so no path there names it and the field is set
        // by reflection.
        engine::Reflected::Of(*panel).FindField("_teamLogoContainer").Set(engine::Ref<engine::Node>(logos));
        // Both events write to one list, which keeps the order in which they came.
        panel->OnUniformChanged.Add(panel, [this](TeamPanel&, int id) { raised.emplace_back("changed", id); });
        panel->OnUniformFocused.Add(panel, [this](TeamPanel&, int id) { raised.emplace_back("focused", id); });
    }

    // The club is `eTeam::None`, so the panel describes it as the random entry. The last value of
    // each uniform says whether it is locked: only id 2 is.
    static TeamData Club() {
        return {7,
                eTeam::None,
                nullptr,
                "",
                {{kHomeId, eUniform::KNG_home, "Home", false},
                 {kAwayId, eUniform::KNG_away, "Away", false},
                 {2, eUniform::KNG_alternate, "Alternate", true},
                 {3, eUniform::KNG_classicHome, "Classic", false}}};
    }

    engine::Node& Row(int index) const { return *root->Find("Uniforms")->Children().at(index); }
    int RowCount() const { return static_cast<int>(root->Find("Uniforms")->Children().size()); }
    const UIUniformRenderer& Renderer(int index) const { return *Row(index).GetComponent<UIUniformRenderer>(); }

    std::vector<int> ListedIds() const {
        std::vector<int> ids;
        for (int index = 0; index < RowCount(); ++index) {
            ids.push_back(Renderer(index).Data.Id);
        }
        return ids;
    }

    // One value for each row, so a comparison shows a second mark as well as a missing one.
    std::vector<bool> Marks() const {
        std::vector<bool> marks;
        for (int index = 0; index < RowCount(); ++index) {
            marks.push_back(Renderer(index).Selected());
        }
        return marks;
    }

    // Calls the row's handler directly, as local pad 1, the device that the tests also give to
    // `SetUniformMenu`.
    void Focus(int index) {
        UIEventDeviceListener::Get(Row(index)).onItemFocused(&Row(index), Device::LocalPadDevice1);
    }
    void Choose(int index) {
        UIEventDeviceListener::Get(Row(index)).onItemPressed(&Row(index), Device::LocalPadDevice1);
    }

    std::string Text(const char* path) const { return root->Find(path)->GetComponent<engine::Label>()->Text(); }
    bool Shown(const char* path) const { return root->Find(path)->IsActive(); }
    int LogosShown() const { return static_cast<int>(logos->Children().size()); }

    engine::Node* root = nullptr;
    engine::Node* logos = nullptr;
    TeamPanel* panel = nullptr;
    std::vector<std::pair<std::string, int>> raised;
    std::shared_ptr<engine::Template> logo = std::make_shared<engine::Template>();

private:
    engine::Template _template;
};

// Each side is offered its own standard uniform and the alternates, and a uniform of the whole menu is marked where
// it stands among them, a locked one too; the other side's standard uniform is not offered, so it marks the side's own.
TEST_F(ClubPanel, EachSideListsItsOwnUniformsWithTheChosenOneMarked) {
    // With id 0 chosen the away side lists 1, 2 and 3; 0 is not among them, so the first row, id
    // 1, gets the mark.
    const struct {
        bool isHome;
        int selectedId;
        std::vector<int> listed;
        std::vector<bool> marks;
    } cases[] = {
        {true, 3, {kHomeId, 2, 3}, {false, false, true}},        {true, kHomeId, {kHomeId, 2, 3}, {true, false, false}},
        {false, kHomeId, {kAwayId, 2, 3}, {true, false, false}}, {false, 3, {kAwayId, 2, 3}, {false, false, true}},
        {true, 2, {kHomeId, 2, 3}, {false, true, false}},
    };
    for (const auto& side : cases) {
        SCOPED_TRACE(fmt::format("{} side, uniform {}", side.isHome ? "home" : "away", side.selectedId));
        panel->SetPanelState(PlayerState::eUniformNav);
        panel->SetUniformMenu(Club(), Device::LocalPadDevice1, side.isHome, side.selectedId);
        RunFrame();
        EXPECT_EQ(ListedIds(), side.listed);
        EXPECT_EQ(Marks(), side.marks);
        EXPECT_EQ(panel->GetUniformIdFromUniform(eUniform::KNG_classicHome), 3);
        EXPECT_EQ(panel->GetButtonFromUniform(eUniform::KNG_classicHome), &Row(2));
        // The lookup covers the listed rows only, so the uniform left out gives -1 although the
        // club's menu has it.
        EXPECT_EQ(panel->GetUniformIdFromUniform(side.isHome ? eUniform::KNG_away : eUniform::KNG_home), -1);
        // Closes the list, so the next case starts from an empty one.
        panel->SetPanelState(PlayerState::eTeamNav);
        RunFrame();
        EXPECT_EQ(RowCount(), 0) << "the list is closed as the side goes back to its club";
    }
}

// The figure tries on whatever the focus rests on, a locked uniform too, beside the notice of how to unlock it; a
// locked uniform cannot be chosen, and choosing it sounds an error and changes nothing.
TEST_F(ClubPanel, ALockedUniformIsShownWithItsNoticeButCannotBeChosen) {
    panel->SetPanelState(PlayerState::eUniformNav);
    panel->SetUniformMenu(Club(), Device::LocalPadDevice1, true, kHomeId);
    RunFrame();
    ASSERT_EQ(ListedIds(), (std::vector{kHomeId, 2, 3}));
    EXPECT_FALSE(Shown("Lock"));

    Focus(1);
    // Row 1 is id 2. One focus raises the change first and then the focus.
    EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{{"changed", 2}, {"focused", 2}}));
    EXPECT_TRUE(Shown("Lock"));
    EXPECT_EQ(Text("Lock/Title"), engine::ToUpper(UILocalization::kZarvoChallenge()));
    EXPECT_EQ(Text("Lock/Subtitle"), UILocalization::kHowToUnlock());
    EXPECT_FALSE(Text("Lock/Body").empty());

    raised.clear();
    Choose(1);
    EXPECT_TRUE(raised.empty());
    // Trying on id 2 did not move the mark; it stays on the home uniform chosen at the start.
    EXPECT_EQ(Marks(), (std::vector{true, false, false}));

    Focus(2);
    EXPECT_FALSE(Shown("Lock"));
    // Drops whatever the focus raised, so the single change for id 3 below comes from the press,
    // which raises no focus.
    raised.clear();
    Choose(2);
    EXPECT_EQ(raised, (std::vector<std::pair<std::string, int>>{{"changed", 3}}));
    EXPECT_EQ(Marks(), (std::vector{false, false, true}));
}

// The groups follow the side's state, and hiding the panel while it lists uniforms closes the list.
TEST_F(ClubPanel, TheStateShowsTheClubOrItsUniformsAndHidingClosesTheList) {
    EXPECT_EQ(panel->State, PlayerState::eTeamNav);
    EXPECT_TRUE(Shown("Description"));
    EXPECT_FALSE(Shown("Uniforms"));

    panel->SetPanelState(PlayerState::eUniformNav);
    panel->SetUniformMenu(Club(), Device::LocalPadDevice1, false, kAwayId);
    RunFrame();
    EXPECT_FALSE(Shown("Description"));
    EXPECT_TRUE(Shown("Uniforms"));
    EXPECT_EQ(RowCount(), 3);

    // No change of state comes before this, so hiding alone has to close the list.
    panel->SetPanelVisibility(false);
    RunFrame();
    EXPECT_FALSE(root->IsActive());
    EXPECT_EQ(RowCount(), 0);
    panel->SetPanelVisibility(true);
    // Being ready shows the club's group, as choosing a club does.
    panel->SetPanelState(PlayerState::eReady);
    EXPECT_TRUE(Shown("Description"));
    EXPECT_FALSE(Shown("Uniforms"));

    // The second argument asks for the animation. With it the call to hide leaves the node shown;
    // only the third call, without it, hides the node.
    panel->SetReadyFlag(true, true);
    EXPECT_TRUE(Shown("Ready")) << "an animated flag is left to its animation";
    panel->SetReadyFlag(false, true);
    EXPECT_TRUE(Shown("Ready"));
    panel->SetReadyFlag(false, false);
    EXPECT_FALSE(Shown("Ready"));
}

TEST_F(ClubPanel, TheSideLabelReadsHomeOrAwayAndNothingForNoSide) {
    // The first pair is spelled out because it fixes the type of the list; the braced ones convert
    // to it.
    for (const auto& [side, text] : {std::pair(TeamSide::None, std::string()),
                                     {TeamSide::Home, engine::Localize("TeamHome")},
                                     {TeamSide::Away, engine::Localize("TeamAway")}}) {
        panel->SetTeamSide(side);
        EXPECT_EQ(Text("Side"), text) << engine::EnumName(side);
        EXPECT_EQ(panel->GetTeamSide(), side);
    }
}

// The club's own logo comes back when the panel is shown again; a logo that was only lent to the panel does not.
TEST_F(ClubPanel, OnlyTheClubsOwnLogoComesBackWhenThePanelIsShownAgain) {
    panel->Set3DLogo(logo);
    RunFrame();
    EXPECT_EQ(LogosShown(), 1);
    panel->SetPanelVisibility(false);
    panel->SetPanelVisibility(true);
    RunFrame();
    EXPECT_EQ(LogosShown(), 1) << "hiding and showing leaves a lent logo alone";
    const TeamData club = Club();
    // This logo comes with a description yet still counts as lent. The count stays at one, so it
    // takes the place of the earlier one.
    panel->SetDescription(&club, logo);
    EXPECT_EQ(Text("Description/Name"), UILocalization::kRandomizeTeam());
    EXPECT_EQ(Text("Description/City"), "");
    panel->SetPanelVisibility(true);
    RunFrame();
    EXPECT_EQ(LogosShown(), 1) << "the lent logo is not brought back a second time";

    // The clubs' art, in which only this club has a solid logo.
    std::vector<SingleTeamAssets> art(engine::ToInt(eTeam::KNG) + 1);
    // The list is as long as the club's number plus one, so its last entry is this club's and the
    // others stay without a logo.
    engine::Reflected::Of(art.back()).FindField("Logo3D").Set(logo);
    // The art has to be in place before the club is described, as `SetDescription(kings)` is given
    // no logo of its own.
    engine::Reflected::Of(*engine::CreateNode("Team Art")->AddComponent<TeamAssets>()).FindField("_teams").Set(art);
    const TeamData kings(3, eTeam::KNG, nullptr, "", {});
    panel->SetDescription(kings);
    RunFrame();
    ASSERT_EQ(LogosShown(), 1);
    // Hiding takes the club's own logo away, and showing brings it back without a new description.
    panel->SetPanelVisibility(false);
    RunFrame();
    EXPECT_EQ(LogosShown(), 0);
    panel->SetPanelVisibility(true);
    RunFrame();
    EXPECT_EQ(LogosShown(), 1) << "the club's own logo";

    // The random entry names no club and so has no logo of its own.
    panel->SetDescription(Club());
    RunFrame();
    EXPECT_EQ(LogosShown(), 0);
    EXPECT_EQ(Text("Description/Name"), UILocalization::kRandomizeTeam());
    panel->SetPanelVisibility(false);
    panel->SetPanelVisibility(true);
    RunFrame();
    EXPECT_EQ(LogosShown(), 0);

    panel->SetDescription(kings);
    // Follows the description with no frame between, so it has to drop a logo that was only just
    // set. It also turns the backing to mid grey at full opacity.
    panel->ResetDescription();
    RunFrame();
    EXPECT_EQ(LogosShown(), 0);
    EXPECT_EQ(root->Find("Backing")->GetComponent<engine::Renderer>()->OwnMaterial()->MainColor(),
              engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

// A logo shown outside the panel's own node goes with the panel.
TEST_F(ClubPanel, ThePanelTakesItsLogoWithItWhenItGoes) {
    panel->Set3DLogo(logo);
    RunFrame();
    ASSERT_EQ(LogosShown(), 1);
    // The logo is no child of `root`, so it goes only if the panel removes it. The second frame
    // leaves room for that removal to follow the panel's own.
    engine::Destroy(root);
    RunFrames(2);
    EXPECT_EQ(LogosShown(), 0);
}

}  // namespace
}  // namespace game
