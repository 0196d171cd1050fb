#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/derby/derby_bracket_entry.h"
#include "game/ui/models/model.h"
#include "game/ui/models/segment_ui_model_base.h"

namespace engine {
class RandomStream;
class Texture;
}  // namespace engine

namespace game {

/// One slot of the bracket being set up.
class HRDBracketSetupPlayerModel : public SegmentUIModelBase<HRDBracketSetupPlayerModelData> {
public:
    using ControlType = HRDBracketSetupPlayerModelData::ControlType;
    using BrakcetPlayerState = HRDBracketSetupPlayerModelData::BrakcetPlayerState;
    using SlotRecord = std::shared_ptr<HRDBracketSetupPlayerModelData>;
    using ChangeCallback = std::function<void(const SlotRecord&)>;

    HRDBracketSetupPlayerModel(SlotRecord record, ChangeCallback onChanged);

    /// The live record, not a copy.
    const SlotRecord& PlayerSlotData() const { return Record(); }

    /// -1 and null leave a field as it is; nothing is told unless something changed or a flash is asked for.
    void UpdateModel(int playerID, const std::string* firstName, const std::string* lastName, int team,
                     const std::shared_ptr<engine::Texture>* photo, ControlType control, BrakcetPlayerState slotState,
                     int humanCountNumber, bool doFlashAnim);
    /// Every field of the record, its human number and flash included.
    void UpdateModel(SlotRecord record) override;
    /// Computer becomes person and person computer.
    void IncreaseControlType();
    void ProcessControlAnim(ControlType control);
    void ProcessStateAnim(BrakcetPlayerState state);

private:
    void Notify();
    void NoChange(SlotRecord) {}

    ChangeCallback _onChanged;
};

/// The bracket of a derby being set up: 2, 4 or 8 slots in bracket order, slots 2k and 2k + 1 meeting first.
class HRDBracketSetupModel : public Model {
public:
    using Record = HRDBracketSetupPlayerModel::SlotRecord;
    static constexpr int MAX_BRACKET_SIZE = 8;

    /// Null does nothing.
    void CreateNewPlayerModelToSlot(Record record, HRDBracketSetupPlayerModel::ChangeCallback onChanged);
    bool UpdatePlayerSlot(int slot, const Record& record);
    bool UpdatePlayerSlot(int slot, int playerID, const std::string* firstName, const std::string* lastName, int team,
                          const std::shared_ptr<engine::Texture>* photo,
                          HRDBracketSetupPlayerModel::ControlType control,
                          HRDBracketSetupPlayerModel::BrakcetPlayerState state);
    void SwapBracketPosition(int first, int second);
    void RandomizeBracket();
    void IncreasePlayerSlotControlType(int slot);
    void SetPlayerSlotState(int slot, HRDBracketSetupPlayerModel::BrakcetPlayerState state);
    /// Numbers the person's slots and hands over the live records in slot order; null for an empty bracket.
    std::shared_ptr<std::vector<Record>> GetBracketPlayerModelData();

    int Count() const { return static_cast<int>(playerSlots.size()); }
    HRDBracketSetupPlayerModel& Slot(int index) { return *playerSlots[static_cast<size_t>(index)]; }

    /// Shared by every bracket; drawn from the derby's seedable stream.
    static engine::RandomStream& rng();

private:
    bool InRange(int slot) const { return slot >= 0 && slot < Count(); }

    std::vector<std::unique_ptr<HRDBracketSetupPlayerModel>> playerSlots;
};

}  // namespace game
