/*
 * Keeps the player's lasting progress, such as tutorials and running totals, and finds the saved
 * match that belongs to a game mode. One field list serves both writing and reading. Match lookups
 * start from a mode: RecordFor finds its record, through the session's main user for an exhibition
 * and through the installed season containers otherwise, and the label, autosave time and match in
 * progress come from that record. Loading and resetting a match are routines that wait, frame by
 * frame, on a member flag that a completion callback clears.
 */
#include "game/save/game_progress.h"

#include <string>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/routine.h"
#include "game/localization/ui_localization.h"
#include "game/match/records/mode_being_played.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/save/autosave_game_type.h"
#include "game/save/exhibition.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"
#include "game/save/season_record_containers.h"
#include "game/save/session.h"
#include "game/save/user.h"

namespace game {
namespace {

// Borrowed, not owned: the icon must outlive its installation.
constinit const GameProgress::LoadingIcon* g_loadingIcon = nullptr;

/// The overlay's icon of the saved match while the scope lives; null without an overlay.
std::shared_ptr<void> ShowSavedMatchIcon(bool saving) {
    return g_loadingIcon != nullptr ? g_loadingIcon->ShowForSavedMatch(saving) : nullptr;
}

/// The fields of the progress in the order of the file, for writing (`Self` const) and reading alike. The roster's
/// name and versions are private and come apart.
template <typename Self, typename Name, typename Versions, typename Fields>
void ListGameProgressFields(Self& self, Name& activeRosterName, Versions& rosterVersions, Fields& fields) {
    // The letter ties a value to its member in existing files, so a changed letter would no longer
    // find the value saved under the old one.
    fields.Field("e"_id, self.OnboardingCompletion);
    fields.Field("f"_id, self.OnboardingModernCompletion);
    fields.Field("g"_id, self.hasCompletedBattingTutorial);
    fields.Field("h"_id, self.hasCompletedPitchingTutorial);
    fields.Field("i"_id, self.hasCompletedBaserunningTutorial);
    fields.Field("j"_id, self.hasCompletedManageRostersTutorial);
    fields.Field("k"_id, self.hasCompletedFranchiseModeTutorial);
    fields.Field("l"_id, self.hasCompletedHomeRunDerbyTutorial);
    fields.Field("m"_id, self.hasCanceledBattingTutorial);
    fields.Field("n"_id, self.hasCanceledPitchingTutorial);
    fields.Field("o"_id, self.hasCanceledBaserunningTutorial);
    fields.Field("s"_id, self.totalRunsBattedIn);
    fields.Field("t"_id, self.totalForcedOuts);
    fields.Field("u"_id, self.totalCaughtFlies);
    // Totals that older files lack.
    fields.Later("v"_id, self.totalHomeRuns, 0);
    fields.Later("w"_id, self.totalWalks, 0);
    fields.Later("x"_id, self.totalStrikeouts, 0);
    fields.Later("y"_id, self.totalHits, 0);
    fields.Field("p"_id, activeRosterName);
    for (int index = 0; index < GameProgress::kDerbyRosterVersionIndex; ++index) {
        // The versions take consecutive ids from "r"_id on, so an index keeps its meaning only
        // while the order of the rosters stays the same.
        fields.Field("r"_id + index, rosterVersions[index]);
    }
    // The derby roster's version is written but always reads back as 0.
    fields.Unread("r"_id + GameProgress::kDerbyRosterVersionIndex,
                  rosterVersions[GameProgress::kDerbyRosterVersionIndex]);
    // The count sits at "z"_id itself and the elements follow from the next id.
    fields.List("z"_id, "z"_id + 1, self.completedTutorials);
}

}  // namespace

GameProgress::GameProgress() {
    // Applies to a fresh progress only; the constructor that reads a file does not fill the
    // versions this way.
    _localRosterVersions.fill(kInvalidLocalRosterVersion);
}

GameProgress::GameProgress(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListGameProgressFields(*this, _activeRosterName, _localRosterVersions, fields);
}

void GameProgress::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListGameProgressFields(*this, _activeRosterName, _localRosterVersions, fields);
}

void GameProgress::UpdateAutosaveTimeForGameType(AutosaveGameType& record, bool hasAutosave) {
    record.UpdateSaveTime(hasAutosave);
}

std::shared_ptr<Exhibition> GameProgress::Exhibition() const {
    return Session::Current().MainUser()->Exhibition();
}

std::shared_ptr<Franchise> GameProgress::Franchise() const {
    return Session::Current().MainUser()->FranchiseCoreData();
}

