/*
 * Plays a match with simulated keys, pad buttons and mouse clicks, and compares what the
 * substitution screens list with what the lineup card and the match hold. The usual path is Play,
 * which starts the match and records the user's side, then WaitForAPauseBetweenPitches, then Open
 * or the mouse to reach a screen, then Seek to put the cursor on a row. A press picks the row, and
 * Settle lets screens and popups come to rest before the checks. Changes made on the full screen
 * are mostly read from the card after leaving it, while injury notices are sent straight into the
 * match model.
 */
#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/input/devices.h"
#include "engine/input/key.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/context/gf_context.h"
#include "framework/context/gf_context_mgr.h"
#include "game/boot/boot_manager.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/boot/records/main_flow.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_roster.h"
#include "game/data/teams/zarvo_team.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/generic_popup_view.h"
#include "game/ui/popups/popup_transition_map.h"
#include "game/ui/screens/pause/pause_flow.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "game/ui/screens/rosters/player_info_panels.h"
#include "game/ui/screens/rosters/roster_row_info.h"
#include "game/ui/screens/substitutions/full_substitutions_stats.h"
#include "game/ui/screens/substitutions/full_substitutions_variables.h"
#include "game/ui/screens/substitutions/full_substitutions_view.h"
#include "game/ui/screens/substitutions/injury_notification_view.h"
#include "game/ui/screens/substitutions/player_substitution_data.h"
#include "game/ui/screens/substitutions/player_substitution_view.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/harness/full_match.h"
#include "probe/harness/match_choice.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using engine::Key;
using engine::PadButton;
using Rows = SubstitutionBaseVariables::Rows;

// Keeps the order of the players, so two results can be compared as batting orders and not just as
// sets. For a batting order the index is the place counted from 0, which the later at() calls rely
// on. Each pointer is dereferenced, so the list must hold no null.
std::vector<int> Ids(const LineupCard::Players& players) {
    std::vector<int> ids;
    for (const auto& player : players) {
        ids.push_back(player->Id());
    }
    return ids;
}

// A linear search; an empty list gives false, so a positive check on it also proves that the list
// has been filled.
bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// The screen reached from the pause menu and the quick substitution, driven by the player's own devices.
class FullSubstitutions : public ScenarioTest {
protected:
    /// A one-inning exhibition in which the keyboard and the first pad play one side.
    void Play(TeamSide userSide, eTeam home = eTeam::HRB, eTeam away = eTeam::SOL, int seed = 1) {
        // Innings is fixed at one. The seed is passed on because some tests depend on how the play
        // runs: those that need a certain course of the half inning ask for seed 2 instead of the
        // default 1.
        probe::EnterFullMatch(*this, {.home = home, .away = away, .innings = 1, .seed = seed, .userSide = userSide});
        WaitFor("context", "17");
        // Card() reads the lineup card of this side, so it must be set before a helper that uses
        // the card. With TeamSide::None neither club belongs to the user, and the test that plays
        // so takes its card from GetDefenseLineup instead.
        _userSide = userSide;
    }

    // Looked up anew at each call and dereferenced without a check, so a match must be running.
    // The test that enters a match without Play waits for the in-game context before it calls
    // this.
    BallGameModel& Game() const { return *BallGameModel::Instance(); }
    // Read afresh at each call, so it shows the card as it is after a substitution. What a test
    // needs from before the change has to be copied out first, as ids or as a vector.
    const LineupCard& Card() const { return *GameSetup::Current().GetLineupCard(_userSide); }
    // Lists() and Cursor() go through this pointer without a check, so they belong after Open,
    // whose last assertion makes sure that the full screen is up.
    static FullSubstitutionsView* Screen() { return UIScreenFactory::FullSubstitutionsViewInstance(); }
    static FullSubstitutionsVariables& Lists() { return *Screen()->MenuVariables(); }
    // The row that the full screen itself takes as highlighted. This is kept apart from the
    // selection that UIKitExtensions holds for a device; Reach and the checks after a popup read
    // that one instead.
    static const RosterRowInfo* Cursor() { return Lists().CurrentHighlightedRow; }
    // A screen counts as shown for as long as the factory returns a view for it, its way out
    // included: two frames after a pick the quick list still counts as shown although its outro is
    // running.
    static bool IsShown(UIScreenID screen) { return UIScreenFactory::Get(screen) != nullptr; }

    /// A fielding user pitches with the pad until his pitcher has faced a batter.
    void WaitForAPauseBetweenPitches(bool pitcherHasFaced = false) {
        // Keeps the loop finite if the pitcher gets nobody to the plate: 60 presses with 1.3
        // seconds after each make 78 seconds of waiting at most, after which RunUntil still has
        // its own limit of 120 seconds.
        constexpr int kMostPitches = 60;
        const auto isReady = [pitcherHasFaced] {
            const BallGameModel& match = *BallGameModel::Instance();
            // Without pitcherHasFaced the second half is true at once and the timing alone
            // decides. With it both must hold in the same frame, since the batter may have been
            // faced while the ball is still in play and no change is allowed.
            return match.IsValidSubstitutionTiming() && (!pitcherHasFaced || match.CurrentPitcherHasFacedOneBatter());
        };
        // With pitcherHasFaced false the loop does not run at all, so no pitch is thrown from
        // here. The tests of a pitcher who has faced nobody depend on that: they call this without
        // the argument and then assert that he has not.
        for (int pitch = 0; pitch < kMostPitches && pitcherHasFaced && !Game().CurrentPitcherHasFacedOneBatter();
             ++pitch) {
            Press(PadButton::South);
            RunSeconds(1.3f);
        }
        RunUntil(isReady, "a moment between pitches", 120 * probe::kFramesPerSecond);
    }

    // Gives a screen or popup a second to come in or go out. Without it the next press could reach
    // the screen that is leaving, or arrive before the new one takes input.
    void Settle() { RunSeconds(1.0f); }

    // Holds both men by shared pointer, so they can still be compared with the card once the
    // change has moved them. The tests unpack it as injured, suggested, so the order of the two
    // fields matters.
    struct Injury {
        std::shared_ptr<PlayerData> injured;
        std::shared_ptr<PlayerData> suggested;
    };

    /// Once the user's pitcher has faced a batter he is hurt: the notice of it comes up and suggests the first
    /// pitcher of the bullpen.
    Injury HurtThePitcher() {
        // A pitcher cannot be replaced before he has faced a batter, so the wait comes first;
        // otherwise that rule could stand in the way of the change which the notice leads to.
        WaitForAPauseBetweenPitches(true);
        // Both men are read before the notice is sent. Once it is accepted the suggested man is
        // the current pitcher and the injured one is among those taken out, so neither could be
        // found by the same calls.
        const Injury injury{Card().GetCurrentPitcherData(), PlayerDataManager::Instance()->GetPlayerData(
                                                                Card().GetAvailablePitchers().front().PlayerId)};
        // The -1 stands where the fielder's and the batter's notices carry the injured man's place
        // in the batting order; the pitcher's notice is sent without one.
        Game().DispatchOnInjuryNotification(engine::ToInt(ePauseFlowContext::eInjuryPitcherNotificationContext),
                                            injury.injured, -1, eBaseType::ke_None, injury.suggested);
        RunSeconds(2.0f);
        return injury;
    }

    // The arguments are pause, down, choose and full, in that order. Open takes one type for all
    // four, so keys and pad buttons cannot be mixed in one call.
    void OpenByKeys() { Open(Key::Escape, Key::Down, Key::Enter, Key::Z); }
    void OpenByPad() { Open(PadButton::Start, PadButton::Down, PadButton::South, PadButton::West); }

    /// Pauses, goes down the pause menu to its Substitution, chooses it and goes on from the quick substitution to the
    /// full screen, all with the keys or buttons of one device.
    template <class Button>
    void Open(Button pause, Button down, Button choose, Button full) {
        Press(pause);
        Settle();
        ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
        // The menu is walked by the name of the entry and not by a count of presses, so the path
        // still holds if the menu gets another entry above it, as long as it is within Reach's
        // limit of steps.
        Reach("Substitution", [this, down] { Press(down); });
        Press(choose);
        Settle();
        ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));
        // The full screen is reached from the quick list, not from the pause menu, so this press
        // has a meaning only once the assertion before it has found that list.
        Press(full);
        Settle();
        ASSERT_TRUE(IsShown(UIScreenID::eFullSubstitutions));
    }

    /// Steps the selection of the first device until it is on the named node.
    void Reach(std::string_view name, const std::function<void()>& step) {
        // Bounds the walk, so that a missing or misspelt name ends in a failed assertion that
        // tells the name, and not in an endless loop.
        constexpr int kMostSteps = 8;
        const auto isThere = [name] {
            const engine::Node* selected = UIKitExtensions::GetSelectedObject(0);
            return selected != nullptr && selected->Name() == name;
        };
        // The test comes before the step, so a selection that already rests on the node is left
        // where it is and no key is pressed.
        for (int steps = 0; steps < kMostSteps && !isThere(); ++steps) {
            step();
            // The selection is read again only after two frames, which lets the press take effect;
            // reading it at once could lead to one step too many.
            RunFrames(2);
        }
        ASSERT_TRUE(isThere()) << "the selection never reached " << name;
    }

    /// Moves the cursor sideways into a list, then along it to the first row that fits.
    void Seek(const std::function<void(PadButton)>& press, const Rows& rows,
              const std::function<bool(const RostersPlayerData&)>& wanted, PadButton sideways) {
        constexpr int kMostSteps = 16;
        // Seek works in two stages: first sideways until the cursor is in the wanted list, then
        // along that list until the row fits. This predicate ends the first stage and guards the
        // second.
        const auto isIn = [&rows] { return FullSubstitutionsVariables::IsRowOf(rows, Cursor()); };
        // The order of the two halves matters. The data of the cursor's row is read only once the
        // row is known to belong to the wanted list, so wanted is not asked about a row of another
        // list or about no row.
        const auto isFound = [&] { return isIn() && wanted(*Cursor()->data); };
        // The lineup lies left of the bench and above the mound.
        for (int step = 0; step < kMostSteps && !isIn(); ++step) {
            // For Up the presses alternate: step 0 gives Left, step 1 gives Up, step 2 Left again.
            // So the lineup is reached from the bench as well as from the mound. Every other
            // direction repeats its own button.
            press(sideways == PadButton::Up && step % 2 == 0 ? PadButton::Left : sideways);
        }
        // The cursor may enter the list in the middle, so both ways are tried. A row that fits
        // already needs no press. If nothing fits upwards, up to 16 presses have gone that way and
        // the second pass comes down again. A row above the entry point is therefore found before
        // one below it.
        for (const PadButton along : {PadButton::Up, PadButton::Down}) {
            for (int step = 0; step < kMostSteps && !isFound(); ++step) {
                press(along);
            }
        }
        ASSERT_TRUE(isFound()) << "the cursor found no such row";
    }

    /// The lineup lies left of the other lists, and the mound below it.
    void SeekByPad(const Rows& rows, const std::function<bool(const RostersPlayerData&)>& wanted, bool rightwards) {
        // The flag picks the way into the list: true presses Right, for the bench or the bullpen,
        // and false asks Seek for Up, which it mixes with Left to get to the lineup.
        Seek(
            [this](PadButton button) {
                Press(button);
                RunFrames(2);
            },
            rows, wanted, rightwards ? PadButton::Right : PadButton::Up);
    }

    void SeekByKeys(const Rows& rows, const std::function<bool(const RostersPlayerData&)>& wanted) {
        // Seek talks in pad buttons, so this translates them to keys: Right to Right, Up to Up and
        // the rest to Down. Left has no key here. It isn't needed, because with Right as the way
        // sideways Seek asks for no other button than Right, Up and Down. A test that has to go
        // left brings its own translation.
        Seek(
            [this](PadButton button) {
                Press(button == PadButton::Right ? Key::Right : (button == PadButton::Up ? Key::Up : Key::Down));
                RunFrames(2);
            },
            rows, wanted, PadButton::Right);
    }

    /// Picks the lineup's man at the position with the pad's position-swap button.
    RostersPlayerData PickForASwap(eZarvoTeamPosition position) {
        SeekByPad(
            Lists().LineupRows(), [position](const RostersPlayerData& row) { return row.Position == position; }, false);
        // A copy, not a reference: the swap that follows changes positions and rows, and the
        // callers need the man's position and his place in the order as they were before it.
        const RostersPlayerData picked = *Cursor()->data;
        // North marks the man under the cursor for a trade of positions. The first call leaves a
        // man marked, and the second call, on another row, completes the pair, so the order of two
        // calls decides which kind of switch the screen takes it for.
        Press(PadButton::North);
        Settle();
        return picked;
    }

    /// The team plays on without a designated hitter: he fields in the fielder's place, and the pitcher bats in the
    /// fielder's slot.
    void ExpectTheDesignatedHitterInTheFieldersPlace(const RostersPlayerData& fielder, int hitter, int pitcher) const {
        // The fielder passed in must be the copy made before the swap. All three checks start from
        // his old position and place, and the live row no longer holds them by now.
        EXPECT_FALSE(Card().UseDesignatedHitter());
        const std::vector<int> order = Ids(Card().GetCurrentBattersInBattingOrder());
        EXPECT_FALSE(Contains(order, fielder.PlayerId));
        // LineupNumber counts from 1 and the order from 0: a fielder who batted seventh has
        // LineupNumber 7, and the pitcher is expected at order.at(6).
        EXPECT_EQ(order.at(fielder.LineupNumber - 1), pitcher);
        const int hitterSlot = Card().GetPlayerBatterPosition(hitter);
        ASSERT_GE(hitterSlot, 0);
        // FieldPositions is indexed by the place in the batting order, the same index that
        // GetPlayerBatterPosition gives. A hitter who is not in the order would have a negative
        // one, which the assertion above stops before at() is called.
        EXPECT_EQ(Card().FieldPositions().at(hitterSlot), fielder.Position);
    }

    // Asks for Enabled besides the position, because the cursor may rest on a row that cannot be
    // picked. A press on such a row would pick nobody, and the test would fail later, far from the
    // cause.
    static bool IsFielder(const RostersPlayerData& row) {
        return ZarvoTeamPositionExt::IsFielder(row.Position) && row.Enabled;
    }

    /// The saved match, once the game has gone to the background while the next pitch is in the air: a save asked
    /// for then keeps the one made before.
    std::shared_ptr<GameInProgress> SavedDuringTheNextPitch() {
        // When the user's side is in the field the pitch waits for him, so it is thrown here with
        // Space after a short pause. When his side bats, the computer throws and nothing has to be
        // pressed.
        if (Game().GetDefenseSide() == _userSide) {
            RunSeconds(1.5f);
            Press(Key::Space);
        }
        RunUntil([this] { return Game().WasBallPitched(); }, "the next pitch", 60 * probe::kFramesPerSecond);
        // The pause of the application asks for a save while the ball is in the air, when the one
        // made before is kept. The record returned therefore shows whether the substitution itself
        // had been saved; a save made at the next reset cannot hide that it was not.
        engine::NotifyApplicationPause(true);
        engine::NotifyApplicationPause(false);
        Settle();
        // May be null if nothing was saved, so the callers assert on it before they read the
        // teams.
        return Session::Current().MainUser()->GameProgress()->ActiveGameInProgress();
    }

    /// The bench player is paired with the fielding side's pitcher, picked in the order or on the mound.
    void ThreeStepDoubleSwitch(bool pitcherPickedOnTheMound);

    // Play overwrites this. The test that enters its match from the start screen without Play sets
    // it by hand, since otherwise Card() would read the away side.
    TeamSide _userSide = TeamSide::Away;
};

