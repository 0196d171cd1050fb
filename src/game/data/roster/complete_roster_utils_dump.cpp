/*
 * Writes a whole roster to the log for diagnosis and checks that no player holds places that
 * exclude each other. Dump prints the lineups, then the id lists through DumpList, then the injury
 * news and a block of totals, and ends with the check for double places. Nothing on the roster is
 * changed.
 */
#include "framework/core/log.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/roster/complete_roster_data.h"
#include "game/data/roster/roster_lookup.h"

namespace game {

// The heading is itself a format string: a {0} in it receives the number of ids, and a heading
// without one simply leaves the count out. An id that resolves to no player still gets its line,
// with an empty area.
void CompleteRosterUtils::DumpList(std::string_view heading, std::span<const int> ids) const {
    framework::Log::Info(heading, static_cast<int>(ids.size()));
    for (const int playerId : ids) {
        const PlayerPtr player = roster::Player(playerId);
        framework::Log::Info("    {0} {1}", roster::Text(player), GetAreaString(player));
    }
}

void CompleteRosterUtils::ReportDoublePlaces() const {
    // Active means being in a batting lineup, bench included, or on the pitching staff.
    const auto isActive = [this](int playerId) {
        return Query.InBatterLineup(playerId) || Query.FindActivePitcherIndex(playerId) >= 0;
    };
    const auto textOf = [](int playerId) { return roster::Text(roster::Player(playerId)); };

    for (const int playerId : Roster.ReserveIds()) {
        // The first argument is the condition that should hold, and the message describes its
        // breach. That is why the test is negated while the text says the player is active.
        framework::Log::Warning(!isActive(playerId),
                                "_reserves contains player who is also in active lineup or pitchers: {0}",
                                textOf(playerId));
    }
    // Pairs each list with its length in days, which is used only in the message.
    for (const auto& [list, days] :
         {std::pair{eDLType::DL_7_Day, 7}, {eDLType::DL_10_Day, 10}, {eDLType::DL_60_Day, 60}}) {
        for (const int playerId : *Roster[list]) {
            framework::Log::Error(!isActive(playerId),
                                  "{0} Day DL contains player who is also in active lineup or pitchers: {1}", days,
                                  textOf(playerId));
        }
    }
    // A player on the 60-day list may be neither in the reserves nor on a shorter list. The second
    // rule is tested by asking which list the query reports for him.
    for (const int playerId : Roster.DL_60Day()) {
        framework::Log::Error(Query.FindReserveIndex(playerId) < 0,
                              "60 Day DL contains player who is also in reserves: {0}", textOf(playerId));
        framework::Log::Error(Query.GetDL(playerId) == eDLType::DL_60_Day,
                              "60 Day DL contains player who is also in a normal DL: {0}", textOf(playerId));
    }
}

void CompleteRosterUtils::Dump(const std::string& title, const std::map<int, bool>& newlyInjuredList,
                               const std::vector<std::shared_ptr<PlayerInjury>>& newlyReturningList) const {
    using framework::Log::Info;
    const auto size = [](const auto& list) { return static_cast<int>(list.size()); };
    const auto shownText = [](bool shown) { return shown ? "SHOWN     " : "NOT SHOWN"; };

    Info("CompleteRoster team: {0} {1}", Team(), title);
    for (const eDatabaseLineupOrder lineup : kLineupOrders) {
        Info("- {0}", lineup);
        // Printed beside the stored lineup position as a cross-check. Rows count from 0 and
        // positions from 1, so row 0 should show position 1, and a growing difference points to a
        // gap in the numbering.
        int index = 0;
        for (const auto& entry : Roster[lineup]) {
            const PlayerPtr player = roster::Player(entry.PlayerId);
            Info("    {0} {1} {2} {3} {4}", index++, entry.ZarvoPosition, entry.LineupPosition, roster::Text(player),
                 GetAreaString(player));
        }
    }
    // DumpList takes plain ids, so they are copied out of the staff entries. The count is used
    // again in the totals.
    std::vector<int> staff;
    std::ranges::transform(Roster.Pitchers(), std::back_inserter(staff), &ZarvoTeam::PitcherInfo::PlayerId);
    DumpList("- Pitchers", staff);
    DumpList("- Reserves", Roster.ReserveIds());
    DumpList("- DL 7 day  {0}", Roster.DL_7Day());
    DumpList("- DL 10 day {0}", Roster.DL_10Day());
    DumpList("- DL 60 day {0}", Roster.DL_60Day());
    // The area records are keyed by player id, so the first half of each entry is all that is
    // needed; DumpList looks the area up again.
    std::vector<int> moved;
    std::ranges::transform(Roster.OriginalRosterArea().Areas(), std::back_inserter(moved),
                           &RosterAreas::Entries::value_type::first);
    DumpList("- Original Roster Areas {0}", moved);

    int injuredShown = 0;
    Info("- Newly Injured {0}", size(newlyInjuredList));
    // Each entry says whether the user has been told of the injury, and those who have been are
    // counted for the totals below.
    for (const auto& [playerId, shown] : newlyInjuredList) {
        Info("    {0} {1}", shownText(shown), roster::Text(roster::Player(playerId)));
        injuredShown += shown ? 1 : 0;
    }
    int returningShown = 0;
    Info("- Newly Returning {0}", size(newlyReturningList));
    for (const auto& injury : newlyReturningList) {
        Info("    {0} {1}", shownText(injury->ShownToUser()), injury->ToString());
        returningShown += injury->ShownToUser() ? 1 : 0;
    }

    // Covers the 7-day and 10-day lists together. The 60-day list is left out here and gets its
    // own line.
    const int shortTerm = size(Roster.DL_7Day()) + size(Roster.DL_10Day());
    // The batters are what remains of the active roster without the staff: 26 active with 13
    // pitchers gives 13.
    Info(" Lineups         : {0}", Query.ActiveCount() - size(staff));
    Info(" Pitchers        : {0}", size(staff));
    Info(" Total Active    : {0}", Query.ActiveCount());
    Info(" Reserves        : {0}", Query.ReservesCount());
    Info(" DLs             : {0}", shortTerm);
    Info(" 40 roster       : {0}", Query.ReserveCount() + shortTerm);
    Info(" 60 day DL       : {0}", size(Roster.DL_60Day()));
    Info(" Area items      : {0}", size(moved));
    Info(" Newly Injured   : {0} Shown: {1} ", size(newlyInjuredList), injuredShown);
    Info(" Newly Returning : {0} Shown: {1} ", size(newlyReturningList), returningShown);
    ReportDoublePlaces();
}

}  // namespace game
