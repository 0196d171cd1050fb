#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/core/file.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/core/text/strings.h"
#include "engine/core/time/clocks.h"
#include "engine/net/network.h"
#include "engine/net/peer_link.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/drawing/theme.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/sprite.h"
#include "game/ball/vozazezi.h"
#include "game/batting/types/batting_state.h"
#include "game/boot/boot_manager.h"
#include "game/boot/records/global_data.h"
#include "game/characters/records/uniform_info.h"
#include "game/characters/uniforms/team_select_uniform_model.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/input/input_utils.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_events.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/roles/match_cheats.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/peer_address.h"
#include "game/online/rpc_manager.h"
#include "game/online/skill_rating.h"
#include "game/running/runner.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/loading_icon_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/screens/hud/hud_view.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/screens/pause/pause_flow.h"
#include "game/ui/screens/pause/pause_menu_context.h"
#include "game/ui/screens/pause/pause_menu_flow_context_mgr.h"
#include "game/ui/screens/pause/pause_menu_view.h"
#include "game/ui/screens/preparation/preparation_remote_calls.h"
#include "game/ui/screens/preparation/teams/popup_team_selection_options_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_prefab_variables.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"
#include "game/ui/screens/substitutions/injury_notification_view.h"
#include "game/ui/screens/substitutions/player_substitution_view.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/harness/menu_walk.h"
#include "support/desktop.h"
#include "support/game/scenario_test.h"
#include "support/loopback.h"
#include "support/real_time.h"

namespace game {
namespace {

using engine::Key;
using enum eGameFlowContext;

/// Tells the copy of this program that plays the guest where the host listens, and where to write what it saw.
constexpr const char* kHostPortVariable = "ZARVO_TEST_ONLINE_HOST_PORT";
constexpr const char* kBooksVariable = "ZARVO_TEST_ONLINE_BOOKS";
constexpr const char* kRoleVariable = "ZARVO_TEST_ONLINE_ROLE";
/// A file where the peer writes what its game says, each line as it comes.
constexpr const char* kGameLogVariable = "ZARVO_TEST_ONLINE_GAME_LOG";
/// A file that the peer who hosts writes once he does.
constexpr const char* kHostingVariable = "ZARVO_TEST_ONLINE_HOSTING";
/// A file where the peer who hosts writes what his waiting screen tells the friend to type.
constexpr const char* kShownAddressVariable = "ZARVO_TEST_ONLINE_SHOWN_ADDRESS";
/// Both sides send over a link that waits 100 ms and loses 2% of what arrives.
constexpr const char* kSlowLinkVariable = "ZARVO_TEST_ONLINE_SLOW_LINK";
constexpr engine::LinkConditions kSlowLink{.delayMs = 100, .lossShare = 0.02, .seed = 29};
/// Set, the peer only arrives on the club select and stays there until the other side leaves.
constexpr const char* kStayVariable = "ZARVO_TEST_ONLINE_STAY";
/// Set, the peer goes through the preparation into the match and stays there, pressing nothing, until the other side
/// leaves.
constexpr const char* kStaysInTheMatchVariable = "ZARVO_TEST_ONLINE_STAYS_IN_THE_MATCH";
/// Where the peer of a ranked game writes his rating and the one he reckons for the other side.
constexpr const char* kRatingsVariable = "ZARVO_TEST_ONLINE_RATINGS";
/// How many halves the peer plays before it stops; unset, the whole match.
constexpr const char* kHalvesVariable = "ZARVO_TEST_ONLINE_HALVES";
/// The lead that the side that bats gives at the first out of a half of the first inning, in runs added as the debug
/// menu's cheat does, so that a match of one inning ends in a chosen way: "Top Home 1" or "Top Away 1,Bottom Home 1".
constexpr const char* kGivenRunsVariable = "ZARVO_TEST_ONLINE_GIVEN_RUNS";
/// How many home runs each side hits with its first swings at the plate, as the debug menu's switch makes them.
constexpr const char* kHomeRunsVariable = "ZARVO_TEST_ONLINE_HOME_RUNS";
/// Where the peer writes what it showed of each home run.
constexpr const char* kHomeRunNotesVariable = "ZARVO_TEST_ONLINE_HOME_RUN_NOTES";
/// Set, the peer goes on from the box score to the main menu.
constexpr const char* kToTheMainMenuVariable = "ZARVO_TEST_ONLINE_TO_THE_MAIN_MENU";
/// Set, the peer presses nothing at the end of the game until the other side has left it.
constexpr const char* kLeavesLastVariable = "ZARVO_TEST_ONLINE_LEAVES_LAST";
/// "Controller" or "Pointer": the device by which the peer goes on from the final score and the box score.
constexpr const char* kEndsByVariable = "ZARVO_TEST_ONLINE_ENDS_BY";
/// "Pointer": the peer pitches, swings and throws by clicking the buttons on the screen.
constexpr const char* kPlaysByVariable = "ZARVO_TEST_ONLINE_PLAYS_BY";
/// Where the peer writes how many of its clicks on the pitch button threw a pitch, and how many threw none.
constexpr const char* kPitchClicksVariable = "ZARVO_TEST_ONLINE_PITCH_CLICKS";
/// Set, the peer presses to go on in the very frame in which the final score comes up.
constexpr const char* kHurriesVariable = "ZARVO_TEST_ONLINE_HURRIES";
/// Where the peer writes what it saw of the other side's quick substitution, which it only watches.
constexpr const char* kWatchesVariable = "ZARVO_TEST_ONLINE_WATCHES_A_SUBSTITUTION";
/// Set, the peer that watches quits the match from the other side's list.
constexpr const char* kQuitsAtTheListVariable = "ZARVO_TEST_ONLINE_QUITS_AT_THE_LIST";
/// Where the peer writes what it saw of the injury notices of the other side's men, which it only watches.
constexpr const char* kWatchesInjuriesVariable = "ZARVO_TEST_ONLINE_WATCHES_INJURIES";
/// The wall-clock seconds for which the peer stands still, as a loaded machine may, once its match is being set up.
constexpr const char* kStallsVariable = "ZARVO_TEST_ONLINE_STALLS";
/// Where the guest writes the popup that tells him his friend has left before the match, and the screen on which he
/// waits for it.
constexpr const char* kSeesTheLeaveVariable = "ZARVO_TEST_ONLINE_SEES_THE_LEAVE";
constexpr const char* kWaitsOnVariable = "ZARVO_TEST_ONLINE_WAITS_ON";
/// The guest leaves the friendly by the question of the screen of the preparation that this names.
constexpr const char* kLeavesOnVariable = "ZARVO_TEST_ONLINE_LEAVES_ON";

/// The line score and the box score as one text, which both sides must agree on.
std::string Books(const BallGameModel& match) {
    std::ostringstream books;
    for (const TeamSide side : {TeamSide::Away, TeamSide::Home}) {
        const GameScore& score = *match.Score();
        books << engine::EnumName(side) << ":";
        for (const int runs : score.GetDetailedTeamRuns(side)) {
            books << " " << runs;
        }
        books << " R" << score.GetTotalTeamRuns(side) << " H" << score.GetTotalHits(side) << " E"
              << score.GetTotalErrors(side) << ";";
        const LineupCard& card = *match.GetLineup(side);
        for (int slot = 0; slot < LineupCard::kBatterCount; ++slot) {
            const std::shared_ptr<BatterEntry> entry = card.GetCurrentBatterEntry(slot);
            const BattingResults& line = entry->BattingResults;
            books << " " << entry->PlayerId() << ":" << line.AtBats() << "-" << line.Hits() << "-" << line.Runs() << "-"
                  << line.StrikeOuts() << "-" << line.Walks();
        }
        const PitchingResults pitching = card.GetTotalPitchingResults();
        books << "; pitching outs " << pitching.Outs() << " K" << pitching.StrikeOuts() << "\n";
    }
    return books.str();
}

/// One side of an online friendly between two processes of this program on 127.0.0.1.
class OnlineSide : public ScenarioTest, public engine::Trackable {
protected:
    static constexpr int kNetworkFrames = 120 * probe::kFramesPerSecond;
    static constexpr int kMostPresses = 3000;
    static constexpr int kMostPressesAfterTheEnd = 60;
    static constexpr int kMostHurriedFrames = 60 * probe::kFramesPerSecond;

    explicit OnlineSide(probe::RunOptions options = {}) : ScenarioTest(std::move(options)) {
        // The link runs on the wall clock: each frame leaves it a moment, as the game's own loop does.
        OnFrameRun.Add(this, [this](double) { Pace(); });
    }