// Visits the screen twice. The first visit picks the man at bat and backs out, and the order and
// the batter must be as before. The second finishes the pick with a man of the bench. Since the
// first visit is asserted to change nothing, the batter noted at the start still serves for the
// second.
TEST_F(FullSubstitutions, KeysPutAPinchHitterAtThePlateAndAnAbandonedPickChangesNothing) {
    Play(TeamSide::Away);
    WaitForAPauseBetweenPitches();
    const std::vector<int> order = Ids(Card().GetCurrentBattersInBattingOrder());
    const int batter = Game().GetCurrentBatter()->Id();

    OpenByKeys();
    ASSERT_TRUE(Screen()->ViewingOwnTeam());
    EXPECT_EQ(Cursor()->data->PlayerId, batter) << "a batting side starts on its lineup";
    Press(Key::Enter);
    // One Escape for each level: the first drops the pick and the second leaves the screen.
    Press(Key::Escape);
    Press(Key::Escape);
    Settle();
    EXPECT_FALSE(IsShown(UIScreenID::eFullSubstitutions));
    EXPECT_EQ(Ids(Card().GetCurrentBattersInBattingOrder()), order);
    EXPECT_EQ(Game().GetCurrentBatter()->Id(), batter);

    OpenByKeys();
    Press(Key::Enter);
    SeekByKeys(Lists().BenchRows(), [](const RostersPlayerData& row) { return row.Enabled; });
    const int pinchHitter = Cursor()->data->PlayerId;
    Press(Key::Enter);
    // The pinch hitter comes into the match when the screen is left, so the card and the batter
    // are read after this press and not after the pick.
    Press(Key::Escape);
    Settle();
    EXPECT_FALSE(IsShown(UIScreenID::eFullSubstitutions));
    // Leaving the full screen goes straight back to the match, past the quick list and the pause
    // menu through which it was opened.
    EXPECT_FALSE(IsShown(UIScreenID::ePauseMenu));
    EXPECT_EQ(Game().GetCurrentBatter()->Id(), pinchHitter);
    // The man at bat is the first of the order here, so his replacement is looked for in front; he
    // takes the place in the order as well as the turn at the plate.
    EXPECT_EQ(Ids(Card().GetCurrentBattersInBattingOrder()).front(), pinchHitter);
    EXPECT_TRUE(Contains(Ids(Card().GetSubbedBatters()), batter));
}

// Trades the catcher and the shortstop while the screen stays open, and reads the card without
// leaving. Unlike a change of players, a trade of positions is in the match right after the second
// press.
TEST_F(FullSubstitutions, APositionSwapReachesTheMatchAtOnceAndTheCardShowsTheManOutOfPosition) {
    Play(TeamSide::Away);
    WaitForAPauseBetweenPitches();
    OpenByKeys();
    // Makes a predicate for a position. The inner lambda captures the position by value, so it
    // stays valid after this call has returned.
    const auto isAt = [](eZarvoTeamPosition position) {
        return [position](const RostersPlayerData& row) { return row.Position == position; };
    };
    SeekByKeys(Lists().LineupRows(), isAt(eZarvoTeamPosition::Catcher));
    // The place in the order is noted before the trade, since it is the positions that move and
    // not the men: afterwards the same index of FieldPositions must hold the other man's position.
    const int catcherSlot = Cursor()->data->LineupNumber - 1;
    Press(Key::C);
    SeekByKeys(Lists().LineupRows(), isAt(eZarvoTeamPosition::Shortstop));
    const int shortstopSlot = Cursor()->data->LineupNumber - 1;
    Press(Key::C);
    RunFrames(2);

    const std::vector<eZarvoTeamPosition>& positions = Card().FieldPositions();
    EXPECT_EQ(positions.at(catcherSlot), eZarvoTeamPosition::Shortstop);
    EXPECT_EQ(positions.at(shortstopSlot), eZarvoTeamPosition::Catcher);
    // The cursor has not moved since the second press, so it is on the former shortstop's row,
    // which now reads Catcher. He is the man out of position whose card is looked at below.
    ASSERT_EQ(Cursor()->data->Position, eZarvoTeamPosition::Catcher);
    ASSERT_TRUE(Cursor()->data->IsOutOfPosition());
    const engine::Node* notice = engine::FindNode("LeftCard")->FindDescendant("OutOfPosition");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsActiveInHierarchy()) << "the card of the same man is drawn again for his new place";
}

// The cursor of the keys may rest on rows that a pick has made unselectable; a press there picks nobody. Two men
// of the order traded places would both be left at the first one's position, and a man who has left the game would
// come back.
TEST_F(FullSubstitutions, KeysPickNeitherAnotherManOfTheOrderAfterOneNorAManWhoHasLeft) {
    Play(TeamSide::Away);
    WaitForAPauseBetweenPitches();
    const std::vector<int> order = Ids(Card().GetCurrentBattersInBattingOrder());
    const std::vector<eZarvoTeamPosition> positions = Card().FieldPositions();
    OpenByKeys();
    // Takes id and position together, so that a trade of places between two men shows, and also a
    // change of one man's position in a row that keeps its man.
    const auto rowsNow = [] {
        std::vector<std::pair<int, eZarvoTeamPosition>> rows;
        for (const RosterRowInfo* row : Lists().LineupRows()) {
            rows.emplace_back(row->data->PlayerId, row->data->Position);
        }
        return rows;
    };
    const auto before = rowsNow();

    // The row itself is kept besides the man's id: the row to see that the first pick stands, the
    // id to find him on the bench later, when his old row shows somebody else.
    const RosterRowInfo* first = Cursor();
    const int leaving = first->data->PlayerId;
    Press(Key::Enter);
    Press(Key::Down);
    RunFrames(2);
    // Makes sure that the press below is given on another man of the order. If the cursor had left
    // the list or stayed where it was, the comparison of the rows would pass without having tested
    // the refusal.
    ASSERT_TRUE(FullSubstitutionsVariables::IsRowOf(Lists().LineupRows(), Cursor()));
    ASSERT_NE(Cursor(), first);
    Press(Key::Enter);
    RunFrames(2);
    EXPECT_EQ(rowsNow(), before) << "two men of the order traded places";
    EXPECT_EQ(Lists().SelectedRow(), first) << "the first pick stands";

    // A pinch hitter for the leadoff man sends him to the bench for good.
    SeekByKeys(Lists().BenchRows(), [](const RostersPlayerData& row) { return row.Enabled; });
    const int pinchHitter = Cursor()->data->PlayerId;
    Press(Key::Enter);
    RunFrames(2);
    ASSERT_EQ(Lists().LineupRows().front()->data->PlayerId, pinchHitter);
    // Looked up by id and without asking for Enabled, because the row wanted is one that cannot be
    // picked. The assertion after it confirms that the man is shown as disabled.
    SeekByKeys(Lists().BenchRows(), [leaving](const RostersPlayerData& row) { return row.PlayerId == leaving; });
    ASSERT_FALSE(Cursor()->data->Enabled);
    Press(Key::Enter);
    RunFrames(2);
    // The pinch hitter used up the earlier pick, so nothing is selected before this press. A row
    // selected now could only be that of the man who has left.
    EXPECT_EQ(Lists().SelectedRow(), nullptr) << "the man who has left was picked";

    Press(Key::Escape);
    Settle();
    ASSERT_FALSE(IsShown(UIScreenID::eFullSubstitutions));
    std::vector<int> expected = order;
    // The expected order is the old one with its first entry replaced: from a, b, c it becomes p,
    // b, c. Anything else that moved, through the press on the second man or on the disabled one,
    // would break the comparison.
    expected.front() = pinchHitter;
    EXPECT_EQ(Ids(Card().GetCurrentBattersInBattingOrder()), expected);
    // The new man takes over the field position of the one he replaces, so the positions by place
    // in the order are the same as at the start.
    EXPECT_EQ(Card().FieldPositions(), positions);
}

// With a designated hitter the pitcher on the mound does not bat, so a bench player has nobody there to come in for.
// The keys' cursor shows wherever it rests: on the man just picked, and on a row that the pick has closed.
TEST_F(FullSubstitutions, TheCursorShowsOnThePickedRowAndOnARowThatCannotBePicked) {
    Play(TeamSide::Away);
    WaitForAPauseBetweenPitches();
    OpenByKeys();
    // Reads how far the button's focus look has come, from 0.0 for none to 1.0 for full, and so
    // what the player sees and not what the screen has noted as its cursor.
    const auto focusOn = [](const RosterRowInfo* row) { return row->GetComponent<engine::Button>()->FocusAmount(); };

    const RosterRowInfo* first = Cursor();
    Press(Key::Enter);
    // The focus look takes time to come in. The values are compared exactly with 1.0 and 0.0, so
    // the fade must be over first.
    RunSeconds(0.3f);
    ASSERT_EQ(Lists().SelectedRow(), first);
    ASSERT_EQ(Cursor(), first);
    EXPECT_EQ(focusOn(first), 1.0f) << "no cursor on the man just picked";

    Press(Key::Down);
    RunSeconds(0.3f);
    const RosterRowInfo* closed = Cursor();
    ASSERT_NE(closed, first);
    ASSERT_FALSE(FullSubstitutionsVariables::IsPickable(*closed)) << "another man of the order is no pick";
    EXPECT_EQ(focusOn(closed), 1.0f) << "no cursor on a row that cannot be picked";
    // Checked after the cursor has moved on: the first row is still the selected one, but being
    // picked must not keep the look of the cursor on it.
    EXPECT_EQ(focusOn(first), 0.0f) << "the cursor shows twice";
}

TEST_F(FullSubstitutions, WithADesignatedHitterTheMoundIsNoPickAfterABenchPlayer) {
    Play(TeamSide::Home);
    ASSERT_TRUE(Card().UseDesignatedHitter());
    // The pitcher has to have faced a batter here. Otherwise the rule that keeps him on the mound
    // would refuse the pick by itself, and the test would say nothing about the designated hitter.
    WaitForAPauseBetweenPitches(true);
    OpenByPad();
    SeekByPad(Lists().BenchRows(), [](const RostersPlayerData& row) { return row.Enabled; }, true);
    Press(PadButton::South);
    const int pitcher = Card().GetCurrentPitcherData()->Id();
    // Calls Seek directly, because the mound is entered by Left from the bench and SeekByPad
    // offers just Right and the mixture of Left and Up.
    Seek(
        [this](PadButton button) {
            Press(button);
            RunFrames(2);
        },
        Lists().OnTheMoundRows(), [pitcher](const RostersPlayerData& row) { return row.PlayerId == pitcher; },
        PadButton::Left);
    Press(PadButton::South);
    Settle();
    // Both checks are needed: no switch may be pending, and no question may have come up that
    // would start one when answered.
    EXPECT_EQ(Screen()->CurSwitchState(), eSwitchStates::None);
    EXPECT_EQ(App::M().Popup().View(), nullptr) << "the designated hitter's question came up";
}

TEST_F(FullSubstitutions, TheMouseAloneReplacesABatterFromTheBench) {
    Play(TeamSide::Away);
    // Until the opening cameras are over, the pointer has no pause button to reach.
    RunSeconds(20.0f);
    WaitForAPauseBetweenPitches();
    // The first row is the leadoff man, who may already have had his turn at the plate.
    const int batter = Card().GetCurrentBattersInBattingOrder().front()->Id();
    // Noted before the change, since the wait for the opening cameras may have let the first man
    // finish his turn. The check on the batter at the end is made only if he was still at the
    // plate.
    const bool leadoffAtBat = Game().GetCurrentBatter()->Id() == batter;
    // The click on the bench takes the first row, and the first available batter of the card is
    // expected to be shown there, so he can be named before the screen is opened.
    const int firstOnBench = Card().GetAvailableBatters().front()->Id();

    MoveMouse({0.5f, 0.5f});
    RunFrames(10);
    probe::ClickNode(*this, "ButtonPause");
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    probe::ClickNode(*this, "Substitution");
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));
    probe::ClickNode(*this, "Navbar_PromptProceedToModifyLineup");
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::eFullSubstitutions));
    // The path fits each row of the list and the first one is what gets clicked, as the check on
    // the front row below confirms. The first click picks the man to go, the second the man to
    // come.
    probe::ClickNode(*this, "LineupList/Row");
    probe::ClickNode(*this, "BenchList/Row");
    RunFrames(2);
    EXPECT_EQ(Lists().LineupRows().front()->data->PlayerId, firstOnBench);
    probe::ClickNode(*this, "Navbar_PromptBack");
    Settle();
    EXPECT_FALSE(IsShown(UIScreenID::eFullSubstitutions));
    EXPECT_EQ(Card().GetCurrentBattersInBattingOrder().front()->Id(), firstOnBench);
    if (leadoffAtBat) {
        EXPECT_EQ(Game().GetCurrentBatter()->Id(), firstOnBench) << "the new man takes the plate";
    }
    EXPECT_TRUE(Contains(Ids(Card().GetSubbedBatters()), batter));
}

