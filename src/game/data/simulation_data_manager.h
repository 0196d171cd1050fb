#pragma once

#include <functional>
#include <memory>

#include "framework/core/singleton.h"
#include "game/data/database_paths.h"
#include "game/data/teams/zarvo_team.h"

namespace game {

class OverwrittenPlayerList;
class PlayerStatsList;
class TeamColorsContext;
class VexaSchedule;
class VexaScheduleTemplates;
class VexaTeamInfo;
class VexaTeamsInfo;
class ZarvoCareerCurveConstants;
class ZarvoPlayerAttributesList;
class ZarvoPlayerList;
class ZarvoPlayerNames;
class ZarvoRetiredPlayerNumbers;
class ZarvoRoster;
class ZarvoTeamList;

/// The game database in memory, in a shipped and an updated variant. Until a download is installed, the updated one is
/// a separate copy of the shipped one. The manager also hosts the routines that outlive a screen.
class SimulationDataManager : public framework::ManagerSingleton<SimulationDataManager>, public DatabasePaths {
public:
    ENGINE_DESCRIBED(SimulationDataManager);

    std::shared_ptr<ZarvoPlayerList> PlayerList();
    std::shared_ptr<ZarvoPlayerList> PlayerListUpdated();
    std::shared_ptr<game::ZarvoPlayerAttributesList> ZarvoPlayerAttributesList();
    std::shared_ptr<game::ZarvoPlayerAttributesList> ZarvoPlayerAttributesListUpdated();
    std::shared_ptr<game::PlayerStatsList> PlayerStatsList();
    std::shared_ptr<game::PlayerStatsList> PlayerStatsListUpdated();
    std::shared_ptr<game::ZarvoTeamList> ZarvoTeamList();
    std::shared_ptr<game::ZarvoTeamList> ZarvoTeamListUpdated();
    const std::shared_ptr<game::VexaTeamsInfo>& VexaTeamsInfo() const { return _teamsInfo; }
    const std::shared_ptr<TeamColorsContext>& TeamColors() const { return _teamColors; }
    std::shared_ptr<game::VexaSchedule> VexaSchedule();
    std::shared_ptr<game::VexaScheduleTemplates> VexaScheduleTemplates();
    std::shared_ptr<game::OverwrittenPlayerList> OverwrittenPlayerList() const;
    std::shared_ptr<ZarvoCareerCurveConstants> ZarvoCareerCurves() const;
    std::shared_ptr<game::ZarvoPlayerNames> ZarvoPlayerNames() const;
    std::shared_ptr<game::ZarvoRetiredPlayerNumbers> ZarvoRetiredPlayerNumbers() const;
    /// The ids of the players who ship with a head of their own.
    std::string PhoneAHeadList() const;

    /// Each call gives new deep copies of the untouched teams.
    std::shared_ptr<ZarvoTeamArray> OriginalZarvoTeamList() const { return CloneTeams(*_originalZarvoTeamList); }
    std::shared_ptr<ZarvoTeamArray> UpdatedZarvoTeamList() const { return CloneTeams(*_updatedZarvoTeamList); }

    std::shared_ptr<ZarvoPlayerList> GetPlayerList(eRosterType rosterType);
    /// Null for anything but `Original` and `Current`.
    std::shared_ptr<game::ZarvoTeamList> GetZarvoTeamList(eRosterType rosterType);
    std::shared_ptr<ZarvoTeam> GetZarvoTeam(eTeam team, eRosterType rosterType);
    void SetZarvoTeam(eTeam team, eRosterType rosterType, std::shared_ptr<ZarvoTeam> newTeam);
    std::shared_ptr<VexaTeamInfo> GetVexaTeamInfo(eTeam team) const;
    int GetVexaTeamInfoCount() const;

    void UpdateUpdatedTeamList();
    void SetOriginalTeamList();
    void SetUpdatedTeamList();
    /// The list itself becomes the live one.
    void SetZarvoTeamList(const std::shared_ptr<ZarvoTeamArray>& teamList);
    void SetZarvoTeamList(const std::shared_ptr<ZarvoTeamArray>& teamList, eRosterType rosterType);
    /// The roster shares the live list.
    std::shared_ptr<ZarvoRoster> CreateRosterFromCurrentTeamList(std::string name,
                                                                 eRosterType rosterType = eRosterType::Original);
    void UpdateDownloadedRosters() {}

    void LoadActiveRoster(std::function<void()> callback);
    void LoadAndSetActiveRoster();
    /// Leaving a season's club lists for the menus: the user's own roster file when his active roster names one, read
    /// again from the file; else the downloaded clubs when the main user plays them, else the shipped clubs, as they
    /// were before the season adopted its own.
    void RestoreUserRosterSelection();
    /// A franchise or postseason has set its own clubs as the live list of this kind of roster; a list that was turned
    /// down is not noted.
    void NoteSeasonTeamList(const std::shared_ptr<ZarvoTeamArray>& teamList, eRosterType rosterType);
    /// However a season's screens or matches were left, the menus and the modes begun from them play with the user's
    /// clubs: when a season's clubs are still live, the main user's roster selection is restored as the hub's Back
    /// restores it.
    void LeaveSeasonTeamList();
    /// For a session begun anew: a list that still holds a season's clubs goes back to its untouched clubs, and the
    /// profile read next brings its own roster selection.
    void DropSeasonTeamList();
    void SetLoadedRosterAsTeamList();

    /// Keeps the warning about mended club ids out of the log.
    bool SuppressTeamIdFixupLog = false;

protected:
    void OnCreate() override;

private:
    /// A table of the database, decoded when first asked for and again when a download replaces its file.
    template <typename T>
    struct Table {
        std::shared_ptr<T> record;
        std::shared_ptr<const void> download;
    };

    template <typename T>
    static std::shared_ptr<T> Shipped(Table<T>& table, std::string_view path);
    template <typename T>
    static std::shared_ptr<T> Updated(Table<T>& table, std::string_view path, std::string_view shippedPath);
    std::shared_ptr<game::ZarvoTeamList> LiveTeamList(eRosterType rosterType);
    /// Whether a list that a season made live is still live: no way out of it has given the user's clubs back yet.
    bool IsSeasonTeamListLive();

    Table<ZarvoPlayerList> _players;
    Table<ZarvoPlayerList> _playersUpdated;
    Table<game::ZarvoPlayerAttributesList> _attributes;
    Table<game::ZarvoPlayerAttributesList> _attributesUpdated;
    Table<game::PlayerStatsList> _stats;
    Table<game::PlayerStatsList> _statsUpdated;
    Table<game::ZarvoTeamList> _teams;
    Table<game::ZarvoTeamList> _teamsUpdated;
    std::shared_ptr<game::VexaTeamsInfo> _teamsInfo;
    std::shared_ptr<TeamColorsContext> _teamColors;
    std::shared_ptr<game::VexaSchedule> _schedule;
    std::shared_ptr<game::VexaScheduleTemplates> _scheduleTemplates;
    std::shared_ptr<const ZarvoTeamArray> _originalZarvoTeamList;
    std::shared_ptr<const ZarvoTeamArray> _updatedZarvoTeamList;
    /// The clubs of the season that were made live last; they belong to the season, which keeps them.
    std::weak_ptr<ZarvoTeamArray> _seasonTeams;
};

}  // namespace game
