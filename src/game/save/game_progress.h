#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/trackable.h"
#include "game/match/records/game_mode.h"
#include "game/save/format/buffer_serializable.h"

namespace game {

class AutosaveGameType;
class Exhibition;
class Franchise;
class GameInProgress;
class ISeason;
class Postseason;

/// A user's tutorial marks, lifetime totals and choice of roster; also the way to the main user's mode records.
class GameProgress : public engine::Trackable, public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.SaveGame.GameProgress";
    static constexpr int kInvalidLocalRosterVersion = -1;
    static constexpr int kStandardRosterVersionIndex = 0;
    static constexpr int kDerbyRosterVersionIndex = 40;

    /// One entry for each line of the server's version file.
    using RosterVersions = std::array<int, kDerbyRosterVersionIndex + 1>;
    using AutosaveCallback = std::function<void(AutosaveGameType&)>;

    GameProgress();
    explicit GameProgress(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    /// Empty while the shipped roster is in use.
    const std::string& ActiveRosterName() const { return _activeRosterName; }
    void SetActiveRosterName(std::string name) { _activeRosterName = std::move(name); }
    bool HasAutosavePopupBeenShown() const { return _hasAutosavePopupBeenShown; }
    void SetHasAutosavePopupBeenShown(bool shown) { _hasAutosavePopupBeenShown = shown; }
    RosterVersions& LocalRosterVersions() { return _localRosterVersions; }
    int GetStandardLocalRosterVersion() const { return _localRosterVersions[kStandardRosterVersionIndex]; }
    int GetDerbyLocalRosterVersion() const { return _localRosterVersions[kDerbyRosterVersionIndex]; }

    std::shared_ptr<game::Exhibition> Exhibition() const;
    std::shared_ptr<game::Franchise> Franchise() const;
    std::shared_ptr<Postseason> StandalonePostseason() const;
    /// Null in a mode that has no autosave.
    std::shared_ptr<AutosaveGameType> ActiveAutosaveGame() const;
    std::shared_ptr<GameInProgress> ActiveGameInProgress() const;
    std::shared_ptr<Postseason> GetActivePostseason(bool forPreviousGame) const;
    std::shared_ptr<Postseason> ActivePostseason() const { return GetActivePostseason(false); }
    std::shared_ptr<ISeason> GetActiveSeason(bool forPreviousGame) const;
    std::shared_ptr<ISeason> ActiveSeason() const { return GetActiveSeason(false); }

    void UpdateAutosaveTime(eGameMode mode);
    void UpdateAutosaveTimeForGameType(AutosaveGameType& record, bool hasAutosave);
    std::string GetGameInfoString(eGameMode mode) const;

    // Both show the loading icon while they work, and complete even when the file cannot be reached.
    engine::Routine LoadInProgressGameAsync(eGameMode gameType, AutosaveCallback onComplete);
    engine::Routine ResetAutosaveGameAsync(eGameMode gameType, AutosaveCallback onComplete);

    /// The loading icon of those two, which the overlay installs at start (ui/overlay/game_progress_loading_icon.cpp);
    /// without it they show none.
    class LoadingIcon {
    public:
        virtual ~LoadingIcon() = default;
        /// Shows the icon of a saved match that is read, or with `saving` written, until the scope returned ends.
        virtual std::shared_ptr<void> ShowForSavedMatch(bool saving) const = 0;
    };

    static void InstallLoadingIcon(const LoadingIcon* icon);

    std::int64_t OnboardingCompletion = 0;
    std::int64_t OnboardingModernCompletion = 0;
    bool hasCompletedBattingTutorial = false;
    bool hasCompletedPitchingTutorial = false;
    bool hasCompletedBaserunningTutorial = false;
    bool hasCompletedManageRostersTutorial = false;
    bool hasCompletedFranchiseModeTutorial = false;
    bool hasCompletedHomeRunDerbyTutorial = false;
    bool hasCanceledBattingTutorial = false;
    bool hasCanceledPitchingTutorial = false;
    bool hasCanceledBaserunningTutorial = false;
    int totalRunsBattedIn = 0;
    int totalForcedOuts = 0;
    int totalCaughtFlies = 0;
    int totalHomeRuns = 0;
    int totalWalks = 0;
    int totalStrikeouts = 0;
    int totalHits = 0;
    std::vector<std::string> completedTutorials;

    /// Null for a mode that has no autosave.
    std::shared_ptr<AutosaveGameType> RecordFor(eGameMode mode) const;

private:
    std::string _activeRosterName;
    RosterVersions _localRosterVersions{};
    bool _hasAutosavePopupBeenShown = false;
    bool _loadInProgress = false;
    bool _saveInProgress = false;
};

}  // namespace game
