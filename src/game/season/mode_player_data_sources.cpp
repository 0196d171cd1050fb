// The franchise's, the stand-alone postseason's and the match's stores of players, as the league's look-ups by player
// read them. They stand with the season so that the look-ups themselves stay on the records floor.

#include "game/boot/records/main_flow.h"
#include "game/data/player_data_sources.h"
#include "game/match/setup/game_setup.h"
#include "game/save/session.h"
#include "game/save/storage/save_container.h"
#include "game/season/franchise/franchise.h"
#include "game/season/franchise/franchise_seasonal_data.h"

namespace game {
namespace {

// The main user is dereferenced without a test, so one must exist before any look-up that goes
// through here.
User& SourcesUser() {
    return *Session::Current().MainUser();
}

// The look-ups run many times for each simulated plate appearance: they read the user's records in place.
Franchise& SourcesFranchise() {
    return *SourcesUser().Containers().franchiseCore->Peek();
}

FranchiseSeasonalData& SourcesSeasonalData() {
    return *SourcesUser().Containers().franchiseSeasonal->Peek();
}

// Needs a franchise with a current season. The reference is to the season itself, so a change made
// through it is seen by later look-ups.
Season& SourcesSeason() {
    return *SourcesFranchise().CurrentSeason();
}

class ModePlayerDataSources final : public PlayerDataSources {
public:
    // The injury look-ups of the franchise and the postseason dereference the main user, so
    // callers ask this first. It also says no while the game is returning to the start, even if a
    // user is still present.
    bool CanReadInjuries() const override {
        return !MainFlow::IsReturningToStart() && Session::Current().MainUser() != nullptr;
    }

    const PlayerDataList& FranchisePlayers() const override { return *SourcesSeasonalData().PlayerListGenerated(); }

    const ZarvoPlayerAttributesList& FranchiseAttributes() const override {
        return *SourcesSeasonalData().PlayerAttributesGenerated();
    }

    const PlayerProgressList& FranchiseProgress() const override { return *SourcesSeasonalData().PlayerProgressList(); }

    const ZarvoPlayerTrades* FranchiseTrades() const override {
        // Tests the user itself instead of going through SourcesFranchise, so without a user the
        // answer is null.
        const User* user = Session::Current().MainUser();
        return user ? user->Containers().franchiseCore->Peek()->PlayerTrades() : nullptr;
    }

    std::shared_ptr<PlayerStats> FranchiseStats(int id, bool regularSeason) const override {
        Season& season = SourcesSeason();
        // Once the season is completed, the statistics come from its postseason unless the caller
        // asks for the regular season. Before that, both values of the flag give the season's own.
        if (!regularSeason && season.Completed()) {
            return season.Postseason()->GetPlayerStatsByPlayerId(id);
        }
        return season.GetPlayerStatsByPlayerId(id);
    }

    ZarvoPlayerInjuryList* FranchiseInjuries() const override {
        Season& season = SourcesSeason();
        // The list follows the phase with no flag to override it: after the regular season is
        // completed, only the postseason's injuries are read.
        return season.Completed() ? season.Postseason()->GetInjuries() : season.PlayerInjuries();
    }

    std::shared_ptr<PlayerStats> PostseasonStats(int id) const override {
        // The stand-alone postseason hangs directly on the user, so this works without a
        // franchise.
        return SourcesUser().PostseasonData()->GetPlayerStatsByPlayerId(id);
    }

    ZarvoPlayerInjuryList* PostseasonInjuries() const override { return SourcesUser().PostseasonData()->GetInjuries(); }

    bool MatchHoldsInjuries() const override { return GameSetup::Current().IsTeamPlayerInjuriesValid(); }

    std::shared_ptr<PlayerInjury> MatchInjury(int id) const override {
        // The id does not tell the player's side, so the home team is asked first and the away
        // team only if that finds nothing. The away answer is returned as it comes, null included.
        const auto injury = GameSetup::Current().GetPlayerInjury(TeamSide::Home, id);
        return injury ? injury : GameSetup::Current().GetPlayerInjury(TeamSide::Away, id);
    }
};

// Install receives this object's address, so it has static storage and outlives the look-ups made
// during play.
ModePlayerDataSources g_modePlayerDataSources;
// The comma expression calls Install while static variables are set up and then yields true; the
// flag exists only to make that happen, hence the attribute. Static initialisers in other source
// files cannot count on the sources being installed yet.
[[maybe_unused]] const bool kModePlayerDataSourcesInstalled =
    (PlayerDataSources::Install(&g_modePlayerDataSources), true);

}  // namespace

}  // namespace game
