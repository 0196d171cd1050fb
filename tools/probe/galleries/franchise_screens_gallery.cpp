#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_rect.h"
#include "game/boot/records/game_flow_ids.h"
#include "game/localization/localization_manager.h"
#include "game/match/ball_game_model.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/season.h"
#include "game/season/season_state.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/postseason_bracket/post_season_component.h"
#include "game/ui/screens/postseason_bracket/post_season_view.h"
#include "game/ui/screens/season_hub/season_hub_component.h"
#include "game/ui/screens/season_hub/season_hub_view.h"
#include "game/ui/screens/season_transition/rollover_player_list_variables.h"
#include "game/ui/screens/season_transition/season_settings_popups.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/gallery.h"
#include "probe/harness/harness.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/season_run.h"

namespace probe {
namespace {

using namespace game;
using engine::Key;
using enum eGameFlowContext;

constexpr std::array kLanguages = {SystemLanguage::French, SystemLanguage::Spanish, SystemLanguage::German,
                                   SystemLanguage::Japanese, SystemLanguage::English};
constexpr int kScreenFrames = 60 * kFramesPerSecond;
constexpr int kSimulationFrames = 240 * kFramesPerSecond;
constexpr float kSettleSeconds = 0.6f;
/// The clubs of the league, through which the retirees' page turns.
constexpr int kClubCount = 30;
/// A text printed below this share of its size has been squeezed into its room.
constexpr float kSqueezedShare = 0.9f;
/// Below this a faded text is not seen.
constexpr float kUnseenAlpha = 0.05f;
/// The share of a text's size that its line holds above its capitals and below its baseline.
constexpr float kLeadingShare = 0.25f;

/// The keys from a menu's first tile to each of its tiles: the exhibition's on the main menu, the next game's on the
/// season's hub.
struct Route {
    eElementID tile;
    std::vector<Key> keys;
};

const std::vector<Route>& Routes() {
    static const std::vector<Route> routes = {
        {eElementID::MainMenu_Franchise, {Key::Right}},
        {eElementID::MainMenu_NewFranchise, {Key::Right, Key::Down}},
        {eElementID::MainMenu_PostSeason, {Key::Right, Key::Right}},
        {eElementID::MainMenu_NewPostSeason, {Key::Right, Key::Right, Key::Down}},
        {eElementID::FranchiseHubMenu_Calendar, {Key::Down}},
        {eElementID::FranchiseHubMenu_Standings, {Key::Right}},
        {eElementID::FranchiseHubMenu_TeamStats, {Key::Right, Key::Down}},
        {eElementID::FranchiseHubMenu_Leaders, {Key::Right, Key::Down, Key::Down}},
        {eElementID::FranchiseHubMenu_Roster, {Key::Right, Key::Right}},
        {eElementID::FranchiseHubMenu_Reserves, {Key::Right, Key::Right, Key::Down}},
        {eElementID::FranchiseHubMenu_AddFreeAgents, {Key::Right, Key::Right, Key::Down, Key::Right}},
        {eElementID::FranchiseHubMenu_Trades, {Key::Right, Key::Right, Key::Down, Key::Down}},
        {eElementID::FranchiseHubMenu_Settings, {Key::Right, Key::Right, Key::Down, Key::Down, Key::Right}},
    };
    return routes;
}

/// Walks a franchise and a stand-alone postseason through their screens by keys, and takes each screen's picture in
/// every language. A text that does not fit is listed, and the list ends the run once every picture is taken.
class FranchiseTour {
public:
    /// The screen keeps the size that it has now through the restarts of the game.
    FranchiseTour(Harness& harness, engine::Path folder)
        : _harness(harness), _folder(std::move(folder)), _size(engine::Global<engine::Screen>().Size()) {}

