#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/core/data/enum.h"
#include "engine/core/lifetime/ref.h"
#include "engine/scene/component.h"
#include "game/data/players/handedness.h"
#include "game/localization/system_language.h"

namespace game {

ENGINE_ENUM(eRosterServerType, Dev, QA, Stage, Live, Count);
ENGINE_ENUM(eServer, Internal, AWSExternal);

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

    int RosterFormatVersion = 0;
    int DerbyRosterFormatVersion = 0;
    eRosterServerType RosterServerType = eRosterServerType::Live;
    eServer RosterServer = eServer::AWSExternal;
    std::string InternalRosterServerAddress = "localhost";
    bool disableAudio = false;
    bool useDebug = false;
    bool consoleOverlay = false;
    bool diskLog = false;
    bool consoleOverlayAutoActiveOnError = false;
    bool stopLoggingOnException = false;
    bool disableCrowd = false;
    bool disableScannedHeads = false;
    bool showFPS = false;
    bool autoPlay = false;
    bool autoPlayTimeScaleEnabled = false;
    float autoPlayTimeScaleValue = 2.0f;
    bool autoFranchise = false;
    bool infiniteGame = false;
    bool minimalGame = false;
    bool skipToTeamSelect = false;
    bool skipToHomeRunDerby = false;
    bool skipToMainMenu = false;
    bool skipIntroVideo = false;
    bool skipRosterAndCmsUpdate = false;
    bool disableOnboarding = false;
    bool showTrajectories = false;
    bool showHUDHitInfo = false;
    bool postToSmokeTestServer = false;
    bool disableManageRosterTutorial = false;
    bool disablePostProcessing = false;
    bool disableStackTrace = false;
    bool disableAnalytics = false;
    bool overrideLanguage = false;
    SystemLanguage languageOverride = SystemLanguage::English;
    bool DebugFielderAnimation = false;
    eHandedness ForceFielderHandedness = eHandedness::None;
    eHandedness ForceBatterHandedness = eHandedness::None;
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
        virtual void Show(const engine::Node& overlayTemplate, const ConfigurationFile& config) const = 0;
    };

    static void Install(const Overlay* overlay);

    void Initialize();
    const ConfigurationFile& Config() const { return _config; }

private:
    /// Shows the installed overlay; without one, nothing shows.
    void ShowOverlay() const;

    std::shared_ptr<EmbeddedConfigFile> _embedded;
    engine::Ref<engine::Node> _overlayTemplate;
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
