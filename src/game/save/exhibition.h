#pragma once

#include <optional>

#include "game/data/roster_type.h"
#include "game/save/autosave_game_type.h"

namespace game {

class ZarvoRoster;

/// The main user's exhibition: his club, its rules, and the rosters as they were when it was set up.
class Exhibition : public AutosaveGameType {
public:
    static constexpr std::string_view kTypeName = "Game.Exhibition";

    Exhibition() = default;
    explicit Exhibition(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    eGameMode GameMode() const override { return eGameMode::Exhibition; }
    std::string AutosaveFileName() const override { return "exhibitiongip"; }
    void Clear() override { _settings = {}; }
    void PrepareGame(bool continueGame) override;

    void Setup(eTeam userTeam, eRosterType rosterType, int rosterSize);
    void LoadSavedRoster(bool createNew);
    /// Whether the user plays the home side of the saved match. A club may meet itself, and then only the side kept
    /// from the team selection tells his side from the computer's.
    bool IsUserHometeam() const {
        if (_settings.userPlaysHome && HomeTeam() == AwayTeam()) {
            return *_settings.userPlaysHome;
        }
        return UserTeam() == HomeTeam();
    }
    /// The side that the user took on the team selection; none until an exhibition is set up there.
    std::optional<bool> UserPlaysHome() const { return _settings.userPlaysHome; }
    void SetUserPlaysHome(bool playsHome) { _settings.userPlaysHome = playsHome; }

    eTeam UserTeam() const { return _settings.userTeam; }
    void SetUserTeam(eTeam team) { _settings.userTeam = team; }
    bool IsMercy() const override { return _settings.isMercy; }
    void SetIsMercy(bool isMercy) override { _settings.isMercy = isMercy; }
    eRosterType RosterType() const { return _settings.rosterType; }
    void SetRosterType(eRosterType rosterType) { _settings.rosterType = rosterType; }
    int RosterSize() const { return _settings.rosterSize; }
    void SetRosterSize(int size) { _settings.rosterSize = size; }
    int NumberOfInnings() const { return _settings.numberOfInnings; }
    void SetNumberOfInnings(int innings) { _settings.numberOfInnings = innings; }

    std::shared_ptr<ZarvoRoster> ActiveRoster;

private:
    struct Settings {
        eTeam userTeam = eTeam::None;
        bool isMercy = true;
        eRosterType rosterType = eRosterType::Invalid;
        int rosterSize = kFullRosterSize;
        int numberOfInnings = 9;
        std::optional<bool> userPlaysHome;
    };

    Settings _settings;
};

}  // namespace game