    /// A frame of the game's own loop lasts a sixtieth of a second of the wall clock; a test runs faster, unless it
    /// measures what a person feels.
    void Pace() {
        if (_stallSeconds > 0.0f && BallGameModel::IsValid() &&
            BallGameModel::Instance()->State() == eBallGameState::Instantiation) {
            std::this_thread::sleep_for(std::chrono::duration<float>(std::exchange(_stallSeconds, 0.0f)));
        }
        // A side that waits at a meeting lives at the game's own pace: the meeting's patience is counted in the game's
        // time, and lasts as long on the wall clock as it does in the game.
        const bool isMeeting = MultiplayerManager::IsValid() && MultiplayerManager::Get().BarriersCount() > 0;
        const auto least = _isPacedLikeTheGame || isMeeting ? std::chrono::microseconds(16'667) : _leastFrame;
        const auto now = std::chrono::steady_clock::now();
        std::this_thread::sleep_until(std::max(now + std::chrono::microseconds(200), _lastFrame + least));
        _lastFrame = std::chrono::steady_clock::now();
    }
    bool _isPacedLikeTheGame = false;
    /// Of a frame that is not paced like the game's.
    std::chrono::microseconds _leastFrame{1'000};
    /// How this side was paced before the end of its last match, from which on it lives at the game's own pace.
    std::optional<bool> _pacedBeforeTheEnd;
    float _stallSeconds = 0.0f;
    std::chrono::steady_clock::time_point _lastFrame;

    static bool IsShown(UIScreenID screen) { return UIScreenFactory::Get(screen) != nullptr; }
    static bool IsTheFinalScoreUp() {
        const HUDView* hud = UIScreenFactory::HUDMenuViewInstance();
        return hud != nullptr && hud->IsScoreboardVisible() && BladeScreenWipe::AreBladesOpen();
    }
    static bool IsInContext(eGameFlowContext context) {
        const GameFlowContextMgr* flow = BootManager::GameFlow();
        return flow != nullptr && flow->Current() == context;
    }

    /// The other process may still be booting, which takes a while of the wall clock.
    void WaitForConnection() {
        RunUntil([] { return MultiplayerManager::IsConnected(); }, "the peer", 20 * kNetworkFrames);
    }

    /// Presses Enter on each screen of the preparation until the match is under way.
    void PrepareAndStart() {
        probe::WaitForScreen(*this, eFriendlyModeContext);
        RunSeconds(2.0f);
        for (int press = 0; press < 400 && !IsInContext(eInGameContext); ++press) {
            // The lineup is left for the match with its own key.
            Press(IsInContext(eFriendlyModifyLineupContext) ? Key::P : Key::Enter);
            RunSeconds(0.5f);
        }
        WaitFor("context", std::to_string(engine::ToInt(eInGameContext)), kNetworkFrames);
    }

    /// Presses Enter on the club select, and then on the screens after it, until this screen of the preparation shows.
    void GoOnTo(eGameFlowContext screen) {
        probe::WaitForScreen(*this, eFriendlyModeContext);
        RunSeconds(2.0f);
        for (int press = 0; press < 100 && !IsInContext(screen); ++press) {
            Press(Key::Enter);
            RunSeconds(0.5f);
        }
        probe::WaitForScreen(*this, screen);
        RunSeconds(1.0f);
    }

    /// From the main menu's Online entry to the ranked leaderboard, and from there to the ranked club select.
    void OpenTheRankedClubSelect() {
        _allowsIdlePlays = true;
        probe::ClickNode(*this, "Online");
        RunSeconds(1.0f);
        probe::ClickText(*this, "Ranked Game");
        probe::WaitForScreen(*this, eLeaderboardContext);
        RunSeconds(1.0f);
        probe::ClickNode(*this, "PlayRanked");
        probe::WaitForScreen(*this, eRankedModeContext);
        RunSeconds(2.0f);
    }

    /// Into a ranked game: this side joins the ranked peer of its settings, or hosts when it has none.
    void PlayRankedFromTheMainMenu() {
        OpenTheRankedClubSelect();
        // The search for an opponent begins once a club is chosen.
        Press(Key::Enter);
    }

    /// Presses through the ranked club, pitcher and lineup screens until the match is under way.
    void PrepareAndStartRanked() {
        for (int press = 0; press < 400 && !IsInContext(eInGameContext); ++press) {
            Press(IsInContext(eRankedModifyLineupContext) ? Key::P : Key::Enter);
            RunSeconds(0.5f);
        }
        WaitFor("context", std::to_string(engine::ToInt(eInGameContext)), kNetworkFrames);
    }

    /// Past this inning the side that hosts a ranked game lets the game pitch for him until its limit of automatic
    /// pitches forfeits the game, which the ranked rules count as a one-run loss.
    int _pitchesOnlyUntilInning = 0;
    bool IsSparingTheBall() const {
        if (_pitchesOnlyUntilInning == 0 || _isGameOver || !BallGameModel::IsValid()) {
            return false;
        }
        const bool isFielding = GameSetup::Current().GetDefenseDevice() != framework::Device::NetworkDevice;
        return isFielding && BallGameModel::Instance()->Inning() > _pitchesOnlyUntilInning;
    }

    /// This player's rating as kept for the next run, and the opponent's as this side reckoned it.
    static std::string Ratings() {
        return fmt::format("{} {}", engine::Global<engine::Settings>().GetInt(MultiplayerManager::kSkillRatingSetting),
                           GameSetup::Current().OpponentSkillRating());
    }

    static void ListenOnAnyPort() { engine::Reflected::Of(MultiplayerManager::Get()).FindField("_enginePort").Set(0); }
    static int HostingPort() { return engine::Network::Get().Port(); }

    /// Plays by pressing what pitches, swings and goes on, until the match shows its box score. Gives the books as
    /// each half inning ends, and as the match ends.
    std::vector<std::string> PlayToTheBoxScore(std::size_t mostHalves = 0) {
        // A side may play one match after another.
        if (_pacedBeforeTheEnd) {
            _isPacedLikeTheGame = *std::exchange(_pacedBeforeTheEnd, std::nullopt);
        }
        _isGameOver = false;
        _winner = TeamSide::None;
        _hasBatted = false;
        std::vector<std::string> books;
        const auto started = std::chrono::steady_clock::now();
        int pressCount = 0;
        std::optional<eInningSide> half;
        int halvesEnded = 0;
        // Whether this side batted in the half under way, and in any half played out.
        bool isBattingInTheHalf = false;
        bool hasBattedAPlayedHalf = false;
        bool wasPitched = false;
        std::string last;
        bool isFollowing = false;
        // Each frame, so that both sides note the books at the same point of the match.
        const auto note = [&] {
            if (!BallGameModel::IsValid() || !BallGameModel::Instance()->Score()) {
                return;
            }
            BallGameModel& match = *BallGameModel::Instance();
            if (!std::exchange(isFollowing, true)) {
                // While this side's user bats, this side plays the match: the pitches come from the peer's presses,
                // the swings from this side's.
                const auto isBatting = [] {
                    return GameSetup::Current().GetOffenseDevice() != framework::Device::NetworkDevice;
                };
                match.OnBallPitched.Add(this, [this, isBatting] { _peersPitches += isBatting() ? 1 : 0; });
                match.OnGameOver.Add(this, [this](TeamSide winner, eForfeitType) {
                    _isGameOver = true;
                    _winner = winner;
                });
                match.OnRunScored.Add(this, [this, isBatting](int) {
                    if (isBatting()) {
                        KeepTheGivenLeads();
                    }
                });
                if (_homeRunsToHit > 0) {
                    match.OnPlayHomeRunSequence.Add(this, [this, isBatting] {
                        _homeRunsHit += isBatting() ? 1 : 0;
                        _homeRunNotes.push_back(WhereTheNoDoubterShotStands());
                    });
                }
            }
            if (_homeRunsToHit > 0) {
                WatchTheHomeRuns(match);
            }
            // A swing is counted as it starts.
            const Runner* batter = match.CurrentBatter().Get();
            const bool isSwinging = batter != nullptr && batter->BattingState() == BattingState::Swinging;
            if (isSwinging && !std::exchange(_wasSwinging, isSwinging) &&
                GameSetup::Current().GetOffenseDevice() != framework::Device::NetworkDevice) {
                ++_swings;
            }
            _wasSwinging = isSwinging;
            if (half && *half != match.InningSide()) {
                std::fprintf(stderr, "[%s] half %d ended after %.0f s of the wall clock, frame %d, %d presses\n",
                             Role(), ++halvesEnded,
                             std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
                             engine::Time::Frame(), pressCount);
                hasBattedAPlayedHalf |= std::exchange(isBattingInTheHalf, false);
            }
            half = match.InningSide();
            isBattingInTheHalf |= GameSetup::Current().GetOffenseDevice() != framework::Device::NetworkDevice;
            // The books of a half are noted at the first pitch of the next, or at the box score: by then both
            // sides have heard all that its last play changed, however their frames fell as it ended. At the swap
            // itself the side that plays and the side that follows may be a frame or two apart.
            const bool isPitched = match.WasBallPitched();
            // Given by the side that plays the half, which tells the other, once the half's first out is made: by
            // then the two have met at every point of the half's start.
            if (match.Inning() == 0 && match.Outs() >= 1 &&
                GameSetup::Current().GetOffenseDevice() != framework::Device::NetworkDevice) {
                GiveRuns(match.InningSide());
            }
            if (std::cmp_greater(halvesEnded, books.size()) &&
                ((isPitched && !std::exchange(wasPitched, isPitched)) || IsShown(UIScreenID::ePostGameStats))) {
                books.push_back(Books(match));
            }
            wasPitched = isPitched;
            last = Books(match);
        };
        OnFrameRun.Add(this, [&](double) {
            note();
            Feel();
        });
        // A game that is forfeited leaves for the main menu without its box score on the side that forfeits.
        const auto isOver = [&] {
            return IsShown(UIScreenID::ePostGameStats) || (_isGameOver && IsInContext(eTileMainMenuContext)) ||
                   (mostHalves > 0 && books.size() >= mostHalves);
        };
        // A half takes about fifty presses; a play that never ends fails the test long before its time limit.
        const int mostPresses = mostHalves > 0 ? static_cast<int>(mostHalves) * 300 : kMostPresses;
        // The box score comes within a few presses of the end of the game.
        int pressesAfterTheEnd = 0;
        bool hasHurried = false;
        bool hasShotTheFinalScore = false;
        for (int press = 0; press < mostPresses && !isOver() && pressesAfterTheEnd < kMostPressesAfterTheEnd; ++press) {
            pressesAfterTheEnd += _isGameOver ? 1 : 0;
            // What ends the match on both sides, and the other side's leaving, come on the wall clock: from the end
            // on, the presses that go on from it are as far apart as a person's.
            if (_isGameOver && !_pacedBeforeTheEnd) {
                _pacedBeforeTheEnd = std::exchange(_isPacedLikeTheGame, true);
            }
            pressCount = press;
            if (_hurries && _isGameOver && !std::exchange(hasHurried, true)) {
                // A press in the first frame in which the final score is up and the blades are open.
                for (int frame = 0; frame < kMostHurriedFrames && !IsTheFinalScoreUp(); ++frame) {
                    RunFrames(1);
                }
                Hold(Key::Enter, true);
                RunFrames(1);
                Hold(Key::Enter, false);
                RunFrames(1);
                continue;
            }
            if (_isGameOver && IsTheFinalScoreUp() && !std::exchange(hasShotTheFinalScore, true)) {
                RunSeconds(1.0f);
                Shoot("final_score");
            }
            _press = {engine::Time::Frame(), std::chrono::steady_clock::now()};
            // Space pitches, swings, throws where the fielder faces and goes on; now and then a throw to first ends
            // a play that a throw to an empty base would not.
            if (_isGameOver && _endsBy != engine::DeviceKind::Keyboard) {
                GoOn();
            } else if (_playsBy == engine::DeviceKind::Pointer && !_isGameOver) {
                ClickWhatIsThere();
            } else if (_homeRunsToHit > 0 && IsShown(UIScreenID::eHomeRunSequence)) {
                // The show of a home run is watched to its end.
            } else if (IsHittingHomeRuns()) {
                // As one who mashes the key: once before the pitch, and again when it comes.
                Press(Key::Space);
                RunUntil([] { return BallGameModel::Instance()->WasBallPitched(); }, "the pitch", kNetworkFrames);
                Press(Key::Space);
            } else if (!IsSparingTheBall() && !(_leavesLast && _isGameOver && MultiplayerManager::IsConnected())) {
                Press(press % 3 == 2 ? Key::Digit1 : Key::Space);
            }
            RunSeconds(1.0f);
        }
        OnFrameRun.RemoveAll(this);
        OnFrameRun.Add(this, [this](double) { Pace(); });
        if (IsShown(UIScreenID::ePostGameStats)) {
            RunSeconds(1.0f);
            Shoot("box_score");
        }
        EXPECT_TRUE(isOver()) << "context " << Observe("context") << (_isGameOver ? ", over: " : ", not over: ")
                              << (mostHalves > 0 ? "the halves were not played out"
                                                 : "the match never reached its box score");
        // A game that ends after its top half leaves the home side no turn at bat; and of a number of halves, the side
        // that only fielded in them meets the other's pitches only as the next half starts, if at all.
        if ((_givenRuns.empty() || _hasBatted) && (mostHalves == 0 || hasBattedAPlayedHalf)) {
            EXPECT_GT(_peersPitches, 0) << "the peer's presses threw no pitch";
            EXPECT_GT(_swings, 0) << "this side's presses made no swing";
        }
        std::fprintf(stderr, "[%s] from a press to the swing: %s; to the pitch: %s\n", Role(),
                     _swingFelt.Describe().c_str(), _pitchFelt.Describe().c_str());
        std::fprintf(stderr, "[%s] pitches by the peer %d, swings %d\n", Role(), _peersPitches, _swings);
        books.push_back(last);
        return books;
    }

    /// From the box score, by the presses that a person would make, to the main menu.
    void LeaveTheBoxScore() {
        for (int press = 0; press < 60 && !IsInContext(eTileMainMenuContext); ++press) {
            GoOn();
            RunSeconds(1.0f);
        }
        probe::WaitForScreen(*this, eTileMainMenuContext);
        Shoot("main_menu_after");
        // Back among the menus, the name panel names this player alone.
        const engine::Node* opponent = engine::FindNode("TagP2");
        EXPECT_TRUE(opponent == nullptr || !opponent->IsActiveInHierarchy())
            << "the main menu still names " << GameSetup::Current().OpponentGamerTag;
    }

    static PlayerSubstitutionView* List() { return UIScreenFactory::PlayerSubstitutionViewInstance(); }
    static bool IsThePauseMenuOpen() {
        return IsShown(UIScreenID::ePauseMenu) && PauseMenuView::State() == PauseMenuView::PauseMenuState::OPEN;
    }
    /// The man on the mound and the man at the plate, which both sides must agree on.
    static std::string PitcherAndBatter() {
        const BallGameModel& match = *BallGameModel::Instance();
        return fmt::format("pitcher {} batter {}\n", match.GetCurrentPitcher()->Id(), match.GetCurrentBatter()->Id());
    }

    /// Steps the keyboard's selection, which is the main user's, until it is on the named node.
    void Reach(std::string_view name, Key step) {
        constexpr int kMostSteps = 8;
        const auto selection = [] {
            return UIKitExtensions::GetSelectedObject(engine::ToInt(App::M().Device().Primary()));
        };
        const auto isThere = [&] { return selection() != nullptr && selection()->Name() == name; };
        // The menu takes keys once it is open and has placed its selection; a loaded machine, or the other side's
        // popup over it, may hold that back for a while of the wall clock. A press that it did not take yet is made
        // again: only the steps that move the selection count.
        RunUntil([&] { return selection() != nullptr; }, "a selection on the menu", kNetworkFrames);
        const support::RealTimeBound bound;
        for (int steps = 0; steps < kMostSteps && !isThere() && bound.IsLeft();) {
            const engine::Node* before = selection();
            Press(step);
            RunFrames(2);
            if (selection() != before) {
                ++steps;
            } else {
                RunSeconds(0.5f);
            }
        }
        ASSERT_TRUE(isThere()) << "the selection never reached " << name;
    }

    /// Between two pitches, by the keyboard: the pause menu, once it is open on both sides. It is pressed for only
    /// until it shows: while it waits for the other side, a second Escape would resume the match.
    void OpenThePauseMenu() {
        RunUntil([] { return BallGameModel::IsValid() && BallGameModel::Instance()->IsValidSubstitutionTiming(); },
                 "a moment between pitches", kNetworkFrames);
        // The match may not be ready to pause for a moment yet.
        for (int press = 0; press < 20 && !IsShown(UIScreenID::ePauseMenu); ++press) {
            Press(Key::Escape);
            RunSeconds(1.0f);
        }
        RunUntil(IsThePauseMenuOpen, "the pause menu to open on both sides", kNetworkFrames);
    }

    /// Between two pitches, by the keyboard: the pause menu, then its Substitution.
    void OpenTheListFromThePauseMenu() {
        // The two sides meet at each step of the list, which waits for the slower: each step is given its time in the
        // game's own pace, as a person would give it.
        _isPacedLikeTheGame = true;
        OpenThePauseMenu();
        Reach("Substitution", Key::Down);
        Press(Key::Enter);
        RunUntil([] { return List() != nullptr; }, "the list", kNetworkFrames);
    }

    /// A popup of the catalogue or a question of a screen.
    bool IsAPopupUp() { return !Observe("popup").empty() || App::M().Popup().open(); }

    /// Answers the question on the screen with its first answer, by the keyboard.
    void AnswerYes() {
        RunUntil([this] { return IsAPopupUp(); }, "the question", kNetworkFrames);
        RunSeconds(1.0f);
        Press(Key::Left);
        Press(Key::Enter);
    }

    /// Leaves the screen of the preparation by its question, to the main menu.
    void LeaveByTheQuestion() {
        for (int press = 0; press < 20 && !IsAPopupUp(); ++press) {
            Press(Key::Escape);
            RunSeconds(1.0f);
        }
        AnswerYes();
        probe::WaitForScreen(*this, eTileMainMenuContext);
    }

    /// Goes on from each popup until the main menu is back.
    void GoOnToTheMainMenu(int mostFrames) {
        RunUntil([this] { return IsAPopupUp() || IsInContext(eTileMainMenuContext); }, "a popup", mostFrames);
        for (int press = 0; press < 60 && !IsInContext(eTileMainMenuContext); ++press) {
            Press(Key::Enter);
            RunSeconds(1.0f);
        }
        probe::WaitForScreen(*this, eTileMainMenuContext);
    }

    /// The side that did not pause: the other side's list comes up on its own screen, which it watches until the
    /// choice takes both back to their pause menus and then to the match; or it quits the match from there.
    void WatchTheOpponentsSubstitution(const std::filesystem::path& seen, bool quitsAtTheList) {
        _isPacedLikeTheGame = true;
        RunUntil([] { return List() != nullptr && List()->IsObserver(); }, "the opponent's list", 10 * kNetworkFrames);
        std::string said = "watched the list\n";
        Shoot("watched_list");
        if (quitsAtTheList) {
            // The watcher's way out of the list is the question whether to quit the match; the list takes no
            // press until both sides have built theirs.
            for (int press = 0; press < 20 && !IsAPopupUp(); ++press) {
                Press(Key::Escape);
                RunSeconds(1.0f);
            }
            AnswerYes();
            probe::WaitForScreen(*this, eTileMainMenuContext);
            engine::WriteTextFile(seen, said + "quit\n");
            return;
        }
        // Heard rather than looked at, from the moment the list is up: the other side may pause again before a slow
        // machine here has drawn a frame of the match in between, and his resume may close this pause menu in the
        // very frame in which it comes back.
        bool isClosed = false;
        const engine::Trackable listener;
        PauseMenuView::OnPauseMenuStateChange().Add(&listener, [&isClosed](PauseMenuView::PauseMenuState state) {
            isClosed |= state == PauseMenuView::PauseMenuState::CLOSED;
        });
        // The other side resumes in the first frame in which his menu takes the key, which may be before this menu
        // has met his: it closes all the same.
        RunUntil(
            [&isClosed] {
                return List() == nullptr &&
                       (isClosed || (IsShown(UIScreenID::ePauseMenu) && PauseMenuComponent::IsListeningToPeer()));
            },
            "the pause menu after the list", kNetworkFrames);
        RunUntil([&isClosed] { return isClosed; }, "the match after the pause", kNetworkFrames);
        PauseMenuView::OnPauseMenuStateChange().RemoveAll(&listener);
        RunSeconds(1.0f);
        said += PitcherAndBatter();
        // The other side quits the match: a popup says so here, and leads to the main menu.
        RunUntil([this] { return IsAPopupUp(); }, "the popup of the other side's quit", 10 * kNetworkFrames);
        said += Observe("popup") + "\n";
        engine::WriteTextFile(seen, said);
        GoOnToTheMainMenu(10 * kNetworkFrames);
    }

    /// The watcher's machine stands still as the list comes in, a few frames after it shows, and again as it goes
    /// out, for a while of the wall clock: long enough for the other side to choose from his, and then to bring up his
    /// next notice.
    static constexpr int kFramesBeforeTheStall = 2;
    static constexpr std::chrono::seconds kStallAtTheList{3};

    /// The side that does not answer: the notice of the other side's hurt batter, declined there, then the list it
    /// leads to, then a second notice, accepted there; each comes and goes here as there.
    void WatchTheOpponentsInjuries(const std::filesystem::path& seen) {
        _isPacedLikeTheGame = true;
        std::string said;
        for (const UIScreenID screen : {UIScreenID::eInGameInjuryNotification, UIScreenID::ePlayerSubstitution,
                                        UIScreenID::eInGameInjuryNotification}) {
            RunUntil([screen] { return IsShown(screen); }, "the opponent's screen", 10 * kNetworkFrames);
            if (screen == UIScreenID::ePlayerSubstitution) {
                // As a loaded machine may: the other side's choice reaches this list before it has finished coming in.
                RunFrames(kFramesBeforeTheStall);
                std::this_thread::sleep_for(kStallAtTheList);
            }
            said += fmt::format("{}\n", engine::EnumName(screen));
            if (said.size() < 40) {
                Shoot("watched_" + std::string(engine::EnumName(screen)));
            }
            if (screen == UIScreenID::ePlayerSubstitution) {
                // As a loaded machine may: the other side's next notice reaches this side while its list is still
                // going out.
                const PauseMenuFlowContextMgr& flow = PauseFlow::Manager();
                RunUntil([&flow, screen] { return !IsShown(screen) || flow.FinalContextUid() == 0; },
                         "the list to go out", kNetworkFrames);
                std::this_thread::sleep_for(kStallAtTheList);
            }
            RunUntil([screen] { return !IsShown(screen); }, "the opponent's screen to go", kNetworkFrames);
        }
        // The other side may have paused again, or left, before a starved machine here has run a frame of the match
        // in between.
        RunUntil(
            [this] {
                return PauseFlow::Manager().CurrentContext() == nullptr || IsShown(UIScreenID::ePauseMenu) ||
                       IsAPopupUp();
            },
            "the match again", kNetworkFrames);
        RunSeconds(1.0f);
        said += PitcherAndBatter();
        engine::WriteTextFile(seen, said);
        GoOnToTheMainMenu(10 * kNetworkFrames);
    }

    virtual const char* Role() const = 0;

    /// What pitches, swings and throws: the keyboard, or the mouse on the buttons of the screen.
    engine::DeviceKind _playsBy = engine::DeviceKind::Keyboard;
    /// Whatever the match waits for, one of the buttons on the screen answers it: a throw to first, a pitch or a
    /// swing. Between two plays none shows.
    void ClickWhatIsThere() {
        for (const char* node : {"PanelThrowing/First", "PanelPitching/Buttons/Pitch", "PanelBatting/Swing"}) {
            if (const engine::Node* button = engine::FindNode(node);
                button != nullptr && button->IsActiveInHierarchy()) {
                if (std::string_view(node) == "PanelPitching/Buttons/Pitch") {
                    ClickThePitch(*button);
                } else {
                    probe::ClickNode(*this, node);
                }
                return;
            }
        }
        // The buttons show while the mouse is in use.
        MoveMouse({0.5f, 0.5f});
        RunFrames(1);
    }

    /// A click on the pitch button, where a person sees it and no pitch is on its way, throws a pitch: on the side
    /// that watches the half, once the other side has heard of it. He clicks a moment after the button has come up.
    void ClickThePitch(const engine::Node& button) {
        const auto isPitched = [] { return BallGameModel::IsValid() && BallGameModel::Instance()->WasBallPitched(); };
        const auto isReady = [&] { return button.IsActiveInHierarchy() && !isPitched() && IsUncovered(button); };
        const auto seen = std::chrono::steady_clock::now();
        RunUntil([&] { return !isReady() || std::chrono::steady_clock::now() - seen > kReactionTime; },
                 "a person's reaction", 60 * kNetworkFrames);
        if (!isReady()) {
            RunFrames(1);
            return;
        }
        probe::ClickOn(*this, button);
        const auto clicked = std::chrono::steady_clock::now();
        RunUntil([&] { return isPitched() || std::chrono::steady_clock::now() - clicked > kMostPitchWait; },
                 "the pitch", 60 * kNetworkFrames);
        ++(isPitched() ? _pitchClicks.pitched : _pitchClicks.lost);
    }
    struct PitchClicks {
        int pitched = 0;
        int lost = 0;
    };
    PitchClicks _pitchClicks;
    /// On the wall clock: the click goes to the other side and its pitch comes back.
    static constexpr std::chrono::seconds kMostPitchWait{5};
    /// A person's; the side that plays the half starts each play a little after the side that watches shows it.
    static constexpr std::chrono::milliseconds kReactionTime{250};

    /// Whether a click at the middle of the button reaches it, and not the wipe of a screen laid over it.
    static bool IsUncovered(const engine::Node& button) {
        const engine::Vec2 middle = button.GetComponent<engine::Widget>()->WorldRect().Center();
        const engine::Vec3 place = UIManager::Instance()->UIKitCamera->WorldToViewportPoint({middle, 0.0f});
        const engine::Node* hit =
            engine::UiInput::Raycast(engine::Vec2(place.x, place.y) * engine::Global<engine::Screen>().Size());
        return hit != nullptr && hit->IsInside(button);
    }

    /// What goes on from the final score and the box score, by the device that this side leaves them with.
    engine::DeviceKind _endsBy = engine::DeviceKind::Keyboard;
    void GoOn() {
        switch (_endsBy) {
            case engine::DeviceKind::Controller:
                Press(engine::PadButton::South);
                break;
            case engine::DeviceKind::Pointer:
                // Between two screens no prompt shows.
                try {
                    probe::ClickPrompt(*this, InputUtils::eInput::UI_Select);
                } catch (const std::invalid_argument&) {
                    RunFrames(1);
                }
                break;
            case engine::DeviceKind::Keyboard:
                Press(Key::Enter);
                break;
        }
    }

    /// Not a check: with ZARVO_SHOTS set, writes what this side shows at the two sizes that the look is judged at.
    void Shoot(const std::string& name) {
        const char* folder = std::getenv("ZARVO_SHOTS");
        if (folder == nullptr) {
            return;
        }
        OpenRenderer();
        for (const auto [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
            engine::Global<engine::Screen>().ReportSize(width, height);
            RunFrames(20);
            SaveScreenshot(engine::Path(folder) /
                           fmt::format("{}_{}{}_{}x{}.png", Role(), _shotTitle, name, width, height));
        }
    }
    std::string _shotTitle;

    struct GivenRuns {
        eInningSide half;
        TeamSide side;
        int runs;
        bool isGiven = false;
    };
    std::vector<GivenRuns> _givenRuns;
    bool _hasBatted = false;
    TeamSide _winner = TeamSide::None;

    static std::vector<GivenRuns> ReadGivenRuns(const std::string& text) {
        std::vector<GivenRuns> given;
        std::istringstream each(text);
        for (std::string item; std::getline(each, item, ',');) {
            std::istringstream words(item);
            std::string half;
            std::string side;
            int runs = 0;
            words >> half >> side >> runs;
            given.push_back({half == "Top" ? eInningSide::Top : eInningSide::Bottom,
                             side == "Home" ? TeamSide::Home : TeamSide::Away, runs});
        }
        return given;
    }
    static std::string WriteGivenRuns(const std::vector<GivenRuns>& given) {
        std::string text;
        for (const GivenRuns& each : given) {
            text += fmt::format("{}{} {} {}", text.empty() ? "" : ",", engine::EnumName(each.half),
                                engine::EnumName(each.side), each.runs);
        }
        return text;
    }
    void GiveRuns(eInningSide half) {
        _hasBatted = true;
        for (GivenRuns& each : _givenRuns) {
            if (each.half == half && !std::exchange(each.isGiven, true)) {
                // The side is given the lead it is meant to have, whatever the two have scored by their own play
                // before; a match played on a loaded machine scores differently from one on an idle machine.
                const int behind = -Lead(each.side);
                for (int run = 0; run < std::max(behind, 0) + each.runs; ++run) {
                    MatchCheats::AddRun(*BallGameModel::Instance(), each.side);
                }
            }
        }
    }
    /// On the side that plays the half, as the side at bat scores: a lead given to the side in the field must last
    /// until the half ends, where the match reckons with it. A run that cuts it is made up at once, before an out that
    /// comes with it can end the half. A lead given in the top half lasts through the bottom half too, unless runs are
    /// given there: the away side's lead is reckoned with only once the home side has batted, and a home side that
    /// scores as many would take the match into extra innings. The side that plays the bottom half keeps it, though
    /// the other side gave it.
    void KeepTheGivenLeads() {
        BallGameModel& match = *BallGameModel::Instance();
        if (match.Inning() != 0) {
            return;
        }
        const bool areRunsGivenInTheHalf = std::ranges::any_of(
            _givenRuns, [&match](const GivenRuns& each) { return each.half == match.InningSide(); });
        for (const GivenRuns& each : _givenRuns) {
            const bool isInTheHalf = each.half == match.InningSide() && each.isGiven;
            const bool lastsFromTheTop =
                each.half == eInningSide::Top && match.InningSide() == eInningSide::Bottom && !areRunsGivenInTheHalf;
            if (const int shortOf = each.runs - Lead(each.side); (isInTheHalf || lastsFromTheTop) && shortOf > 0) {
                MatchCheats::AddRuns(match, each.side, shortOf);
            }
        }
    }
    static int Lead(TeamSide side) {
        const GameScore& score = *BallGameModel::Instance()->Score();
        return score.GetTotalTeamRuns(side) - score.GetTotalTeamRuns(TeamSideExt::OtherSide(side));
    }
    bool _leavesLast = false;
    bool _hurries = false;

    /// The home runs that the developers' switch gives this side, at its first swings at the plate.
    int _homeRunsToHit = 0;
    int _homeRunsHit = 0;
    /// For each home run, where the shot of a certain home run stood as the show began, and then all that the show
    /// wrote on its panel and its scoreboard, which both sides must agree on.
    std::vector<std::string> _homeRunNotes;
    std::string _shownHomeRun;
    eInningSide _halfOfThePitches = eInningSide::Top;
    int _pitchesOfTheHalf = 0;
    bool _wasPitched = false;

    /// From the second pitch of a half on: the books of a half are noted at the first pitch of the next, which
    /// must not score.
    bool IsHittingHomeRuns() const {
        const bool isPitched = BallGameModel::IsValid() && BallGameModel::Instance()->WasBallPitched();
        return _homeRunsHit < _homeRunsToHit && _pitchesOfTheHalf - (isPitched ? 1 : 0) >= 1 &&
               GameSetup::Current().GetOffenseDevice() != framework::Device::NetworkDevice;
    }
    void WatchTheHomeRuns(BallGameModel& match) {
        if (match.InningSide() != std::exchange(_halfOfThePitches, match.InningSide())) {
            _pitchesOfTheHalf = 0;
        }
        _pitchesOfTheHalf += match.WasBallPitched() && !std::exchange(_wasPitched, match.WasBallPitched()) ? 1 : 0;
        _wasPitched = match.WasBallPitched();
        if (match.Vozazezi()) {
            match.Vozazezi()->SetAlwaysHitHomeRun(IsHittingHomeRuns());
        }
        // The texts as they stand in the show's last frame.
        if (const engine::Node* show = engine::FindNode("HomeRunSequence")) {
            _shownHomeRun.clear();
            for (const engine::Label* label : show->GetComponentsInChildren<engine::Label>(true)) {
                _shownHomeRun += fmt::format("{}: {}\n", label->GetNode().Name(), label->Text());
            }
        } else if (!_shownHomeRun.empty()) {
            _homeRunNotes.push_back(std::exchange(_shownHomeRun, ""));
        }
    }
    static std::string WhereTheNoDoubterShotStands() {
        for (const engine::VirtualCamera* shot : engine::FindComponents<engine::VirtualCamera>(true)) {
            if (shot->GetNode().Name() == "NoDoubter") {
                return fmt::format("{} {} {}", shot->followOffset.x, shot->followOffset.y, shot->followOffset.z);
            }
        }
        return "no shot";
    }
    /// The notes of the two sides agree when their texts are the same, and their shots stand within a metre.
    static void ExpectTheSameHomeRuns(const std::vector<std::string>& host, const std::vector<std::string>& guest) {
        ASSERT_EQ(host.size(), guest.size()) << fmt::format("{}\n--\n{}", host, guest);
        for (std::size_t each = 0; each < host.size(); ++each) {
            std::istringstream hostShot(host[each]);
            std::istringstream guestShot(guest[each]);
            engine::Vec3 hostOffset;
            engine::Vec3 guestOffset;
            if (hostShot >> hostOffset.x >> hostOffset.y >> hostOffset.z &&
                guestShot >> guestOffset.x >> guestOffset.y >> guestOffset.z) {
                EXPECT_LT(engine::Distance(hostOffset, guestOffset), 1.0f)
                    << "the shot of the home run stands at " << host[each] << " for the side that plays it and at "
                    << guest[each] << " for the side that watches";
            } else {
                EXPECT_EQ(host[each], guest[each]);
            }
        }
    }

    /// How long after a press its effect shows on this side's screen: the swing of this side's batter, or the pitch
    /// of this side's pitcher, which the peer's game throws.
    struct Felt {
        int samples = 0;
        int frames = 0;
        double milliseconds = 0.0;

        void Add(int frameCount, double wall) {
            ++samples;
            frames += frameCount;
            milliseconds += wall;
        }
        std::string Describe() const {
            return samples == 0 ? "none"
                                : fmt::format("{:.1f} frames, {:.0f} ms of the wall clock, over {} presses",
                                              static_cast<double>(frames) / samples, milliseconds / samples, samples);
        }
    };

    void Feel() {
        if (!BallGameModel::IsValid() || !_press) {
            return;
        }
        const BallGameModel& match = *BallGameModel::Instance();
        const Runner* batter = match.CurrentBatter().Get();
        const bool isBatting = GameSetup::Current().GetOffenseDevice() != framework::Device::NetworkDevice;
        const bool isSwinging = batter != nullptr && batter->BattingState() == BattingState::Swinging;
        const bool isPitched = match.WasBallPitched();
        const int frames = engine::Time::Frame() - _press->frame;
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _press->wall).count();
        if (isBatting && isSwinging && !_feltSwinging) {
            _swingFelt.Add(frames, wall);
            _press.reset();
        } else if (!isBatting && isPitched && !_feltPitched) {
            _pitchFelt.Add(frames, wall);
            _press.reset();
        }
        _feltSwinging = isSwinging;
        _feltPitched = isPitched;
    }

    void TearDown() override {
        if (HasFailure() && !_gameLog.is_open()) {
            for (const std::string& line : _said) {
                std::fprintf(stderr, "%s\n", line.c_str());
            }
        }
    }

private:
    bool _isGameOver = false;
    int _peersPitches = 0;
    int _swings = 0;
    bool _wasSwinging = false;
    struct PressMoment {
        int frame = 0;
        std::chrono::steady_clock::time_point wall;
    };
    std::optional<PressMoment> _press;
    bool _feltSwinging = false;
    bool _feltPitched = false;
    Felt _swingFelt;
    Felt _pitchFelt;
    /// What the game said, shown only when the test fails.
    std::vector<std::string> _said;
    /// The peer's lines go out as they come, so that the test that started it shows them up to the moment it
    /// stopped, however it stopped.
    std::ofstream _gameLog{std::getenv(kGameLogVariable) != nullptr ? std::getenv(kGameLogVariable) : ""};
    const engine::LogSink _trace{[this](const engine::LogEntry& entry) {
        _said.push_back(fmt::format("[{}] {}: {}", Role(), entry.channel, entry.text));
        if (_gameLog.is_open()) {
            _gameLog << _said.back() << std::endl;
        }
        if (_allowsIdlePlays && engine::Contains(entry.text, kIdlePlay) && !std::exchange(_hasIdlePlays, true)) {
            ExpectError(kIdlePlay);
        }
    }};

protected:
    /// A ranked game fields by hand, and the presses of these tests never run a fielder to the ball: the game ends
    /// such a play itself once its runners have stood still for a while, and says so as an error.
    static constexpr const char* kIdlePlay = "runners have been idle";
    bool _allowsIdlePlays = false;
    bool _hasIdlePlays = false;
};

/// The program of this test, started again as the other side.
class Peer {
public:
    Peer(const std::filesystem::path& folder, const std::string& test, const std::vector<std::string>& variables)
        : _log(folder / "peer.log"), _gameLog(folder / "peer-game.log") {
        std::vector<std::string> command{"sh", "-c", "exec \"$0\" \"$@\" > \"" + _log.string() + "\" 2>&1", "env"};
        command.insert(command.end(), variables.begin(), variables.end());
        command.push_back(std::string(kGameLogVariable) + "=" + _gameLog.string());
        command.push_back(std::filesystem::read_symlink("/proc/self/exe").string());
        command.push_back("--gtest_filter=" + test);
        _process.emplace(command);
    }
    Peer(const Peer&) = delete;
    ~Peer() {
        // Whatever happened, what the peer said goes with a failure.
        if (::testing::Test::HasFailure() || std::uncaught_exceptions() > 0) {
            std::fprintf(stderr, "--- the peer said (%s):\n%s\n--- and its game:\n%s\n", HowItStands().c_str(),
                         Said().c_str(), engine::TryReadTextFile(_gameLog).value_or("").c_str());
        }
    }

    std::string Said() const {
        std::ifstream in(_log);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    int Wait() { return _process->Wait(); }
    bool HasEnded() { return _process->HasEnded(); }
    void Kill() { _process->Kill(); }
    /// A peer that a crash ended says nothing of it itself.
    std::string HowItStands() {
        if (!HasEnded()) {
            return "it is still running";
        }
        const int code = Wait();
        return code < 0 ? "a signal ended it" : fmt::format("it ended with {}", code);
    }

private:
    std::filesystem::path _log;
    std::filesystem::path _gameLog;
    std::optional<support::ChildProcess> _process;
};

std::string Variable(const char* name, const std::string& value) {
    return std::string(name) + "=" + value;
}

/// The parent's side of each test below; the peer is started by it.
class OnlineMatch : public OnlineSide {
protected:
    using OnlineSide::OnlineSide;

    const char* Role() const override { return "host"; }

    /// Hosts on a port that the system picks, so that no other test's socket can hold it; `HostingPort` tells which.
    void HostFromTheMainMenu() {
        ListenOnAnyPort();
        probe::ClickNode(*this, "Online");
        RunSeconds(1.0f);
        probe::ClickText(*this, "Host a Friendly Game");
        probe::WaitForScreen(*this, eFriendlyModeContext);
        ASSERT_TRUE(MultiplayerManager::IsHost());
    }

    /// Opens the join screen from the main menu and empties its address field.
    void OpenJoinWithAnEmptyAddress() {
        probe::ClickNode(*this, "Online");
        RunSeconds(1.0f);
        probe::ClickText(*this, "Join a Friend");
        RunSeconds(1.0f);
        for (int letter = 0; letter < 30; ++letter) {
            Press(Key::Backspace);
        }
    }

    /// Types, on the join screen of the main menu, an address where nobody hosts, and joins it.
    void JoinWhereNobodyHosts() {
        OpenJoinWithAnEmptyAddress();
        Type("127.0.0.1:" + std::to_string(support::FreeUdpPort()));
        Press(Key::Enter);
    }

    /// Plays on until a guest who stops in the middle of the match has ended. What this side sent last reaches him
    /// only while it runs: over a lossy link a lost message is sent again by a side that runs, and not by one that
    /// only waits.
    int WaitForTheGuestInMidMatch(Peer& guest) {
        RunUntil([&guest] { return guest.HasEnded(); }, "the guest to note his books", 2 * kNetworkFrames);
        return guest.Wait();
    }

    /// Hosts a guest started with these further words, plays the first halves of a match of one inning against him
    /// and expects the same books on both sides; returns this side's.
    std::string PlayHalvesWithTheSameBooks(std::size_t halves, std::vector<std::string> words) {
        probe::BootToMainMenu(*this);
        HostFromTheMainMenu();
        const std::filesystem::path books = UserFolder() / "guest-books.txt";
        words.insert(words.end(),
                     {Variable(kRoleVariable, "guest"), Variable(kHostPortVariable, std::to_string(HostingPort())),
                      Variable(kBooksVariable, books.string()), Variable(kHalvesVariable, std::to_string(halves))});
        Peer guest(UserFolder(), "OnlinePeer.*", words);
        WaitForConnection();
        ChooseOneInning();
        PrepareAndStart();
        std::string hostBooks;
        for (const std::string& each : PlayToTheBoxScore(halves)) {
            hostBooks += each + "--\n";
        }
        EXPECT_EQ(WaitForTheGuestInMidMatch(guest), 0);
        EXPECT_EQ(hostBooks, engine::ReadTextFile(books));
        return hostBooks;
    }

    /// A club selection whose options give a match of one inning, as the one who hosts sets them.
    void ChooseOneInning() {
        // The screen starts again as the guest arrives, and options chosen before that are lost: the guest must be
        // seen on it first, however long his side takes on a loaded machine.
        RunSeconds(3.0f);
        probe::WaitForScreen(*this, eFriendlyModeContext);
        RunUntil([] { return engine::FindNode("EmptySeat") == nullptr; }, "the guest on the club select",
                 20 * kNetworkFrames);
        RunSeconds(1.0f);
        probe::WaitForScreen(*this, eFriendlyModeContext);
        Press(Key::C);
        RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() != nullptr; }, "the options");
        RunSeconds(1.0f);
        for (int step = 0; step < 4 * GameSetup::kDefaultNbInnings && App::M().Settings().GameLength().GetValue() > 1;
             ++step) {
            probe::ClickNode(*this, "Innings/Prev");
            RunFrames(4);
        }
        Press(Key::Escape);
        RunUntil([] { return Popup_TeamSelectionOptionsVariables::CurrentInstance() == nullptr; },
                 "the options to close");
        ASSERT_EQ(GameSetup::Current().NbInnings(), 1);
    }

    /// The peer is gone in the middle of the match: a popup says so, and it leads to the main menu, where a new match
    /// can be hosted.
    void SurviveThePeer(Peer& peer) {
        // Whoever pitches first, this side presses too.
        for (int press = 0; press < 120 && !WasPitched(); ++press) {
            Press(Key::Space);
            RunSeconds(1.0f);
        }
        ASSERT_TRUE(WasPitched());
        RunSeconds(2.0f);
        peer.Kill();
        // The link gives up on a silent peer after a while of the wall clock.
        RunUntil([this] { return !Observe("popup").empty(); }, "the popup about the peer", kSilenceFrames);
        for (int press = 0; press < 60 && !IsInContext(eTileMainMenuContext); ++press) {
            Press(Key::Enter);
            RunSeconds(1.0f);
        }
        probe::WaitForScreen(*this, eTileMainMenuContext);
        EXPECT_FALSE(MultiplayerManager::IsConnected());
        HostFromTheMainMenu();
        EXPECT_TRUE(MultiplayerManager::HasConnection());
    }

    static bool WasPitched() { return BallGameModel::IsValid() && BallGameModel::Instance()->WasBallPitched(); }

    /// The main user's roster option, as one who has loaded his own edited rosters has it.
    static void UseOwnRosters() {
        Session::Current().MainUser()->Options()->SetRosterType(eRosterType::Current);
        PlayerDataManager::Instance()->SetRosterType(eRosterType::Current);
    }
    static eRosterType RosterOption() { return Session::Current().MainUser()->Options()->RosterType(); }

    /// An online match is played on the shipped rosters on both sides, whatever rosters the host has chosen.
    static void ExpectTheShippedRosters() {
        EXPECT_EQ(RosterOption(), eRosterType::Original);
        for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
            EXPECT_EQ(GameSetup::Current().GetRosterType(side), eRosterType::Original);
        }
    }

