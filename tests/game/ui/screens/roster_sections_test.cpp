/*
 * Checks how a roster screen builds, fills, shortens and extends one section of rows, and how the
 * same component answers a back press and settles on a device. The fixture makes the global data,
 * a screen and one template row; a test then has the screen copy the template into a Rows list and
 * compares the player ids read back from it. The rows and the screen's buttons list describe the
 * same section, so taking a row out or adding one has to show in both. Where a row should be
 * destroyed, a frame is run before its reference is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/widgets/button.h"
#include "game/boot/records/global_data.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/model_mgr.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/rosters/rosters_player_data.h"
#include "game/ui/screens/rosters/substitution_base.h"
#include "support/engine_test.h"

namespace game {
namespace {

/// A roster screen's list with its template row, as the lineups, reserves and substitution screens build theirs.
class RosterSections : public EngineTest {
protected:
    using Rows = SubstitutionBaseVariables::Rows;
    using Records = SubstitutionBaseVariables::Records;

    // Members are initialised in the order of their declaration, so screen has to stay declared
    // above rowTemplate: the template hangs under a "Rows" node that is made as a child of the
    // screen's node.
    RosterSections()
        : screen(*WithGlobalData()->AddComponent<SubstitutionBaseVariables>()),
          rowTemplate(*engine::InstantiateTemplate("UI/rosters/row.json", engine::CreateNode("Rows", &screen.GetNode()))
                           ->GetComponent<RosterRowInfo>()) {}

    /// The panels take their colours from the match's mode, which the global data holds.
    static engine::Node* WithGlobalData() {
        engine::CreateNode("Managers")->AddComponent<GlobalData>();
        return engine::CreateNode("Roster");
    }

    // Ids run on from firstId: Players(5) gives 1 to 5 and Players(1, 50) gives the single id 50.
    // Each record is allocated on its own, so a test can disable one without touching the others.
    static Records Players(int count, int firstId = 1) {
        Records records;
        for (int i = 0; i < count; ++i) {
            auto record = std::make_shared<RostersPlayerData>();
            record->PlayerId = firstId + i;
            record->PlayerName = "Player " + std::to_string(firstId + i);
            record->Enabled = true;
            records.push_back(record);
        }
        return records;
    }

    /// The section as its rows show it: the player ids from the top.
    static std::vector<int> Shown(const Rows& rows) {
        // A row without data is written as 0, which stays distinct because the ids used here start
        // at 1.
        std::vector<int> ids;
        for (const RosterRowInfo* row : rows) {
            ids.push_back(row->data ? row->data->PlayerId : 0);
        }
        return ids;
    }

    bool Selectable(const RosterRowInfo* row) const {
        return std::ranges::find(screen.buttons, engine::Ref<engine::Node>(&row->GetNode())) != screen.buttons.end();
    }

    static bool TakesClicks(const RosterRowInfo* row) { return row->GetComponent<engine::HitArea>()->IsEnabled(); }

    /// Five players in five rows, every one of them selectable.
    Rows FiveRowSection() {
        // The rows have to exist before SetDataForRows can hand them the records. Five records
        // stay under the limit of 9, so there is one row for each.
        Rows rows;
        const Records records = Players(5);
        screen.InstantiateRows(rowTemplate, rows, records, 9);
        SubstitutionBaseVariables::SetDataForRows(rows, records, 0);
        // The section's nodes are entered in the screen's buttons by hand, so that
        // RemoveFromSection has entries to take out.
        for (const RosterRowInfo* row : rows) {
            screen.buttons.emplace_back(&row->GetNode());
        }
        return rows;
    }

    SubstitutionBaseVariables& screen;
    RosterRowInfo& rowTemplate;
};

TEST_F(RosterSections, ASectionKeepsItsTemplateFirstAndAsManyRowsAsRecordsUpToItsLimit) {
    Rows rows;
    // Twelve records against a limit of 9 make nine rows, the template being one of the nine.
    screen.InstantiateRows(rowTemplate, rows, Players(12), 9);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows.front().Get(), &rowTemplate);
    const float top = rowTemplate.GetNode().LocalPosition().y;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Rows run downwards 36 units apart, so the row at index 3 lies 108 below the template.
        EXPECT_FLOAT_EQ(top - rows[i]->GetNode().LocalPosition().y, 36.0f * static_cast<float>(i)) << i;
        EXPECT_EQ(rows[i]->GetNode().Parent(), rowTemplate.GetNode().Parent());
    }

    // The reference is kept outside the list, because shortening the list drops its own entry and
    // the test still has to ask whether the row was destroyed.
    const engine::Ref<RosterRowInfo> formerLast = rows.back();
    screen.InstantiateRows(rowTemplate, rows, Players(3), 9);
    RunFrames(1);
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.front().Get(), &rowTemplate);
    EXPECT_FALSE(formerLast) << "the copies of the longer list are gone";

    screen.InstantiateRows(rowTemplate, rows, {}, 9);
    RunFrames(1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().Get(), &rowTemplate) << "an empty list keeps its template";
}

TEST_F(RosterSections, AManTakenOutOfASectionClosesItsGapAndTheLastRowGoes) {
    Rows rows = FiveRowSection();
    const engine::Ref<RosterRowInfo> last = rows.back();
    // Only the id is filled in: the row is found by PlayerId, not by the identity of its record.
    RostersPlayerData second;
    second.PlayerId = 2;
    screen.RemoveFromSection(second, rows);
    EXPECT_EQ(Shown(rows), (std::vector{1, 3, 4, 5}));
    EXPECT_TRUE(rows[1]->data->Enabled);
    // Tested before a frame runs: the entry in buttons has to go with the call itself, while the
    // row's destruction is looked at a frame later.
    EXPECT_FALSE(Selectable(last.Get())) << "the last row is no longer offered to the cursor";
    RunFrames(1);
    EXPECT_FALSE(last);
    EXPECT_EQ(screen.buttons.size(), 4u);

    // An id that no row holds leaves both the rows and the buttons as they were.
    RostersPlayerData stranger;
    stranger.PlayerId = 99;
    screen.RemoveFromSection(stranger, rows);
    EXPECT_EQ(Shown(rows), (std::vector{1, 3, 4, 5}));
    EXPECT_EQ(screen.buttons.size(), 4u);
}

TEST_F(RosterSections, ARowAddedToASectionComesBelowTheOthersAndADisabledOneTakesNoPress) {
    Rows rows = FiveRowSection();
    Records separator = Players(1, 50);
    // The record is disabled before it is added, because AddToSection sets up the row's button
    // from it.
    separator.front()->Enabled = false;
    RosterRowInfo* added = screen.AddToSection(separator.front(), rowTemplate, rows);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows.back().Get(), added);
    EXPECT_TRUE(Selectable(added));
    // The sixth row has index 5, so it lies 180 units below the template.
    EXPECT_FLOAT_EQ(rowTemplate.GetNode().LocalPosition().y - added->GetNode().LocalPosition().y, 36.0f * 5);
    EXPECT_FALSE(added->GetComponent<engine::Button>()->IsEnabled());
    EXPECT_TRUE(rows.front()->GetComponent<engine::Button>()->IsEnabled());

    // A bench or a bullpen keeps its disabled rows out of reach; any other section follows the switch alone.
    struct Case {
        bool enabled;
        bool benchOrBullpen;
        bool enabledRowTakesClicks;
        bool disabledRowTakesClicks;
    };
    // The hit area is separate from the button's own enabled state. With the switch on, the
    // disabled row takes clicks outside a bench or bullpen; with it off, neither row does.
    for (const Case& c : {Case{true, true, true, false}, Case{true, false, true, true}, Case{false, true, false, false},
                          Case{false, false, false, false}}) {
        SubstitutionBaseVariables::EnableButtonCollidersForSection(rows, c.enabled, c.benchOrBullpen);
        EXPECT_EQ(TakesClicks(rows.front()), c.enabledRowTakesClicks) << c.enabled << c.benchOrBullpen;
        EXPECT_EQ(TakesClicks(added), c.disabledRowTakesClicks) << c.enabled << c.benchOrBullpen;
    }
    // Asking for all buttons to be enabled does not override a record whose Enabled is false.
    SubstitutionBaseVariables::EnableAllButtons(rows, true);
    EXPECT_FALSE(added->GetComponent<engine::Button>()->IsEnabled()) << "a separator stays disabled";
    EXPECT_TRUE(rows.front()->GetComponent<engine::Button>()->IsEnabled());
}

TEST_F(RosterSections, BackDuringASwapCallsItOffAndOnlyTheNextBackGoesOn) {
    Rows rows = FiveRowSection();
    screen.CurrentHighlightedRow = rows[1];
    screen.RequestSwap(rows[1]);
    ASSERT_EQ(screen.SelectedRow(), rows[1].Get());
    // False means the press was used up by calling off the swap; true, on the next press, lets the
    // caller leave the screen.
    EXPECT_FALSE(screen.OnBackInput());
    EXPECT_EQ(screen.SelectedRow(), nullptr);
    EXPECT_EQ(Shown(rows), (std::vector{1, 2, 3, 4, 5}));
    EXPECT_TRUE(screen.OnBackInput());
}

// The lists' device is chosen once, on the first read: the primary device, or the first pad while nobody has one.
TEST_F(RosterSections, TheListsDeviceIsThePrimaryOrTheFirstPadAsFirstReadAndStaysSo) {
    DeviceModel& devices = ModelMgr::Instance().Device();
    devices.SetPrimary(Device::Invalid);
    EXPECT_EQ(screen.ControllerIndex(), 0);
    devices.SetPrimary(Device::LocalPadDevice3);
    EXPECT_EQ(screen.ControllerIndex(), 0) << "the device first read stays";

    // A second component makes its own first read after the primary has changed, which shows that
    // the choice is kept per component and not shared.
    auto& other = *engine::CreateNode("Other roster")->AddComponent<SubstitutionBaseVariables>();
    EXPECT_EQ(other.ControllerIndex(), engine::ToInt(Device::LocalPadDevice3));
}

}  // namespace
}  // namespace game