// Picks a fielder and then a reliever, and says Yes to the question, after which a bench player is
// needed for the pitcher's place in the order. The first visit stops at that last step and must
// leave no trace; the second goes through. The order, positions and pitcher noted at the start
// serve both.
TEST_F(FullSubstitutions, APadDoubleSwitchPutsTheNewPitcherInTheFieldersPlaceAndBackingOutUndoesIt) {
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    // With a designated hitter the pitcher has no place in the order and there would be no double
    // switch. The clubs passed to Play are chosen to have none, and this stops the test if that is
    // no longer so.
    ASSERT_FALSE(Card().UseDesignatedHitter());
    WaitForAPauseBetweenPitches(true);
    const std::vector<int> order = Ids(Card().GetCurrentBattersInBattingOrder());
    const std::vector<eZarvoTeamPosition> positions = Card().FieldPositions();
    const int pitcher = Card().GetCurrentPitcherData()->Id();

    // Gives the two results back through references, because the ASSERT macros return without a
    // value and so need a function that returns void.
    const auto pickFielderAndReliever = [this](int& fielderSlot, int& reliever) {
        SeekByPad(Lists().LineupRows(), IsFielder, false);
        fielderSlot = Cursor()->data->LineupNumber - 1;
        Press(PadButton::South);
        SeekByPad(Lists().BullpenRows(), [](const RostersPlayerData& row) { return row.Enabled; }, true);
        reliever = Cursor()->data->PlayerId;
        Press(PadButton::South);
        Settle();
        ASSERT_EQ(Screen()->CurSwitchState(), eSwitchStates::FielderToPitcher);
        // The question starts on No.
        Press(PadButton::Left);
        Press(PadButton::South);
        Settle();
    };

    OpenByPad();
    int fielderSlot = -1;
    int reliever = -1;
    pickFielderAndReliever(fielderSlot, reliever);
    // After the Yes the screen moves the cursor to the bench by itself, since that is where the
    // third man must come from. The second visit relies on it and picks the row under the cursor
    // without a search.
    ASSERT_TRUE(FullSubstitutionsVariables::IsRowOf(Lists().BenchRows(), Cursor()));
    // The first East takes back the pending switch and the second leaves the screen. Since a
    // change of players waits for the way out, the card has nothing to undo.
    Press(PadButton::East);
    EXPECT_EQ(Screen()->CurSwitchState(), eSwitchStates::None);
    Press(PadButton::East);
    Settle();
    EXPECT_FALSE(IsShown(UIScreenID::eFullSubstitutions));
    EXPECT_EQ(Ids(Card().GetCurrentBattersInBattingOrder()), order);
    EXPECT_EQ(Card().FieldPositions(), positions);
    EXPECT_EQ(Card().GetCurrentPitcherData()->Id(), pitcher);

    OpenByPad();
    // Fills fielderSlot and reliever again, so the checks below use the men of this visit.
    pickFielderAndReliever(fielderSlot, reliever);
    const int benchPlayer = Cursor()->data->PlayerId;
    Press(PadButton::South);
    EXPECT_EQ(Screen()->CurSwitchState(), eSwitchStates::None);
    Press(PadButton::East);
    Settle();
    EXPECT_FALSE(IsShown(UIScreenID::eFullSubstitutions));

    // Say the fielder batted third and the pitcher ninth. Then fielderSlot is 2 and pitcherSlot is
    // 8: the reliever must be at 2 of the new order with the pitcher's position, and the bench
    // player at 8 with the position that the fielder had.
    const std::vector<int> after = Ids(Card().GetCurrentBattersInBattingOrder());
    const auto pitcherSlot = std::ranges::find(order, pitcher) - order.begin();
    EXPECT_EQ(Card().GetCurrentPitcherData()->Id(), reliever);
    EXPECT_EQ(after.at(fielderSlot), reliever) << "the new pitcher bats where the fielder did";
    EXPECT_EQ(after.at(pitcherSlot), benchPlayer) << "the bench player bats where the pitcher did";
    EXPECT_EQ(Card().FieldPositions().at(pitcherSlot), positions.at(fielderSlot));
    EXPECT_EQ(Card().FieldPositions().at(fielderSlot), eZarvoTeamPosition::StartingPitcher);
}

// The reliever of a double switch leaves the bullpen: the men below him move up, and the rows stay shaded in turn.
TEST_F(FullSubstitutions, TheBullpenRowsStayShadedInTurnWhenADoubleSwitchTakesOutItsReliever) {
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    ASSERT_FALSE(Card().UseDesignatedHitter());
    WaitForAPauseBetweenPitches(true);
    OpenByPad();
    // The ids are noted before the switch, as the rows are rearranged by it and can no longer tell
    // who stood where.
    std::vector<int> bullpen;
    for (const RosterRowInfo* row : Lists().BullpenRows()) {
        bullpen.push_back(row->data->PlayerId);
    }
    SeekByPad(Lists().LineupRows(), IsFielder, false);
    Press(PadButton::South);
    SeekByPad(Lists().BullpenRows(), [](const RostersPlayerData& row) { return row.Enabled; }, true);
    const int reliever = Cursor()->data->PlayerId;
    Press(PadButton::South);
    Settle();
    ASSERT_EQ(Screen()->CurSwitchState(), eSwitchStates::FielderToPitcher);
    Press(PadButton::Left);
    Press(PadButton::South);
    Settle();

    // Taking the reliever out of the noted ids leaves the others in their order, which is just
    // what the rows must show: no gap at his place and nobody moved out of turn.
    std::erase(bullpen, reliever);
    const Rows& rows = Lists().BullpenRows();
    ASSERT_EQ(rows.size(), bullpen.size());
    for (std::size_t at = 0; at < rows.size(); ++at) {
        SCOPED_TRACE(at);
        EXPECT_EQ(rows[at]->data->PlayerId, bullpen[at]);
        const engine::Node* shade = rows[at]->GetNode().FindDescendant("Shade");
        ASSERT_NE(shade, nullptr);
        // Counted by the row's present place: 0, 2 and 4 are shaded, 1 and 3 are not. If the
        // shades moved up with the men, taking out the second of shaded, plain, shaded would leave
        // two shaded rows next to each other.
        EXPECT_EQ(shade->IsActive(), at % 2 == 0);
    }
}

// Once every man of the bench has come in, the next to leave the field is the bench's only row: the row that showed
// the last of them before does not come back beside him.
TEST_F(FullSubstitutions, AManWhoLeavesForAnEmptiedBenchIsItsOnlyRow) {
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    WaitForAPauseBetweenPitches();
    OpenByPad();
    ASSERT_FALSE(Lists().BenchRows().empty());
    // Empties the bench through the screen's own lists and not by play, which would take many
    // changes. The size is read again each time, so the loop ends once the last row is gone.
    while (!Lists().BenchRows().empty()) {
        Lists().RemoveFromBench(*Lists().BenchRows().back()->data);
    }
    // Copies the man's data, so that marking him as disabled does not reach the row of the lineup
    // which still shows him.
    auto leaving = std::make_shared<RostersPlayerData>(*Lists().LineupRows().front()->data);
    leaving->Enabled = false;
    Lists().AddToBench(leaving);
    RunFrames(2);

    const Rows& rows = Lists().BenchRows();
    ASSERT_EQ(rows.size(), 1U);
    // Compares the pointers and not the ids: the row must show the very record that was handed to
    // AddToBench.
    EXPECT_EQ(rows.front()->data, leaving);
    // The list of rows could be right while the node of a removed row is still visible. So the row
    // nodes below the same parent are counted as they are drawn, and just one may be active.
    const engine::Node* list = rows.front()->GetNode().Parent();
    int shown = 0;
    for (const RosterRowInfo* row : list->GetComponentsInChildren<RosterRowInfo>(false)) {
        shown += row->GetNode().IsActiveInHierarchy() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1) << "another row of the bench is shown beside his";
}

// A pitcher paired with a batter needs someone to take the place of each: with nobody left on the bench or in the
// bullpen the screen says so, and the lists stay as they were.
TEST_F(FullSubstitutions, APitcherPairedWithABatterIsRefusedWhenTheBenchOrTheBullpenHasNobodyLeft) {
    // Tries two pairings, fielder with reliever and pitcher with bench player, each with the list
    // empty from which the third man would have to come. In both the screen has to explain itself,
    // drop the pick and leave the order alone.
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    ASSERT_FALSE(Card().UseDesignatedHitter());
    WaitForAPauseBetweenPitches(true);
    OpenByPad();
    const auto lineup = [] {
        std::vector<int> ids;
        for (const RosterRowInfo* row : Lists().LineupRows()) {
            ids.push_back(row->data->PlayerId);
        }
        return ids;
    };
    // Sets the flag in the data of the rows, so the list counts as used up for the screen without
    // any change on the card. The flag has to be set back by hand before the next case.
    const auto setEnabled = [](const Rows& rows, bool enabled) {
        for (const RosterRowInfo* row : rows) {
            row->data->Enabled = enabled;
        }
    };
    const auto isEnabled = [](const RostersPlayerData& row) { return row.Enabled; };
    const auto isPitcher = [](const RostersPlayerData& row) { return ZarvoTeamPositionExt::IsPitcher(row.Position); };
    // The argument is the key of a text, not the text itself. It is localized here, so the
    // comparison holds in whatever language the test runs.
    const auto expectRefusal = [&](const std::string& popup) {
        Settle();
        // The cast gives null both when no popup is open and when the open one is of another kind,
        // so the assertion below covers the two.
        const auto* shown = dynamic_cast<GenericPopupUIView*>(App::M().Popup().View());
        ASSERT_NE(shown, nullptr) << "the refusal is explained";
        EXPECT_EQ(shown->PopupDescription().Text(), engine::Localize(popup));
        EXPECT_EQ(Screen()->CurSwitchState(), eSwitchStates::None);
        EXPECT_EQ(Lists().SelectedRow(), nullptr) << "the pick is cancelled";
        Press(PadButton::South);
        // Waits until the popup has closed, since the next search moves the cursor with the same
        // pad, and the popup would take those presses.
        RunUntil([] { return !App::M().Popup().open(); }, "the refusal to close", 10 * probe::kFramesPerSecond);
        Settle();
    };
    const std::vector<int> before = lineup();

    // A fielder for a reliever would need the bench player who takes the pitcher's place in the order.
    setEnabled(Lists().BenchRows(), false);
    SeekByPad(Lists().LineupRows(), IsFielder, false);
    Press(PadButton::South);
    SeekByPad(Lists().BullpenRows(), isEnabled, true);
    Press(PadButton::South);
    expectRefusal("FullSubstitutionsEmptyBenchDescription");
    // The bench must be usable again, as the second case picks its pinch hitter there; what is
    // missing then is a pitcher.
    setEnabled(Lists().BenchRows(), true);

    // A pinch hitter for the pitcher would leave nobody to pitch.
    setEnabled(Lists().BullpenRows(), false);
    SeekByPad(Lists().LineupRows(), isPitcher, false);
    Press(PadButton::South);
    SeekByPad(Lists().BenchRows(), isEnabled, true);
    Press(PadButton::South);
    expectRefusal("FullSubstitutionsEmptyBullpenDescription");

    EXPECT_EQ(lineup(), before);
}

// The last pitcher left in the bullpen can be brought in, but once he is on the mound nobody can take his place.
TEST_F(FullSubstitutions, TheLastPitcherLeftInTheBullpenCannotBeReplacedOnceHeIsOnTheMound) {
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    WaitForAPauseBetweenPitches(true);
    OpenByPad();
    const auto isEnabled = [](const RostersPlayerData& row) { return row.Enabled; };
    // Replaces the man on the mound with the first reliever who can be picked, and returns whether
    // the new man could be replaced in his turn. Since it returns a value, it can use EXPECT but
    // not ASSERT.
    const auto bringInAReliever = [&] {
        SeekByPad(Lists().OnTheMoundRows(), isEnabled, false);
        Press(PadButton::South);
        SeekByPad(Lists().BullpenRows(), isEnabled, true);
        const int reliever = Cursor()->data->PlayerId;
        Press(PadButton::South);
        Settle();
        const RostersPlayerData& mound = *Lists().OnTheMoundRows().front()->data;
        EXPECT_EQ(mound.PlayerId, reliever);
        return mound.Enabled;
    };
    // A reference to the screen's own list, so the counts and the loop below see the rows as they
    // are after each change.
    const Rows& bullpen = Lists().BullpenRows();
    // Two are needed at least: the first call takes one, and another must stay behind so that the
    // new man can still be replaced.
    ASSERT_GE(FullSubstitutionsView::GetNumEnabledPlayersInNavBlock(bullpen), 2);
    EXPECT_TRUE(bringInAReliever()) << "another reliever is still there to replace him";

    // All but one of the relievers have been used.
    bool kept = false;
    for (const RosterRowInfo* row : bullpen) {
        // Leaves the first enabled row enabled and closes the others. There the exchange returns
        // false and sets kept, so the row keeps its flag; later it returns true and the flag is
        // cleared. On a row that is disabled already the left half ends the expression, so such a
        // row does not use up the one place.
        row->data->Enabled = row->data->Enabled && !std::exchange(kept, true);
    }
    ASSERT_EQ(FullSubstitutionsView::GetNumEnabledPlayersInNavBlock(bullpen), 1);
    // The reliever found is the last one enabled. With him on the mound the bullpen has nobody to
    // follow him, so his own row comes up disabled.
    EXPECT_FALSE(bringInAReliever()) << "the last reliever stays for the rest of the game";
}

// Opens the question of a double switch and closes it with East instead of choosing a button. The
// screen must treat that as No: nothing pending, and nothing on the card.
TEST_F(FullSubstitutions, ADoubleSwitchQuestionBackedOutOfIsAnsweredNoAndLeavesTheMatchAsItWas) {
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    ASSERT_FALSE(Card().UseDesignatedHitter());
    WaitForAPauseBetweenPitches(true);
    const std::vector<int> order = Ids(Card().GetCurrentBattersInBattingOrder());
    const std::vector<eZarvoTeamPosition> positions = Card().FieldPositions();

    OpenByPad();
    SeekByPad(Lists().LineupRows(), IsFielder, false);
    Press(PadButton::South);
    SeekByPad(Lists().BullpenRows(), [](const RostersPlayerData& row) { return row.Enabled; }, true);
    Press(PadButton::South);
    Settle();
    ASSERT_EQ(Screen()->CurSwitchState(), eSwitchStates::FielderToPitcher);
    Press(PadButton::East);
    Settle();
    ASSERT_EQ(App::M().Popup().View(), nullptr) << "the back input closes the question";
    EXPECT_EQ(Screen()->CurSwitchState(), eSwitchStates::None);

    // Had the switch stayed pending, this pick would finish a double switch that never began.
    SeekByPad(Lists().BenchRows(), [](const RostersPlayerData& row) { return row.Enabled; }, true);
    // With nothing pending this is a first pick of a bench player and no more. The card is read
    // while the screen is still open, so a switch carried out by mistake would have to show in the
    // state or on the card.
    Press(PadButton::South);
    Settle();
    EXPECT_EQ(Screen()->CurSwitchState(), eSwitchStates::None);
    EXPECT_EQ(Ids(Card().GetCurrentBattersInBattingOrder()), order);
    EXPECT_EQ(Card().FieldPositions(), positions);
}

// The game closes with the question still open: the question is not answered, and nothing reads the player data
// that is gone by then.
TEST_F(FullSubstitutions, TheGameClosedWhileADoubleSwitchQuestionIsOpenEndsCleanly) {
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    WaitForAPauseBetweenPitches(true);
    OpenByPad();
    SeekByPad(Lists().LineupRows(), IsFielder, false);
    Press(PadButton::South);
    SeekByPad(Lists().BullpenRows(), [](const RostersPlayerData& row) { return row.Enabled; }, true);
    Press(PadButton::South);
    Settle();
    // The question has to be open at this point; if it were not, the stop below would test an
    // ordinary end of the game.
    ASSERT_NE(App::M().Popup().View(), nullptr) << "the double switch asks";

    // The game is stopped before the problems are read, so that what is reported while it closes
    // is counted as well.
    Stop();
    EXPECT_EQ(Problems(), std::vector<std::string>{});
}

TEST_F(FullSubstitutions, AThreeStepDoubleSwitchPutsTheBenchPlayerInThePitchersPlaceAndTheRelieverInAFieldersPlace) {
    ThreeStepDoubleSwitch(false);
}

TEST_F(FullSubstitutions, AThreeStepDoubleSwitchBegunOnTheMoundPutsTheBenchPlayerInThePitchersPlaceInTheOrder) {
    ThreeStepDoubleSwitch(true);
}

