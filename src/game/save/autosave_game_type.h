#pragma once

#include <functional>
#include <optional>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/lifetime/trackable.h"
#include "game/data/teams/team.h"
#include "game/match/records/game_mode.h"
#include "game/save/format/buffer_serializable.h"
#include "game/save/storage/operation_result.h"

namespace game {

class GameInProgress;
class ISaveContainer;
class SaveObjectBase;
class User;

/// The base of the mode records that can hold an unfinished match, which is kept in a file of its own. One record at
/// a time is enabled, and saves whenever the match triggers an autosave. Derived records use small letters as ids.
class AutosaveGameType : public engine::Trackable, public IBufferSerializable {
public:
    using Callback = std::function<void()>;
    using Trigger = engine::Event<const game::GameInProgress&, Callback, bool>;

    /// Raised by the match with its snapshot, a completion and whether the snapshot can be resumed. It is not a member
    /// of the match object because records subscribe in the menus, before there is one.
    static Trigger& OnAutosaveTriggered();
    static AutosaveGameType* EnabledAutosave();

    void SerializeToBuffer(IBufferSerializer& writer) const override;

    virtual eGameMode GameMode() const = 0;
    /// A match whose own file was read whole is offered even when the small record that notes it was lost.
    virtual bool HasAutoSave() const { return _hasAutoSave || HasGameInProgress(); }
    virtual std::string AutosaveFileName() const = 0;
    virtual void Clear() = 0;
    virtual void PrepareGame(bool continueGame) = 0;
    /// Whether the mercy rule ends the mode's matches early; each mode keeps its own choice.
    virtual bool IsMercy() const = 0;
    virtual void SetIsMercy(bool isOn) = 0;
    virtual std::shared_ptr<game::GameInProgress> GameInProgress() const { return _gameInProgress; }

    engine::DateTime SaveTime() const { return _saveTime; }
    void SetHasAutoSave(bool hasAutoSave) { _hasAutoSave = hasAutoSave; }
    bool HasGameInProgress() const;
    /// Whether a save of the match that has ended for the game is not yet on the disk.
    bool IsWritingMatchToDisk() const;
    eTeam HomeTeam() const;
    eTeam AwayTeam() const;

    void EnableAutosave();
    void DisableAutosave();
    void Execute();

    // When the file cannot be reached these return false, and the callback runs at once.
    bool SaveGameProgress(const game::GameInProgress& progress, Callback callback, bool isValid);
    bool LoadGameProgress(Callback callback);
    void Autosave(const game::GameInProgress& progress, Callback callback, bool isValid);

    void ResetGameInProgress();
    /// The match left unfinished is over, in its file too: left valid there, it would be offered again the next time
    /// the mode is loaded, even after the competition that it belongs to has been replaced by a new one.
    void DiscardUnfinishedMatch();
    /// The unfinished match is given up: over in its file, and gone from the record.
    void AbandonUnfinishedMatch();
    void UpdateSaveTime(bool hasAutosave);

protected:
    AutosaveGameType() = default;
    explicit AutosaveGameType(IBufferDeserializer& reader);

private:
    void SaveModeRecord();
    void OnSaveDoneGameProgress(eOperationResult result, ISaveContainer* userData, const std::string& operationId);
    /// A failure at the end of a save or after it, when the match's file could not reach the disk.
    void TellSaveFailed(eOperationResult result, ISaveContainer* userData, const std::string& operationId);
    void OnLoadDoneGameProgress(std::shared_ptr<IBufferSerializable> newObject, eOperationResult result,
                                ISaveContainer* userData, const std::string& operationId);
    void HandleLoadResult(std::shared_ptr<IBufferSerializable> newObject, eOperationResult result);
    bool IsSaveEnabled() const;
    std::shared_ptr<const game::GameInProgress> NextSnapshot();
    void SwitchSavingOff();

    engine::DateTime _saveTime;
    bool _hasAutoSave = false;
    std::shared_ptr<game::GameInProgress> _gameInProgress;
    /// Whether the record was last made by a copy of the match's own, which leaves every record of it that the copy
    /// made as it was made: the next copy may then share those that have not changed.
    bool _isRecordCopied = false;
    /// The last snapshot given to the writer, made again in place when the writer holds it no more.
    std::shared_ptr<game::GameInProgress> _snapshot;
    std::shared_ptr<SaveObjectBase> _saveGameInProgress;
    engine::Ref<User> _user;
    bool _enabled = false;
    /// What the mode's record on the disk says of this match since its saving began: whether it can be continued.
    std::optional<bool> _modeRecordHolds;
    std::vector<Callback> _saveCallbacks;
    std::vector<Callback> _loadCallbacks;
    /// The match's calls for an autosave, while autosaving is enabled.
    engine::Subscriptions _autosaveTrigger;
};

}  // namespace game