    void Run() {
        BootToStartScreen(_harness);
        _harness.Press(Key::Enter);
        WaitForScreen(_harness, eTileMainMenuContext);

        ForEachLanguage([this](bool last) { VisitNewPostseason(last); });
        ForEachLanguage([this](bool) { VisitPostseasonHub(); });
        GoBackToMainMenu();

        ForEachLanguage([this](bool last) { VisitNewFranchise(last); });
        ForEachLanguage([this](bool) { VisitHubPages("hub"); });

        // The regular season to its last day, then the hub that offers the postseason.
        GoBackToMainMenu();
        Franchise& franchise = TheFranchise();
        SimulateRegularSeason(_harness, franchise, {.daysPerStep = 30});
        ForEachLanguage([this](bool) {
            OpenFranchiseHub("season_over");
            OpenTile(eElementID::FranchiseHubMenu_Standings, eFranchiseSeasonStandingContext, "standings_final");
        });

        // The bracket is drawn by the hub's next step, and played out from it.
        FocusTile(eElementID::FranchiseHubMenu_Next);
        Tap(Key::Enter);
        WaitForScreen(_harness, ePostSeasonBracketsContext);
        CloseNotices();
        ForEachLanguage([this](bool) {
            OpenFranchiseHub("hub_postseason");
            OpenTile(eElementID::FranchiseHubMenu_Calendar, ePostSeasonBracketsContext, "bracket");
        });
        PlayOutBracket();
        ForEachLanguage([this](bool) {
            OpenFranchiseHub("hub_postseason_over");
            OpenTile(eElementID::FranchiseHubMenu_Calendar, ePostSeasonBracketsContext, "bracket_champion");
        });
        VisitWinter();
        ForEachLanguage([this](bool) { VisitHubPages("hub_next_season"); });
        VisitSavedMatch();
        Report();
    }

private:
    static Franchise& TheFranchise() { return *Session::Current().MainUser()->GameProgress()->Franchise(); }
    bool IsIn(eGameFlowContext context) {
        return _harness.Observe("context") == std::to_string(engine::ToInt(context));
    }
    static bool PopupOpen() { return App::M().Popup().open(); }

    void ForEachLanguage(const std::function<void(bool last)>& visit) {
        for (const SystemLanguage language : kLanguages) {
            SetLanguage(language);
            visit(language == kLanguages.back());
        }
    }

    void SetLanguage(SystemLanguage language) {
        LocalizationManager::Instance()->SetOverrideLanguage(language);
        _language = engine::EnumName(language);
    }

    void Tap(Key key, int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            _harness.Press(key);
            _harness.RunFrames(4);
        }
    }

    static eElementID TileInFocus() {
        return UIElementID::Of(UIKitExtensions::GetSelectedObject(App::M().Device().Primary()));
    }

    /// The arrows up and left lead to a menu's first tile; the route goes on from there. Where it misses, the arrows
    /// are tried in turn.
    void FocusTile(eElementID tile) {
        for (int step = 0; step < 8 && TileInFocus() != tile; ++step) {
            Tap(step % 2 == 0 ? Key::Up : Key::Left);
        }
        if (TileInFocus() == tile) {
            return;
        }
        for (const Route& route : Routes()) {
            if (route.tile == tile) {
                for (const Key key : route.keys) {
                    Tap(key);
                }
            }
        }
        constexpr std::array kWays = {Key::Down, Key::Right, Key::Up, Key::Left};
        for (int step = 0; step < 24 && TileInFocus() != tile; ++step) {
            Tap(kWays[(step / 3) % kWays.size()]);
        }
        if (TileInFocus() != tile) {
            throw std::runtime_error(fmt::format("No arrow leads to the tile {} from {} in {}", engine::EnumName(tile),
                                                 engine::EnumName(TileInFocus()), _harness.Observe("context")));
        }
    }

    /// Takes the picture of each notice that stands over a screen, and closes it with the key of its button.
    void CloseNotices(std::string_view name = "notice") {
        for (int notice = 0; notice < 40 && PopupOpen(); ++notice) {
            Shoot(fmt::format("{}{}", name, notice + 1));
            Tap(Key::Enter);
            _harness.RunSeconds(kSettleSeconds);
        }
        if (PopupOpen()) {
            throw std::runtime_error("The notices do not end");
        }
    }

    /// The back key until the main menu; it closes a popup as its cancel would.
    void GoBackToMainMenu() {
        for (int press = 0; press < 6 && !IsIn(eTileMainMenuContext); ++press) {
            Tap(Key::Escape);
            _harness.RunSeconds(1.5f);
        }
        WaitForScreen(_harness, eTileMainMenuContext);
    }

