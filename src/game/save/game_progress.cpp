#include "game/save/game_progress.h"

#include "engine/core/lifetime/event.h"
#include "game/localization/ui_localization.h"
#include "game/match/setup/game_in_progress.h"
#include "game/match/setup/game_setup.h"
#include "game/save/exhibition.h"
#include "game/save/session.h"
#include "game/season/franchise/franchise.h"
#include "game/ui/overlay/independant_menu_view.h"

namespace game {
namespace {

/// For the totals that older files lack.
int ReadLaterTotal(IBufferDeserializer& reader, FieldId id) {
    return reader.HasField(id) ? reader.ReadInt32(id) : 0;
}

}  // namespace

GameProgress::GameProgress() {
    _localRosterVersions.fill(kInvalidLocalRosterVersion);
}

GameProgress::GameProgress(IBufferDeserializer& reader) {
    OnboardingCompletion = reader.ReadInt64("e"_id);
    OnboardingModernCompletion = reader.ReadInt64("f"_id);
    _activeRosterName = reader.ReadString("p"_id);
    hasCompletedBattingTutorial = reader.ReadBool("g"_id);
    hasCompletedPitchingTutorial = reader.ReadBool("h"_id);
    hasCompletedBaserunningTutorial = reader.ReadBool("i"_id);
    hasCompletedManageRostersTutorial = reader.ReadBool("j"_id);
    hasCompletedFranchiseModeTutorial = reader.ReadBool("k"_id);
    hasCompletedHomeRunDerbyTutorial = reader.ReadBool("l"_id);
    hasCanceledBattingTutorial = reader.ReadBool("m"_id);
    hasCanceledPitchingTutorial = reader.ReadBool("n"_id);
    hasCanceledBaserunningTutorial = reader.ReadBool("o"_id);
    totalRunsBattedIn = reader.ReadInt32("s"_id);
    totalForcedOuts = reader.ReadInt32("t"_id);
    totalCaughtFlies = reader.ReadInt32("u"_id);
    totalHomeRuns = ReadLaterTotal(reader, "v"_id);
    totalWalks = ReadLaterTotal(reader, "w"_id);
    totalStrikeouts = ReadLaterTotal(reader, "x"_id);
    totalHits = ReadLaterTotal(reader, "y"_id);

    // The derby roster's version is written but always reads back as 0.
    for (int index = 0; index < kDerbyRosterVersionIndex; ++index) {
        _localRosterVersions[index] = reader.ReadInt32("r"_id + index);
    }
    completedTutorials = reader.ReadList<std::string>("z"_id, "z"_id + 1);
}

void GameProgress::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.WriteInt64("e"_id, OnboardingCompletion);
    writer.WriteInt64("f"_id, OnboardingModernCompletion);
    writer.Write("g"_id, hasCompletedBattingTutorial);
    writer.Write("h"_id, hasCompletedPitchingTutorial);
    writer.Write("i"_id, hasCompletedBaserunningTutorial);
    writer.Write("j"_id, hasCompletedManageRostersTutorial);
    writer.Write("k"_id, hasCompletedFranchiseModeTutorial);
    writer.Write("l"_id, hasCompletedHomeRunDerbyTutorial);
    writer.Write("m"_id, hasCanceledBattingTutorial);
    writer.Write("n"_id, hasCanceledPitchingTutorial);
    writer.Write("o"_id, hasCanceledBaserunningTutorial);
    writer.Write("s"_id, totalRunsBattedIn);
    writer.Write("t"_id, totalForcedOuts);
    writer.Write("u"_id, totalCaughtFlies);
    writer.Write("v"_id, totalHomeRuns);
    writer.Write("w"_id, totalWalks);
    writer.Write("x"_id, totalStrikeouts);
    writer.Write("y"_id, totalHits);
    writer.Write("p"_id, _activeRosterName);
    for (int index = 0; index < std::ssize(_localRosterVersions); ++index) {
        writer.Write("r"_id + index, _localRosterVersions[index]);
    }
    writer.WriteList("z"_id, "z"_id + 1, completedTutorials);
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

std::shared_ptr<AutosaveGameType> GameProgress::RecordFor(eGameMode mode) const {
    switch (mode) {
        case eGameMode::Exhibition:
            return Exhibition();
        case eGameMode::Franchise:
            return Franchise();
        case eGameMode::Postseason:
            return StandalonePostseason();
        default:
            return nullptr;
    }
}

std::shared_ptr<AutosaveGameType> GameProgress::ActiveAutosaveGame() const {
    return RecordFor(GameSetup::Current().GameMode());
}

std::shared_ptr<GameInProgress> GameProgress::ActiveGameInProgress() const {
    const auto record = ActiveAutosaveGame();
    return record ? record->GameInProgress() : nullptr;
}

std::shared_ptr<Postseason> GameProgress::GetActivePostseason(bool forPreviousGame) const {
    if (GameSetup::Current().GameMode() == eGameMode::Postseason) {
        return StandalonePostseason();
    }
    const auto season = Franchise()->CurrentSeason();
    if (!season || !season->Completed()) {
        return nullptr;
    }
    const auto postseason = season->Postseason();
    const bool hasBegun = postseason->Initialized() && postseason->GamesPlayed() > 0;
    return !forPreviousGame || hasBegun ? postseason : nullptr;
}

std::shared_ptr<ISeason> GameProgress::GetActiveSeason(bool forPreviousGame) const {
    if (const auto postseason = GetActivePostseason(forPreviousGame)) {
        return postseason;
    }
    return Franchise()->CurrentSeason();
}

void GameProgress::UpdateAutosaveTime(eGameMode mode) {
    if (const auto record = RecordFor(mode)) {
        UpdateAutosaveTimeForGameType(*record, true);
    }
}

void GameProgress::UpdateAutosaveTimeForGameType(AutosaveGameType& record, bool hasAutosave) {
    record.UpdateSaveTime(hasAutosave);
}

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
    const auto record = Session::Current().IsReady() && !_loadInProgress ? RecordFor(gameType) : nullptr;
    if (!record) {
        co_return;
    }
    const LoadingIconScope icon(LoadingIconOperationIDs::START_MENU_COMPONENT_LOADING_ICON_TASK_ID_GAME_IN_PROGRESS,
                                IndependantMenuView::LoadingIconStatus::LOADING);
    if (!record->HasGameInProgress()) {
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
    const auto record = Session::Current().IsReady() && !_loadInProgress ? RecordFor(gameType) : nullptr;
    if (!record) {
        co_return;
    }
    const LoadingIconScope icon(LoadingIconOperationIDs::START_MENU_COMPONENT_LOADING_ICON_TASK_ID_GAME_IN_PROGRESS,
                                IndependantMenuView::LoadingIconStatus::SAVING);
    _saveInProgress = true;
    record->SaveGameProgress(GameInProgress(), engine::Bind(this, [this] { _saveInProgress = false; }), false);
    while (_saveInProgress) {
        co_await engine::NextFrame();
    }
    if (onComplete) {
        onComplete(*record);
    }
}

}  // namespace game