    static constexpr int kSilenceFrames = 60 * 60 * probe::kFramesPerSecond;
};

probe::RunOptions PeerOptions() {
    probe::RunOptions options;
    const char* role = std::getenv(kRoleVariable);
    const char* port = std::getenv(kHostPortVariable);
    if (role != nullptr && port != nullptr && std::string(role) == "guest") {
        options.arguments = {MultiplayerManager::kJoinArgument, std::string("127.0.0.1:") + port};
    }
    return options;
}

/// The side that a test below starts as a second process; on its own it has nobody to play.
class OnlinePeer : public OnlineSide {
protected:
    OnlinePeer() : OnlineSide(PeerOptions()) {}
    const char* Role() const override { return _isGuest || _isRanked ? "guest" : "host"; }

    void SetUp() override {
        const char* role = std::getenv(kRoleVariable);
        if (role == nullptr) {
            GTEST_SKIP() << "started by the tests of two processes";
        }
        _isGuest = std::string(role) == "guest";
        _isRanked = std::string(role) == "ranked";
        if (const char* given = std::getenv(kGivenRunsVariable)) {
            _givenRuns = ReadGivenRuns(given);
            _shotTitle = engine::Replace(engine::Replace(given, " ", "_"), ",", "_") + "_";
        }
        _leavesLast = std::getenv(kLeavesLastVariable) != nullptr;
        if (const char* seconds = std::getenv(kStallsVariable)) {
            _stallSeconds = std::stof(seconds);
        }
        _hurries = std::getenv(kHurriesVariable) != nullptr;
        if (const char* homeRuns = std::getenv(kHomeRunsVariable)) {
            _homeRunsToHit = std::stoi(homeRuns);
        }
        if (const char* device = std::getenv(kPlaysByVariable)) {
            _playsBy = std::string(device) == "Pointer" ? engine::DeviceKind::Pointer : engine::DeviceKind::Keyboard;
        }
        if (const char* device = std::getenv(kEndsByVariable)) {
            _endsBy = std::string(device) == "Pointer" ? engine::DeviceKind::Pointer : engine::DeviceKind::Controller;
        }
    }