    /// A tile of the main menu that begins a mode anew, through the warning over the one saved, to the roster files
    /// that the mode begins with.
    void OpenNewMode(eElementID tile, std::string_view mode, eGameFlowContext rosterFiles) {
        FocusTile(tile);
        Tap(Key::Enter);
        _harness.RunSeconds(kSettleSeconds);
        if (PopupOpen()) {
            Shoot(fmt::format("{}_replace_warning", mode));
            Tap(Key::Enter);
        }
        WaitForScreen(_harness, rosterFiles);
        Shoot(fmt::format("{}_rosters", mode));
    }

    // The stand-alone postseason: its roster file, its set-up, its hub and its bracket.

    void VisitNewPostseason(bool begin) {
        OpenNewMode(eElementID::MainMenu_NewPostSeason, "postseason", eManageRosterListPostSeasonRosterSelectContext);
        Tap(Key::Enter);
        WaitForScreen(_harness, eStandAlonePostSeasonModeContext);
        _harness.RunSeconds(1.0f);
        CloseNotices("postseason_tutorial");
        Shoot("postseason_setup");
        if (!begin) {
            GoBackToMainMenu();
            return;
        }
        for (int press = 0; press < 6 && !IsIn(eSeasonHubContext); ++press) {
            Tap(Key::Enter);
            _harness.RunSeconds(1.5f);
            if (PopupOpen() && !IsIn(eSeasonHubContext)) {
                Shoot(fmt::format("postseason_setup_step{}", press + 1));
            }
        }
        WaitForHub();
        GoBackToMainMenu();
    }

    void VisitPostseasonHub() {
        if (!IsIn(eTileMainMenuContext)) {
            GoBackToMainMenu();
        }
        FocusTile(eElementID::MainMenu_PostSeason);
        Tap(Key::Enter);
        WaitForHub();
        Shoot("postseason_hub");
        FocusTile(eElementID::PostSeasonHubMenu_Brackets);
        Tap(Key::Enter);
        WaitForScreen(_harness, eStandAlonePostSeasonBracketsContext);
        CloseNotices("postseason_bracket_notice");
        Shoot("postseason_bracket");
        Tap(Key::Escape);
        WaitForHub();
        GoBackToMainMenu();
    }

    // The franchise.

    /// From the main menu: the roster file, the club, the season's settings; in the last language on to the hub.
    void VisitNewFranchise(bool begin) {
        OpenNewMode(eElementID::MainMenu_NewFranchise, "new_franchise", eManageRosterlistNewFranchiseModeContext);
        Tap(Key::Enter);
        WaitForScreen(_harness, eNewFranchiseContext);
        _harness.RunSeconds(1.0f);
        const auto settingsShown = [] {
            const auto* settings = engine::FindComponent<NewSeasonSettingsVariables>();
            return settings != nullptr && settings->GetNode().IsActiveInHierarchy();
        };
        for (int press = 0; press < 4 && !settingsShown(); ++press) {
            Shoot(fmt::format("new_franchise_step{}", press + 1));
            Tap(Key::Enter);
            _harness.RunSeconds(1.0f);
        }
        if (!settingsShown()) {
            throw std::runtime_error("The season's settings never came");
        }
        Shoot("new_franchise_settings");
        if (!begin) {
            GoBackToMainMenu();
            return;
        }
        // The shortest season.
        Tap(Key::Down, 2);
        Tap(Key::Right, 2);
        Tap(Key::Enter);
        for (int press = 0; press < 6 && !IsIn(eSeasonHubContext); ++press) {
            _harness.RunSeconds(1.5f);
            if (!IsIn(eSeasonHubContext) && PopupOpen()) {
                Shoot(fmt::format("new_franchise_notice{}", press + 1));
                Tap(Key::Enter);
            }
        }
        WaitForHub();
    }

    /// The hub, once it takes presses; the notices over it are shot and closed.
    void WaitForHub() {
        _harness.RunUntil([this] { return IsSeasonHubSettled(_harness); }, "the hub", kSimulationFrames);
        _harness.RunSeconds(1.0f);
        CloseNotices("hub_notice");
        _harness.RunUntil([] { return SeasonHubComponent::Current()->View()->MenuVariables()->ReadyForInput(); },
                          "the hub's tiles", kScreenFrames);
    }