std::shared_ptr<Postseason> GameProgress::StandalonePostseason() const {
    return Session::Current().MainUser()->PostseasonData();
}

// May return null when the mode has no record, which the callers in this file check for.
std::shared_ptr<AutosaveGameType> GameProgress::RecordFor(eGameMode mode) const {
    if (mode == eGameMode::Exhibition) {
        return Exhibition();
    }
    return SeasonRecordContainers::Installed().SeasonModeRecord(*this, mode);
}

// Looked up anew on each call, so the result follows the mode being played.
std::shared_ptr<AutosaveGameType> GameProgress::ActiveAutosaveGame() const {
    return RecordFor(ModeBeingPlayed::Current());
}

std::shared_ptr<GameInProgress> GameProgress::ActiveGameInProgress() const {
    const auto record = ActiveAutosaveGame();
    return record ? record->GameInProgress() : nullptr;
}

std::shared_ptr<Postseason> GameProgress::GetActivePostseason(bool forPreviousGame) const {
    return SeasonRecordContainers::Installed().ActivePostseason(*this, ModeBeingPlayed::Current(), forPreviousGame);
}

std::shared_ptr<ISeason> GameProgress::GetActiveSeason(bool forPreviousGame) const {
    return SeasonRecordContainers::Installed().ActiveSeason(*this, ModeBeingPlayed::Current(), forPreviousGame);
}

void GameProgress::UpdateAutosaveTime(eGameMode mode) {
    // A mode without a record is passed over silently.
    if (const auto record = RecordFor(mode)) {
        UpdateAutosaveTimeForGameType(*record, true);
    }
}

void GameProgress::InstallLoadingIcon(const LoadingIcon* icon) {
    g_loadingIcon = icon;
}

// Gives an empty string without a record, the mode's label alone without a match in progress, and
// otherwise the label, a line break and the match's own text. Modes other than exhibition and
// franchise get the postseason label.
std::string GameProgress::GetGameInfoString(eGameMode mode) const {
    const auto record = RecordFor(mode);
    if (!record) {
        return "";
    }
    std::string label = UILocalization::kExhibitionLabel();
    if (mode != eGameMode::Exhibition) {
        label =
            mode == eGameMode::Franchise ? UILocalization::kFranchiseLabel() : UILocalization::kFullPostSeasonLabel();
    }
    const auto snapshot = record->GameInProgress();
    return snapshot ? label + "\n" + snapshot->GetGameInfoString() : label;
}

engine::Routine GameProgress::LoadInProgressGameAsync(eGameMode gameType, AutosaveCallback onComplete) {
    // Readiness is tested first because RecordFor may go through the session's main user. While a
    // load is running, a second request ends here, and its onComplete is not called.
    const auto record = Session::Current().IsReady() && !_loadInProgress ? RecordFor(gameType) : nullptr;
    if (!record) {
        co_return;
    }
    // Held in a local of the routine, so the icon stays up across the waits and until onComplete
    // has returned.
    const auto icon = ShowSavedMatchIcon(false);
    // A match already in memory is not loaded again; onComplete then runs without a wait.
    if (!record->HasGameInProgress()) {
        // Raised before the call: if the callback ran at once and the flag were set afterwards,
        // the loop below would never end.
        _loadInProgress = true;
        record->LoadGameProgress(engine::Bind(this, [this] { _loadInProgress = false; }));
    }
    while (_loadInProgress) {
        co_await engine::NextFrame();
    }
    if (onComplete) {
        onComplete(*record);
    }
}

engine::Routine GameProgress::ResetAutosaveGameAsync(eGameMode gameType, AutosaveCallback onComplete) {
    // A reset does not start during a load either, and it too ends without calling onComplete.
    const auto record = Session::Current().IsReady() && !_loadInProgress ? RecordFor(gameType) : nullptr;
    if (!record) {
        co_return;
    }
    const auto icon = ShowSavedMatchIcon(true);
    _saveInProgress = true;
    // The reset is a save of a newly made, default match over the old one. As with loading, the
    // flag is raised beforehand.
    record->SaveGameProgress(GameInProgress(), engine::Bind(this, [this] { _saveInProgress = false; }), false);
    // The icon says "saving" until the file is on the disk.
    while (_saveInProgress || record->IsWritingMatchToDisk()) {
        co_await engine::NextFrame();
    }
    // Runs only once the callback has come and the record no longer reports writing, so the caller
    // can count on both.
    if (onComplete) {
        onComplete(*record);
    }
}

// The initializer is what matters: it puts this record among those that SavedRecordKinds::All
// returns.
const bool kGameProgressSaved = SavedRecordKinds::Add<GameProgress>();

}  // namespace game