// Runs the switch in the order bench player, pitcher, Yes to the question, reliever, fielder. The
// flag decides where the pitcher is picked, in the batting order or on the mound, and the result
// has to be the same. The side must be in the field and play without a designated hitter.
void FullSubstitutions::ThreeStepDoubleSwitch(bool pitcherPickedOnTheMound) {
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    WaitForAPauseBetweenPitches(true);
    const int pitcher = Card().GetCurrentPitcherData()->Id();
    const std::vector<int> order = Ids(Card().GetCurrentBattersInBattingOrder());
    const std::vector<eZarvoTeamPosition> positions = Card().FieldPositions();
    // The place of the old pitcher in the order, found before the switch. If he were not in the
    // order it would be the order's size, and at() would throw below instead of reading past the
    // end.
    const auto pitcherSlot = std::ranges::find(order, pitcher) - order.begin();

    OpenByPad();
    SeekByPad(Lists().BenchRows(), [](const RostersPlayerData& row) { return row.Enabled; }, true);
    const int benchPlayer = Cursor()->data->PlayerId;
    Press(PadButton::South);
    const auto isPitcher = [pitcher](const RostersPlayerData& row) { return row.PlayerId == pitcher; };
    if (pitcherPickedOnTheMound) {
        // The mound lies below the lineup.
        Seek(
            [this](PadButton button) {
                Press(button);
                RunFrames(2);
            },
            Lists().OnTheMoundRows(), isPitcher, PadButton::Left);
    } else {
        SeekByPad(Lists().LineupRows(), isPitcher, false);
    }
    Press(PadButton::South);
    Settle();
    // The pair of bench player and pitcher is not enough in the field, for somebody must pitch. So
    // the screen asks first and goes to its second phase only after the Yes.
    ASSERT_EQ(Screen()->CurSwitchState(), eSwitchStates::BenchFielderToPitcherPhase1);
    // The question starts on No, so Left comes before the confirming press.
    Press(PadButton::Left);
    Press(PadButton::South);
    Settle();
    ASSERT_EQ(Screen()->CurSwitchState(), eSwitchStates::ThreePhaseSwitchPhase2);
    ASSERT_TRUE(FullSubstitutionsVariables::IsRowOf(Lists().BullpenRows(), Cursor())) << "the new pitcher comes next";
    // The screen has put the cursor into the bullpen already, so the man under it is taken without
    // a search.
    const int reliever = Cursor()->data->PlayerId;
    Press(PadButton::South);
    // The last pick is the fielder who goes out. His place in the order is what the reliever gets,
    // and his position in the field goes to the bench player.
    SeekByPad(Lists().LineupRows(), IsFielder, false);
    const int fielderSlot = Cursor()->data->LineupNumber - 1;
    Press(PadButton::South);
    EXPECT_EQ(Screen()->CurSwitchState(), eSwitchStates::None);
    Press(PadButton::East);
    Settle();

    // Say the pitcher batted ninth and the fielder second. Then the bench player is at 8 with the
    // fielder's position, the reliever is at 1, and the fielder is among the batters taken out.
    const std::vector<int> after = Ids(Card().GetCurrentBattersInBattingOrder());
    EXPECT_EQ(Card().GetCurrentPitcherData()->Id(), reliever);
    EXPECT_EQ(after.at(pitcherSlot), benchPlayer);
    EXPECT_EQ(after.at(fielderSlot), reliever);
    EXPECT_EQ(Card().FieldPositions().at(pitcherSlot), positions.at(fielderSlot));
    EXPECT_TRUE(Contains(Ids(Card().GetSubbedBatters()), order.at(fielderSlot)));
}

TEST_F(FullSubstitutions, APitcherWhoHasNotFacedABatterCannotBePickedAndTheScreenSaysWhy) {
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    // Called without the argument on purpose: with it the helper would pitch until a batter has
    // been faced, and the case to be tested would be gone.
    WaitForAPauseBetweenPitches();
    ASSERT_FALSE(Game().CurrentPitcherHasFacedOneBatter());
    OpenByPad();
    ASSERT_TRUE(FullSubstitutionsVariables::IsRowOf(Lists().OnTheMoundRows(), Cursor()))
        << "a fielding side starts on its mound";
    Press(PadButton::South);
    Settle();
    EXPECT_TRUE(App::M().Popup().open()) << "the refusal is explained";
    // The refusal must not leave the pitcher as a first pick, or the next press on another row
    // would complete a change with him.
    EXPECT_EQ(Lists().SelectedRow(), nullptr);
    Press(PadButton::South);
    Settle();
    EXPECT_FALSE(App::M().Popup().open());
    ASSERT_TRUE(IsShown(UIScreenID::eFullSubstitutions));
    // The cursor was among the question's buttons: it comes back to the row it was on, and not to the pitcher's place
    // in the order.
    EXPECT_EQ(UIKitExtensions::GetSelectedObject(Lists().ControllerIndex()),
              &Lists().OnTheMoundRows().front()->GetNode());
}

// The pause menu's short list keeps the rule of the full screen: a pitcher stays until he has faced a batter, and the
// list says why; once he has, the same pick brings the reliever in.
TEST_F(FullSubstitutions,
       TheQuickListAndTheFullBullpenRunCloserRelieversByInningsStartersThenThoseUsedWithoutTheMound) {
    // Builds the expected order of the pitchers by hand from the club's staff and from figures
    // that it sets itself, then compares it with the quick list and with the full bullpen: closer,
    // relievers by whole innings, starters, and the men already used at the end.
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    WaitForAPauseBetweenPitches();
    const LineupCard& card = Card();
    const auto& staff = card.TeamRosterData()->Pitchers();
    // The place in the rotation comes from the club's staff. A man who is not in it gets -1, which
    // fits neither the closer nor the rotation, so he is counted among the relievers.
    const auto rotationOf = [&staff](int id) {
        const auto entry = std::ranges::find(staff, id, &ZarvoTeam::PitcherInfo::PlayerId);
        return entry != staff.end() ? entry->RotationPosition : -1;
    };
    std::vector<int> closers;
    std::vector<int> relievers;
    std::vector<int> starters;
    for (const std::shared_ptr<PlayerData>& pitcher : card.AllPitchers()) {
        const int rotation = rotationOf(pitcher->Id());
        // The man on the mound is in AllPitchers as well, but he belongs to none of the three
        // groups: he comes into the expected list later, as a used man.
        if (pitcher->Id() == card.GetCurrentPitcherData()->Id()) {
            continue;
        }
        if (rotation == ZarvoTeam::kCloserPitcherRotationPosition) {
            closers.push_back(pitcher->Id());
        } else if (rotation >= 1 && rotation <= ZarvoTeam::kPitchersInRotation) {
            starters.push_back(pitcher->Id());
        } else {
            relievers.push_back(pitcher->Id());
        }
    }
    ASSERT_EQ(closers.size(), 1U);
    // Two of them are used up below, so at least three remain. That gives at least one pair with
    // equal innings and one man with more, enough to test both the order by innings and the tie.
    ASSERT_GE(relievers.size(), 5U);
    // Two relievers come and go: with the starter they have pitched, and the second of them is on the mound.
    const int starter = card.GetCurrentPitcherData()->Id();
    // The last and the first reliever are noted before both are taken out of the vector; the size
    // of at least five makes them two different men.
    const int firstIn = relievers.back();
    const int onTheMound = relievers.front();
    relievers.pop_back();
    relievers.erase(relievers.begin());
    PlayerDataManager& players = *PlayerDataManager::Instance();
    // The order of the two calls matters: the first man comes in for the starter and is then
    // replaced by the second. So the starter and firstIn count as used, and onTheMound is the
    // current pitcher.
    Game().ReplacePitcher(players.GetPlayerData(firstIn));
    Game().ReplacePitcher(players.GetPlayerData(onTheMound));
    Settle();

    // Innings are whole: two outs more make no more of them, and a tie goes by name.
    const auto setOuts = [&players](int id, int outs) {
        const std::shared_ptr<PlayerStats> stats = players.GetPlayerStats(id);
        ASSERT_TRUE(stats);
        stats->SetPlayerStat(eStats::OutsRecorded, eStatUpdateMode::eNormal, outs);
        stats->SetPlayerStat(eStats::OutsRecorded, eStatUpdateMode::eSimulated, 0);
    };
    for (std::size_t i = 0; i < relievers.size(); ++i) {
        // Three outs make an inning. The men get 3, 5, 6, 8, 9 outs and so on, which is 1, 1, 2,
        // 2, 3 whole innings: neighbours are tied in pairs although their outs differ, and each
        // pair has one inning more than the pair before.
        setOuts(relievers[i], 3 * static_cast<int>(i / 2 + 1) + static_cast<int>(i % 2) * 2);
    }
    // Ten innings for the starter and eleven for the man after him, so firstIn has to stand ahead
    // of the starter among the used men. The order in which they pitched would give the reverse.
    setOuts(starter, 30);
    setOuts(firstIn, 33);
    // Starters keep the order of the rotation, whatever they have thrown.
    for (std::size_t i = 0; i < starters.size(); ++i) {
        // About 33 innings each, more than the relievers were given. They must still come after
        // the relievers, so the group has to count before the innings.
        setOuts(starters[i], 100 - static_cast<int>(i));
    }
    std::vector<int> expected = closers;
    // Last name, then first name, then id, so that two men of the same name still have a fixed
    // order.
    const auto byName = [&players](int a, int b) {
        const PlayerData& one = *players.GetPlayerData(a);
        const PlayerData& other = *players.GetPlayerData(b);
        return std::tuple(one.LastName(), one.FirstName(), one.Id()) <
               std::tuple(other.LastName(), other.FirstName(), other.Id());
    };
    // Goes from the last pair to the first, that is from most innings to fewest. With five
    // relievers pair starts at 6: it takes index 4 alone, as the end is cut to 5, then 2 and 3,
    // then 0 and 1. At 0 the loop ends, so pair - 2 does not wrap round.
    for (std::size_t pair = relievers.size() + relievers.size() % 2; pair >= 2; pair -= 2) {
        std::vector<int> tied(relievers.begin() + static_cast<std::ptrdiff_t>(pair - 2),
                              relievers.begin() + static_cast<std::ptrdiff_t>(std::min(pair, relievers.size())));
        std::ranges::sort(tied, byName);
        std::ranges::copy(tied, std::back_inserter(expected));
    }
    std::ranges::copy(starters, std::back_inserter(expected));
    expected.push_back(firstIn);
    expected.push_back(starter);

    Press(PadButton::Start);
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    Reach("Substitution", [this] { Press(PadButton::Down); });
    Press(PadButton::South);
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));
    // The rows are keyed by the number in their node's name, so the list is read from top to
    // bottom whatever order FindComponents returns them in.
    std::map<std::size_t, int> byPosition;
    for (const UIPlayerSubstitutionRenderer* row : engine::FindComponents<UIPlayerSubstitutionRenderer>()) {
        const std::string_view name = row->GetNode().Name();
        if (row->GetNode().IsActive() && name.starts_with("QuickSub_")) {
            // The rest of the name is read as a number and not compared as text: QuickSub_10 has
            // to come after QuickSub_9, and as text it would come before QuickSub_2.
            const std::size_t position = std::stoul(std::string(name.substr(std::string_view("QuickSub_").size())));
            byPosition[position] = row->Data.Data->Id();
            // Checks both directions at once: the starter and the man after him must be marked as
            // used, and nobody else in the list may be.
            EXPECT_EQ(row->Data.State == PlayerSubstitutionData::ePlayerState::Used,
                      row->Data.Data->Id() == starter || row->Data.Data->Id() == firstIn);
        }
    }
    std::vector<int> listed;
    std::ranges::copy(byPosition | std::views::values, std::back_inserter(listed));
    EXPECT_EQ(listed, expected);

    // The full screen's bullpen runs the same, and shows the man on the mound apart.
    Press(PadButton::West);
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::eFullSubstitutions));
    std::vector<int> bullpen;
    for (const RosterRowInfo* row : Lists().BullpenRows()) {
        // Rows without a man or without an active node are left out, so the comparison is with
        // what the player sees.
        if (row->data && row->GetNode().IsActive()) {
            bullpen.push_back(row->data->PlayerId);
        }
    }
    EXPECT_EQ(bullpen, expected);
    ASSERT_FALSE(Lists().OnTheMoundRows().empty());
    EXPECT_EQ(Lists().OnTheMoundRows().front()->data->PlayerId, onTheMound);
}

// A pitcher who has left the game shows only that he is used: no figures and no stamina bar, and he cannot be picked.
// A reliever who comes in tired shows a full bar outside a franchise, in a frame as long as his greatest stamina.
TEST_F(FullSubstitutions, TheQuickPitchingListShowsAUsedManWithoutFiguresAndATiredRelieverWithAFullBar) {
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    WaitForAPauseBetweenPitches();
    PlayerDataManager& players = *PlayerDataManager::Instance();
    const int starter = Card().GetCurrentPitcherData()->Id();
    const auto& bullpen = Card().GetAvailablePitchers();
    ASSERT_GE(bullpen.size(), 2U);
    // Both ids are copied out before the change below, since the reliever leaves the list of
    // available pitchers when he comes in and the places in it would shift.
    const int reliever = bullpen.at(0).PlayerId;
    const int tired = bullpen.at(1).PlayerId;
    Game().ReplacePitcher(players.GetPlayerData(reliever));
    Settle();
    // No entry for the man means that he has not pitched in this match, so the low stamina set
    // below is the one he brings with him and not one used up today.
    ASSERT_EQ(Card().GetPitcherEntryByPlayerId(tired), nullptr) << "the tired man has pitched today";
    const std::shared_ptr<PlayerStats> figures =
        GameSetup::Current().GetTeamPlayerStats(_userSide)->GetPlayerStatsRecord(tired);
    ASSERT_TRUE(figures);
    constexpr float kGreatestStamina = 99.0f;
    constexpr float kMaxStamina = 66.0f;
    // A greatest stamina of 66 against 99 asks for a frame of two thirds of the full length, and a
    // saved stamina of a quarter, 16.5, would show as a bar of 0.25. The checks can so tell the
    // length of the frame from the filling of the bar.
    figures->SetMaxStamina(kMaxStamina);
    figures->SetSavedStamina(kMaxStamina / 4.0f);

    Press(PadButton::Start);
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    Reach("Substitution", [this] { Press(PadButton::Down); });
    Press(PadButton::South);
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));
    const UIPlayerSubstitutionRenderer* usedRow = nullptr;
    const UIPlayerSubstitutionRenderer* tiredRow = nullptr;
    for (const UIPlayerSubstitutionRenderer* row : engine::FindComponents<UIPlayerSubstitutionRenderer>()) {
        if (!row->GetNode().IsActive() || !row->GetNode().Name().starts_with("QuickSub_")) {
            continue;
        }
        if (row->Data.Data->Id() == starter) {
            usedRow = row;
        } else if (row->Data.Data->Id() == tired) {
            tiredRow = row;
        }
    }
    ASSERT_NE(usedRow, nullptr);
    ASSERT_NE(tiredRow, nullptr);
    // The return type is written out because a lambda that deduces it would drop the reference and
    // try to return a copy of the node. The part must exist, as the pointer found is not checked.
    const auto part = [](const UIPlayerSubstitutionRenderer& row, std::string_view name) -> engine::Node& {
        return *row.GetNode().FindDescendant(name);
    };

    EXPECT_EQ(usedRow->Data.State, PlayerSubstitutionData::ePlayerState::Used);
    EXPECT_TRUE(part(*usedRow, "PlayerStatusPanel").IsActiveInHierarchy());
    EXPECT_FALSE(part(*usedRow, "StatsRoot").IsActiveInHierarchy());
    EXPECT_FALSE(part(*usedRow, "PitcherStamina").IsActiveInHierarchy());

    EXPECT_FALSE(part(*tiredRow, "PlayerStatusPanel").IsActiveInHierarchy());
    EXPECT_TRUE(part(*tiredRow, "PitcherStamina").IsActiveInHierarchy());
    // Full, although 16.5 of 66 was saved: outside a franchise the saved stamina is not what the
    // bar shows.
    EXPECT_FLOAT_EQ(part(*tiredRow, "PitcherStamina").GetComponent<engine::Sprite>()->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(part(*tiredRow, "PitcherStaminaFrame").LocalScale().x, kMaxStamina / kGreatestStamina);

    // Down the list to the used man: a press there leaves the list up and the reliever on the mound.
    const auto isOnUsedRow = [usedRow] { return UIKitExtensions::GetSelectedObject(0) == &usedRow->GetNode(); };
    // The used man stands towards the end of the list, so the selection is walked down to his
    // node; the limit ends the loop if the selection cannot rest there.
    for (int step = 0; step < 16 && !isOnUsedRow(); ++step) {
        Press(PadButton::Down);
        RunFrames(2);
    }
    ASSERT_TRUE(isOnUsedRow());
    Press(PadButton::South);
    Settle();
    EXPECT_TRUE(IsShown(UIScreenID::ePlayerSubstitution)) << "a used man was picked";
    // The list staying up is not enough, as the change could have been made behind it; so the man
    // on the mound is checked too.
    EXPECT_EQ(Card().GetCurrentPitcherData()->Id(), reliever);
}

