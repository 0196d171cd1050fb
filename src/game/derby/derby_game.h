#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "framework/core/singleton.h"
#include "game/derby/derby_views.h"
#include "game/ui/records/popup_transition.h"

namespace engine {
class Node;
class Template;
}  // namespace engine

namespace game {

class BallConstants;
class DerbyAudioManager;
class DerbyReports;
class DerbyBatter;
class DerbyBattersBoxBounds;
class DerbyCatcher;
class DerbyCommentatorConstants;
class DerbyConstants;
class DerbyData;
class DerbyExitHandler;
class DerbyGameStarter;
class DerbyHitInfoData;
class DerbyInputManager;
class DerbyMultiplayerManager;
class DerbyPauseMenuManager;
class DerbyPitcher;
class DerbyPlayerController;
class DerbyPlayerSpawner;
class DerbyPLM;
class DerbySwingDisplay;
class DerbyTurnHandler;
class FenceSimpleCollisionDetection;
class HitConstants;
class ZarvoHomeRunDerbyPlayerList;
struct DerbyTeamData;

class DerbyGame;

/// What the derby's music is to do: a freshly shuffled playlist begins, stops, or its object is shown or put away.
ENGINE_ENUM(DerbyMusicCue, Play, Stop, Show, Hide);

/// What happens in a derby, for whoever wants to know: the derby's own parts, the screens, the camera, the sounds,
/// the achievements and the analytics. They outlive any one derby.
struct DerbyEvents {
    engine::Event<> DerbyHalfWayPoint;
    engine::Event<> DerbyOneMinuteLeft;
    engine::Event<std::shared_ptr<DerbyData>> DerbyContextStart;
    engine::Event<> DerbyPreStartMatchupScreen;
    engine::Event<> DerbyGameStart;
    engine::Event<> DerbyGameReplay;
    engine::Event<> DerbyCameraSpline;
    engine::Event<engine::Ref<DerbyBatter>, engine::Ref<DerbyPitcher>, engine::Ref<DerbyCatcher>> DerbyTurnStart;
    engine::Event<engine::Ref<DerbyBatter>, engine::Ref<DerbyPitcher>> DerbyTurnOver;
    engine::Event<bool, std::shared_ptr<DerbyData>> DerbyGameEnd;
    engine::Event<> DerbyExit;
    /// The derby's own parts are torn down as the player leaves it: the popup on top and the screen wipe close.
    engine::Event<> DerbyLeft;
    /// A friend's session that the derby went to join turned it away: the popup that tells the player why.
    engine::Event<ePopupTransition> DerbyFriendlySessionRefused;
    engine::Event<std::shared_ptr<DerbyTeamData>, int> onPause;
    engine::Event<const DerbyHitInfoData&> DerbyHitResult;
    engine::Event<> DerbyTimeBonus;
    /// The camera's change of view: the previous state, then the new one.
    engine::Event<DerbyCameraState, DerbyCameraState> OnCameraChange;
    engine::Event<engine::Ref<engine::Node>> OnSetVozazezi;
    /// The music of this derby, the playlist on its manager's object or below it, which the sound plays.
    engine::Event<DerbyGame&, DerbyMusicCue> DerbyMusic;
    /// The load-in of a derby listens from the first use on: it may have to make the manager.
    bool starterListens = false;
};

/// The four swing indicators of the HUD, which each new batter gets.
struct DerbyIndicatorActions {
    std::function<void()> showEarly;
    std::function<void()> showLate;
    std::function<void()> showInside;
    std::function<void()> showOutside;
};

/// The home-run derby's manager, on the derby's manager object. It owns the derby's parts, holds the derby being
/// played and the clock of the current turn, and announces through its events what happens.
class DerbyGame : public framework::ManagerSingleton<DerbyGame> {
public:
    static constexpr std::string_view kResourcePath = "HomeRunDerby/HRD_Manager";

    DerbyGame();
    ~DerbyGame() override;

    static DerbyEvents& Events();

    // The derby being played; null before the load-in and after the exit.
    const std::shared_ptr<DerbyData>& settings() const { return _settings; }
    void SetSettings(std::shared_ptr<DerbyData> settings) { _settings = std::move(settings); }

    float DerbyGameTime() const { return _derbyGameTime; }
    void SetDerbyGameTime(float time) { _derbyGameTime = time; }
    float DerbyGameTimeRemaining() const { return _derbyGameTimeRemaining; }
    void SetDerbyGameTimeRemaining(float time) { _derbyGameTimeRemaining = time; }

    FenceSimpleCollisionDetection* fenceCollisionSystem() const { return _fenceCollisionSystem; }
    void SetFenceCollisionSystem(FenceSimpleCollisionDetection* fence);

    /// The constants that a new derby is made with: those of the manager while there is one, else the shipped ones,
    /// which the manager takes as well.
    static std::shared_ptr<const DerbyConstants> ConstantsForANewDerby();

    /// The derby's constants, or their defaults where the manager has none.
    const DerbyConstants& derbyConstants() const;
    const HitConstants& derbyHitConstants() const;
    const BallConstants& Constants() const;

