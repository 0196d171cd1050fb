#pragma once

#include <memory>

namespace game {

class PlayerDataList;
class PlayerInjury;
class PlayerProgressList;
class PlayerStats;
class ZarvoPlayerAttributesList;
class ZarvoPlayerInjuryList;
class ZarvoPlayerTrades;

/// The stores that the look-ups by player read besides the league's database: the main user's franchise and
/// stand-alone postseason, and the injuries of the match being set up. They belong to the modes, which install them
/// once as the program starts; `PlayerDataManager` asks them only while its data source names one of them.
class PlayerDataSources {
public:
    virtual ~PlayerDataSources() = default;

    static void Install(PlayerDataSources* sources) { _installed = sources; }
    /// Throws while none are installed.
    static PlayerDataSources& Installed() {
        if (_installed == nullptr) [[unlikely]] {
            ThrowNoneInstalled();
        }
        return *_installed;
    }

    /// A player may be read as injured only while there is a main user and the game is not unwinding to its start
    /// screen.
    virtual bool CanReadInjuries() const = 0;

    // The main user's franchise.
    virtual const PlayerDataList& FranchisePlayers() const = 0;
    virtual const ZarvoPlayerAttributesList& FranchiseAttributes() const = 0;
    virtual const PlayerProgressList& FranchiseProgress() const = 0;
    /// Null without a main user.
    virtual const ZarvoPlayerTrades* FranchiseTrades() const = 0;
    /// The current season's record, or its postseason's once the season is complete, unless `regularSeason`.
    virtual std::shared_ptr<PlayerStats> FranchiseStats(int id, bool regularSeason) const = 0;
    /// The current season's, or its postseason's once the season is complete.
    virtual ZarvoPlayerInjuryList* FranchiseInjuries() const = 0;

    // The main user's stand-alone postseason.
    virtual std::shared_ptr<PlayerStats> PostseasonStats(int id) const = 0;
    virtual ZarvoPlayerInjuryList* PostseasonInjuries() const = 0;

    // The match being set up.
    /// Whether its sides' injuries stand for the franchise's while it is played.
    virtual bool MatchHoldsInjuries() const = 0;
    /// The home side's injury of the player, else the away side's.
    virtual std::shared_ptr<PlayerInjury> MatchInjury(int id) const = 0;

private:
    [[noreturn]] static void ThrowNoneInstalled();

    // Read for every look-up by player, so the test of it is inlined.
    static constinit inline PlayerDataSources* _installed = nullptr;
};

}  // namespace game
