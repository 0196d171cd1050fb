/*
 * Turns a record's type into the name of its file at compile time, so that the session can ask by
 * type with nothing but the declarations below.
 */
#pragma once

#include <string_view>
#include <type_traits>

namespace game {

class Exhibition;
class Franchise;
class FranchiseSeasonalData;
class GameProgress;
class Options;
class Postseason;
class RosterCollection;

/// The file in the player's folder that holds each kind of record.
class Filenames {
public:
    // The match is exact: `const Options` is not `Options` and gets "unknown".
    template <typename T>
    static constexpr std::string_view GetFilename() {
        if (std::is_same_v<T, Options>) {
            return "options";
        }
        if (std::is_same_v<T, GameProgress>) {
            return "zarvo";
        }
        if (std::is_same_v<T, Exhibition>) {
            return "exhibition";
        }
        if (std::is_same_v<T, Franchise>) {
            return "franchisecore";
        }
        if (std::is_same_v<T, FranchiseSeasonalData>) {
            return "franchiseseasonal";
        }
        if (std::is_same_v<T, Postseason>) {
            return "postseason";
        }
        // An unlisted type still compiles, and all such types share the one name "unknown".
        return std::is_same_v<T, RosterCollection> ? "rosters" : "unknown";
    }
};

}  // namespace game
