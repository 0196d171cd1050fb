#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/roster/complete_roster_data.h"

namespace support {

/// Where each player of a roster stands: a player may be in several lineups and on the staff at once, but in no
/// two of active roster, reserves and disabled lists.
inline std::map<int, std::set<std::string>> PlacesOf(const game::CompleteRosterData& roster) {
    std::map<int, std::set<std::string>> places;
    for (const auto& lineup : roster.Lineups()) {
        for (const auto& entry : lineup) {
            if (entry.PlayerId != game::ZarvoTeam::kPitcherBatterEntryId) {
                places[entry.PlayerId].insert("active");
            }
        }
    }
    for (const auto& pitcher : roster.Pitchers()) {
        places[pitcher.PlayerId].insert("active");
    }
    for (const int id : roster.ReserveIds()) {
        places[id].insert("reserves");
    }
    for (const auto* list : {&roster.DL_7Day(), &roster.DL_10Day(), &roster.DL_60Day()}) {
        for (const int id : *list) {
            places[id].insert("disabled list");
        }
    }
    return places;
}

/// Empty when every player of the roster has one place and no list names him twice; otherwise what is wrong.
inline std::string RosterPlaceFaults(const game::CompleteRosterData& roster) {
    std::string faults;
    for (const auto& [id, places] : PlacesOf(roster)) {
        if (places.size() > 1) {
            faults += std::to_string(id) + " is in " + std::to_string(places.size()) + " places; ";
        }
    }
    const auto twice = [&faults](const std::vector<int>& ids, const char* name) {
        std::set<int> seen;
        for (const int id : ids) {
            if (!seen.insert(id).second) {
                faults += std::to_string(id) + " twice in the " + name + "; ";
            }
        }
    };
    twice(roster.ReserveIds(), "reserves");
    std::vector<int> staff;
    for (const auto& pitcher : roster.Pitchers()) {
        staff.push_back(pitcher.PlayerId);
    }
    twice(staff, "staff");
    for (const auto& lineup : roster.Lineups()) {
        std::vector<int> ids;
        for (const auto& entry : lineup) {
            if (entry.PlayerId != game::ZarvoTeam::kPitcherBatterEntryId) {
                ids.push_back(entry.PlayerId);
            }
        }
        twice(ids, "lineup");
    }
    return faults;
}

/// Every place of a roster written out in order: each lineup's players with their positions, the staff with their
/// slots, the reserves and the disabled lists. Two rosters laid out alike give the same text.
inline std::string RosterLayout(const game::CompleteRosterData& roster) {
    std::string layout;
    for (const auto& lineup : roster.Lineups()) {
        layout += "lineup:";
        for (const auto& entry : lineup) {
            layout += " " + std::to_string(entry.PlayerId) + "@" + std::string(engine::EnumName(entry.ZarvoPosition));
        }
        layout += "\n";
    }
    layout += "staff:";
    for (const auto& pitcher : roster.Pitchers()) {
        layout += " " + std::to_string(pitcher.PlayerId) + "#" + std::to_string(pitcher.RotationPosition);
    }
    const auto list = [&layout](const char* name, const std::vector<int>& ids) {
        layout += std::string("\n") + name + ":";
        for (const int id : ids) {
            layout += " " + std::to_string(id);
        }
    };
    list("reserves", roster.ReserveIds());
    list("7-day", roster.DL_7Day());
    list("10-day", roster.DL_10Day());
    list("60-day", roster.DL_60Day());
    return layout;
}

}  // namespace support
