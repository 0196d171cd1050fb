#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/data/enum.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/data/players/handedness.h"
#include "game/localization/system_language.h"

namespace game {

ENGINE_ENUM(eRosterServerType, Dev, QA, Stage, Live, Count);
ENGINE_ENUM(eServer, Internal, External);

/// The switches with which a development or test machine changes how the game behaves.
struct ConfigurationFile {
    ENGINE_DESCRIBED(ConfigurationFile);

    static constexpr const char* _fileName = "zarvo_config.xml";

    /// The file in the working folder. Nothing when there is none, and, with a warning, when it cannot be understood.
    static std::optional<ConfigurationFile> Load();
    static ConfigurationFile Create(const ConfigurationFile& configFileToCopy);
    static void Delete();
    template <class T>
    static T DeepClone(const T& obj) {
        return obj;
    }
    void Save() const;

    /// Throws for a document that is no such record.
    static ConfigurationFile FromXml(std::string_view document);
    std::string ToXml() const;

    /// The format version expected of the downloaded standard roster.
    int RosterFormatVersion = 0;
    /// The format version expected of the downloaded derby roster.
    int DerbyRosterFormatVersion = 0;
    /// The server environment of roster and content downloads.
    eRosterServerType RosterServerType = eRosterServerType::Live;
    /// Which host serves the downloads.
    eServer RosterServer = eServer::External;
    std::string InternalRosterServerAddress = "localhost";
    /// The game starts with the volume at 0.
    bool disableAudio = false;
    /// The debug flag: the debug menu, its context and the debug pages.
    bool useDebug = false;
    /// The console on screen.
    bool consoleOverlay = false;
    /// The log is written to disk.
    bool diskLog = false;
    /// The console opens by itself on an error.
    bool consoleOverlayAutoActiveOnError = false;
    /// Logging stops at the first exception.
    bool stopLoggingOnException = false;
    /// No crowd.
    bool disableCrowd = false;
    /// No scanned player heads.
    bool disableScannedHeads = false;
    /// The frame rate is shown.
    bool showFPS = false;
    /// The computer plays both sides.
    bool autoPlay = false;
    /// Automatic play runs at a changed time scale.
    bool autoPlayTimeScaleEnabled = false;
    /// That time scale, a factor.
    float autoPlayTimeScaleValue = 2.0f;
    /// The franchise screens advance by themselves.
    bool autoFranchise = false;
    /// The match and the derby do not end.
    bool infiniteGame = false;
    /// A shortened match.
    bool minimalGame = false;
    /// The start goes straight to the choice of clubs.
    bool skipToTeamSelect = false;
    /// The start goes straight to the home-run derby.
    bool skipToHomeRunDerby = false;
    /// Carried; nothing consults it.
    bool skipToMainMenu = false;
    /// Carried; nothing consults it.
    bool skipIntroVideo = false;
    /// No roster or content update.
    bool skipRosterAndCmsUpdate = false;
    /// No gameplay tutorials.
    bool disableOnboarding = false;
    /// The ball's paths are drawn.
    bool showTrajectories = false;
    /// The details of a hit are shown on the HUD.
    bool showHUDHitInfo = false;
    /// The automated smoke test runs and reports.
    bool postToSmokeTestServer = false;
    /// Carried; nothing consults it.
    bool disableManageRosterTutorial = false;
    /// No picture effects.
    bool disablePostProcessing = false;
    /// No stack traces with log and warning messages.
    bool disableStackTrace = false;
    /// No analytics events.
    bool disableAnalytics = false;
    /// The game uses `languageOverride` instead of the system's language.
    bool overrideLanguage = false;
    /// The language to use then.
    SystemLanguage languageOverride = SystemLanguage::English;
    /// The fielders' animation states are shown.
    bool DebugFielderAnimation = false;
    /// Every fielder throws with this hand; none leaves them as they are.
    eHandedness ForceFielderHandedness = eHandedness::None;
    /// Every batter bats from this side; none leaves them as they are.
    eHandedness ForceBatterHandedness = eHandedness::None;
    /// Carried; nothing consults it.
    bool drawBestCatchersCatches = false;

    // Carried, but not applied to the log.
    bool warningChannel = false;
    /// The switch of the error channel; the others follow, one a channel.
    bool errorChannel = false;
    bool infoLogChannel = false;
    bool achievementsChannel = false;
    bool aIChannel = false;
    bool animationChannel = false;
    bool bundlesChannel = false;
    bool catchesChannel = false;
    bool catchesDetailChannel = false;
    bool gameplayChannel = false;
    bool fieldingCameraChannel = false;
    bool franchiseChannel = false;
    bool iOChannel = false;
    bool leaderboardsChannel = false;
    bool mobileChannel = false;
    bool networkChannel = false;
    bool consoleASystemChannel = false;
    bool qOSChannel = false;
    bool releaseLogChannel = false;
    bool renderingChannel = false;
    bool replayChannel = false;
    bool smokeTestChannel = false;
    bool consoleCSystemChannel = false;
    bool traceChannel = false;
    bool uIChannel = false;
    bool unitTestChannel = false;
    bool voiceChatChannel = false;
    bool consoleBSystemChannel = false;
    bool personal1Channel = false;
    bool personal2Channel = false;
    bool personal3Channel = false;
    bool personal4Channel = false;
    bool personal5Channel = false;
    bool personal6Channel = false;
    bool personal7Channel = false;
    bool personal8Channel = false;
    bool personal9Channel = false;
};

/// The record that is used when there is no file.
class EmbeddedConfigFile : public engine::Asset {
    ENGINE_DESCRIBED(EmbeddedConfigFile);

public:
    ConfigurationFile Config;
};

/// Chooses the record for the run, and tells the tester on screen when it comes from a file. The notice is drawn by
/// the start-up, which knows the screens: it installs its `Overlay` at start (boot/configuration_overlay.cpp).
class ConfigurationFileContainer : public engine::Component {
    ENGINE_DESCRIBED(ConfigurationFileContainer);

public:
    /// Puts the notice that a file is in use over the screens.
    class Overlay {
    public:
        virtual ~Overlay() = default;
        /// Returns the notice, as it stands over the screens.
        virtual engine::Node* Show(const engine::Node& overlayTemplate, const ConfigurationFile& config) const = 0;
    };

    static void Install(const Overlay* overlay);

    void Initialize();
    const ConfigurationFile& Config() const { return _config; }
    /// Where the notice's text stands, in pixels from the screen's top-left corner; none while no notice shows. The
    /// developers' other writing on the screen keeps out of it.
    std::optional<engine::Rect> NoticeArea() const;

private:
    /// Shows the installed overlay; without one, nothing shows.
    void ShowOverlay();

    std::shared_ptr<EmbeddedConfigFile> _embedded;
    engine::Ref<engine::Node> _overlayTemplate;
    engine::Ref<engine::Node> _notice;
    ConfigurationFile _config;
};

class GameRevision : public engine::Asset {
    ENGINE_DESCRIBED(GameRevision);

public:
    int Revision() const { return _revision; }
    const std::string& Version() const { return _version; }
    int Changelist() const { return _changelist; }

private:
    /// The build's revision number.
    int _revision = 0;
    std::string _version = "1.00";
    /// The change from which the build was made, shown after the version on the start screen.
    int _changelist = 0;
};

}  // namespace game