// The short list of batters: the bench in its order, then the men already batted for, who may not come back.
TEST_F(FullSubstitutions, TheBattersQuickListShowsTheBenchThenTheMenAlreadyReplacedWhoCannotBeChosen) {
    Play(TeamSide::Away, eTeam::QHB, eTeam::FTT, 2);
    WaitForAPauseBetweenPitches();
    PlayerDataManager& players = *PlayerDataManager::Instance();
    std::vector<int> bench = Ids(Card().GetAvailableBatters());
    ASSERT_GE(bench.size(), 2U);
    const int batter = Game().GetCurrentBatter()->Id();
    // The first change is made in the match itself, without a screen, so that the quick list opens
    // with one man already batted for.
    Game().ReplaceBatter(players.GetPlayerData(bench.front()));
    Settle();
    // The man who has just come in is no longer on the bench, and what is left in the vector is
    // the order in which the list has to begin.
    bench.erase(bench.begin());

    Press(Key::Escape);
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    Reach("Substitution", [this] { Press(Key::Down); });
    Press(Key::Enter);
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));
    // Points into the data of the rows, which is good only while the list stays as it is; so the
    // ids are copied out before the first key is pressed.
    std::map<std::size_t, const PlayerSubstitutionData*> byPosition;
    for (const UIPlayerSubstitutionRenderer* row : engine::FindComponents<UIPlayerSubstitutionRenderer>()) {
        const std::string_view name = row->GetNode().Name();
        if (row->GetNode().IsActive() && name.starts_with("QuickSub_")) {
            byPosition[std::stoul(std::string(name.substr(std::string_view("QuickSub_").size())))] = &row->Data;
        }
    }
    std::vector<int> listed;
    std::vector<int> used;
    for (const PlayerSubstitutionData* row : byPosition | std::views::values) {
        listed.push_back(row->Data->Id());
        if (row->State == PlayerSubstitutionData::ePlayerState::Used) {
            used.push_back(row->Data->Id());
        }
    }
    std::vector<int> expected = bench;
    expected.push_back(batter);
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(used, std::vector<int>{batter});

    // The selection starts on row 0, and the men of the bench fill the rows up to bench.size() -
    // 1. So bench.size() presses lead to the row after them: with four men on the bench that is
    // row 4, the man batted for.
    for (std::size_t step = 0; step < bench.size(); ++step) {
        Press(Key::Down);
        RunFrames(2);
    }
    Press(Key::Enter);
    Settle();
    EXPECT_TRUE(IsShown(UIScreenID::ePlayerSubstitution)) << "a man batted for is no choice";
    // The list still being up shows that nothing was chosen, and this shows that the man has not
    // come back to the plate either.
    EXPECT_NE(Game().GetCurrentBatter()->Id(), batter);
}

// The club's roster goes out of reach while the short list is up: the match ends for the main menu, which says why.
TEST_F(FullSubstitutions, ARosterLostWhileTheQuickListIsUpEndsTheMatchForTheMainMenuWhichSaysWhy) {
    Play(TeamSide::Away, eTeam::QHB, eTeam::FTT, 2);
    WaitForAPauseBetweenPitches();
    Press(Key::Escape);
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    Reach("Substitution", [this] { Press(Key::Down); });
    Press(Key::Enter);
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));

    GameSetup& setup = GameSetup::Current();
    // Sets the same club again but with an invalid kind of roster, which stands for the roster
    // having gone out of reach. The designated hitter is passed as it was, so that the roster is
    // what differs.
    setup.SetTeam(_userSide, setup.GetTeam(_userSide), eRosterType::Invalid, Card().UseDesignatedHitter(), false);
    const framework::GFContextMgr& flow = *MainFlow::Get();
    // Waits for the place where the flow is going to end and not for the screen there, so the
    // destination can be checked before the menu has come up.
    RunUntil([&flow] { return flow.FinalContextUid() != eGameFlowContext::eInGameContext; }, "the way out",
             5 * probe::kFramesPerSecond);
    EXPECT_EQ(flow.FinalContextUid(), eGameFlowContext::eTileMainMenuContext);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);

    RunUntil([] { return App::M().Popup().View() != nullptr; }, "the menu's explanation", 5 * probe::kFramesPerSecond);
    // The popup is opened by the main menu and not by the match, so it is looked for once the menu
    // is there. The cast gives null for a popup of another kind, and the assertion catches that.
    const auto* shown = dynamic_cast<GenericPopupVariables*>(App::M().Popup().View());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->PopupId, ePopupTransition::StorageDeviceRemoved);
    Press(PadButton::South);
    RunUntil([] { return !App::M().Popup().open(); }, "the explanation to close", 10 * probe::kFramesPerSecond);
    // Closing the explanation must not lead on to another context, so the current one is read
    // after the popup has gone.
    EXPECT_EQ(flow.CurrentContextUid(), eGameFlowContext::eTileMainMenuContext) << "the menu stays";
}

// The same happens over an injury notice, and the main menu is asked to say why.
TEST_F(FullSubstitutions, ARosterLostWhileAnInjuryNoticeIsUpEndsTheMatchForTheMainMenuWithTheReason) {
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    HurtThePitcher();
    ASSERT_TRUE(IsShown(UIScreenID::eInGameInjuryNotification));

    GameSetup& setup = GameSetup::Current();
    // The same loss as in the test of the quick list, but with the notice as the screen on top, so
    // that the way out is tested from there too.
    setup.SetTeam(_userSide, setup.GetTeam(_userSide), eRosterType::Invalid, Card().UseDesignatedHitter(), false);
    const framework::GFContextMgr& flow = *MainFlow::Get();
    RunUntil([&flow] { return flow.FinalContextUid() != eGameFlowContext::eInGameContext; }, "the way out",
             5 * probe::kFramesPerSecond);
    EXPECT_EQ(flow.FinalContextUid(), eGameFlowContext::eTileMainMenuContext);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
    // Here the reason is read from the data given to the menu's context, before a popup is looked
    // at. It is the second of two values, so the size is asserted before at(1), and any_cast would
    // throw if it were of another type.
    const auto* given = flow.CurrentContext()->UserDataAs<std::vector<std::any>>();
    ASSERT_NE(given, nullptr);
    ASSERT_EQ(given->size(), 2u);
    EXPECT_EQ(std::any_cast<ePopupTransition>(given->at(1)), ePopupTransition::StorageDeviceRemoved);
}

// Hands the computer's choice to the match and watches the list that opens for it. The highlight
// has to start on the first row and go down one at a time to the chosen man, and then the match
// has to go on without the pause menu.
TEST_F(FullSubstitutions, TheComputersPitchingChangeWalksTheHighlightDownToItsManPicksHimAndTheMatchGoesOn) {
    Play(TeamSide::Away);
    WaitForAPauseBetweenPitches();
    const TeamSide computer = TeamSideExt::OtherSide(_userSide);
    // The candidates below are pitchers, so the computer's side must be the one in the field; with
    // the user's side at bat it is.
    ASSERT_EQ(Game().GetDefenseSide(), computer);
    const std::vector<PlayerSubstitutionData> rows =
        PlayerSubstitutionData::Candidates(PlayerSubtitutionType::Pitcher, {});
    // Counted from 0, so this is the fourth row and the highlight has to pass four rows,
    // QuickSub_0 to QuickSub_3. A man further up would show less of the walk.
    constexpr std::size_t kWantedRow = 3;
    ASSERT_GT(rows.size(), kWantedRow);
    // A used man could not be chosen, so the row must hold one who is still available.
    ASSERT_EQ(rows[kWantedRow].State, PlayerSubstitutionData::ePlayerState::Available);
    const std::shared_ptr<PlayerData> wanted = rows[kWantedRow].Data;

    Game().DispatchOnAiPitcherSelect(wanted);
    RunUntil([] { return IsShown(UIScreenID::ePlayerSubstitution); }, "the computer's list");
    std::vector<std::string> highlighted;
    RunUntil(
        [&highlighted] {
            const engine::Node* row = UIKitExtensions::GetSelectedObject(engine::ToInt(Device::Ai));
            // The predicate also keeps the record: a row is noted when its name differs from the
            // last one noted, so a highlight that rests for many frames counts once, but one that
            // came back to an earlier row would be noted again. No selection is skipped.
            if (row != nullptr && (highlighted.empty() || highlighted.back() != row->Name())) {
                highlighted.emplace_back(row->Name());
            }
            return !IsShown(UIScreenID::ePlayerSubstitution);
        },
        "the computer's choice", 30 * probe::kFramesPerSecond);
    EXPECT_EQ(highlighted, (std::vector<std::string>{"QuickSub_0", "QuickSub_1", "QuickSub_2", "QuickSub_3"}));
    EXPECT_EQ(GameSetup::Current().GetLineupCard(computer)->GetCurrentPitcherData()->Id(), wanted->Id());
    // A context id of 0 means that no context of the pause is left, so the match is running again.
    RunUntil([] { return !PauseFlow::Manager().CurrentContextUid().Value(); }, "the end of the pause");
    EXPECT_FALSE(IsShown(UIScreenID::ePauseMenu)) << "opened from the match, it goes back to the match";
}

TEST_F(FullSubstitutions, TheQuickPitchingChangeWaitsUntilThePitcherHasFacedABatter) {
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    WaitForAPauseBetweenPitches();
    ASSERT_FALSE(Game().CurrentPitcherHasFacedOneBatter());
    const int starter = Card().GetCurrentPitcherData()->Id();
    // Used twice, before and after the pitcher has faced a batter, so that the two presses on the
    // first row differ in nothing but that.
    const auto openTheList = [this] {
        Press(PadButton::Start);
        Settle();
        ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
        Reach("Substitution", [this] { Press(PadButton::Down); });
        Press(PadButton::South);
        Settle();
        ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));
    };

    openTheList();
    Press(PadButton::South);
    Settle();
    EXPECT_TRUE(App::M().Popup().open()) << "the refusal is explained";
    EXPECT_EQ(Card().GetCurrentPitcherData()->Id(), starter);
    // The press closes the explanation and must not reach the list beneath as well, where it would
    // pick the same row again; the checks after it would then find the popup open.
    Press(PadButton::South);
    Settle();
    EXPECT_FALSE(App::M().Popup().open());
    ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution)) << "the list waits for another choice";
    const engine::Node* highlighted = UIKitExtensions::GetSelectedObject(0);
    ASSERT_TRUE(highlighted != nullptr && highlighted->Name() == "QuickSub_0") << "the picked row has the selection";
    EXPECT_EQ(highlighted->GetComponent<engine::Button>()->State(), engine::ButtonLook::Hover) << "and its look";
    // Two steps back: the first from the list to the pause menu, the second from there to the
    // match, which has to run again for the pitcher to face his batter.
    Press(PadButton::East);
    Settle();
    Press(PadButton::East);
    Settle();
    ASSERT_FALSE(IsShown(UIScreenID::ePauseMenu));

    WaitForAPauseBetweenPitches(true);
    openTheList();
    Press(PadButton::South);
    Settle();
    EXPECT_FALSE(App::M().Popup().open());
    // The same press as before now goes through. The new man is compared with the starter alone,
    // as it does not matter here who heads the bullpen.
    EXPECT_NE(Card().GetCurrentPitcherData()->Id(), starter);
}

TEST_F(FullSubstitutions, AReliefPitcherSwappedForTheBattingPitcherTakesTheMoundAndHisPlaceInTheOrder) {
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    WaitForAPauseBetweenPitches(true);
    const int pitcher = Card().GetCurrentPitcherData()->Id();
    const std::vector<int> order = Ids(Card().GetCurrentBattersInBattingOrder());
    const auto pitcherSlot = std::ranges::find(order, pitcher) - order.begin();
    // When the pitcher is not found his place equals the size of the order, which this assertion
    // refuses before the place is used below.
    ASSERT_LT(pitcherSlot, std::ssize(order)) << "without a designated hitter the pitcher bats";

    OpenByPad();
    SeekByPad(Lists().LineupRows(), [pitcher](const RostersPlayerData& row) { return row.PlayerId == pitcher; }, false);
    Press(PadButton::South);
    SeekByPad(Lists().BullpenRows(), [](const RostersPlayerData& row) { return row.Enabled; }, true);
    const int reliever = Cursor()->data->PlayerId;
    // A pitcher for a pitcher needs no third man, so no question is answered here, and the mound
    // on the screen shows the new one two frames later.
    Press(PadButton::South);
    RunFrames(2);
    EXPECT_EQ(Lists().OnTheMoundRows().front()->data->PlayerId, reliever) << "the screen shows him on the mound";
    Press(PadButton::East);
    Settle();

    EXPECT_EQ(Card().GetCurrentPitcherData()->Id(), reliever);
    EXPECT_EQ(Ids(Card().GetCurrentBattersInBattingOrder()).at(pitcherSlot), reliever);
    EXPECT_TRUE(Contains(Ids(Card().GetSubbedPitchers()), pitcher));
}

TEST_F(FullSubstitutions, AnInjuredPitchersNoticeAcceptedByKeysBringsInTheSuggestedReliever) {
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    const auto [injured, suggested] = HurtThePitcher();
    ASSERT_TRUE(IsShown(UIScreenID::eInGameInjuryNotification));
    // The selection starts on the button that accepts, so a single Enter is the whole answer.
    Press(Key::Enter);
    Settle();
    EXPECT_FALSE(IsShown(UIScreenID::eInGameInjuryNotification));
    // Compared with the man whom the notice suggested, not just with another one: accepting must
    // bring in him and nobody else.
    EXPECT_EQ(Card().GetCurrentPitcherData()->Id(), suggested->Id());
    EXPECT_TRUE(Contains(Ids(Card().GetSubbedPitchers()), injured->Id()));
}