    /// The franchise's hub from the main menu, drawn anew in the language of the moment.
    void OpenFranchiseHub(std::string_view name) {
        if (!IsIn(eTileMainMenuContext)) {
            GoBackToMainMenu();
        }
        FocusTile(eElementID::MainMenu_Franchise);
        Tap(Key::Enter);
        WaitForHub();
        Shoot(name);
    }

    /// A tile of the hub, its screen shot, and back to the hub.
    void OpenTile(eElementID tile, eGameFlowContext context, std::string_view name) {
        FocusTile(tile);
        Tap(Key::Enter);
        WaitForScreen(_harness, context);
        _harness.RunSeconds(kSettleSeconds);
        CloseNotices(fmt::format("{}_notice", name));
        Shoot(name);
        Tap(Key::Escape);
        WaitForHub();
    }

    /// A tile whose page opens over the hub.
    void OpenPageOverHub(eElementID tile, std::string_view name) {
        FocusTile(tile);
        Tap(Key::Enter);
        _harness.RunSeconds(1.0f);
        Shoot(name);
        Tap(Key::Escape);
        _harness.RunSeconds(1.0f);
        CloseNotices();
        WaitForHub();
    }

    void VisitHubPages(std::string_view hub) {
        OpenFranchiseHub(hub);
        FocusTile(eElementID::FranchiseHubMenu_Next);
        Tap(Key::Z);
        _harness.RunSeconds(kSettleSeconds);
        if (PopupOpen()) {
            Shoot(fmt::format("{}_simulate_question", hub));
            Tap(Key::Escape);
            _harness.RunSeconds(kSettleSeconds);
        }
        OpenTile(eElementID::FranchiseHubMenu_Next, eFranchiseGameSetupContext, "game_setup");
        OpenTile(eElementID::FranchiseHubMenu_Roster, eManageGlobalRostersFranchiseLineupsContext, "roster");
        OpenTile(eElementID::FranchiseHubMenu_Reserves, eManageGlobalRostersFranchiseReservesContext, "reserves");
        OpenTile(eElementID::FranchiseHubMenu_AddFreeAgents, eReplacePlayersContext, "free_agents");
        OpenPageOverHub(eElementID::FranchiseHubMenu_Trades, "trades");
        OpenTile(eElementID::FranchiseHubMenu_TeamStats, eFranchisePlayerStatsContext, "stats");
        OpenTile(eElementID::FranchiseHubMenu_Standings, eFranchiseSeasonStandingContext, "standings");
        OpenTile(eElementID::FranchiseHubMenu_Leaders, eFranchiseLeagueLeadersContext, "leaders");
        OpenPageOverHub(eElementID::FranchiseHubMenu_Calendar, "calendar");
        OpenPageOverHub(eElementID::FranchiseHubMenu_Settings, "season_settings");
    }

    /// The bracket's simulate key, game by game, to the end of the user's part in it; then the rest from the hub.
    void PlayOutBracket() {
        if (!IsIn(ePostSeasonBracketsContext)) {
            OpenFranchiseHub("hub_postseason");
            FocusTile(eElementID::FranchiseHubMenu_Calendar);
            Tap(Key::Enter);
            WaitForScreen(_harness, ePostSeasonBracketsContext);
        }
        const auto postseason = TheFranchise().CurrentSeason()->Postseason();
        for (int game = 0; game < 30 && !PostSeasonView::IsPostSeasonComplete(*postseason); ++game) {
            Tap(Key::Z);
            _harness.RunUntil([] { return PopupOpen(); }, "the bracket's question", kScreenFrames);
            _harness.RunSeconds(0.3f);
            Tap(Key::Enter);
            _harness.RunUntil([] { return !SeasonHubComponent::IsSeasonRoutineRunning(); }, "the game",
                              kSimulationFrames);
            _harness.RunSeconds(0.5f);
            CloseNotices("bracket_notice");
        }
        Tap(Key::Escape);
        WaitForHub();
        if (SeasonHubComponent::Current()->View()->ScreenState == eSeasonState::PostSeasonEliminated) {
            FocusTile(eElementID::FranchiseHubMenu_Next);
            Tap(Key::Enter);
            _harness.RunSeconds(0.5f);
            WaitForHub();
        }
        GoBackToMainMenu();
    }