    bool _isGuest = true;
    bool _isRanked = false;
};

TEST_F(OnlineMatch, TwoProcessesPlayAnInningWithTheSameBooks) {
    // A match of one inning that is tied goes on, for as many innings as chance gives: both compare the first.
    std::fprintf(stderr, "%s", PlayHalvesWithTheSameBooks(2, {}).c_str());
}

// Each side pitches, swings and throws by clicking the buttons on its screen: the pitches of the side that does not
// play the half reach the side that does, and both keep the same books.
// Each side's batter hits two home runs, mashing the key before the pitch too. Each home run is followed by the
// next pitch on both sides, as the books of the halves show, and it is shown alike on both: the shot that follows the
// ball stands where the side that plays aims it, and the side that watches writes the same batter, figures and score
// on its panel and its scoreboard, though the figures reach it before it has built them.
TEST_F(OnlineMatch, EachHomeRunIsShownAlikeOnBothSidesAndTheMatchGoesOn) {
    _homeRunsToHit = 2;
    const std::filesystem::path notes = UserFolder() / "guest-home-runs.txt";
    PlayHalvesWithTheSameBooks(2, {Variable(kHomeRunsVariable, std::to_string(_homeRunsToHit)),
                                   Variable(kHomeRunNotesVariable, notes.string())});
    std::vector<std::string> guest;
    const std::string written = engine::ReadTextFile(notes);
    for (std::size_t from = 0; from <= written.size();) {
        const std::size_t to = std::min(written.find("\n==\n", from), written.size());
        guest.push_back(written.substr(from, to - from));
        from = to + 4;
    }
    EXPECT_EQ(std::ranges::count(_homeRunNotes, "no shot"), 0);
    // A batter who mashes the key may strike out before his second home run.
    EXPECT_GE(_homeRunNotes.size(), 2 * 2) << "a home run of each side, each with its shot and its show";
    ExpectTheSameHomeRuns(_homeRunNotes, guest);
}

// Each click on the pitch button throws its pitch, also where the side that plays the half runs its frames more
// slowly than the side that pitches, and so takes in several of its input records in one frame.
TEST_F(OnlineMatch, AnInningIsPlayedByTheMouseOnBothSides) {
    _playsBy = engine::DeviceKind::Pointer;
    _leastFrame = std::chrono::microseconds(4'000);
    const std::filesystem::path clicks = UserFolder() / "guest-pitch-clicks.txt";
    PlayHalvesWithTheSameBooks(
        2, {Variable(kPlaysByVariable, "Pointer"), Variable(kPitchClicksVariable, clicks.string())});
    const std::string guest = engine::ReadTextFile(clicks);
    int pitched = 0;
    int lost = 0;
    ASSERT_EQ(std::sscanf(guest.c_str(), "%d %d", &pitched, &lost), 2) << guest;
    EXPECT_GT(pitched, 0);
    EXPECT_EQ(lost, 0) << "of the guest's clicks on the pitch button, " << pitched << " threw their pitches";
    EXPECT_GT(_pitchClicks.pitched, 0);
    EXPECT_EQ(_pitchClicks.lost, 0) << "of the host's clicks on the pitch button, " << _pitchClicks.pitched
                                    << " threw their pitches";
}

// A machine loaded enough to stand still for a while: as the match is set up the guest stops for longer than the
// host's unpaced frames would take to use up a meeting's patience. The host waits at the meeting as the game would,
// and both play the first half alike.
TEST_F(OnlineMatch, AGuestWhoseMachineStandsStillAsTheMatchIsSetUpIsWaitedFor) {
    PlayHalvesWithTheSameBooks(1, {Variable(kStallsVariable, "12")});
}

TEST_F(OnlineMatch, TheHostOfAGuestWhoDiesGetsAPopupTheMainMenuAndHostsAgain) {
    probe::BootToMainMenu(*this);
    UseOwnRosters();
    HostFromTheMainMenu();
    const int port = HostingPort();
    Peer guest(UserFolder(), "OnlinePeer.*",
               {Variable(kRoleVariable, "guest"), Variable(kHostPortVariable, std::to_string(port))});
    WaitForConnection();
    PrepareAndStart();
    ExpectTheShippedRosters();
    SurviveThePeer(guest);
    // The menus show and play his own rosters again.
    EXPECT_EQ(RosterOption(), eRosterType::Current);
    EXPECT_EQ(PlayerDataManager::Instance()->RosterType(), eRosterType::Current);
}

TEST_F(OnlineMatch, TheGuestOfAHostWhoDiesGetsAPopupTheMainMenuAndHostsAgain) {
    // The peer writes the port on which it hosts.
    const std::filesystem::path hosting = UserFolder() / "hosting";
    Peer host(UserFolder(), "OnlinePeer.*",
              {Variable(kRoleVariable, "host"), Variable(kHostingVariable, hosting.string())});
    probe::BootToMainMenu(*this);
    // Joined as a person would, from the Online entry.
    int port = 0;
    RunUntil(
        [&] {
            port = std::filesystem::exists(hosting) ? std::atoi(engine::ReadTextFile(hosting).c_str()) : 0;
            return port > 0;
        },
        "the peer to host", kNetworkFrames);
    probe::ClickNode(*this, "Online");
    RunSeconds(1.0f);
    probe::ClickText(*this, "Join a Friend");
    RunSeconds(1.0f);
    for (int letter = 0; letter < 30; ++letter) {
        Press(Key::Backspace);
    }
    Type("127.0.0.1:" + std::to_string(port));
    Press(Key::Enter);
    WaitForConnection();
    EXPECT_TRUE(MultiplayerManager::IsGuest());
    // What the host decides for the match, the guest keeps with the user who stands for the host on this side.
    const Session& session = Session::Current();
    ASSERT_NE(session.FindUser(framework::Device::NetworkDevice), nullptr);
    EXPECT_EQ(session.HostUser(), session.FindUser(framework::Device::NetworkDevice));
    PrepareAndStart();
    SurviveThePeer(host);
    EXPECT_EQ(session.HostUser(), session.MainUser()) << "back in the menus, alone";
}

// The one who hosts a friendly is shown where his friend joins him; typed as it stands on the friend's join screen, it
// joins.
TEST_F(OnlineMatch, AGuestWhoTypesTheAddressThatTheHostIsShownJoinsHim) {
    if (engine::Network::LocalAddresses().empty()) {
        GTEST_SKIP() << "a machine on no network has no address to give";
    }
    const std::filesystem::path shown = UserFolder() / "shown-address";
    Peer host(UserFolder(), "OnlinePeer.*",
              {Variable(kRoleVariable, "host"), Variable(kShownAddressVariable, shown.string()),
               Variable(kStayVariable, "yes")});
    probe::BootToMainMenu(*this);
    std::string text;
    RunUntil(
        [&] {
            text = std::filesystem::exists(shown) ? engine::ReadTextFile(shown) : "";
            return !text.empty();
        },
        "the peer to host", 10 * kNetworkFrames);
    // "Your friend joins at 192.168.1.20:25000", and maybe more addresses after it.
    const std::size_t digit = text.find_first_of("0123456789");
    ASSERT_NE(digit, std::string::npos) << text;
    const std::string address = text.substr(digit, text.find(' ', digit) - digit);
    ASSERT_TRUE(PeerAddress::Parse(address, PeerAddress::kDefaultPort).has_value()) << text;

    probe::ClickNode(*this, "Online");
    RunSeconds(1.0f);
    probe::ClickText(*this, "Join a Friend");
    RunSeconds(1.0f);
    for (int letter = 0; letter < 30; ++letter) {
        Press(Key::Backspace);
    }
    Type(address);
    Press(Key::Enter);
    WaitForConnection();
    EXPECT_TRUE(MultiplayerManager::IsGuest());
    RunUntil([] { return IsInContext(eFriendlyModeContext); }, "the club select", kNetworkFrames);
    RunSeconds(2.0f);
    Press(Key::Escape);
    AnswerYes();
    GoOnToTheMainMenu(kNetworkFrames);
    EXPECT_EQ(host.Wait(), 0);
}

TEST_F(OnlineMatch, JoiningAnAddressWhereNobodyHostsSaysSoAndLeavesTheMenuAtHand) {
    probe::BootToMainMenu(*this);
    JoinWhereNobodyHosts();
    // Nobody listening there is known at once; where nothing answers at all, the link waits a few seconds.
    WaitFor("popup", "FriendlyJoinFailed", kNetworkFrames);
    Press(Key::Enter);
    RunUntil([this] { return Observe("popup").empty(); }, "the popup to close");
    probe::WaitForScreen(*this, eTileMainMenuContext);
    EXPECT_FALSE(MultiplayerManager::HasConnection());
    // Nothing is left locked: the Online entry opens again.
    probe::ClickNode(*this, "Online");
    RunSeconds(1.0f);
    probe::ClickText(*this, "Join a Friend");
}

// Typed fast, the last figure of an address and Enter come in one frame: the join goes to the whole address.
TEST_F(OnlineMatch, TheLastLetterTypedWithEnterIsPartOfTheAddressJoined) {
    probe::BootToMainMenu(*this);
    OpenJoinWithAnEmptyAddress();
    const std::string address = "127.0.0.1:" + std::to_string(support::FreeUdpPort());
    Type(address.substr(0, address.size() - 1));
    RunFrames(2);
    Type(address.substr(address.size() - 1));
    Press(Key::Enter);
    EXPECT_EQ(engine::Global<engine::Settings>().GetString(PeerAddress::kLastJoinedSetting), address);
    WaitFor("popup", "FriendlyJoinFailed", kNetworkFrames);
}

// A second copy of the game on one computer finds the port taken by the first, which hosts already: it says that it
// could not host, not that a player it never looked for could not be reached, and the menu is at hand again.
TEST_F(OnlineMatch, AGameWhosePortIsTakenSaysThatItCouldNotHostAndLeavesTheMenuAtHand) {
    engine::PeerLink firstCopy;
    ASSERT_EQ(firstCopy.Listen(0), engine::NetworkError::NoError);
    engine::Reflected::Of(MultiplayerManager::Get()).FindField("_enginePort").Set(firstCopy.Port());
    ExpectError("Network.InitializeServer failed");
    probe::BootToMainMenu(*this);
    probe::ClickNode(*this, "Online");
    RunSeconds(1.0f);
    probe::ClickText(*this, "Host a Friendly Game");
    WaitFor("popup", "HostConnectionFailed", kNetworkFrames);
    RunSeconds(1.0f);
    std::vector<std::string> shown;
    for (const engine::Label* label : engine::FindComponents<engine::Label>()) {
        if (label->GetNode().IsActiveInHierarchy()) {
            shown.push_back(label->Text());
        }
    }
    EXPECT_TRUE(std::ranges::any_of(shown, [](const std::string& text) {
        return text.find("could not host") != std::string::npos;
    })) << fmt::format("{}", fmt::join(shown, " | "));
    EXPECT_FALSE(std::ranges::any_of(
        shown, [](const std::string& text) { return text.find("could not be reached") != std::string::npos; }));
    EXPECT_FALSE(MultiplayerManager::HasConnection());
    Press(Key::Enter);
    RunUntil([this] { return Observe("popup").empty(); }, "the popup to close");
    probe::WaitForScreen(*this, eTileMainMenuContext);
    probe::ClickNode(*this, "Online");
    RunSeconds(1.0f);
    probe::ClickText(*this, "Join a Friend");
}

// The invitation that a person takes up on the join screen goes through the platform, which lets him play online, and
// the screens, which show the loading sign while he joins and ask him for the rosters before he does; the match to come
// is told that he joins the lobby rather than creating it, and which notice the rosters' update leaves.
TEST_F(OnlineMatch, AnInvitationTakenUpAsksForTheRostersAndJoinsAsTheGuestUnderTheLoadingSign) {
    probe::BootToMainMenu(*this);
    GameSetup::Current().SetIsFriendlyLobbyCreator(true);
    GameSetup::Current().SetRosterDownloadCompletePoupupString({});

    JoinWhereNobodyHosts();
    RunUntil([] { return App::M().Alerts().LoadingIcon().Visible(); }, "the loading sign", kNetworkFrames);
    EXPECT_FALSE(GameSetup::Current().IsFriendlyLobbyCreator());
    EXPECT_EQ(GameSetup::Current().RosterDownloadCompletePoupupString(),
              UILocalization::kRosterUpdateResultRosterUpdated());
    WaitFor("popup", "FriendlyJoinFailed", kNetworkFrames);
    // Nobody listening is known at once, maybe while the save of the roster check still shows its own sign.
    RunUntil([] { return !App::M().Alerts().LoadingIcon().Visible(); }, "the loading sign to go", kNetworkFrames);
}

// The join screen offers the last address joined, where nobody hosts: by the controller alone, and by the mouse alone,
// the join ends on the popup that says so, and the main menu is at hand again after it.
TEST_F(OnlineMatch, AJoinWhereNobodyHostsEndsOnItsPopupByControllerAndByMouse) {
    using enum engine::PadButton;
    probe::BootToMainMenu(*this);
    engine::Global<engine::Settings>().SetString(PeerAddress::kLastJoinedSetting,
                                                 "127.0.0.1:" + std::to_string(support::FreeUdpPort()));
    const auto expectThePopupAndTheMenu = [this](const std::function<void()>& answer) {
        // Nobody listening there is known at once; where nothing answers at all, the link waits a few seconds.
        WaitFor("popup", "FriendlyJoinFailed", kNetworkFrames);
        answer();
        RunUntil([this] { return Observe("popup").empty(); }, "the popup to close");
        probe::WaitForScreen(*this, eTileMainMenuContext);
        EXPECT_FALSE(MultiplayerManager::HasConnection());
        EXPECT_FALSE(App::M().Alerts().LoadingIcon().Visible()) << "the loading sign stays up";
    };

    // From the first tile to Online Play, the popup's second entry, and the join screen's button.
    for (const engine::PadButton press : {Right, Down, Down, Right, South, Down, South}) {
        Press(press);
        RunSeconds(0.5f);
    }
    ASSERT_NE(engine::FindNode("JoinButton"), nullptr) << "the join screen";
    Press(South);
    expectThePopupAndTheMenu([this] { Press(South); });

    probe::ClickNode(*this, "Online");
    RunSeconds(1.0f);
    probe::ClickText(*this, "Join a Friend");
    RunSeconds(1.0f);
    probe::ClickNode(*this, "JoinButton");
    expectThePopupAndTheMenu([this] { probe::ClickText(*this, "OK"); });
}

// The person who hosts is told the address that his friend types to join him.
TEST_F(OnlineMatch, AHostIsToldTheAddressAtWhichHisFriendJoins) {
    probe::BootToMainMenu(*this);
    HostFromTheMainMenu();
    RunSeconds(1.0f);
    const engine::Node* shown = engine::FindNode("EmptySeat/Address");
    ASSERT_NE(shown, nullptr);
    const std::vector<std::string> addresses = engine::Network::LocalAddresses();
    // A machine on no network has no address to give.
    ASSERT_EQ(shown->IsActiveInHierarchy(), !addresses.empty());
    for (const std::string& address : addresses) {
        EXPECT_NE(shown->GetComponent<engine::Label>()->Text().find(address + ":" + std::to_string(HostingPort())),
                  std::string::npos)
            << address;
    }
}

TEST_F(OnlineMatch, AHostWhoIsReadyBeforeTheGuestComesSeesHimArrive) {
    // At the game's own pace, so that the wait below is what the person who hosts sees.
    _isPacedLikeTheGame = true;
    probe::BootToMainMenu(*this);
    HostFromTheMainMenu();
    const int port = HostingPort();
    RunSeconds(3.0f);
    Press(Key::Enter);
    RunSeconds(1.0f);
    ASSERT_TRUE(engine::FindNode("EmptySeat") != nullptr) << "the seat of the guest is shown as empty";
    RunSeconds(5.0f);
    Peer guest(UserFolder(), "OnlinePeer.*",
               {Variable(kRoleVariable, "guest"), Variable(kHostPortVariable, std::to_string(port)),
                Variable(kStayVariable, "yes")});
    WaitForConnection();
    const auto linked = std::chrono::steady_clock::now();
    const int linkedFrame = engine::Time::Frame();
    // The guest loads the same screen, and the two say hello.
    RunUntil([] { return engine::FindNode("EmptySeat") == nullptr; }, "the guest on the club select", kNetworkFrames);
    std::fprintf(stderr, "[host] the guest was seen %d frames, %.0f ms of the wall clock, after the link\n",
                 engine::Time::Frame() - linkedFrame,
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - linked).count());
    EXPECT_TRUE(MultiplayerManager::IsConnected());
}

// The friend's device tells this one of his club when he arrives, and from then on only its words move the right side:
// his reel, his readiness, and his card, which shows the page that this player's card shows.
TEST_F(OnlineMatch, AFriendWhoArrivesTakesTheRightSideWithHisClubAndOnlyHisWordsMoveIt) {
    probe::BootToMainMenu(*this);
    HostFromTheMainMenu();
    RunSeconds(1.0f);
    TeamSelectionPrefabVariables& teams = *UIScreenFactory::TeamSelectionViewInstance()->PrefabVariables();
    PreparationRemoteCalls& friendsDevice = *engine::FindComponent<PreparationRemoteCalls>();
    const auto isOnSecondPage = [](const TeamSelectionPrefabVariables::playerTeam& side) {
        return side.StatPanel->GetComponent<engine::Animator>()->CurrentState().IsName("Page2");
    };
    const auto otherClub = [](eTeam team, int step) { return eTeam{(engine::ToInt(team) + step) % kClubCount}; };
    ASSERT_TRUE(TeamSelectionPrefabVariables::IsOnlineGame());
    ASSERT_FALSE(teams.player2.button->IsActive()) << "the friend's seat is taken before he came";
    Press(Key::Z);
    RunSeconds(0.5f);
    ASSERT_TRUE(isOnSecondPage(teams.player1));

    const eTeam his = otherClub(teams.GetSelectedTeamP2(), 5);
    friendsDevice.RPC_TeamSelection_InitFriendOpponentTeamSide(engine::ToInt(his));
    RunSeconds(1.5f);
    EXPECT_EQ(teams.GetSelectedTeamP2(), his);
    EXPECT_TRUE(teams.player2.button->IsActive());
    EXPECT_TRUE(isOnSecondPage(teams.player2)) << "the friend's card shows another page than this player's";
    ASSERT_NE(teams.FigureOf(PlayingUser::Player2)->UniformInfo(), nullptr);
    EXPECT_EQ(eTeamExtension::GetTeamFromUniform(teams.FigureOf(PlayingUser::Player2)->UniformInfo()->Id), his);

    const eTeam own = teams.GetSelectedTeamP1();
    Press(Key::Down);
    RunSeconds(0.5f);
    EXPECT_NE(teams.GetSelectedTeamP1(), own);
    EXPECT_EQ(teams.GetSelectedTeamP2(), his);
    const eTeam looked = otherClub(his, 3);
    friendsDevice.RPC_TeamSelection_SetFriendOpponentTeamFocus(engine::ToInt(looked));
    RunSeconds(0.5f);
    EXPECT_EQ(teams.GetSelectedTeamP2(), looked);

    // A ready player's keys do not pass to the friend's reel, as they would to the computer's.
    Press(Key::P);
    RunSeconds(0.5f);
    ASSERT_TRUE(teams.player1.madeSelection);
    Press(Key::Down);
    RunSeconds(0.5f);
    EXPECT_EQ(teams.GetSelectedTeamP2(), looked);

    const eTeam chosen = otherClub(looked, 7);
    friendsDevice.RPC_TeamSelection_SetFriendOpponentTeamSelection(engine::ToInt(chosen));
    RunSeconds(0.5f);
    EXPECT_EQ(teams.GetSelectedTeamP2(), chosen);
    EXPECT_TRUE(teams.player2.madeSelection);
    friendsDevice.RPC_TeamSelection_SetFriendOpponentState(engine::ToInt(TeamSelectionView::PlayerState::eTeamNav),
                                                           false);
    RunSeconds(0.5f);
    EXPECT_FALSE(teams.player2.madeSelection);
}

/// The host of a friendly game, who counts by name the calls that his club select sends to the friend who came.
class OnlineClubSelectCalls : public OnlineMatch {
protected:
    OnlineClubSelectCalls() : OnlineMatch({.arguments = {std::string(GlobalData::kDebugArgument)}}) {}
    ~OnlineClubSelectCalls() override { MultiplayerManager::Shared().IsConnected = false; }