// Each of the notice's two men shows his portrait with the club's emblem beside the word over it, not over his cap.
TEST_F(FullSubstitutions, AnInjuredPitchersNoticeShowsTheClubsEmblemClearOfBothPortraits) {
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    HurtThePitcher();
    ASSERT_TRUE(IsShown(UIScreenID::eInGameInjuryNotification));
    // The node names are paired, so that each emblem is checked against the portrait of its own
    // man.
    for (const auto& [portraitName, emblemName] :
         {std::pair{"InjuredPortrait", "InjuredTeamLogo"}, std::pair{"SubPortrait", "SubTeamLogo"}}) {
        const engine::Node* portrait = engine::FindNode(portraitName);
        const engine::Node* emblem = engine::FindNode(emblemName);
        ASSERT_NE(portrait, nullptr) << portraitName;
        ASSERT_NE(emblem, nullptr) << emblemName;
        ASSERT_TRUE(emblem->IsActiveInHierarchy()) << emblemName;
        ASSERT_NE(emblem->GetComponent<engine::Picture>()->GetTexture(), nullptr) << emblemName;
        // The rects are taken in the world's units, because the two nodes may have different
        // parents and their local rects could not be compared.
        EXPECT_FALSE(emblem->GetComponent<engine::Widget>()->WorldRect().Overlaps(
            portrait->GetComponent<engine::Widget>()->WorldRect()))
            << emblemName;
    }
}

// The notice says in a bar which key answers it, as every popup of a match does, and the bar's prompt is a button for
// the mouse that answers as the key does.
TEST_F(FullSubstitutions, AnInjuredPitchersNoticeSaysItsKeyInABarWhosePromptAnswersIt) {
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    const auto [injured, suggested] = HurtThePitcher();
    ASSERT_TRUE(IsShown(UIScreenID::eInGameInjuryNotification));
    const engine::Node* bar = engine::FindNode("InjuryNotice/PromptBar");
    ASSERT_NE(bar, nullptr);
    const engine::Node* prompt = bar->FindDescendant("Navbar_PromptSelect");
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->IsActiveInHierarchy());
    // A click on the prompt has to do what the key named in it does, so the result checked is the
    // same as that of the test which presses Enter.
    probe::ClickNode(*this, "Navbar_PromptSelect");
    Settle();
    EXPECT_FALSE(IsShown(UIScreenID::eInGameInjuryNotification));
    EXPECT_EQ(Card().GetCurrentPitcherData()->Id(), suggested->Id());
}

// Nobody answers the notice of the computer's side: it shows neither the buttons nor the bar of keys, and accepts by
// itself.
TEST_F(FullSubstitutions, TheComputersInjuryNoticeShowsNoKeysAndAnswersItself) {
    Play(TeamSide::None, eTeam::QHB, eTeam::FTT);
    // Nobody plays here, so no button is pressed and both sides are left to the computer until the
    // pitcher has faced a batter. That is why the limit is longer than in
    // WaitForAPauseBetweenPitches.
    RunUntil([this] { return Game().IsValidSubstitutionTiming() && Game().CurrentPitcherHasFacedOneBatter(); },
             "a moment between pitches", 300 * probe::kFramesPerSecond);
    // Taken from the side in the field, because _userSide is None here and Card() has no side to
    // read.
    const LineupCard& card = *Game().GetDefenseLineup();
    const auto suggested = PlayerDataManager::Instance()->GetPlayerData(card.GetAvailablePitchers().front().PlayerId);
    Game().DispatchOnInjuryNotification(engine::ToInt(ePauseFlowContext::eInjuryPitcherNotificationContext),
                                        card.GetCurrentPitcherData(), -1, eBaseType::ke_None, suggested);
    RunUntil([] { return IsShown(UIScreenID::eInGameInjuryNotification); }, "the notice", 5 * probe::kFramesPerSecond);
    // The notice is looked at soon after it has come up, as it accepts by itself and would be gone
    // if the test waited for it to settle.
    RunFrames(2);
    const engine::Node* notice = engine::FindNode("InjuryNotice");
    ASSERT_NE(notice, nullptr);
    // Both parts must exist and be hidden; a part that was missing altogether would be reported as
    // such by the first check.
    for (const std::string_view part : {"ButtonsContainer", "PromptBar"}) {
        const engine::Node* node = notice->FindDescendant(part);
        ASSERT_NE(node, nullptr) << part;
        EXPECT_FALSE(node->IsActiveInHierarchy()) << part;
    }
    RunUntil([] { return !IsShown(UIScreenID::eInGameInjuryNotification); }, "the notice accepted",
             5 * probe::kFramesPerSecond);
    EXPECT_EQ(card.GetCurrentPitcherData()->Id(), suggested->Id());
}

TEST_F(FullSubstitutions, AnInjuredPitchersNoticeRejectedByTheMouseLeadsToTheChoiceOfAReliever) {
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    const auto [injured, suggested] = HurtThePitcher();
    ASSERT_TRUE(IsShown(UIScreenID::eInGameInjuryNotification));
    probe::ClickNode(*this, "ButtonsContainer/Reject");
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution)) << "the user picks the reliever himself";
    // Turning the notice down changes nobody yet: the injured man is still the current pitcher
    // until the list has been answered.
    EXPECT_EQ(Card().GetCurrentPitcherData()->Id(), injured->Id());
    // The list comes in and goes out as a panel does.
    const PlayerSubstitutionVariables& panel = *engine::FindComponent<PlayerSubstitutionVariables>();
    ASSERT_NE(panel._animationController, nullptr);
    probe::ClickNode(*this, "QuickSub_1");
    // Two frames are enough for the outro to begin and not enough for it to end, so the list must
    // still be there with its transition set to Outro. The screen is checked for being gone only
    // after Settle.
    RunFrames(2);
    ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));
    EXPECT_EQ(panel._animationController->GetInt("Transition"),
              engine::ToInt(PlayerSubstitutionVariables::eAnimationList::Outro));
    Settle();
    EXPECT_FALSE(IsShown(UIScreenID::ePlayerSubstitution));
    EXPECT_NE(Card().GetCurrentPitcherData()->Id(), injured->Id());
}

// Nobody has touched a device since the game started, and the pointer has only just come into the window, so that its
// move there is no reach for the mouse: the notice still answers the first click, which is the first sign of the mouse.
TEST_F(FullSubstitutions, ANoticeBeforeAnyInputAnswersTheFirstClickOfThePointerJustIn) {
    probe::BootToStartScreen(*this);
    // The match is set up and entered by a request to the flow and not with Play or through the
    // menus, so that no device has been used before the click that is tested.
    probe::ConfigureMatch({.home = eTeam::QHB, .away = eTeam::FTT, .innings = 1, .userSide = TeamSide::Home});
    BootManager::GameFlow()->RequestContextTransition(eGameFlowContext::eInGameSetupContext, {},
                                                      framework::Device::LocalPadDevice1);
    WaitFor("context", std::to_string(engine::ToInt(eGameFlowContext::eInGameContext)));
    // Card() reads this side, and Play, which would have set it, is not called here.
    _userSide = TeamSide::Home;
    // Before the opening cameras are over, the blades of the wipe may still lie over the notice and take the click.
    RunUntil([this] { return Game().DidIntroCutscenePlay() && Game().IsValidSubstitutionTiming(); },
             "the opening cameras over", 120 * probe::kFramesPerSecond);
    const auto injured = Card().GetCurrentPitcherData();
    Game().DispatchOnInjuryNotification(
        engine::ToInt(ePauseFlowContext::eInjuryPitcherNotificationContext), injured, -1, eBaseType::ke_None,
        PlayerDataManager::Instance()->GetPlayerData(Card().GetAvailablePitchers().front().PlayerId));
    RunUntil([] { return IsShown(UIScreenID::eInGameInjuryNotification); }, "the notice", 5 * probe::kFramesPerSecond);
    Settle();
    // Reported before the click, so that the pointer's arrival in the window is over and the click
    // itself is the first thing the mouse does.
    engine::Global<engine::Devices>().ReportPointerEntered();
    probe::ClickNode(*this, "ButtonsContainer/Reject");
    Settle();
    EXPECT_TRUE(IsShown(UIScreenID::ePlayerSubstitution)) << "the first click was lost";
    EXPECT_EQ(Card().GetCurrentPitcherData()->Id(), injured->Id());
}

// Online, the other side's next notice may reach a slow machine while the list before it is still going out: the
// notice then comes up from the match all the same, and answering it ends the pause rather than going back to the
// list that has gone.
TEST_F(FullSubstitutions, ANoticeThatComesAsTheListBeforeItGoesOutEndsThePauseOnceAnswered) {
    // Sends a second notice at the very moment when the list opened by the first one leaves the
    // screen. The notice has to come up all the same, and accepting it must end the pause with the
    // newly suggested man on the mound.
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    HurtThePitcher();
    probe::ClickNode(*this, "ButtonsContainer/Reject");
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));
    // Filled in by the handler below, which captures it by reference. It is declared before the
    // listener and so outlives it. Being null also tells the handler that the second notice has
    // not been sent yet.
    std::shared_ptr<PlayerData> suggested;
    const engine::Trackable listener;
    UIScreenFactory::PlayerSubstitutionViewInstance()->OnUIScreenViewEvent.Add(
        &listener, [this, &suggested](UIEventID event, const std::any&) {
            // Sent once only: the pointer is set before the notice is dispatched, so a further
            // event of this kind, even one raised during the dispatch, finds it filled and does
            // nothing.
            if (event == UIEventID::eScreenLeft && !suggested) {
                suggested =
                    PlayerDataManager::Instance()->GetPlayerData(Card().GetAvailablePitchers().front().PlayerId);
                Game().DispatchOnInjuryNotification(engine::ToInt(ePauseFlowContext::eInjuryPitcherNotificationContext),
                                                    Card().GetCurrentPitcherData(), -1, eBaseType::ke_None, suggested);
            }
        });
    probe::ClickNode(*this, "QuickSub_1");
    RunUntil([] { return IsShown(UIScreenID::eInGameInjuryNotification); }, "the second notice",
             10 * probe::kFramesPerSecond);
    // The handler must have run. If the list had left without the event, the notice seen above
    // could not be the second one.
    ASSERT_NE(suggested, nullptr);
    Settle();
    Press(Key::Enter);
    Settle();
    EXPECT_FALSE(IsShown(UIScreenID::eInGameInjuryNotification));
    EXPECT_FALSE(IsShown(UIScreenID::ePlayerSubstitution));
    // An id of 0 means that the pause has no context left. Anything else would mean that the pause
    // went back to the list or to another screen.
    EXPECT_EQ(PauseFlow::Manager().CurrentContextUid().Value(), 0U) << "the pause goes on";
    EXPECT_EQ(Card().GetCurrentPitcherData()->Id(), suggested->Id());
}

// One kind of injury: the notice that is sent and the context of the pause that must open when it
// is turned down. The name becomes the end of the test's name, so it has to be unique and made of
// letters, digits or underscores.
struct InjuryCase {
    const char* name;
    PlayerSubtitutionType kind;
    ePauseFlowContext notice;
    ePauseFlowContext choice;
};

/// A man of the user's side is hurt and the user turns the suggested replacement down.
class DecliningAnInjuryNotice : public FullSubstitutions, public ::testing::WithParamInterface<InjuryCase> {};

// The notice names the injured man with the position of his place in the order, and turning it down opens the choice of
// the same kind, for the same place, with him as the man to replace.
TEST_P(DecliningAnInjuryNotice, OpensTheChoiceOfHisReplacementForHisPlace) {
    // Sends the notice for a man with a known place in the order, turns it down, and follows that
    // place through the text of the notice, the request handed to the choice, and the order after
    // the first man of the list has been picked.
    const InjuryCase& test = GetParam();
    const bool isBatter = test.kind == PlayerSubtitutionType::Batter;
    // The away side bats first, so the user takes it when the batter is hurt, and the home side,
    // which is in the field, when it is a fielder.
    Play(isBatter ? TeamSide::Away : TeamSide::Home, eTeam::QHB, eTeam::FTT);
    WaitForAPauseBetweenPitches();
    const LineupCard::Players order = Card().GetCurrentBattersInBattingOrder();
    // The last fielder of the order, so that his place is not the first.
    int slot = -1;
    for (int at = 0; at < std::ssize(order); ++at) {
        // There is no break, so the last place that fits is kept. If the pitcher bats ninth, at
        // index 8, the fielder hurt is the one at index 7; the man at bat fits at one place alone.
        const bool hurt = isBatter ? order[at]->Id() == Game().GetCurrentBatter()->Id()
                                   : !ZarvoTeamPositionExt::IsPitcher(Card().GetZarvoPosForBattingPos(at));
        if (hurt) {
            slot = at;
        }
    }
    ASSERT_GE(slot, 0);
    const std::shared_ptr<PlayerData> injured = order[slot];
    ASSERT_FALSE(Card().GetAvailableBatters().empty());
    // Here the fourth value passed on is a real place in the order, where the pitcher's notice has
    // -1. The request checked below has to carry the same number.
    Game().DispatchOnInjuryNotification(engine::ToInt(test.notice), injured, slot, eBaseType::ke_None,
                                        Card().GetAvailableBatters().front());
    RunSeconds(2.0f);
    ASSERT_TRUE(IsShown(UIScreenID::eInGameInjuryNotification));
    const auto* notice = engine::FindComponent<INGAME_InjuryInfoVariables>();
    ASSERT_NE(notice, nullptr);
    // The text is the short name of the position, then first and last name with a space between
    // them. The position is taken from the injured man's place in the order, so a wrong place
    // would show in the text.
    EXPECT_EQ(notice->injuredName->Text(),
              ZarvoTeamPositionExt::GetPositionShortName(Card().GetZarvoPosForBattingPos(slot)) + " " +
                  injured->FirstName() + " " + injured->LastName());

    // The keys go from the accept to the reject.
    Press(Key::Right);
    Press(Key::Enter);
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));
    EXPECT_EQ(PauseFlow::Manager().CurrentContextUid().Value(), static_cast<std::uint32_t>(engine::ToInt(test.choice)));
    // The choice gets its request as the data of its context. The place and the injured man are
    // compared with what was sent, since the list replaces whoever stands in this request.
    const auto* choice = PauseFlow::Manager().CurrentContext()->UserDataAs<SubstitutionRequest>();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->BatterPosition, slot);
    EXPECT_EQ(choice->Injured, injured);
    EXPECT_EQ(Ids(Card().GetCurrentBattersInBattingOrder()).at(slot), injured->Id()) << "nobody has come in yet";

    // The first man of the list takes the injured man's place in the order.
    const engine::Node* first = engine::FindNode("QuickSub_0");
    ASSERT_NE(first, nullptr);
    // Read before the key is pressed, because the row goes away with the list and could not tell
    // afterwards who had been in it.
    const int chosen = first->GetComponent<UIPlayerSubstitutionRenderer>()->Data.Data->Id();
    Press(Key::Enter);
    Settle();
    EXPECT_FALSE(IsShown(UIScreenID::ePlayerSubstitution));
    EXPECT_EQ(Ids(Card().GetCurrentBattersInBattingOrder()).at(slot), chosen);
}

