/*
 * Holds the setup state of a derby bracket as a row of slots, with one shared record behind each
 * slot that the views also read. Edits funnel into the long UpdateModel, which writes the fields
 * that differ, sets the animation flags and then calls the slot's callback through Notify. Bracket
 * operations such as swapping and shuffling move values between records, so a record stays with
 * its slot for good. Slots must be created before they can be addressed, and their index is the
 * order of creation.
 */
#include "game/ui/screens/derby/derby_bracket_setup_model.h"

#include "engine/core/random.h"
#include "game/data/teams/team_assets.h"

namespace game {

namespace {
using SetupControl = HRDBracketSetupPlayerModelData::ControlType;
using SetupState = HRDBracketSetupPlayerModelData::BrakcetPlayerState;
}  // namespace

HRDBracketSetupPlayerModel::HRDBracketSetupPlayerModel(SlotRecord record, ChangeCallback onChanged)
    : SegmentUIModelBase(std::move(record), static_cast<HRDBracketSetupPlayerModel*>(nullptr),
                         &HRDBracketSetupPlayerModel::NoChange, false),
      _onChanged(std::move(onChanged)) {
    // The slot's view draws the record as soon as the slot exists.
    if (_onChanged && Record() != nullptr) {
        _onChanged(Record());
    }
}

// The callback runs while doFlash is still set, since that is how the view learns of the flash;
// clearing it afterwards makes the flash a one-time request. Without a callback the flag stays
// set.
void HRDBracketSetupPlayerModel::Notify() {
    auto& record = *Record();
    if (_onChanged) {
        _onChanged(Record());
        record.doFlash = false;
    }
}

void HRDBracketSetupPlayerModel::UpdateModel(int playerID, const std::string* firstName, const std::string* lastName,
                                             int team, const std::shared_ptr<engine::Texture>* photo,
                                             SetupControl control, SetupState slotState, int humanCountNumber,
                                             bool doFlashAnim) {
    if (Record() == nullptr) {
        return;
    }
    auto& record = *Record();
    bool changed = false;
    // Here -1 means "leave", so a number already given cannot be taken back by this route;
    // GetBracketPlayerModelData writes -1 to the record directly.
    if (humanCountNumber != -1 && humanCountNumber != record.humanNumber) {
        record.humanNumber = humanCountNumber;
        changed = true;
    }
    if (playerID != -1 && playerID != record.playerID) {
        record.playerID = playerID;
        changed = true;
    }
    if (firstName != nullptr && *firstName != record.firstName) {
        record.firstName = *firstName;
        changed = true;
    }
    if (lastName != nullptr && *lastName != record.lastName) {
        record.lastName = *lastName;
        changed = true;
    }
    if (team != -1 && static_cast<eTeam>(team) != record.team) {
        record.team = static_cast<eTeam>(team);
        changed = true;
    }
    if (control != SetupControl::NONE && control != record.control) {
        ProcessControlAnim(control);
        record.control = control;
        changed = true;
    }
    if (photo != nullptr && *photo != nullptr && *photo != record.photo) {
        record.photo = *photo;
        changed = true;
    }
    // ProcessStateAnim compares the new state with the one in the record, so it has to run before
    // the record takes the new state.
    if (slotState != SetupState::NONE && slotState != record.state) {
        ProcessStateAnim(slotState);
        record.state = slotState;
        changed = true;
    }
    // A flash is a reason to notify by itself, even when no field differs.
    if (doFlashAnim) {
        record.doFlash = true;
    } else if (!changed) {
        return;
    }
    Notify();
}

// Fields of the source that hold a "leave" value (-1, NONE, a null photo) do not overwrite this
// slot's. Passing the slot's own record changes nothing and notifies only if its doFlash is set.
void HRDBracketSetupPlayerModel::UpdateModel(SlotRecord other) {
    if (other == nullptr) {
        return;
    }
    // A copy, as the other may be this slot's own record.
    const HRDBracketSetupPlayerModelData values = *other;
    UpdateModel(values.playerID, &values.firstName, &values.lastName, engine::ToInt(values.team), &values.photo,
                values.control, values.state, values.humanNumber, values.doFlash);
}

void HRDBracketSetupPlayerModel::IncreaseControlType() {
    if (Record() == nullptr) {
        return;
    }
    const SetupControl current = Record()->control;
    // P1 and whatever is numbered above it fall back to COM; a lower value steps to the next
    // enumerator.
    const SetupControl next =
        current < SetupControl::P1 ? static_cast<SetupControl>(engine::ToInt(current) + 1) : SetupControl::COM;
    UpdateModel(-1, nullptr, nullptr, -1, nullptr, next, SetupState::NONE, -1, false);
}

void HRDBracketSetupPlayerModel::ProcessControlAnim(SetupControl control) {
    Record()->doHumanPlayer = control == SetupControl::P1 || control == SetupControl::P2;
}

// At most one of the three flags is left set. A state equal to the record's clears them all, so no
// animation is asked for.
void HRDBracketSetupPlayerModel::ProcessStateAnim(SetupState state) {
    auto& record = *Record();
    record.doHover = false;
    record.doLocked = false;
    record.doNormal = false;
    if (state == record.state) {
        return;
    }
    record.doHover = state == SetupState::HOVER;
    record.doLocked = state == SetupState::DISABLED;
    record.doNormal = state == SetupState::NORMAL;
}

// ---- the bracket ----------------------------------------------------------------------------------------------------

engine::RandomStream& HRDBracketSetupModel::rng() {
    return engine::NamedRandom("derby bracket");
}

// The callback already fires inside the constructor, before the slot is in playerSlots, so during
// that first call Count() does not include it.
void HRDBracketSetupModel::CreateNewPlayerModelToSlot(Record record,
                                                      HRDBracketSetupPlayerModel::ChangeCallback onChanged) {
    if (record == nullptr) {
        return;
    }
    playerSlots.push_back(std::make_unique<HRDBracketSetupPlayerModel>(std::move(record), std::move(onChanged)));
}

// True means that the slot exists, not that anything in it changed; a null record also gives true.
bool HRDBracketSetupModel::UpdatePlayerSlot(int slot, const Record& record) {
    if (!InRange(slot)) {
        return false;
    }
    Slot(slot).UpdateModel(record);
    return true;
}

bool HRDBracketSetupModel::UpdatePlayerSlot(int slot, int playerID, const std::string* firstName,
                                            const std::string* lastName, int team,
                                            const std::shared_ptr<engine::Texture>* photo, SetupControl control,
                                            SetupState state) {
    if (!InRange(slot)) {
        return false;
    }
    Slot(slot).UpdateModel(playerID, firstName, lastName, team, photo, control, state, -1, false);
    return true;
}

void HRDBracketSetupModel::SwapBracketPosition(int first, int second) {
    if (!InRange(first) || !InRange(second) || first == second) {
        return;
    }
    // The first slot's values are copied because the next UpdateModel overwrites its live record.
    // The first slot takes over the second's state, while the second goes to NORMAL.
    auto copy = std::make_shared<HRDBracketSetupPlayerModelData>(*Slot(first).PlayerSlotData());
    copy->state = SetupState::NORMAL;
    copy->doFlash = true;
    Slot(second).PlayerSlotData()->doFlash = true;
    Slot(first).UpdateModel(Slot(second).PlayerSlotData());
    Slot(second).UpdateModel(copy);
    // The pictures are held by slot index outside the records, so they have to change places too.
    TeamAssets::SwapPlayerPictures(first, second);
}

void HRDBracketSetupModel::RandomizeBracket() {
    for (int n = Count(); n > 1; --n) {
        // The shuffle settles slots from the last one down. With n = 8 a draw of 3 swaps slots 2
        // and 7; a draw of 0 gives index -1, which SwapBracketPosition rejects, so slot 7 keeps
        // its batter.
        const int k = rng().Range(0, n);
        SwapBracketPosition(k - 1, n - 1);
    }
    // Slots that no swap touched must be redrawn as well. Each is updated from its own record,
    // where no field can differ, so it is doFlash that gets the callback called.
    for (auto& slot : playerSlots) {
        auto& record = *slot->PlayerSlotData();
        record.doFlash = true;
        record.state = SetupState::NORMAL;
        slot->UpdateModel(slot->PlayerSlotData());
    }
}

void HRDBracketSetupModel::IncreasePlayerSlotControlType(int slot) {
    if (InRange(slot)) {
        Slot(slot).IncreaseControlType();
    }
}

void HRDBracketSetupModel::SetPlayerSlotState(int slot, SetupState state) {
    if (InRange(slot)) {
        Slot(slot).UpdateModel(-1, nullptr, nullptr, -1, nullptr, SetupControl::NONE, state, -1, false);
    }
}

std::shared_ptr<std::vector<HRDBracketSetupModel::Record>> HRDBracketSetupModel::GetBracketPlayerModelData() {
    if (playerSlots.empty()) {
        return nullptr;
    }
    auto records = std::make_shared<std::vector<Record>>();
    int humans = 0;
    for (auto& slot : playerSlots) {
        auto& record = *slot->PlayerSlotData();
        // P1 slots are counted from 0 in bracket order: P1, COM, P1 gives 0, -1, 1. The number
        // goes straight into the live record, without a callback.
        record.humanNumber = record.control == SetupControl::P1 ? humans++ : -1;
        records->push_back(slot->PlayerSlotData());
    }
    return records;
}

}  // namespace game