    // The winter comes once a year: the player's folder of the finished postseason is kept, and each language goes
    // through the winter from a copy of it.

    void VisitWinter() {
        GoBackToMainMenu();
        _harness.RunSeconds(2.0f);
        _harness.Stop();
        const engine::Path kept = _folder / "franchise_winter_profile";
        std::filesystem::remove_all(kept);
        std::filesystem::copy(_harness.UserFolder(), kept, std::filesystem::copy_options::recursive);
        for (const SystemLanguage language : kLanguages) {
            _harness.Stop();
            std::filesystem::remove_all(_harness.UserFolder());
            std::filesystem::copy(kept, _harness.UserFolder(), std::filesystem::copy_options::recursive);
            RestartGame();
            BootToMainMenu(_harness);
            SetLanguage(language);
            OpenFranchiseHub("hub_winter");
            FocusTile(eElementID::FranchiseHubMenu_Next);
            Tap(Key::Enter);
            for (int page = 0; page < 2; ++page) {
                const bool retirees = WaitForWinterPage();
                Shoot(retirees ? "winter_retirees" : "winter_free_agents");
                if (retirees) {
                    ShootAClubsRetirees();
                }
                Tap(Key::Enter);
            }
            for (int step = 0; step < 600 && !IsIn(eManageGlobalRostersFranchiseReservesContext); ++step) {
                if (PopupOpen()) {
                    _harness.RunSeconds(kSettleSeconds);
                    Shoot(fmt::format("winter_notice{}", step + 1));
                    Tap(Key::Enter);
                    _harness.RunSeconds(kSettleSeconds);
                } else if (IsIn(eSeasonHubContext) && SeasonHubComponent::Current() != nullptr &&
                           SeasonHubComponent::Current()->IsStartupDataLoaded() &&
                           !SeasonHubComponent::IsSeasonRoutineRunning() &&
                           SeasonHubComponent::Current()->View()->ScreenState == eSeasonState::InSeason) {
                    break;
                }
                _harness.RunFrame();
            }
            if (IsIn(eManageGlobalRostersFranchiseReservesContext)) {
                WaitForScreen(_harness, eManageGlobalRostersFranchiseReservesContext);
                Shoot("winter_reserves");
                Tap(Key::Escape);
            }
            WaitForHub();
            Shoot("winter_next_season");
            GoBackToMainMenu();
        }
        std::filesystem::remove_all(kept);
    }

    /// Quits and boots again over the same player's folder, with the screen as it was.
    void RestartGame() {
        _harness.Restart();
        _harness.MakeCurrent();
        engine::Global<engine::Screen>().ReportSize(static_cast<int>(_size.x), static_cast<int>(_size.y));
        _harness.OpenRenderer();
    }

    // A match of the franchise saved and quit from its pause menu, and the questions that offer it again.

