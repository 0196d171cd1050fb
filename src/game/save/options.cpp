#include "game/save/options.h"

#include "game/batting/difficulty_context.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"

namespace game {
namespace {

float ReadVolume(IBufferDeserializer& reader, FieldId id) {
    constexpr float kRoundingSlack = 0.01f;  // Steppers add tenths.
    const float volume = reader.ReadSingle(id);
    if (!(volume >= -kRoundingSlack && volume <= 1.0f + kRoundingSlack)) {
        IBufferDeserializer::ThrowCorrupt("Value out of range", id);
    }
    return volume;
}

}  // namespace

Options::Options(IBufferDeserializer& reader) {
    _fieldingControlType = reader.ReadInRange("a"_id, eFielderControlType::Manual, eFielderControlType::Automatic);
    _baseRunningType = reader.ReadInRange("b"_id, eBaseRunningType::Smart, eBaseRunningType::Classic);
    _ballHeightIndicator = reader.ReadInRange("c"_id, eBallHeightIndicator::Off, eBallHeightIndicator::Static);
    _cpuDifficulty = reader.ReadInRange("d"_id, eAiDifficulty::Easy, eAiDifficulty::Hard);
    if (BallGameModel::IsValid()) {
        BallGameModel::Instance()->DifficultyContext()->SetDifficulty(engine::ToInt(_cpuDifficulty));
    }
    _favoriteTeam = reader.ReadInRange("e"_id, eTeam::HRB, eTeam::NL_Classics);
    _rosterType = reader.ReadInRange("f"_id, eRosterType::Invalid, eRosterType::Custom);
    SetMusicVolumeValue(ReadVolume(reader, "g"_id));
    SfxVolumeValue = ReadVolume(reader, "h"_id);
    VoiceVolumeValue = ReadVolume(reader, "i"_id);
    IsDay = reader.ReadBool("j"_id);
    _fieldingControlScheme = reader.ReadInRange("k"_id, eFielderControlScheme::None, eFielderControlScheme::Both);
    _mobileControlType = reader.ReadInRange("Ma"_id, eMobileControlType::Hardcore, eMobileControlType::Natural);
    HasChoosenMobileInputType = reader.ReadBool("Mb"_id);
    _rateMyAppStatus = reader.ReadInRange("Mc"_id, game::RateMyAppStatus::NotShownYet, game::RateMyAppStatus::Done);
    RateMyAppTimerBinary = reader.ReadInt64("Md"_id);
}

void Options::SerializeToBuffer(IBufferSerializer& writer) const {
    writer.Write("k"_id, _fieldingControlScheme);
    writer.Write("a"_id, _fieldingControlType);
    writer.Write("b"_id, _baseRunningType);
    writer.Write("c"_id, _ballHeightIndicator);
    writer.Write("d"_id, _cpuDifficulty);
    writer.Write("e"_id, _favoriteTeam);
    writer.Write("f"_id, _rosterType);
    writer.Write("g"_id, _musicVolume);
    writer.Write("h"_id, SfxVolumeValue);
    writer.Write("i"_id, VoiceVolumeValue);
    writer.Write("j"_id, IsDay);
    writer.Write("Ma"_id, _mobileControlType);
    writer.Write("Mb"_id, HasChoosenMobileInputType);
    writer.Write("Mc"_id, _rateMyAppStatus);
    writer.WriteInt64("Md"_id, RateMyAppTimerBinary);
}

void Options::SetMusicVolumeValue(float volume) {
    _musicVolume = volume;
    OnMusicVolumeChanged.Raise(volume);
}

eTeam Options::FavoriteTeam() const {
    return _favoriteTeam == eTeam::Zarvo ? GameSetup::DefaultP1Team() : _favoriteTeam;
}

int Options::ResolutionSelection() const {
    const bool isFullScreen = _windowMode == eWindowMode::Fullscreen;
    const int own = isFullScreen ? _fullScreenResolutionSelection : _windowedResolutionSelection;
    const int other = isFullScreen ? _windowedResolutionSelection : _fullScreenResolutionSelection;
    return own == kNoResolutionChosen ? other : own;
}

void Options::SetResolutionSelection(int selection, eWindowMode mode) {
    (mode == eWindowMode::Fullscreen ? _fullScreenResolutionSelection : _windowedResolutionSelection) = selection;
}

bool Options::IsMultiplayer() const {
    return GameSetup::Current().IsMultiplayer();
}

}  // namespace game