    // Set on the manager's template.
    /// The constants asset itself, which may be missing; `derbyConstants()` answers the defaults then.
    std::shared_ptr<DerbyConstants> _derbyConstants;
    /// The pool of batters that a derby draws from.
    std::shared_ptr<ZarvoHomeRunDerbyPlayerList> HRDPlayerListAsset;
    /// The commentator's delays, volumes and lines.
    std::shared_ptr<DerbyCommentatorConstants> commentatorConstants;
    /// The camera path rig, made into `cameraSplineManager` at the start of a game.
    std::shared_ptr<engine::Template> cameraSplineTemplate;
    /// The pitcher's protective screen, made into `lScreen`.
    std::shared_ptr<engine::Template> lScreenTemplate;

    // The derby's parts.
    IDerbyScreens* derbyUI() const;
    void SetDerbyUI(engine::Component* screens) { _derbyUI = screens; }
    IDerbyCamera* cameraManager() const;
    void SetCameraManager(engine::Component* camera) { _cameraManager = camera; }
    DerbyPauseMenuManager* pauseMenuManager() const;
    DerbyInputManager* derbyInputManager() const;
    void SetDerbyInputManager(DerbyInputManager* manager);
    DerbyTurnHandler& derbyTurnHandler() const { return *_derbyTurnHandler; }
    DerbyGameStarter& derbyGameStarter() const { return *_derbyGameStarter; }
    DerbyExitHandler& derbyExitHandler() const { return *_derbyExitHandler; }
    DerbyPlayerSpawner& derbyPlayerSpawner() const { return *_derbyPlayerSpawner; }
    DerbyPlayerController& derbyPlayerController() const { return *_derbyPlayerController; }
    DerbyMultiplayerManager& derbyMultiplayerManager() const { return *_derbyMultiplayerManager; }
    DerbyPLM& derbyPLM() const { return *_derbyPLM; }
    DerbyAudioManager* derbyAudioManager() const { return _derbyAudioManager.get(); }
    DerbyBattersBoxBounds* battingBox() const;
    DerbySwingDisplay* derbySwingDisplay() const;

    engine::Ref<engine::Node> lScreen;
    engine::Ref<engine::Node> cameraSplineManager;

    /// The batter, pitcher and catcher of the current turn.
    std::array<engine::Ref<engine::Node>, 3> currentTeam;
    /// Every hit ball of the game, kept on the field until a reset, the game's end or the exit.
    std::vector<engine::Ref<engine::Node>> baseballsFromThisRound;

    bool musicOn = true;
    bool firstTime = true;
    bool cameraSplineInProgress = false;
    bool isExiting = false;
    bool inviteAccepted = false;

    void OnDerbyGameEnd(bool earlyExit, std::shared_ptr<DerbyData> settings);
    void OnExitDerby();
    /// The game flow has left the derby for a context that is not its own, whose scene takes the park's place: the
    /// derby ends there, as when the player leaves it, and the game goes where it was sent.
    void OnLeftForAnotherContext();
    void HandleMainProfileSignOut();
    void OnSessionEnded();
    void OnMainProfileLost();
    /// Every later batter raises these for his swing feedback.
    void SetEarlyLateIndicatorActions(std::function<void()> showEarlyIndicator, std::function<void()> showLateIndicator,
                                      std::function<void()> showInsideIndicator,
                                      std::function<void()> showOutsideIndicator);
    const DerbyIndicatorActions& IndicatorActions() const { return _indicators; }

    /// Waits `seconds` of game time on the manager, then calls `callback`; pauses hold it.
    engine::RoutineHandle WaitASecond(float seconds, std::function<void()> callback);

    /// Whether a derby is being played: there is a manager with a derby that has started.
    static bool IsRunning();
    /// The configuration file's switches of the developers: debugging, and the game that never ends.
    static bool DebugFlag();
    static bool InfiniteGame();

protected:
    void Init() override;
    void DoDestroy() override;

private:
    ENGINE_DESCRIBED(DerbyGame);

    void OnStart() override;
    void OnUpdate() override;
    engine::Routine WaitASecondRoutine(float seconds, std::function<void()> callback);

    // Set on the manager's template, under the names of their accessors.
    engine::Ref<DerbySwingDisplay> _derbySwingDisplay;
    engine::Ref<DerbyPauseMenuManager> _pauseMenuManager;
    engine::Ref<DerbyBattersBoxBounds> _battingBox;
    std::shared_ptr<BallConstants> _constants;
    std::shared_ptr<HitConstants> _derbyHitConstants;

    engine::Ref<engine::Component> _derbyUI;
    engine::Ref<engine::Component> _cameraManager;
    engine::Ref<DerbyInputManager> _derbyInputManager;
    std::unique_ptr<DerbyMultiplayerManager> _derbyMultiplayerManager;
    std::unique_ptr<DerbyGameStarter> _derbyGameStarter;
    std::unique_ptr<DerbyTurnHandler> _derbyTurnHandler;
    std::unique_ptr<DerbyExitHandler> _derbyExitHandler;
    std::unique_ptr<DerbyPlayerSpawner> _derbyPlayerSpawner;
    std::unique_ptr<DerbyPlayerController> _derbyPlayerController;
    std::unique_ptr<DerbyPLM> _derbyPLM;
    std::unique_ptr<DerbyAudioManager> _derbyAudioManager;
    std::unique_ptr<DerbyReports> _derbyReports;
    DerbyIndicatorActions _indicators;

    std::shared_ptr<DerbyData> _settings;
    engine::Ref<FenceSimpleCollisionDetection> _fenceCollisionSystem;
    float _derbyGameTime = 0.0f;
    float _derbyGameTimeRemaining = 0.0f;
    bool _subscribed = false;
    /// The handlers that DoDestroy ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