    void VisitSavedMatch() {
        OpenFranchiseHub("hub_before_match");
        FocusTile(eElementID::FranchiseHubMenu_Next);
        Tap(Key::Enter);
        WaitForScreen(_harness, eFranchiseGameSetupContext);
        _harness.RunSeconds(1.0f);
        Tap(Key::Enter);
        WaitForScreen(_harness, eFranchiseChoosePitcherContext);
        Shoot("starting_pitchers");
        Tap(Key::Enter);
        WaitForScreen(_harness, eFranchiseChoosePitcherToModifyLineupContext);
        Shoot("lineups");
        for (int press = 0; press < 10 && !IsIn(eInGameContext); ++press) {
            Tap(press % 2 == 0 ? Key::P : Key::Enter);
            _harness.RunSeconds(2.0f);
        }
        WaitForScreen(_harness, eInGameContext);
        _harness.RunUntil(
            [] { return BallGameModel::IsValid() && BallGameModel::Instance()->IsValidSubstitutionTiming(); },
            "a moment between pitches", kSimulationFrames);
        _harness.RunSeconds(2.0f);
        Tap(Key::Escape);
        _harness.RunSeconds(1.0f);
        for (int step = 0; step < 8 && TileInFocus() != eElementID::PauseMenuButtonSaveAndQuit; ++step) {
            Tap(Key::Down);
        }
        if (TileInFocus() != eElementID::PauseMenuButtonSaveAndQuit) {
            throw std::runtime_error("No arrow leads to the pause menu's save and quit");
        }
        Tap(Key::Enter);
        _harness.RunSeconds(1.0f);
        Shoot("save_and_quit_question");
        Tap(Key::Left);
        Tap(Key::Enter);
        WaitForScreen(_harness, eTileMainMenuContext);
        if (!TheFranchise().HasAutoSave()) {
            throw std::runtime_error("The match was not saved");
        }
        ForEachLanguage([this](bool) {
            OpenFranchiseHub("hub_saved_match");
            FocusTile(eElementID::FranchiseHubMenu_Next);
            Tap(Key::Enter);
            _harness.RunSeconds(1.0f);
            Shoot("saved_match_question");
            Tap(Key::Escape);
            _harness.RunSeconds(1.0f);
            GoBackToMainMenu();
            // A new franchise or postseason over the saved ones is asked about first; the back key keeps them.
            for (const auto& [tile, mode] : {std::pair{eElementID::MainMenu_NewFranchise, "new_franchise"},
                                             std::pair{eElementID::MainMenu_NewPostSeason, "postseason"}}) {
                FocusTile(tile);
                Tap(Key::Enter);
                _harness.RunUntil([] { return PopupOpen(); }, "the warning over the saved mode", kScreenFrames);
                Shoot(fmt::format("{}_replace_warning", mode));
                Tap(Key::Escape);
                _harness.RunSeconds(1.0f);
                if (!IsIn(eTileMainMenuContext) || PopupOpen()) {
                    throw std::runtime_error("The back key did not keep the saved mode");
                }
            }
        });
        for (const SystemLanguage language : kLanguages) {
            RestartGame();
            BootToStartScreen(_harness);
            SetLanguage(language);
            _harness.Press(Key::Enter);
            _harness.RunUntil([] { return PopupOpen(); }, "the offer of the saved match", kScreenFrames);
            _harness.RunSeconds(1.0f);
            Shoot("start_saved_match_question");
            Tap(Key::Escape);
            _harness.RunSeconds(1.0f);
            if (PopupOpen()) {
                Tap(Key::Right);
                Tap(Key::Enter);
            }
            WaitForScreen(_harness, eTileMainMenuContext);
        }
    }

    /// The player's own club may have nobody retiring: the page goes on to the next club that has, and shows the card
    /// of its first retiree with his ratings and then with his statistics.
    void ShootAClubsRetirees() {
        const auto noneRetired = [] {
            const auto labels = engine::FindComponents<engine::Label>();
            return std::ranges::any_of(labels, [](const engine::Label* label) {
                return label->Key() == "NoRetireesMessage" && label->GetNode().IsActiveInHierarchy();
            });
        };
        for (int club = 0; club < kClubCount && noneRetired(); ++club) {
            Tap(Key::T);
            _harness.RunSeconds(kSettleSeconds);
        }
        if (noneRetired()) {
            return;
        }
        Tap(Key::Z);
        Shoot("winter_retirees_ratings");
        Tap(Key::Z);
        Shoot("winter_retirees_statistics");
    }

    /// Whether the page of the winter that has come up is that of the retirees.
    bool WaitForWinterPage() {
        return dynamic_cast<FranchiseRetireePlayerListVariables*>(&probe::WaitForWinterPage(_harness)) != nullptr;
    }

