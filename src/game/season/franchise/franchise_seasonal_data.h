#pragma once

#include <array>

#include "game/data/teams/team.h"
#include "game/save/format/buffer_serializable.h"

namespace game {

class PlayerData;
class PlayerDataList;
class PlayerProgressList;
class SeasonSchedule;
class SeasonSummary;
class TeamPlayerStats;
class ZarvoPlayerAttributesList;

/// The bulky part of a franchise, in a file of its own so that it is not rewritten with every small change.
class FranchiseSeasonalData : public IBufferSerializable {
public:
    static constexpr std::string_view kTypeName = "Game.SaveGame.FranchiseSeasonalData";
    static constexpr int kMaxNumSeasons = 10;

    /// By club, then by season. Only completed seasons are saved; the other cells of a loaded record are null.
    using YearlyStats = std::array<std::array<std::shared_ptr<TeamPlayerStats>, kMaxNumSeasons>, kClubCount>;

    FranchiseSeasonalData() { Clear(); }
    explicit FranchiseSeasonalData(IBufferDeserializer& reader);
    void SerializeToBuffer(IBufferSerializer& writer) const override;
    void Clear();

    /// Takes a database player into the franchise. It gets copies, so that ageing and moves stay out of other modes.
    std::shared_ptr<PlayerData> AddDatabasePlayer(const PlayerData& player, const ZarvoPlayerAttributesList& ratings);

    /// Counts the season under way too.
    int SeasonsPlayed() const { return _seasonsPlayed; }
    void SetSeasonsPlayed(int seasons) { _seasonsPlayed = seasons; }
    YearlyStats& YearlyTeamPlayerStats() { return _yearlyStats; }
    const std::shared_ptr<PlayerDataList>& PlayerListGenerated() const { return _players; }
    void SetPlayerListGenerated(std::shared_ptr<PlayerDataList> players) { _players = std::move(players); }
    const std::shared_ptr<ZarvoPlayerAttributesList>& PlayerAttributesGenerated() const { return _ratings; }
    void SetPlayerAttributesGenerated(std::shared_ptr<ZarvoPlayerAttributesList> list) { _ratings = std::move(list); }
    const std::shared_ptr<game::PlayerProgressList>& PlayerProgressList() const { return _progress; }
    void SetPlayerProgressList(std::shared_ptr<game::PlayerProgressList> list) { _progress = std::move(list); }
    const std::shared_ptr<SeasonSchedule>& CurrentSchedule() const { return _schedule; }
    void SetCurrentSchedule(std::shared_ptr<SeasonSchedule> schedule) { _schedule = std::move(schedule); }
    const std::shared_ptr<SeasonSummary>& SeasonSummaries() const { return _summaries; }
    void SetSeasonSummaries(std::shared_ptr<SeasonSummary> summaries) { _summaries = std::move(summaries); }

private:
    int _seasonsPlayed = 0;
    YearlyStats _yearlyStats;
    std::shared_ptr<PlayerDataList> _players;
    std::shared_ptr<ZarvoPlayerAttributesList> _ratings;
    std::shared_ptr<game::PlayerProgressList> _progress;
    std::shared_ptr<SeasonSchedule> _schedule;
    std::shared_ptr<SeasonSummary> _summaries;
};

}  // namespace game
