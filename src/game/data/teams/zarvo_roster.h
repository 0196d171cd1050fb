#pragma once

#include "game/data/teams/zarvo_team.h"

namespace game {

/// The league's teams under a name and a date. The list is shared with whatever it was made from.
class ZarvoRoster : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.SaveGame.ZarvoRoster";

    ZarvoRoster() = default;
    ZarvoRoster(std::string name, std::shared_ptr<ZarvoTeamArray> teamList);
    /// Shares the list and is dated now.
    ZarvoRoster(const ZarvoRoster& rosterToCopy) : ZarvoRoster(rosterToCopy._name, rosterToCopy._teams) {}
    explicit ZarvoRoster(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<ZarvoTeamArray>& TeamList() const { return _teams; }
    void SetTeamList(std::shared_ptr<ZarvoTeamArray> teams) { _teams = std::move(teams); }
    engine::DateTime SaveDate() const { return _saveDate; }

private:
    std::string _name;
    engine::DateTime _saveDate;
    std::shared_ptr<ZarvoTeamArray> _teams;
};

/// The custom rosters that a user has saved.
class RosterCollection : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.SaveGame.RosterCollection";

    RosterCollection() = default;
    explicit RosterCollection(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;

    std::vector<std::shared_ptr<ZarvoRoster>>& UserRosters() { return _userRosters; }
    std::vector<std::string>& RosterNames() { return _rosterNames; }
    /// Rebuilds the sorted names, which outlive the rosters in memory.
    void LoadRosterNames();

private:
    std::vector<std::shared_ptr<ZarvoRoster>> _userRosters;
    std::vector<std::string> _rosterNames;
};

}  // namespace game
