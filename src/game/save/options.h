/*
 * Holds one user's settings, some behind accessors and some as plain public members. An object
 * starts from the defaults given here, and the reading constructor then puts the saved fields over
 * them. Of the setters only the one for the music volume raises an event; the others just store,
 * so code that depends on those values has to read them again.
 */
#pragma once

#include "engine/core/lifetime/event.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team.h"
#include "game/match/records/game_mode.h"
#include "game/save/format/buffer_serializable.h"

namespace game {

// The first and last names of this enum are the bounds of its saved range in `ListOptionsFields`;
// a value added outside them needs the bounds moved as well.
ENGINE_ENUM(eFielderControlType, Manual, Assisted, Automatic);
// `None` is -1, so that `Classic` is 0 and `Count`, 3, is the number of schemes without `None`.
ENGINE_ENUM(eFielderControlScheme, None = -1, Classic, Modern, Both, Count);
ENGINE_ENUM(eBaseRunningType, Smart, Classic);
ENGINE_ENUM(eBallHeightIndicator, Off, Classic, Static);
// `Count` is 2, one past the last type, and lies outside the range given for the saved field.
ENGINE_ENUM(eMobileControlType, Hardcore, Natural, Count);
ENGINE_ENUM(eWindowMode, Windowed, Fullscreen);
ENGINE_ENUM(RateMyAppStatus, NotShownYet, Delayed, Done);

/// A user's settings. The display settings live here too, but are not saved.
class Options : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.SaveGame.Options";
    // Selection 0 therefore counts as a choice and does not fall back to the other window mode.
    static constexpr int kNoResolutionChosen = -1;

    Options() = default;
    // Raises `OnCpuDifficultyRead` before it returns, so handlers run while the caller does not
    // yet have the object.
    explicit Options(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    eFielderControlScheme FieldingControlScheme() const { return _fieldingControlScheme; }
    void SetFieldingControlScheme(eFielderControlScheme scheme) { _fieldingControlScheme = scheme; }
    eFielderControlType FieldingControlType() const { return _fieldingControlType; }
    void SetFieldingControlType(eFielderControlType type) { _fieldingControlType = type; }
    eBaseRunningType BaseRunningType() const { return _baseRunningType; }
    void SetBaseRunningType(eBaseRunningType type) { _baseRunningType = type; }
    eBallHeightIndicator BallHeightIndicator() const { return _ballHeightIndicator; }
    void SetBallHeightIndicator(eBallHeightIndicator indicator) { _ballHeightIndicator = indicator; }
    eAiDifficulty CpuDifficulty() const { return _cpuDifficulty; }
    void SetCpuDifficulty(eAiDifficulty difficulty) { _cpuDifficulty = difficulty; }
    eRosterType RosterType() const { return _rosterType; }
    void SetRosterType(eRosterType rosterType) { _rosterType = rosterType; }
    eMobileControlType MobileControlType() const { return _mobileControlType; }
    void SetMobileControlType(eMobileControlType type) { _mobileControlType = type; }
    game::RateMyAppStatus RateMyAppStatus() const { return _rateMyAppStatus; }
    void SetRateMyAppStatus(game::RateMyAppStatus status) { _rateMyAppStatus = status; }
    float MusicVolumeValue() const { return _musicVolume; }
    void SetMusicVolumeValue(float volume);

    /// Player one's default team while no favourite is chosen.
    eTeam FavoriteTeam() const;
    /// `Zarvo` while no favourite is chosen.
    eTeam FavoriteUITeam() const { return _favoriteTeam; }
    // Setting `Zarvo` takes the choice back, and `FavoriteTeam` gives the default team again.
    void SetFavoriteTeam(eTeam team) { _favoriteTeam = team; }

    eWindowMode WindowMode() const { return _windowMode; }
    // Also changes which of the two resolution selections `ResolutionSelection` looks at first;
    // neither selection is altered.
    void SetWindowMode(eWindowMode mode) { _windowMode = mode; }
    int ScreenSizeSelection() const { return _screenSizeSelection; }
    void SetScreenSizeSelection(int selection) { _screenSizeSelection = selection; }
    /// The choice for the current window mode, or else the other mode's.
    int ResolutionSelection() const;
    // Stores for the mode given, which need not be the current one, and leaves the other mode's
    // selection as it was.
    void SetResolutionSelection(int selection, eWindowMode mode);

    // Asks for the mode being played and uses no member, so the options of all users give the same
    // answer at a given moment.
    bool IsMultiplayer() const;

    /// Told the computer's difficulty of every user's options that are read from a file, as they are read; the match
    /// that is being played takes it.
    static engine::Event<eAiDifficulty>& OnCpuDifficultyRead();

    // Raised by `SetMusicVolumeValue`; reading a file sets the volume without it.
    engine::Event<float> OnMusicVolumeChanged;

    bool HasChoosenMobileInputType = false;
    // Not in the list of saved fields, so it is false again in each new object, unlike
    // `HasChoosenMobileInputType`.
    bool HasChoosenScreenSize = false;
    bool IsDay = true;
    float GammaCorrectionValue = 0.5f;
    float SfxVolumeValue = 1.0f;
    float VoiceVolumeValue = 1.0f;
    std::int64_t RateMyAppTimerBinary = 0;

private:
    eFielderControlScheme _fieldingControlScheme = eFielderControlScheme::Classic;
    eFielderControlType _fieldingControlType = eFielderControlType::Assisted;
    eBaseRunningType _baseRunningType = eBaseRunningType::Smart;
    eBallHeightIndicator _ballHeightIndicator = eBallHeightIndicator::Static;
    eAiDifficulty _cpuDifficulty = eAiDifficulty::Medium;
    eTeam _favoriteTeam = eTeam::Zarvo;
    eRosterType _rosterType = eRosterType::Original;
    float _musicVolume = 1.0f;
    eMobileControlType _mobileControlType = eMobileControlType::Hardcore;
    game::RateMyAppStatus _rateMyAppStatus = game::RateMyAppStatus::NotShownYet;

    // Kept apart for each mode, so that switching back and forth loses neither: with 4 for
    // fullscreen and 2 for windowed, each mode finds its own again.
    int _fullScreenResolutionSelection = kNoResolutionChosen;
    int _windowedResolutionSelection = kNoResolutionChosen;
    eWindowMode _windowMode = eWindowMode::Fullscreen;
    int _screenSizeSelection = 0;
};

}  // namespace game