// The batter's and the fielder's injuries run through the same steps; the pitcher's has tests of
// its own, as it needs a batter faced and has no place in the order.
INSTANTIATE_TEST_SUITE_P(FullSubstitutions, DecliningAnInjuryNotice,
                         ::testing::Values(InjuryCase{"Fielder", PlayerSubtitutionType::Fielder,
                                                      ePauseFlowContext::eInjuryFielderNotificationContext,
                                                      ePauseFlowContext::eSubFielderSelectContext},
                                           InjuryCase{"Batter", PlayerSubtitutionType::Batter,
                                                      ePauseFlowContext::eInjuryBatterNotificationContext,
                                                      ePauseFlowContext::eBatterSelectContext}),
                         [](const ::testing::TestParamInfo<InjuryCase>& info) { return std::string(info.param.name); });

// One way of quitting: the mode of the match, whether the user quits over the notice or over the
// list behind it, and the context of the main flow where he must end up.
struct QuitCase {
    const char* name;
    eGameMode mode;
    bool overTheList;
    eGameFlowContext destination;
};

/// A user of the injured pitcher's side quits over the notice of the injury, or over the list that its refusal opens.
class QuittingOverAnInjury : public FullSubstitutions, public ::testing::WithParamInterface<QuitCase> {};

// Quitting over the notice leaves a ranked match for the search of the next one; every other way of quitting from a
// substitution leads to the main menu.
TEST_P(QuittingOverAnInjury, LeadsToTheMenuOfTheMode) {
    // Brings up the notice, goes on to the list if the case asks for it, quits there, and compares
    // the place where the main flow ends with the one expected.
    const QuitCase& test = GetParam();
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    HurtThePitcher();
    ASSERT_TRUE(IsShown(UIScreenID::eInGameInjuryNotification));
    // Remembers which of the two screens is on top, so that the quit event goes to that one.
    UIScreenID screen = UIScreenID::eInGameInjuryNotification;
    if (test.overTheList) {
        probe::ClickNode(*this, "ButtonsContainer/Reject");
        Settle();
        screen = UIScreenID::ePlayerSubstitution;
        ASSERT_TRUE(IsShown(screen));
    }
    // The event is sent straight to the view, so the test does not depend on which key or button
    // leads to quitting on either screen.
    UIScreenFactory::Get(screen)->DispatchEvent(UIEventID::eNavQuit, Device::LocalPadDevice1);
    Settle();
    ASSERT_TRUE(App::M().Popup().open()) << "the question whether to quit";
    // Offline, a ranked match would end within a frame for want of its peer: the match turns ranked once the user
    // has answered, and the answer is taken alike whichever of the two questions he was asked.
    const ePopupTransition question = PauseFlow::QuitPopup();
    probe::ClickText(*this, "Yes");
    // Waits until the answer has been recorded and no longer, since the mode has to be changed
    // between the answer and the way out that follows from it.
    RunUntil([question] { return PopupTransitionMap::GetPopupFeedback(question).has_value(); }, "the answer",
             probe::kFramesPerSecond);
    GameSetup::Current().SetGameMode(test.mode);
    const framework::GFContextMgr& flow = *MainFlow::Get();
    RunUntil([&flow] { return flow.FinalContextUid() != eGameFlowContext::eInGameContext; }, "the way out",
             5 * probe::kFramesPerSecond);
    EXPECT_EQ(flow.FinalContextUid(), test.destination);
    // The setup is shared, so the mode is put back to what Play had started; otherwise the ranked
    // mode would outlast the check.
    GameSetup::Current().SetGameMode(eGameMode::Exhibition);
}

// The two ranked cases differ only in the screen quit from: over the notice the way leads to the
// search for a match, over the list to the main menu. The exhibition shows that the notice alone
// does not decide it.
INSTANTIATE_TEST_SUITE_P(FullSubstitutions, QuittingOverAnInjury,
                         ::testing::Values(QuitCase{"ExhibitionNotice", eGameMode::Exhibition, false,
                                                    eGameFlowContext::eTileMainMenuContext},
                                           QuitCase{"RankedNotice", eGameMode::Ranked, false,
                                                    eGameFlowContext::eRankedModeContext},
                                           QuitCase{"RankedListAfterTheNotice", eGameMode::Ranked, true,
                                                    eGameFlowContext::eTileMainMenuContext}),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

// Follows one change across a half inning. At bat the pinch hitter takes the pitcher's place and
// the mound stays empty. When the side takes the field, a pitcher has to be chosen, and the screen
// cannot be left before that. Last, the new pitcher's place in the order is tried for a trade of
// positions, which is refused.
TEST_F(FullSubstitutions, APinchHitterForThePitcherEmptiesTheMoundUntilTheUserPutsAReliefPitcherOnIt) {
    Play(TeamSide::Away, eTeam::QHB, eTeam::FTT, 2);
    WaitForAPauseBetweenPitches();
    const int pitcher = Card().GetCurrentPitcherData()->Id();
    OpenByKeys();
    SeekByKeys(Lists().BenchRows(), [](const RostersPlayerData& row) { return row.Enabled; });
    const int pinchHitter = Cursor()->data->PlayerId;
    Press(Key::Enter);
    // Called directly because the cursor is on the bench and has to go left to the lineup, and
    // SeekByKeys has no key for Left. With Up as the way sideways, Seek sends Left and Up in turn.
    Seek(
        [this](PadButton button) {
            Press(button == PadButton::Left ? Key::Left : (button == PadButton::Up ? Key::Up : Key::Down));
            RunFrames(2);
        },
        Lists().LineupRows(), [pitcher](const RostersPlayerData& row) { return row.PlayerId == pitcher; },
        PadButton::Up);
    Press(Key::Enter);
    RunFrames(2);
    // In the field the same pair opens a switch in several steps, as a reliever is needed at once.
    // At bat that can wait until the side takes the field, so no question comes up.
    EXPECT_EQ(Screen()->CurSwitchState(), eSwitchStates::None) << "at bat, it is done at once";
    EXPECT_TRUE(Lists().OnTheMoundRows().empty());
    Press(Key::Escape);
    Settle();
    ASSERT_FALSE(IsShown(UIScreenID::eFullSubstitutions));
    // The card notes that the pitcher has been batted for, and it is this state that makes the
    // choice of a new one come up later.
    EXPECT_TRUE(Card().LastPitcherRemoved());
    EXPECT_TRUE(Contains(Ids(Card().GetCurrentBattersInBattingOrder()), pinchHitter));

    // The side retires; before its next pitch the fielding team must bring a pitcher in. The person swings at
    // nothing, so a half inning of walks may take the computer's pitcher several minutes. Only the choice that opens in
    // the bottom half is his: another may open before the side retires (seed 1, at two out).
    RunUntil([this] { return IsShown(UIScreenID::ePlayerSubstitution) && Game().InningSide() == eInningSide::Bottom; },
             "the choice of a new pitcher", 480 * probe::kFramesPerSecond);
    Settle();
    Press(Key::Z);
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::eFullSubstitutions));
    // The empty mound has to be shown again on this second visit, which is a new one, opened by
    // the match and not by the user.
    EXPECT_TRUE(Lists().OnTheMoundRows().empty());
    Press(Key::Escape);
    Settle();
    EXPECT_TRUE(IsShown(UIScreenID::eFullSubstitutions)) << "the screen stays until somebody is on the mound";
    EXPECT_TRUE(App::M().Popup().open());
    // Closes the explanation, so that the keys of the search below go to the lists again.
    Press(Key::Enter);
    Settle();
    SeekByKeys(Lists().BullpenRows(), [](const RostersPlayerData& row) { return row.Enabled; });
    const int reliever = Cursor()->data->PlayerId;
    Press(Key::Enter);
    RunFrames(2);
    ASSERT_FALSE(Lists().OnTheMoundRows().empty());
    // Normally a change takes two picks, the man to go and the man to come. With nobody on the
    // mound there is no man to go, so the first pick is enough.
    EXPECT_EQ(Lists().OnTheMoundRows().front()->data->PlayerId, reliever) << "a first pick puts him there at once";
    Seek(
        [this](PadButton button) {
            Press(button == PadButton::Left ? Key::Left : (button == PadButton::Up ? Key::Up : Key::Down));
            RunFrames(2);
        },
        Lists().LineupRows(), [pinchHitter](const RostersPlayerData& row) { return row.PlayerId == pinchHitter; },
        PadButton::Up);
    // The pinch hitter stands in the pitcher's place of the order, so he is the man tried. The key
    // must not even begin a trade, which is why the state is read after a single press.
    Press(Key::C);
    RunFrames(2);
    EXPECT_FALSE(Lists().IsSwitchingPosition()) << "the pitcher's slot trades no places, not even with a pinch hitter";
    Press(Key::Escape);
    Settle();
    EXPECT_FALSE(IsShown(UIScreenID::eFullSubstitutions));
    EXPECT_EQ(Card().GetCurrentPitcherData()->Id(), reliever);
}

// At bat, the bench player may be paired with the pitcher in the order or on the mound: either way he hits in the
// pitcher's place.
TEST_F(FullSubstitutions, APinchHitterPairedWithThePitcherOnTheMoundTakesThePitchersPlaceInTheOrder) {
    // Picks the bench player first and then the pitcher on the mound, who is not a row of the
    // order. The screen has to find his place in the order by itself and put the pinch hitter
    // there.
    Play(TeamSide::Away, eTeam::QHB, eTeam::FTT, 2);
    WaitForAPauseBetweenPitches();
    const int pitcher = Card().GetCurrentPitcherData()->Id();
    const std::vector<int> order = Ids(Card().GetCurrentBattersInBattingOrder());
    const auto pitcherSlot = std::ranges::find(order, pitcher) - order.begin();
    ASSERT_LT(pitcherSlot, std::ssize(order));
    OpenByPad();
    SeekByPad(Lists().BenchRows(), [](const RostersPlayerData& row) { return row.Enabled; }, true);
    const int pinchHitter = Cursor()->data->PlayerId;
    Press(PadButton::South);
    // From the bench the mound is entered by Left, which SeekByPad does not offer, so Seek is
    // called with its own press.
    Seek(
        [this](PadButton button) {
            Press(button);
            RunFrames(2);
        },
        Lists().OnTheMoundRows(), [pitcher](const RostersPlayerData& row) { return row.PlayerId == pitcher; },
        PadButton::Left);
    Press(PadButton::South);
    RunFrames(2);
    EXPECT_EQ(Screen()->CurSwitchState(), eSwitchStates::None) << "at bat, it is done at once";
    EXPECT_TRUE(Lists().OnTheMoundRows().empty());
    // Asserted first, because the row is then read with an index that is not checked.
    ASSERT_GT(std::ssize(Lists().LineupRows()), pitcherSlot);
    EXPECT_EQ(Lists().LineupRows()[pitcherSlot]->data->PlayerId, pinchHitter);
    EXPECT_TRUE(Lists().LineupRows()[pitcherSlot]->data->IsPinchHitter);
    // The row under the cursor has gone with the pitcher, so the cursor needs a new one. The rows
    // are compared and not the men, to see that it is the row at the pitcher's place.
    EXPECT_EQ(Cursor(), Lists().LineupRows()[pitcherSlot].Get()) << "the cursor leaves the emptied mound for him";
    Press(PadButton::East);
    Settle();
    ASSERT_FALSE(IsShown(UIScreenID::eFullSubstitutions));
    EXPECT_TRUE(Card().LastPitcherRemoved());
    EXPECT_EQ(Ids(Card().GetCurrentBattersInBattingOrder()).at(pitcherSlot), pinchHitter);
}

// The side has batted for its pitcher and must choose a new one when it takes the field; the session ends while the
// choice is open. The choice closes, and the first man of the bullpen is on the mound all the same.
TEST_F(FullSubstitutions, ASessionEndedWhileANewPitcherMustBeChosenLeavesTheFirstManOfTheBullpenOnTheMound) {
    Play(TeamSide::Away, eTeam::QHB, eTeam::FTT, 2);
    WaitForAPauseBetweenPitches();
    const std::vector<int> order = Ids(Card().GetCurrentBattersInBattingOrder());
    const auto pitcherSlot = std::ranges::find(order, Card().GetCurrentPitcherData()->Id()) - order.begin();
    ASSERT_LT(pitcherSlot, std::ssize(order));
    ASSERT_FALSE(Card().GetAvailableBatters().empty());
    // The change is made in the match itself, as the way through the screen has its own test; what
    // is needed here is just a side without a pitcher.
    Game().ReplaceBattingLineupEntry(static_cast<int>(pitcherSlot), Card().GetAvailableBatters().front());
    ASSERT_TRUE(Card().LastPitcherRemoved());

    // Waits for the bottom half as well as for the list, because a list that opens during the top
    // half is not the choice of this side's new pitcher.
    RunUntil([this] { return IsShown(UIScreenID::ePlayerSubstitution) && Game().InningSide() == eInningSide::Bottom; },
             "the choice of a new pitcher", 480 * probe::kFramesPerSecond);
    Settle();
    // Nobody is on the mound while the choice is open, so a pitcher found at the end can only have
    // been put there by the closing of it.
    ASSERT_FALSE(Card().GetCurrentPitcherData());
    ASSERT_FALSE(Card().GetAvailablePitchers().empty());
    // Noted before the session ends, since the man leaves the list of available pitchers when he
    // takes the mound.
    const int first = Card().GetAvailablePitchers().front().PlayerId;
    MainFlow::ForceContextEnd();
    Settle();
    EXPECT_FALSE(IsShown(UIScreenID::ePlayerSubstitution));
    ASSERT_TRUE(Card().GetCurrentPitcherData());
    EXPECT_EQ(Card().GetCurrentPitcherData()->Id(), first);
}

TEST_F(FullSubstitutions, APadDesignatedHitterSwitchGivesUpTheDesignatedHitter) {
    Play(TeamSide::Home);
    ASSERT_TRUE(Card().UseDesignatedHitter());
    WaitForAPauseBetweenPitches(true);
    // The place is read while the card still has a designated hitter. Once he has been given up
    // there is no such place to ask for, and the check at the end needs it.
    const int hitterSlot = Card().GetDHBatterPosition();

    OpenByPad();
    SeekByPad(
        Lists().LineupRows(),
        [](const RostersPlayerData& row) { return row.Position == eZarvoTeamPosition::DesignatedHitter; }, false);
    Press(PadButton::South);
    SeekByPad(Lists().BullpenRows(), [](const RostersPlayerData& row) { return row.Enabled; }, true);
    const int reliever = Cursor()->data->PlayerId;
    Press(PadButton::South);
    Settle();
    ASSERT_EQ(Screen()->CurSwitchState(), eSwitchStates::DesignatedHitterToPitcher);
    Press(PadButton::Left);
    Press(PadButton::South);
    Settle();
    // Read while the screen is still open: the designated hitter is given up with the answer,
    // whereas the new pitcher is looked for on the card after the screen has been left.
    EXPECT_FALSE(Card().UseDesignatedHitter()) << "the card gives the designated hitter up at once";
    Press(PadButton::East);
    Settle();
    EXPECT_FALSE(IsShown(UIScreenID::eFullSubstitutions));
    EXPECT_EQ(Card().GetCurrentPitcherData()->Id(), reliever);
    EXPECT_EQ(Ids(Card().GetCurrentBattersInBattingOrder()).at(hitterSlot), reliever);
}