    static int Sent(const std::string& name) {
        const std::map<std::string, int>& counts = RPCManager::Instance()->TotalRPCSentPerName();
        const auto found = counts.find(name);
        return found == counts.end() ? 0 : found->second;
    }
};

// The friend sees this side's figure as it is here: a reel held turning hides it on his screen, and the figure dressed
// once the reel is let go reaches him as one head and one uniform. His own side is never sent back to him.
TEST_F(OnlineClubSelectCalls, AHeldReelHidesTheFigureOnTheFriendsScreenUntilTheDressedOneIsSent) {
    probe::BootToMainMenu(*this);
    HostFromTheMainMenu();
    RunSeconds(1.0f);
    PreparationRemoteCalls& friendsDevice = *engine::FindComponent<PreparationRemoteCalls>();
    TeamSelectionPrefabVariables& teams = *UIScreenFactory::TeamSelectionViewInstance()->PrefabVariables();
    const auto otherClub = [](eTeam team, int step) { return eTeam{(engine::ToInt(team) + step) % kClubCount}; };
    friendsDevice.RPC_TeamSelection_InitFriendOpponentTeamSide(engine::ToInt(otherClub(teams.GetSelectedTeamP2(), 5)));
    RunSeconds(1.5f);
    // From here on the link is taken as made, so that what the screen sends is counted.
    MultiplayerManager::Shared().IsConnected = true;
    RPCManager& gate = *RPCManager::Instance();
    gate.Enabled = true;
    gate.Reset();

    Hold(Key::Down);
    RunSeconds(1.5f);
    EXPECT_GT(Sent("RPC_UpdatePlayerVisibility"), 0);
    EXPECT_EQ(Sent("RPC_UpdateHead"), 0) << "a figure was sent while the reel turned";
    EXPECT_EQ(Sent("RPC_UpdateUniformType"), 0);
    Hold(Key::Down, false);
    RunSeconds(1.5f);
    EXPECT_EQ(Sent("RPC_UpdateHead"), 1);
    EXPECT_EQ(Sent("RPC_UpdateUniformType"), 1);

    gate.Reset();
    friendsDevice.RPC_TeamSelection_SetFriendOpponentTeamFocus(engine::ToInt(otherClub(teams.GetSelectedTeamP2(), 3)));
    RunSeconds(1.5f);
    EXPECT_EQ(Sent("RPC_UpdateHead"), 0) << "the friend's own side was sent back to him";
    EXPECT_EQ(Sent("RPC_UpdatePlayerVisibility"), 0);
}

// The friend who leaves before the match, by the question of the club select or of the starting pitchers, is said to
// have left: the other side does not take it for a lost link.
TEST_F(OnlineMatch, AFriendWhoLeavesBeforeTheMatchIsSaidToHaveLeftAndNotToHaveLostTheLink) {
    // At the game's own pace, at which the link had not yet sent the news when it was ended.
    _isPacedLikeTheGame = true;
    probe::BootToMainMenu(*this);
    struct Case {
        eGameFlowContext screen;
        bool isTheGuestLeaving;
    };
    for (const Case each : {Case{eFriendlyModeContext, false}, Case{eFriendlyChoosePitcherContext, false},
                            Case{eFriendlyChoosePitcherContext, true}}) {
        SCOPED_TRACE(fmt::format("{}, {} leaves", engine::EnumName(each.screen),
                                 each.isTheGuestLeaving ? "the guest" : "the host"));
        HostFromTheMainMenu();
        const std::filesystem::path seen = UserFolder() / "guest-seen.txt";
        const std::string screen = std::to_string(engine::ToInt(each.screen));
        Peer guest(UserFolder(), "OnlinePeer.*",
                   {Variable(kRoleVariable, "guest"), Variable(kHostPortVariable, std::to_string(HostingPort())),
                    each.isTheGuestLeaving ? Variable(kLeavesOnVariable, screen)
                                           : Variable(kSeesTheLeaveVariable, seen.string()),
                    Variable(kWaitsOnVariable, screen)});
        WaitForConnection();
        RunUntil([] { return engine::FindNode("EmptySeat") == nullptr; }, "the guest on the club select",
                 20 * kNetworkFrames);
        GoOnTo(each.screen);
        if (each.isTheGuestLeaving) {
            RunUntil([this] { return !Observe("popup").empty(); }, "the popup of the friend's leaving",
                     10 * kNetworkFrames);
            EXPECT_EQ(Observe("popup"), "FriendlySessionClosedByHost");
            GoOnToTheMainMenu(kNetworkFrames);
            ASSERT_EQ(guest.Wait(), 0);
        } else {
            LeaveByTheQuestion();
            ASSERT_EQ(guest.Wait(), 0);
            EXPECT_EQ(engine::ReadTextFile(seen), "FriendlySessionClosedByHost\n");
        }
        RunUntil([] { return !MultiplayerManager::HasConnection(); }, "the link to close", kNetworkFrames);
    }
}

// Online nobody else plays on this machine: a person who started the game with his second controller hosts, or
// looks for a ranked opponent, and his keyboard and mouse step the clubs and leave the club select as that controller
// does.
TEST_F(OnlineMatch, OnePersonWhoStartedWithHisSecondControllerLeavesTheClubSelectByKeyboardAndMouse) {
    probe::BootToStartScreen(*this);
    Press(engine::PadButton::South, 1);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    ASSERT_EQ(App::M().Device().Primary(), framework::Device::LocalPadDevice2);
    const auto shownClub = [] {
        return UIScreenFactory::TeamSelectionViewInstance()->PrefabVariables()->GetSelectedTeamP1();
    };
    const auto waitForPopup = [this](const std::string& popup) {
        RunUntil([this, popup] { return Observe("popup") == popup; }, "the popup " + popup,
                 2 * probe::kFramesPerSecond);
    };

    HostFromTheMainMenu();
    RunSeconds(2.0f);
    const eTeam first = shownClub();
    Press(Key::Down);
    RunSeconds(0.5f);
    EXPECT_NE(shownClub(), first) << "the keyboard steps the clubs";
    Press(Key::Escape);
    waitForPopup("HostCloseFriendlySession");
    Press(Key::Escape);
    RunUntil([this] { return Observe("popup").empty(); }, "the popup to close");
    RunSeconds(1.0f);
    probe::ClickPrompt(*this, InputUtils::eInput::UI_Back);
    waitForPopup("HostCloseFriendlySession");
    probe::ClickText(*this, "Yes");
    probe::WaitForScreen(*this, eTileMainMenuContext);
    RunUntil([] { return !MultiplayerManager::HasConnection(); }, "the hosting to end");

    // The club is chosen by the keyboard, and the search for an opponent begins.
    PlayRankedFromTheMainMenu();
    RunUntil([] { return MultiplayerManager::HasConnection(); }, "hosting, for want of a ranked peer");
    probe::ClickPrompt(*this, InputUtils::eInput::UI_Back);
    RunSeconds(1.0f);
    Press(Key::Escape);
    probe::WaitForScreen(*this, eLeaderboardContext);
}

// The same person plays the screens after the club select, and the club select's options, by his keyboard, which
// the prompts then show, up to the first pitch of the match.
TEST_F(OnlineMatch, OnePersonWhoStartedWithHisSecondControllerGoesIntoTheMatchByKeyboard) {
    probe::BootToStartScreen(*this);
    Press(engine::PadButton::South, 1);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    ASSERT_EQ(App::M().Device().Primary(), framework::Device::LocalPadDevice2);
    HostFromTheMainMenu();
    Peer guest(UserFolder(), "OnlinePeer.*",
               {Variable(kRoleVariable, "guest"), Variable(kHostPortVariable, std::to_string(HostingPort())),
                Variable(kStaysInTheMatchVariable, "yes")});
    WaitForConnection();
    // The options open from the keyboard's C.
    ChooseOneInning();
    const auto selectPrompt = [] {
        const engine::TextSymbol* symbol = engine::Theme::Get().FindSymbol("button_1");
        return symbol != nullptr ? symbol->caption : std::string("none");
    };
    // His Q makes his side the home side, which pitches first.
    probe::WaitForScreen(*this, eFriendlyModeContext);
    RunSeconds(1.0f);
    Press(Key::Q);
    for (const auto [screen, key] :
         {std::pair{eFriendlyModeContext, Key::Enter}, std::pair{eFriendlyChoosePitcherContext, Key::Enter},
          std::pair{eFriendlyModifyLineupContext, Key::P}}) {
        RunUntil([screen] { return IsInContext(screen); }, "context " + std::to_string(engine::ToInt(screen)),
                 kNetworkFrames);
        RunSeconds(2.0f);
        EXPECT_EQ(selectPrompt(), "Enter") << "the prompts of context " << engine::ToInt(screen);
        Press(key);
        RunUntil([screen] { return !IsInContext(screen); },
                 "the keyboard to go on from context " + std::to_string(engine::ToInt(screen)), kNetworkFrames);
    }
    // His keyboard plays his side: the first pitch is his Space.
    RunUntil([] { return BallGameModel::IsValid() && BallGameModel::Instance()->IsValidSubstitutionTiming(); },
             "a moment between pitches", kNetworkFrames);
    ASSERT_NE(GameSetup::Current().GetDefenseDevice(), framework::Device::NetworkDevice) << "he fields first";
    for (int press = 0; press < 20 && !BallGameModel::Instance()->WasBallPitched(); ++press) {
        Press(Key::Space);
        RunSeconds(1.0f);
    }
    EXPECT_TRUE(BallGameModel::Instance()->WasBallPitched()) << "the keyboard threw no pitch";
    RunUntil([] { return BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "the pitch to end", kNetworkFrames);
    // And out of it by the pause menu.
    for (int press = 0; press < 20 && !IsShown(UIScreenID::ePauseMenu); ++press) {
        Press(Key::Escape);
        RunSeconds(1.0f);
    }
    RunUntil(IsThePauseMenuOpen, "the pause menu", kNetworkFrames);
    EXPECT_EQ(selectPrompt(), "Enter") << "the prompts of the pause menu";
    // An online match is not kept for later: its way out promises no save, and its question says the game is lost.
    EXPECT_EQ(engine::FindNode("SaveAndQuit")->FindDescendant("Label")->GetComponent<engine::Label>()->Text(),
              engine::Localize("PauseMenuQuitGameLabel"));
    EXPECT_EQ(engine::FindNode("SaveAndQuit")->FindDescendant("Icon")->GetComponent<engine::Sprite>()->SpriteName(),
              "exit");
    Reach("SaveAndQuit", Key::Down);
    Press(Key::Enter);
    RunUntil([this] { return IsAPopupUp(); }, "the question", kNetworkFrames);
    EXPECT_EQ(engine::FindComponent<GenericPopupUIView>()->PopupDescription().Text(),
              engine::Localize("QuitGameDescription"));
    AnswerYes();
    GoOnToTheMainMenu(kNetworkFrames);
    EXPECT_EQ(guest.Wait(), 0);
}

// By the mouse alone: the ranked club select offers the search with a click, and the panel that says so starts it;
// the search shows itself there, and Back ends it and then leaves the screen.
TEST_F(OnlineMatch, TheRankedSearchIsStartedByAClickOnThePanelThatOffersIt) {
    probe::BootToMainMenu(*this);
    ListenOnAnyPort();
    OpenTheRankedClubSelect();
    const auto isShown = [](const char* name) {
        const engine::Node* node = engine::FindNode(name);
        return node != nullptr && node->IsActiveInHierarchy();
    };
    const engine::TextSymbol* click = engine::Theme::Get().FindSymbol("button_1");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->sprite, "mouse_left") << "the offer asks for a click";
    ASSERT_TRUE(isShown("EmptySeat/Idle"));
    EXPECT_FALSE(MultiplayerManager::HasConnection());

    probe::ClickNode(*this, "EmptySeat/Idle");
    RunUntil([] { return MultiplayerManager::HasConnection(); }, "hosting, for want of a ranked peer");
    RunSeconds(0.5f);
    EXPECT_TRUE(isShown("EmptySeat/Waiting"));
    EXPECT_FALSE(isShown("EmptySeat/Idle")) << "a search under way is not offered again";

    probe::ClickPrompt(*this, InputUtils::eInput::UI_Back);
    RunUntil([] { return !MultiplayerManager::HasConnection(); }, "the search to end");
    RunSeconds(0.5f);
    EXPECT_TRUE(isShown("EmptySeat/Idle"));
    probe::ClickPrompt(*this, InputUtils::eInput::UI_Back);
    probe::WaitForScreen(*this, eLeaderboardContext);
}

// A link that comes while the ranked search is under way is the ranked opponent: this side's club is handed over to
// him, its figures go with it, and the screen stays to wait for his choice.
TEST_F(OnlineMatch, ALinkDuringTheRankedSearchIsTheOpponentWhoIsHandedTheClubWhileTheScreenStays) {
    probe::BootToMainMenu(*this);
    ListenOnAnyPort();
    OpenTheRankedClubSelect();
    probe::ClickNode(*this, "EmptySeat/Idle");
    RunUntil([] { return MultiplayerManager::HasConnection(); }, "hosting, for want of a ranked peer");
    const TeamSelectionPrefabVariables& teams = *UIScreenFactory::TeamSelectionViewInstance()->PrefabVariables();
    ASSERT_NE(teams.FigureOf(PlayingUser::Player1), nullptr);
    MultiplayerManager::Get().PlayerConnected();
    RunSeconds(0.5f);
    EXPECT_NE(teams.FigureOf(PlayingUser::Player1), nullptr) << "the club is handed over after a second";
    RunSeconds(1.0f);
    EXPECT_EQ(MainFlow::Current(), eRankedModeContext);
    EXPECT_EQ(teams.FigureOf(PlayingUser::Player1), nullptr) << "the figures go with the hand-over";
    EXPECT_EQ(UIScreenFactory::TeamSelectionViewInstance()->HomeTeam(), PlayingUser::Player2) << "the host is away";
    probe::ClickPrompt(*this, InputUtils::eInput::UI_Back);
    RunUntil([] { return !MultiplayerManager::HasConnection(); }, "the search to end");
    RunSeconds(0.5f);
    probe::ClickPrompt(*this, InputUtils::eInput::UI_Back);
    probe::WaitForScreen(*this, eLeaderboardContext);
}

// Once an invitation has been taken up during the ranked search, the next link is the friend's: nothing is handed over,
// and the ranked screen makes way for the friend's, whose figures are dressed as the old screen's go.
TEST_F(OnlineMatch, AnInvitationTakenUpDuringTheRankedSearchMakesTheNextLinkLeaveForTheFriendsScreen) {
    probe::BootToMainMenu(*this);
    ListenOnAnyPort();
    OpenTheRankedClubSelect();
    probe::ClickNode(*this, "EmptySeat/Idle");
    RunUntil([] { return MultiplayerManager::HasConnection(); }, "hosting, for want of a ranked peer");
    MultiplayerManager::Shared().onInviteAccepted.Raise();
    RunFrames(2);
    MultiplayerManager::Get().PlayerConnected();
    probe::WaitForScreen(*this, eFriendlyModeContext);
    RunSeconds(2.0f);
    const TeamSelectionPrefabVariables& teams = *UIScreenFactory::TeamSelectionViewInstance()->PrefabVariables();
    EXPECT_NE(teams.FigureOf(PlayingUser::Player1), nullptr);
}

// With nobody of the settings to join, the ranked search hosts; on a port that another copy of the game holds it
// cannot, and it says so and ends, rather than promise an opponent who could never join.
TEST_F(OnlineMatch, ARankedSearchThatCannotHostSaysSoAndEnds) {
    engine::PeerLink firstCopy;
    ASSERT_EQ(firstCopy.Listen(0), engine::NetworkError::NoError);
    ExpectError("Network.InitializeServer failed");
    probe::BootToMainMenu(*this);
    engine::Reflected::Of(MultiplayerManager::Get()).FindField("_enginePort").Set(firstCopy.Port());
    OpenTheRankedClubSelect();
    probe::ClickNode(*this, "EmptySeat/Idle");
    WaitFor("popup", "HostConnectionFailed", kNetworkFrames);
    EXPECT_FALSE(MultiplayerManager::HasConnection());
    Press(Key::Enter);
    RunUntil([this] { return Observe("popup").empty(); }, "the popup to close");
    RunSeconds(0.5f);
    const engine::Node* offer = engine::FindNode("EmptySeat/Idle");
    EXPECT_TRUE(offer != nullptr && offer->IsActiveInHierarchy()) << "the search is offered again";
    probe::ClickPrompt(*this, InputUtils::eInput::UI_Back);
    probe::WaitForScreen(*this, eLeaderboardContext);
}

TEST_F(OnlineMatch, ARankedGameBetweenTwoProcessesMovesBothRatingsAlike) {
    probe::BootToMainMenu(*this);
    ListenOnAnyPort();
    ASSERT_EQ(engine::Global<engine::Settings>().GetString(PeerAddress::kRankedPeerSetting), "");
    PlayRankedFromTheMainMenu();
    RunUntil([] { return MultiplayerManager::HasConnection(); }, "hosting, for want of a ranked peer");
    ASSERT_TRUE(MultiplayerManager::IsHost());
    const int port = HostingPort();
    const std::filesystem::path books = UserFolder() / "guest-books.txt";
    const std::filesystem::path ratings = UserFolder() / "guest-ratings.txt";
    Peer guest(UserFolder(), "OnlinePeer.*",
               {Variable(kRoleVariable, "ranked"), Variable(kHostPortVariable, std::to_string(port)),
                Variable(kBooksVariable, books.string()), Variable(kRatingsVariable, ratings.string())});
    WaitForConnection();
    EXPECT_TRUE(MultiplayerManager::IsRankedGame());
    PrepareAndStartRanked();
    // After the first inning the side that hosts lets the game pitch for him until it forfeits: a result that comes
    // in a bounded time whatever the score.
    _pitchesOnlyUntilInning = 1;
    const std::vector<std::string> hostHalves = PlayToTheBoxScore();
    ASSERT_EQ(guest.Wait(), 0);
    std::string hostBooks;
    for (const std::string& each : hostHalves) {
        hostBooks += each + "--\n";
    }
    EXPECT_EQ(hostBooks, engine::ReadTextFile(books));

    // Each side reckons both ratings from the same line score: what one keeps, the other holds for him.
    std::istringstream guestSaid(engine::ReadTextFile(ratings));
    int guestOwn = 0;
    int guestsOpponent = 0;
    guestSaid >> guestOwn >> guestsOpponent;
    const int hostOwn = engine::Global<engine::Settings>().GetInt(MultiplayerManager::kSkillRatingSetting);
    const int hostsOpponent = GameSetup::Current().OpponentSkillRating();
    EXPECT_EQ(hostOwn, guestsOpponent);
    EXPECT_EQ(guestOwn, hostsOpponent);
    // Both began at the first rating; a game has a winner, who gains what the loser gives up.
    EXPECT_NE(hostOwn, SkillRatingCalculator::kInitialSR);
    EXPECT_EQ(hostOwn + guestOwn, 2 * SkillRatingCalculator::kInitialSR);
    std::fprintf(stderr, "ratings after the game: host %d, guest %d\n%s", hostOwn, guestOwn, hostBooks.c_str());

    // From the box score to the main menu, and the next ranked game starts from the new rating.
    for (int press = 0; press < 60 && !IsInContext(eTileMainMenuContext); ++press) {
        Press(Key::Enter);
        RunSeconds(1.0f);
    }
    probe::WaitForScreen(*this, eTileMainMenuContext);
    EXPECT_EQ(static_cast<int>(MultiplayerManager::Get().MainPlayerSR), hostOwn);
    probe::ClickNode(*this, "Online");
    RunSeconds(1.0f);
    probe::ClickText(*this, "Ranked Game");
    probe::WaitForScreen(*this, eLeaderboardContext);
    RunSeconds(1.0f);
    Shoot("ranked_leaderboard");
}

// A whole ranked game between two processes, both sides pressing through its nine innings; a game still level after
// them is ended by the host's forfeit, as above. Both sides keep the same books half by half, to the box score.
TEST_F(OnlineMatch, ALongRankedGameIsPlayedThroughItsNineInningsToTheBoxScoreOnBothSides) {
    constexpr int kInnings = 9;
    probe::BootToMainMenu(*this);
    ListenOnAnyPort();
    PlayRankedFromTheMainMenu();
    RunUntil([] { return MultiplayerManager::HasConnection(); }, "hosting, for want of a ranked peer");
    const int port = HostingPort();
    const std::filesystem::path books = UserFolder() / "guest-books.txt";
    const std::filesystem::path ratings = UserFolder() / "guest-ratings.txt";
    Peer guest(UserFolder(), "OnlinePeer.*",
               {Variable(kRoleVariable, "ranked"), Variable(kHostPortVariable, std::to_string(port)),
                Variable(kBooksVariable, books.string()), Variable(kRatingsVariable, ratings.string())});
    WaitForConnection();
    PrepareAndStartRanked();
    ASSERT_EQ(GameSetup::Current().NbInnings(), kInnings);
    _pitchesOnlyUntilInning = kInnings;
    const std::vector<std::string> hostHalves = PlayToTheBoxScore();
    ASSERT_TRUE(IsShown(UIScreenID::ePostGameStats));
    ASSERT_EQ(guest.Wait(), 0);
    // The home side does not bat in the last inning when it leads.
    EXPECT_GE(hostHalves.size(), 2u * kInnings - 1);
    std::string hostBooks;
    for (const std::string& each : hostHalves) {
        hostBooks += each + "--\n";
    }
    EXPECT_EQ(hostBooks, engine::ReadTextFile(books));
}

// A match of one inning ends in each of its ways: after its top half, when the home side leads as the away side makes
// its last out; after its bottom half, when the away side leads; and on the home side's winning run. The side that
// bats plays the end and the other only follows it; the follower presses to go on in every other frame as the final
// score comes up, and each side reaches the box score and then the main menu.
TEST_F(OnlineMatch, AMatchReachesTheBoxScoreAndTheMainMenuOnBothSidesWhicheverWayItEnds) {
    struct End {
        const char* name;
        std::vector<GivenRuns> given;
        TeamSide winner;
        bool doesTheHostFollow;
    };
    const std::vector<End> ends = {
        {"after the top half", {{eInningSide::Top, TeamSide::Home, 3}}, TeamSide::Home, false},
        {"after the bottom half", {{eInningSide::Top, TeamSide::Away, 3}}, TeamSide::Away, true},
        {"on a winning run",
         {{eInningSide::Top, TeamSide::Away, 1}, {eInningSide::Bottom, TeamSide::Home, 1}},
         TeamSide::Home,
         true},
    };
    probe::BootToMainMenu(*this);
    UseOwnRosters();
    for (const End& end : ends) {
        SCOPED_TRACE(end.name);
        HostFromTheMainMenu();
        const int port = HostingPort();
        const std::filesystem::path books = UserFolder() / "guest-books.txt";
        std::vector<std::string> variables = {
            Variable(kRoleVariable, "guest"), Variable(kHostPortVariable, std::to_string(port)),
            Variable(kBooksVariable, books.string()), Variable(kGivenRunsVariable, WriteGivenRuns(end.given)),
            Variable(kToTheMainMenuVariable, "yes")};
        if (!end.doesTheHostFollow) {
            variables.push_back(Variable(kHurriesVariable, "yes"));
        }
        Peer guest(UserFolder(), "OnlinePeer.*", variables);
        WaitForConnection();
        ChooseOneInning();
        PrepareAndStart();
        ExpectTheShippedRosters();
        // The end that these runs shape is that of a match of one inning, on both sides.
        GameSetup::Current().SetNbInnings(1);
        _givenRuns = end.given;
        _hurries = end.doesTheHostFollow;
        _shotTitle = engine::Replace(engine::Replace(WriteGivenRuns(end.given), " ", "_"), ",", "_") + "_";
        const std::vector<std::string> hostHalves = PlayToTheBoxScore();
        ASSERT_TRUE(IsShown(UIScreenID::ePostGameStats));
        EXPECT_EQ(_winner, end.winner) << "the books at the end:\n" << hostHalves.back();
        LeaveTheBoxScore();
        EXPECT_EQ(RosterOption(), eRosterType::Current);
        ASSERT_EQ(guest.Wait(), 0);
        // Whichever side left last, the link is gone once both have.
        RunUntil([] { return !MultiplayerManager::IsConnected(); }, "the link to close", kSilenceFrames);
        // The runs given in a half reach the two sides' books a frame or two apart: the final books must agree.
        const std::string guestBooks = engine::ReadTextFile(books);
        const std::size_t lastOfTheGuest = guestBooks.rfind("--\n", guestBooks.size() - 4);
        EXPECT_EQ(hostHalves.back() + "--\n",
                  guestBooks.substr(lastOfTheGuest == std::string::npos ? 0 : lastOfTheGuest + 3));
    }
}

// The end of a friendly and of a ranked game, each left by one side with the controller alone and by the other with
// the mouse alone: from the final score through the box score to the main menu.
TEST_F(OnlineMatch, TheEndOfAMatchIsLeftByTheControllerAloneAndByTheMouseAlone) {
    probe::BootToMainMenu(*this);
    const std::filesystem::path books = UserFolder() / "guest-books.txt";
    for (const bool isRanked : {false, true}) {
        SCOPED_TRACE(isRanked ? "ranked" : "friendly");
        _endsBy = isRanked ? engine::DeviceKind::Controller : engine::DeviceKind::Pointer;
        _givenRuns = ReadGivenRuns("Top Home 1");
        _shotTitle = isRanked ? "ranked_by_controller_" : "friendly_by_mouse_";
        if (isRanked) {
            ListenOnAnyPort();
            PlayRankedFromTheMainMenu();
            RunUntil([] { return MultiplayerManager::HasConnection(); }, "hosting, for want of a ranked peer");
        } else {
            HostFromTheMainMenu();
        }
        Peer guest(
            UserFolder(), "OnlinePeer.*",
            {Variable(kRoleVariable, isRanked ? "ranked" : "guest"),
             Variable(kHostPortVariable, std::to_string(HostingPort())), Variable(kBooksVariable, books.string()),
             Variable(kGivenRunsVariable, "Top Home 1"), Variable(kToTheMainMenuVariable, "yes"),
             Variable(kEndsByVariable, isRanked ? "Pointer" : "Controller")});
        WaitForConnection();
        if (isRanked) {
            PrepareAndStartRanked();
            GameSetup::Current().SetNbInnings(1);
        } else {
            ChooseOneInning();
            PrepareAndStart();
            GameSetup::Current().SetNbInnings(1);
        }
        PlayToTheBoxScore();
        ASSERT_TRUE(IsShown(UIScreenID::ePostGameStats)) << "the final score was not left";
        LeaveTheBoxScore();
        ASSERT_EQ(guest.Wait(), 0);
        RunUntil([] { return !MultiplayerManager::IsConnected(); }, "the link to close", kSilenceFrames);
    }
}

// A ranked game, shortened to one inning on both sides, that ends after its top half: the guest, who only follows the
// end, presses nothing until the host has left, and then leaves as well.
TEST_F(OnlineMatch, ARankedMatchThatEndsAfterATopHalfIsLeftByOneSideAndThenTheOther) {
    probe::BootToMainMenu(*this);
    ListenOnAnyPort();
    PlayRankedFromTheMainMenu();
    RunUntil([] { return MultiplayerManager::HasConnection(); }, "hosting, for want of a ranked peer");
    const int port = HostingPort();
    const std::filesystem::path books = UserFolder() / "guest-books.txt";
    Peer guest(UserFolder(), "OnlinePeer.*",
               {Variable(kRoleVariable, "ranked"), Variable(kHostPortVariable, std::to_string(port)),
                Variable(kBooksVariable, books.string()), Variable(kGivenRunsVariable, "Top Home 1"),
                Variable(kToTheMainMenuVariable, "yes"), Variable(kLeavesLastVariable, "yes")});
    WaitForConnection();
    PrepareAndStartRanked();
    GameSetup::Current().SetNbInnings(1);
    _givenRuns = ReadGivenRuns("Top Home 1");
    const std::vector<std::string> hostHalves = PlayToTheBoxScore();
    ASSERT_TRUE(IsShown(UIScreenID::ePostGameStats));
    ASSERT_EQ(BallGameModel::Instance()->InningSide(), eInningSide::Top) << "the home side batted";
    LeaveTheBoxScore();
    ASSERT_EQ(guest.Wait(), 0);
    std::string hostBooks;
    for (const std::string& each : hostHalves) {
        hostBooks += each + "--\n";
    }
    EXPECT_EQ(hostBooks, engine::ReadTextFile(books));
}

// The pause menu's Substitution opens the list on the side that paused and, for the other side to watch, on his: the
// choice takes both back to their pause menus, both go back to the match with the same man in, and the side that
// quits takes the other to the main menu.
TEST_F(OnlineMatch, ASubstitutionFromThePauseMenuIsWatchedByTheOpponentAndLeftOnBothSides) {
    probe::BootToMainMenu(*this);
    HostFromTheMainMenu();
    const std::filesystem::path seen = UserFolder() / "guest-seen.txt";
    Peer guest(UserFolder(), "OnlinePeer.*",
               {Variable(kRoleVariable, "guest"), Variable(kHostPortVariable, std::to_string(HostingPort())),
                Variable(kWatchesVariable, seen.string())});
    WaitForConnection();
    ChooseOneInning();
    PrepareAndStart();
    const std::string before = PitcherAndBatter();
    OpenTheListFromThePauseMenu();
    ASSERT_FALSE(List()->IsObserver());
    Shoot("substitution_list");
    // The list takes the choice once both sides have built theirs; a loaded machine may hold the other side back for
    // a while of the wall clock.
    RunUntil([] { return List() == nullptr || List()->IsBuilt(); }, "the list on both sides", kNetworkFrames);
    for (int press = 0; press < 20 && List() != nullptr; ++press) {
        Press(Key::Enter);
        RunSeconds(1.0f);
    }
    ASSERT_EQ(List(), nullptr) << "the choice was never taken";
    // Resumed in the first frame in which this side's menu takes the key, which may be before the other side's menu
    // has entered: it closes all the same.
    RunUntil([] { return IsShown(UIScreenID::ePauseMenu) && PauseMenuComponent::IsListeningToPeer(); },
             "the pause menu after the list", kNetworkFrames);
    Press(Key::Escape);
    RunUntil([] { return !IsShown(UIScreenID::ePauseMenu); }, "the match after the pause", kNetworkFrames);
    RunSeconds(1.0f);
    const std::string after = PitcherAndBatter();
    EXPECT_NE(after, before) << "nobody came in";

    OpenThePauseMenu();
    Reach("SaveAndQuit", Key::Down);
    Press(Key::Enter);
    AnswerYes();
    probe::WaitForScreen(*this, eTileMainMenuContext);
    ASSERT_EQ(guest.Wait(), 0);
    EXPECT_EQ(engine::ReadTextFile(seen), "watched the list\n" + after + "FriendlySessionQuittedByGuest\n");
}

// The other side leaves while this side's list is up: by quitting the match from the list he watches, or because his
// program dies as the list opens. This side is told, and reaches the main menu; nobody waits for him for good.
TEST_F(OnlineMatch, AnOpponentWhoLeavesDuringASubstitutionLeavesNobodyWaiting) {
    probe::BootToMainMenu(*this);
    for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(isKilled ? "his program dies" : "he quits");
        HostFromTheMainMenu();
        const std::filesystem::path seen = UserFolder() / "guest-seen.txt";
        std::vector<std::string> variables = {Variable(kRoleVariable, "guest"),
                                              Variable(kHostPortVariable, std::to_string(HostingPort())),
                                              Variable(kWatchesVariable, seen.string())};
        if (!isKilled) {
            variables.push_back(Variable(kQuitsAtTheListVariable, "yes"));
        }
        Peer guest(UserFolder(), "OnlinePeer.*", variables);
        WaitForConnection();
        ChooseOneInning();
        PrepareAndStart();
        OpenTheListFromThePauseMenu();
        if (isKilled) {
            guest.Kill();
            // The link's silence and the list's meeting points are reckoned as a person lives them.
            _isPacedLikeTheGame = true;
        }
        // The link gives up on a silent peer after a while of the wall clock.
        GoOnToTheMainMenu(kSilenceFrames);
        RunUntil([] { return !MultiplayerManager::IsConnected(); }, "the link to close", kSilenceFrames);
        _isPacedLikeTheGame = false;
        if (!isKilled) {
            ASSERT_EQ(guest.Wait(), 0);
            EXPECT_EQ(engine::ReadTextFile(seen), "watched the list\nquit\n");
        }
    }
}

// The batter at the plate of the side that hosts is hurt twice (as the match's substitution controller reports a man
// hurt today): the notice comes up on both sides; declined here, it leads to the list on both, chosen from here before
// the other side's has finished coming in; the second, which reaches the other side while his list is still going out,
// accepted here, brings the proposed man in on both.
TEST_F(OnlineMatch, AnInjuryNoticeAndTheListItLeadsToAreShownAndLeftOnBothSides) {
    probe::BootToMainMenu(*this);
    HostFromTheMainMenu();
    const std::filesystem::path seen = UserFolder() / "guest-seen.txt";
    Peer guest(UserFolder(), "OnlinePeer.*",
               {Variable(kRoleVariable, "guest"), Variable(kHostPortVariable, std::to_string(HostingPort())),
                Variable(kWatchesInjuriesVariable, seen.string())});
    WaitForConnection();
    ChooseOneInning();
    // Two clubs, so that each man plays for one side only.
    const auto ownClub = [] {
        return UIScreenFactory::TeamSelectionViewInstance()->PrefabVariables()->GetSelectedTeamP1();
    };
    const eTeam first = ownClub();
    for (int press = 0; press < 10 && ownClub() == first; ++press) {
        Press(Key::Down);
        RunSeconds(1.0f);
    }
    PrepareAndStart();
    ASSERT_NE(GameSetup::Current().GetTeam(TeamSide::Home), GameSetup::Current().GetTeam(TeamSide::Away));
    // The notices and the list meet the other side at each step: each is given its time in the game's own pace.
    _isPacedLikeTheGame = true;
    const auto hurtTheBatter = [this] {
        RunUntil(
            [] {
                const BallGameModel& match = *BallGameModel::Instance();
                return match.DidIntroCutscenePlay() && match.IsPauseButtonPressAllowed() &&
                       match.IsValidSubstitutionTiming() &&
                       GameSetup::Current().GetOffenseDevice() != framework::Device::NetworkDevice;
            },
            "this side at bat between two pitches", kNetworkFrames);
        BallGameModel& match = *BallGameModel::Instance();
        const std::shared_ptr<PlayerData> suggested = match.GetOffenseLineup()->GetAvailableBatters().front();
        match.DispatchOnInjuryNotification(engine::ToInt(ePauseFlowContext::eInjuryBatterNotificationContext),
                                           match.GetCurrentBatter(), match.GetTeamBatterIndex(match.GetOffenseSide()),
                                           eBaseType::ke_None, suggested);
        RunUntil([] { return IsShown(UIScreenID::eInGameInjuryNotification); }, "the notice", kNetworkFrames);
        return suggested->Id();
    };
    // The notice takes its answer once both sides have it in front of them, which this side knows once it has met the
    // other there; a loaded machine may hold the other side back for a while of the wall clock.
    const auto answer = [this](const std::function<void()>& press) {
        const auto notice = [] {
            return UIScreenFactory::Get<InGameInjuryNotificationView>(UIScreenID::eInGameInjuryNotification);
        };
        RunUntil([&] { return notice() == nullptr || notice()->IsReadyForInput(); }, "the other side at the notice",
                 kNetworkFrames);
        for (int each = 0; each < 20 && notice() != nullptr; ++each) {
            press();
            RunSeconds(1.0f);
        }
        ASSERT_EQ(notice(), nullptr) << "the answer was never taken";
    };
    const auto backToTheMatch = [this] {
        RunUntil([] { return PauseFlow::Manager().CurrentContext() == nullptr; }, "the match again", kNetworkFrames);
    };

    hurtTheBatter();
    Shoot("injury_notice");
    answer([this] { probe::ClickNode(*this, "ButtonsContainer/Reject"); });
    RunUntil([] { return List() != nullptr; }, "the list of the declined notice", kNetworkFrames);
    // Chosen from once it has come in here, while the other side's machine stands still before his has: his list
    // closes on the choice all the same, and the next notice meets him as this one did.
    RunUntil([] { return List() == nullptr || List()->IsBuilt(); }, "the list on both sides", kNetworkFrames);
    RunSeconds(1.0f);
    bool isChosen = false;
    const engine::Trackable listener;
    if (List() != nullptr) {
        List()->OnUIScreenViewEvent.Add(&listener, [&isChosen](UIEventID event, const std::any&) {
            isChosen |= event == UIEventID::eItemSelection;
        });
    }
    for (int frame = 0; frame < kNetworkFrames && !isChosen && List() != nullptr; frame += 2 * kPressFrames) {
        Press(Key::Enter);
    }
    ASSERT_TRUE(isChosen) << "the choice was never taken";
    backToTheMatch();

    const int suggested = hurtTheBatter();
    answer([this] { Press(Key::Enter); });
    backToTheMatch();
    RunSeconds(1.0f);
    const std::string after = PitcherAndBatter();
    EXPECT_EQ(BallGameModel::Instance()->GetCurrentBatter()->Id(), suggested);

    OpenThePauseMenu();
    Reach("SaveAndQuit", Key::Down);
    Press(Key::Enter);
    AnswerYes();
    probe::WaitForScreen(*this, eTileMainMenuContext);
    ASSERT_EQ(guest.Wait(), 0);
    EXPECT_EQ(engine::ReadTextFile(seen),
              "eInGameInjuryNotification\nePlayerSubstitution\neInGameInjuryNotification\n" + after);
}

/// In step with the wall clock, so it takes as long as a person would.
using OnlineMatchOverALongWire = OnlineMatch;

// One inning and no more: a match of one inning that is tied goes on inning after inning, each about two minutes of
// the wall clock at this pace, so both sides compare their books as the first inning ends.
TEST_F(OnlineMatchOverALongWire, AnInningOverASlowLossyLinkIsPlayedToItsEnd) {
    engine::Network::Get().SetLinkConditions(kSlowLink);
    _isPacedLikeTheGame = true;
    probe::BootToMainMenu(*this);
    HostFromTheMainMenu();
    const int port = HostingPort();
    const std::filesystem::path books = UserFolder() / "guest-books.txt";
    Peer guest(
        UserFolder(), "OnlinePeer.*",
        {Variable(kRoleVariable, "guest"), Variable(kHostPortVariable, std::to_string(port)),
         Variable(kBooksVariable, books.string()), Variable(kSlowLinkVariable, "yes"), Variable(kHalvesVariable, "2")});
    WaitForConnection();
    ChooseOneInning();
    PrepareAndStart();
    const std::vector<std::string> hostHalves = PlayToTheBoxScore(2);
    ASSERT_EQ(WaitForTheGuestInMidMatch(guest), 0);
    std::string hostBooks;
    for (const std::string& each : hostHalves) {
        hostBooks += each + "--\n";
    }
    EXPECT_EQ(hostBooks, engine::ReadTextFile(books));
    // What the guest felt is in its own words.
    const std::string said = guest.Said();
    for (std::size_t line = said.find("[guest] "); line != std::string::npos; line = said.find("[guest] ", line + 1)) {
        std::fprintf(stderr, "%s\n", said.substr(line, said.find('\n', line) - line).c_str());
    }
}

/// The second process of the tests above: it hosts or joins, and plays the match to its end.
TEST_F(OnlinePeer, PlaysTheMatch) {
    if (std::getenv(kSlowLinkVariable) != nullptr) {
        engine::Network::Get().SetLinkConditions(kSlowLink);
        _isPacedLikeTheGame = true;
    }
    probe::BootToMainMenu(*this);
    if (_isRanked) {
        engine::Global<engine::Settings>().SetString(PeerAddress::kRankedPeerSetting,
                                                     std::string("127.0.0.1:") + std::getenv(kHostPortVariable));
        PlayRankedFromTheMainMenu();
        WaitForConnection();
        PrepareAndStartRanked();
        if (!_givenRuns.empty()) {
            GameSetup::Current().SetNbInnings(1);
        }
        std::string books;
        for (const std::string& each : PlayToTheBoxScore()) {
            books += each + "--\n";
        }
        engine::WriteTextFile(std::getenv(kBooksVariable), books);
        if (const char* file = std::getenv(kRatingsVariable)) {
            engine::WriteTextFile(file, Ratings());
        }
        if (std::getenv(kToTheMainMenuVariable) != nullptr) {
            LeaveTheBoxScore();
        }
        return;
    }
    if (!_isGuest) {
        ListenOnAnyPort();
        probe::ClickNode(*this, "Online");
        RunSeconds(1.0f);
        probe::ClickText(*this, "Host a Friendly Game");
        probe::WaitForScreen(*this, eFriendlyModeContext);
        if (const char* file = std::getenv(kHostingVariable)) {
            engine::WriteTextFile(file, std::to_string(HostingPort()));
        }
        if (const char* file = std::getenv(kShownAddressVariable)) {
            RunSeconds(1.0f);
            const engine::Node* shown = engine::FindNode("EmptySeat/Address");
            ASSERT_TRUE(shown != nullptr && shown->IsActiveInHierarchy()) << "the hosting screen shows no address";
            engine::WriteTextFile(file, shown->GetComponent<engine::Label>()->Text());
        }
    }
    WaitForConnection();
    if (std::getenv(kStayVariable) != nullptr) {
        probe::WaitForScreen(*this, eFriendlyModeContext);
        RunUntil([] { return !MultiplayerManager::IsConnected(); }, "the other side to leave", 10 * kNetworkFrames);
        return;
    }
    if (const char* screen = std::getenv(kLeavesOnVariable)) {
        // As a person would, once his friend too has the screen in front of him.
        _isPacedLikeTheGame = true;
        GoOnTo(static_cast<eGameFlowContext>(std::atoi(screen)));
        RunSeconds(3.0f);
        LeaveByTheQuestion();
        return;
    }
    if (const char* seen = std::getenv(kSeesTheLeaveVariable)) {
        GoOnTo(static_cast<eGameFlowContext>(std::atoi(std::getenv(kWaitsOnVariable))));
        RunUntil([this] { return !Observe("popup").empty(); }, "the popup of the friend's leaving",
                 10 * kNetworkFrames);
        engine::WriteTextFile(seen, Observe("popup") + "\n");
        GoOnToTheMainMenu(kNetworkFrames);
        return;
    }
    PrepareAndStart();
    if (std::getenv(kStaysInTheMatchVariable) != nullptr) {
        RunUntil([] { return !MultiplayerManager::IsConnected(); }, "the other side to leave", 10 * kNetworkFrames);
        return;
    }
    if (const char* seen = std::getenv(kWatchesInjuriesVariable)) {
        WatchTheOpponentsInjuries(seen);
        return;
    }
    if (const char* seen = std::getenv(kWatchesVariable)) {
        WatchTheOpponentsSubstitution(seen, std::getenv(kQuitsAtTheListVariable) != nullptr);
        return;
    }
    if (!_givenRuns.empty()) {
        GameSetup::Current().SetNbInnings(1);
    }
    std::string books;
    const char* halves = std::getenv(kHalvesVariable);
    for (const std::string& each : PlayToTheBoxScore(halves != nullptr ? std::stoul(halves) : 0)) {
        books += each + "--\n";
    }
    if (const char* file = std::getenv(kPitchClicksVariable)) {
        engine::WriteTextFile(file, fmt::format("{} {}\n", _pitchClicks.pitched, _pitchClicks.lost));
    }
    if (const char* file = std::getenv(kBooksVariable)) {
        engine::WriteTextFile(file, books);
    }
    if (const char* file = std::getenv(kHomeRunNotesVariable)) {
        engine::WriteTextFile(file, fmt::format("{}", fmt::join(_homeRunNotes, "\n==\n")));
    }
    if (std::getenv(kToTheMainMenuVariable) != nullptr) {
        LeaveTheBoxScore();
    }
}

}  // namespace
}  // namespace game
