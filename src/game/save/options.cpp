/*
 * Reads and writes a user's settings through one list of fields, so that both directions keep the
 * same keys and order. A read ends by raising the computer's difficulty to its listeners, and a
 * static registration adds the options to the kinds of saved record. The other methods work out
 * what a stored member alone does not tell: the team that stands in for an unchosen favourite, the
 * resolution borrowed from the other window mode, and whether the mode being played is online.
 */
#include "game/save/options.h"

#include "engine/core/global.h"
#include "game/data/teams/team_extension.h"
#include "game/match/records/game_mode_ext.h"
#include "game/match/records/mode_being_played.h"
#include "game/save/format/record_fields.h"
#include "game/save/format/saved_record_kinds.h"

namespace game {
namespace {

// A volume is a fraction of the loudest; the steppers add tenths, which may land a hair outside.
constexpr float kRoundingSlack = 0.01f;
// Adding 0.1f ten times gives about 1.0000001, which the upper bound of 1.01 still admits, as
// -0.01 admits a value just under zero.
constexpr float kQuietest = -kRoundingSlack;
constexpr float kLoudest = 1.0f + kRoundingSlack;

/// The fields of the options in the order of the file, for writing (`Self` const) and reading alike; the private
/// members come apart, in the same order.
template <typename Self>
void ListOptionsFields(Self& self, auto& fieldingControlScheme, auto& fieldingControlType, auto& baseRunningType,
                       auto& ballHeightIndicator, auto& cpuDifficulty, auto& favoriteTeam, auto& rosterType,
                       auto& musicVolume, auto& mobileControlType, auto& rateMyAppStatus, auto& fields) {
    // `None` is -1 here, so the range runs from -1 to 2 (`Both`) and leaves out `Count`, which is
    // 3.
    fields.InRange("k"_id, fieldingControlScheme, eFielderControlScheme::None, eFielderControlScheme::Both);
    fields.InRange("a"_id, fieldingControlType, eFielderControlType::Manual, eFielderControlType::Automatic);
    fields.InRange("b"_id, baseRunningType, eBaseRunningType::Smart, eBaseRunningType::Classic);
    fields.InRange("c"_id, ballHeightIndicator, eBallHeightIndicator::Off, eBallHeightIndicator::Static);
    fields.InRange("d"_id, cpuDifficulty, eAiDifficulty::Easy, eAiDifficulty::Hard);
    fields.InRange("e"_id, favoriteTeam, eTeam::HRB, eTeam::NL_Classics);
    fields.InRange("f"_id, rosterType, eRosterType::Invalid, eRosterType::Custom);
    fields.InRange("g"_id, musicVolume, kQuietest, kLoudest);
    fields.InRange("h"_id, self.SfxVolumeValue, kQuietest, kLoudest);
    fields.InRange("i"_id, self.VoiceVolumeValue, kQuietest, kLoudest);
    fields.Field("j"_id, self.IsDay);
    fields.InRange("Ma"_id, mobileControlType, eMobileControlType::Hardcore, eMobileControlType::Natural);
    fields.Field("Mb"_id, self.HasChoosenMobileInputType);
    fields.InRange("Mc"_id, rateMyAppStatus, game::RateMyAppStatus::NotShownYet, game::RateMyAppStatus::Done);
    fields.Field("Md"_id, self.RateMyAppTimerBinary);
}

struct OptionsEvents {
    engine::Event<eAiDifficulty> onCpuDifficultyRead;
};

}  // namespace

engine::Event<eAiDifficulty>& Options::OnCpuDifficultyRead() {
    // One event serves the options of every user, so a listener needs no particular user's object
    // to hear it.
    return engine::Global<OptionsEvents>().onCpuDifficultyRead;
}

Options::Options(IBufferDeserializer& reader) {
    FieldReader fields(reader);
    ListOptionsFields(*this, _fieldingControlScheme, _fieldingControlType, _baseRunningType, _ballHeightIndicator,
                      _cpuDifficulty, _favoriteTeam, _rosterType, _musicVolume, _mobileControlType, _rateMyAppStatus,
                      fields);
    // Raised after the whole list has been read, so that handlers get the difficulty from the
    // file. Options made by the default constructor raise nothing.
    OnCpuDifficultyRead().Raise(_cpuDifficulty);
}

void Options::SerializeToBuffer(IBufferSerializer& writer) const {
    FieldWriter fields(writer);
    ListOptionsFields(*this, _fieldingControlScheme, _fieldingControlType, _baseRunningType, _ballHeightIndicator,
                      _cpuDifficulty, _favoriteTeam, _rosterType, _musicVolume, _mobileControlType, _rateMyAppStatus,
                      fields);
}

void Options::SetMusicVolumeValue(float volume) {
    // Stored before the event, so a handler that reads the volume back sees the new one. Setting
    // the same volume again raises the event too.
    _musicVolume = volume;
    OnMusicVolumeChanged.Raise(volume);
}

eTeam Options::FavoriteTeam() const {
    return _favoriteTeam == eTeam::Zarvo ? eTeamExtension::DefaultP1Team() : _favoriteTeam;
}

int Options::ResolutionSelection() const {
    const bool isFullScreen = _windowMode == eWindowMode::Fullscreen;
    const int own = isFullScreen ? _fullScreenResolutionSelection : _windowedResolutionSelection;
    const int other = isFullScreen ? _windowedResolutionSelection : _fullScreenResolutionSelection;
    // With nothing chosen for fullscreen and 3 for windowed, fullscreen gives 3; with neither
    // chosen the result is `kNoResolutionChosen`, which callers must expect.
    return own == kNoResolutionChosen ? other : own;
}

void Options::SetResolutionSelection(int selection, eWindowMode mode) {
    (mode == eWindowMode::Fullscreen ? _fullScreenResolutionSelection : _windowedResolutionSelection) = selection;
}

bool Options::IsMultiplayer() const {
    return GameModeExt::IsOnline(ModeBeingPlayed::Current());
}

// Initialising this constant makes the registration, so it happens with the program's static
// initialisation.
const bool kOptionsSaved = SavedRecordKinds::Add<Options>();

}  // namespace game