// Marks the left fielder first and the designated hitter second, so both men are known when the
// question comes and the Yes completes the switch. The next test marks them the other way round
// and must come to the same result.
TEST_F(FullSubstitutions, AFielderSwappedWithTheDesignatedHitterLeavesAndThePitcherBatsInHisSlot) {
    Play(TeamSide::Home);
    ASSERT_TRUE(Card().UseDesignatedHitter());
    WaitForAPauseBetweenPitches();
    const int pitcher = Card().GetCurrentPitcherData()->Id();
    OpenByPad();
    // Kept as the copy that PickForASwap returns: his position and place in the order from before
    // the switch are what the final checks start from.
    const RostersPlayerData fielder = PickForASwap(eZarvoTeamPosition::LeftField);
    const int hitter = PickForASwap(eZarvoTeamPosition::DesignatedHitter).PlayerId;
    ASSERT_EQ(Screen()->CurSwitchState(), eSwitchStates::FielderToDesignatedHitter);
    Press(PadButton::Left);
    Press(PadButton::South);
    Settle();
    EXPECT_EQ(Screen()->CurSwitchState(), eSwitchStates::None);
    Press(PadButton::East);
    Settle();
    ASSERT_FALSE(IsShown(UIScreenID::eFullSubstitutions));

    ExpectTheDesignatedHitterInTheFieldersPlace(fielder, hitter, pitcher);
}

// With the designated hitter marked first, the question comes before the fielder is known. The Yes
// therefore leaves the switch pending, and the card must not change until the second man has been
// marked.
TEST_F(FullSubstitutions, TheDesignatedHitterPickedFirstTakesTheFieldersPlaceAndThePitcherBatsInHisSlot) {
    Play(TeamSide::Home);
    ASSERT_TRUE(Card().UseDesignatedHitter());
    WaitForAPauseBetweenPitches();
    const int pitcher = Card().GetCurrentPitcherData()->Id();
    OpenByPad();
    const int hitter = PickForASwap(eZarvoTeamPosition::DesignatedHitter).PlayerId;
    ASSERT_EQ(Screen()->CurSwitchState(), eSwitchStates::DesignatedHitterToFielder);
    // The question whether to give up the designated hitter, then the fielder whose place he takes.
    Press(PadButton::Left);
    Press(PadButton::South);
    Settle();
    ASSERT_EQ(Screen()->CurSwitchState(), eSwitchStates::DesignatedHitterToFielder);
    // If the card had given him up here already, leaving the screen at this point would have cost
    // the side its designated hitter without a change in the field.
    EXPECT_TRUE(Card().UseDesignatedHitter()) << "nothing changes before the fielder is picked";
    const RostersPlayerData fielder = PickForASwap(eZarvoTeamPosition::LeftField);
    EXPECT_EQ(Screen()->CurSwitchState(), eSwitchStates::None);
    Press(PadButton::East);
    Settle();
    ASSERT_FALSE(IsShown(UIScreenID::eFullSubstitutions));

    ExpectTheDesignatedHitterInTheFieldersPlace(fielder, hitter, pitcher);
}

TEST_F(FullSubstitutions, LeavingWhileTheOpponentIsShownGoesBackToTheMatch) {
    Play(TeamSide::Home);
    WaitForAPauseBetweenPitches();
    OpenByPad();
    // The trigger changes between the two clubs, and the user's own is shown first, so one press
    // leads to the opponent's.
    Press(PadButton::LeftTrigger);
    Settle();
    ASSERT_FALSE(Screen()->ViewingOwnTeam());

    Press(PadButton::East);
    // One press is enough, although the opponent is on view: it leaves the screen and does not
    // first return to the user's own club. The checks also rule out a stop at the quick list or
    // the pause menu.
    Settle();
    EXPECT_FALSE(IsShown(UIScreenID::eFullSubstitutions));
    EXPECT_FALSE(IsShown(UIScreenID::ePlayerSubstitution));
    EXPECT_FALSE(IsShown(UIScreenID::ePauseMenu));
}

// A look at the other club keeps the user's own changes as they stand, and leaving from there still makes them.
TEST_F(FullSubstitutions, APinchHitterChosenBeforeALookAtTheOpponentIsStillThereAfterItAndGoesInOnLeaving) {
    // Makes a pick, looks at the other club and comes back, then looks again and leaves from
    // there. The change must survive both looks, must not reach the match before the way out, and
    // must reach it then.
    Play(TeamSide::Away);
    WaitForAPauseBetweenPitches();
    const int batter = Game().GetCurrentBatter()->Id();
    OpenByPad();
    ASSERT_EQ(Cursor()->data->PlayerId, batter);
    Press(PadButton::South);
    RunFrames(2);
    SeekByPad(Lists().BenchRows(), [](const RostersPlayerData& row) { return row.Enabled; }, true);
    const int pinchHitter = Cursor()->data->PlayerId;
    Press(PadButton::South);
    Settle();
    // The batter is the first of the order, so his replacement has to be in the first row before
    // the look at the opponent begins; that makes the check after it meaningful.
    ASSERT_EQ(Lists().LineupRows().front()->data->PlayerId, pinchHitter);

    Press(PadButton::LeftTrigger);
    Settle();
    ASSERT_FALSE(Screen()->ViewingOwnTeam());
    EXPECT_NE(Lists().LineupRows().front()->data->PlayerId, pinchHitter) << "the opponent's lineup is not shown";
    Press(PadButton::LeftTrigger);
    Settle();
    ASSERT_TRUE(Screen()->ViewingOwnTeam());
    EXPECT_EQ(Lists().LineupRows().front()->data->PlayerId, pinchHitter);
    EXPECT_TRUE(std::ranges::any_of(Lists().BenchRows(), [batter](const RosterRowInfo* row) {
        return row->data->PlayerId == batter;
    })) << "the man taken out is not back on the bench";
    // The change is held by the screen and not by the match until the user leaves, so the old
    // batter must still be at the plate here.
    EXPECT_EQ(Game().GetCurrentBatter()->Id(), batter) << "the change was made before the user left";

    Press(PadButton::LeftTrigger);
    Settle();
    ASSERT_FALSE(Screen()->ViewingOwnTeam());
    // Leaves while the opponent's lineup is shown. What goes into the match must be the user's own
    // pending change and not the rows on view.
    Press(PadButton::East);
    Settle();
    EXPECT_FALSE(IsShown(UIScreenID::eFullSubstitutions));
    EXPECT_EQ(Game().GetCurrentBatter()->Id(), pinchHitter);
    EXPECT_TRUE(Contains(Ids(Card().GetSubbedBatters()), batter));
}

// A change of players is saved as it is made: the save of the next reset comes only after the next pitch.
TEST_F(FullSubstitutions, AReliefPitcherBroughtInFromThePauseMenuIsInTheSaveOfTheMatchDuringHisFirstPitch) {
    Play(TeamSide::Home, eTeam::QHB, eTeam::FTT);
    WaitForAPauseBetweenPitches(true);
    const int starter = Card().GetCurrentPitcherData()->Id();
    Press(Key::Escape);
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    Reach("Substitution", [this] { Press(Key::Down); });
    Press(Key::Enter);
    Settle();
    ASSERT_TRUE(IsShown(UIScreenID::ePlayerSubstitution));
    // The selection starts on the first row, so a single press brings in the first man of the
    // list. He is read from the card after it and need not be known before.
    Press(Key::Enter);
    Settle();
    // Unlike the full screen, the quick list opened from the pause menu goes back to that menu, so
    // one more Escape is needed to get to the match.
    ASSERT_TRUE(IsShown(UIScreenID::ePauseMenu));
    const int reliever = Card().GetCurrentPitcherData()->Id();
    ASSERT_NE(reliever, starter);
    Press(Key::Escape);
    Settle();
    ASSERT_FALSE(IsShown(UIScreenID::ePauseMenu));

    const auto saved = SavedDuringTheNextPitch();
    ASSERT_NE(saved, nullptr);
    // The pitchers are saved in the order in which they came in, so the man on the mound is the
    // last of them.
    const auto& pitchers = saved->GetTeamInfo(TeamSide::Home).UsedPitchers;
    ASSERT_FALSE(pitchers.empty());
    EXPECT_EQ(pitchers.back().Id, reliever);
}

TEST_F(FullSubstitutions, APinchHitterSentInFromTheFullScreenIsInTheSaveOfTheMatchDuringTheNextPitch) {
    Play(TeamSide::Away);
    WaitForAPauseBetweenPitches();
    const int batter = Game().GetCurrentBatter()->Id();
    OpenByKeys();
    Press(Key::Enter);
    SeekByKeys(Lists().BenchRows(), [](const RostersPlayerData& row) { return row.Enabled; });
    const int pinchHitter = Cursor()->data->PlayerId;
    Press(Key::Enter);
    // The change goes into the match with this press, so the save that is looked for must have
    // been made after it and before the next pitch.
    Press(Key::Escape);
    Settle();
    ASSERT_FALSE(IsShown(UIScreenID::eFullSubstitutions));
    ASSERT_EQ(Game().GetCurrentBatter()->Id(), pinchHitter);

    const auto saved = SavedDuringTheNextPitch();
    ASSERT_NE(saved, nullptr);
    // The men who have batted in each place of the order, the one batting there now last.
    const GameInProgressTeamData& side = saved->GetTeamInfo(TeamSide::Away);
    // Each place of the order has its own list of men. The empty ones are skipped before back() is
    // read, and the place is found by the man who bats there now.
    const auto place = std::ranges::find_if(side.UsedBatters, [pinchHitter](const auto& batters) {
        return !batters.empty() && batters.back().Id == pinchHitter;
    });
    ASSERT_NE(place, side.UsedBatters.end()) << "the pinch hitter bats nowhere in the saved match";
    // Two men, the one replaced and the new one. With one man the first would have been
    // overwritten, and with three the change would have been saved twice.
    ASSERT_EQ(place->size(), 2U);
    EXPECT_EQ(place->front().Id, batter);
    EXPECT_FALSE(Contains(side.Bench, pinchHitter));
}

// The closer heads the bullpen, the relievers who have pitched most this year follow, and the men of the rotation
// come last, as the club's staff lists them.
TEST_F(FullSubstitutions, TheBullpenShowsTheCloserFirstThenTheRelieversByInningsThenTheRotation) {
    Play(TeamSide::Home);
    WaitForAPauseBetweenPitches();
    OpenByKeys();
    std::map<int, int> rotationOf;
    for (const ZarvoTeam::PitcherInfo& pitcher : Card().TeamRosterData()->Pitchers()) {
        // Maps each man of the staff to his place in the rotation. The lookups below use
        // operator[], which gives 0 for an id that is not in the map; 0 lies outside the range
        // from 1 that counts as the rotation.
        rotationOf[pitcher.PlayerId] = pitcher.RotationPosition;
    }
    std::vector<int> startersInTheCard;
    for (const ZarvoTeam::PitcherInfo& pitcher : Card().GetAvailablePitchers()) {
        const int rotation = rotationOf[pitcher.PlayerId];
        if (rotation >= 1 && rotation <= ZarvoTeam::kPitchersInRotation) {
            // Kept in the order of the card, since that is the order in which the end of the list
            // has to show them.
            startersInTheCard.push_back(pitcher.PlayerId);
        }
    }
    ASSERT_FALSE(startersInTheCard.empty());

    std::vector<const RostersPlayerData*> shown;
    for (const RosterRowInfo* row : Lists().BullpenRows()) {
        // Disabled rows are left out, as a used man is still listed; what remains should be just
        // the men whom the card has available, and the assertion on the sizes checks that.
        if (row->data && row->GetNode().IsActive() && row->data->Enabled) {
            shown.push_back(row->data.get());
        }
    }
    ASSERT_EQ(shown.size(), Card().GetAvailablePitchers().size());
    EXPECT_EQ(rotationOf[shown.front()->PlayerId], ZarvoTeam::kCloserPitcherRotationPosition)
        << shown.front()->PlayerLastName << " heads the bullpen";
    // Cuts the middle out of the list. With eight men shown and three starters the count is 8 - 1
    // - 3 = 4: the closer is index 0, the relievers are 1 to 4 and the starters 5 to 7.
    const auto relievers = std::span(shown).subspan(1, shown.size() - 1 - startersInTheCard.size());
    // Sorted with greater, so from most innings to fewest; men with equal innings may stand in
    // either order here.
    EXPECT_TRUE(std::ranges::is_sorted(relievers, std::ranges::greater{},
                                       [](const RostersPlayerData* row) { return row->InningsPitchedCurrentYear; }));
    std::vector<int> startersShown;
    for (const RostersPlayerData* row : std::span(shown).last(startersInTheCard.size())) {
        startersShown.push_back(row->PlayerId);
    }
    EXPECT_EQ(startersShown, startersInTheCard);
}

TEST_F(FullSubstitutions, TheNarrowLayoutShowsTheTappedRowsPlayerOnTheLeftCardAlone) {
    Play(TeamSide::Away);
    WaitForAPauseBetweenPitches();
    OpenByKeys();
    const PlayerInfoPanelSidePanelVariables& left = *Lists().LeftPlayerInfoPanelVariables();
    const PlayerInfoPanelSidePanelVariables& right = *Lists().RightPlayerInfoPanelVariables();
    // Noted before the call, so that the check at the end can show that the right card has been
    // left alone, whoever was on it.
    const int rightBefore = right.LastShown().playerId;
    // Needs a man other than the one under the cursor. The left card might be showing the cursor's
    // man already, and the test would then pass without a change.
    const auto benchRow = std::ranges::find_if(Lists().BenchRows(), [](const RosterRowInfo* row) {
        return row->data && row->data->PlayerId != Cursor()->data->PlayerId;
    });
    ASSERT_NE(benchRow, Lists().BenchRows().end());

    // Called directly, as the match of the test does not run in the narrow layout; what is tested
    // is what the call does to the two cards.
    Screen()->DisplayPlayerDataInPanelMobile(*benchRow);
    EXPECT_TRUE(left.GetNode().IsActive());
    EXPECT_EQ(left.LastShown().playerId, (*benchRow)->data->PlayerId);
    EXPECT_EQ(right.LastShown().playerId, rightBefore);
}

TEST_F(FullSubstitutions, TheListsCarryTheirColumnHeadingsWrittenByTheLayout) {
    Play(TeamSide::Away);
    WaitForAPauseBetweenPitches();
    OpenByKeys();
    const auto* headings = Lists().GetNode().GetComponent<FullSubstitutionsStats>();
    ASSERT_NE(headings, nullptr);
    // The headings are members that the layout has to fill in, so each is checked for being there
    // and for having a text. What the text says is left open, since it depends on the language.
    for (const engine::Label* heading :
         {headings->BattingAverage(), headings->HomeRuns(), headings->RunsBattedIn(), headings->StolenBases(),
          headings->Stamina(), headings->InningsPitched(), headings->EarnedRunAverage(), headings->StrikeOuts()}) {
        ASSERT_NE(heading, nullptr);
        EXPECT_FALSE(heading->Text().empty()) << heading->GetNode().Name();
    }
}

}  // namespace
}  // namespace game