    /// Lists each text on the screen that does not fit.
    void Shoot(std::string_view name) {
        _harness.RunSeconds(kSettleSeconds);
        const std::string file = fmt::format("franchise_{}_{}.png", name, _language);
        fmt::print(stderr, "{}\n", file);
        _harness.SaveScreenshot(_folder / file);
        std::vector<const engine::Label*> shown;
        for (const engine::Label* label : engine::FindComponents<engine::Label>()) {
            if (!label->GetNode().IsActiveInHierarchy()) {
                continue;
            }
            if (!label->Text().empty() && IsSeenOnTheInterface(*label)) {
                shown.push_back(label);
            }
            if (label->Overflows()) {
                _overflows.push_back(
                    fmt::format("{}: \"{}\" does not fit {}", file, label->Text(), label->GetNode().Path()));
            } else if (label->FontSize() > 0.0f && label->Layout().fontSize < label->FontSize() * kSqueezedShare) {
                _squeezed +=
                    fmt::format("{}: \"{}\" at {:.0f}% in {}\n", file, label->Text(),
                                100.0f * label->Layout().fontSize / label->FontSize(), label->GetNode().Path());
            }
        }
        // Each text may fit its own box while the boxes of two neighbours overlap: their drawn texts must not.
        for (std::size_t first = 0; first < shown.size(); ++first) {
            for (std::size_t second = first + 1; second < shown.size(); ++second) {
                if (AreNeighbours(*shown[first], *shown[second]) &&
                    DrawnText(*shown[first]).Overlaps(DrawnText(*shown[second]))) {
                    _overflows.push_back(fmt::format("{}: \"{}\" runs into \"{}\" in {}", file, shown[first]->Text(),
                                                     shown[second]->Text(), shown[first]->GetNode().Path()));
                }
            }
        }
    }

    /// A label of the interface, not of the park's scoreboard, that is not faded out.
    static bool IsSeenOnTheInterface(const engine::Label& label) {
        if (!label.GetNode().Path().starts_with("UIRoot/")) {
            return false;
        }
        float alpha = label.GetColor().a;
        for (const engine::Node* node = &label.GetNode(); node != nullptr; node = node->Parent()) {
            if (const auto* widget = node->GetComponent<engine::Widget>()) {
                alpha *= widget->Alpha();
            }
        }
        return alpha > kUnseenAlpha;
    }

    /// Labels of one row or column, or of rows and columns side by side: those whose texts a layout sets apart.
    static bool AreNeighbours(const engine::Label& first, const engine::Label& second) {
        const engine::Node* one = first.GetNode().Parent();
        const engine::Node* other = second.GetNode().Parent();
        return one != nullptr && other != nullptr && (one == other || one->Parent() == other->Parent());
    }

    /// Where the label's text is drawn, after any shrinking, in the units of the interface's root.
    static engine::UiRect DrawnText(const engine::Label& label) {
        const engine::UiRect box = label.WorldRect();
        const engine::Vec2 local = label.LocalRect().Size();
        const engine::Vec2 scale = glm::max(local, engine::Vec2(1.0f));
        const engine::Vec2 printed = label.PrintedSize() * box.Size() / scale;
        const float alignment = 0.5f * static_cast<float>(label.Alignment());
        const engine::Vec2 corner(box.min.x + (box.Size().x - printed.x) * alignment,
                                  box.Center().y - printed.y * 0.5f);
        // A line is taller than its letters: the room above the capitals and below the baseline may overlap.
        const float leading = kLeadingShare * label.Layout().fontSize * box.Size().y / scale.y;
        return {corner + engine::Vec2(0.0f, leading), corner + printed - engine::Vec2(0.0f, leading)};
    }

    /// The texts that had to be printed well below their size are written down for a reviewer; they fail nothing.
    void Report() const {
        engine::WriteTextFile(_folder / "franchise_squeezed_texts.txt", _squeezed);
        if (_overflows.empty()) {
            return;
        }
        std::string list;
        for (const std::string& overflow : _overflows) {
            list += overflow + "\n";
        }
        throw std::runtime_error(
            fmt::format("{} texts do not fit or run into a neighbour:\n{}", _overflows.size(), list));
    }

    Harness& _harness;
    engine::Path _folder;
    std::string _language = "English";
    std::vector<std::string> _overflows;
    std::string _squeezed;
    engine::Vec2 _size;
};

const Gallery kFranchiseScreensGallery("franchise_screens", [](Harness& harness, const engine::Path& folder) {
    FranchiseTour(harness, folder).Run();
});

}  // namespace
}  // namespace probe
