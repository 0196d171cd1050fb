#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Integers joined by commas, as lineups and staffs travel to the online peer.
std::string JoinIntegers(std::span<const int> values);

/// Throws `std::invalid_argument` when a piece is no integer, or there are more than a roster can hold.
std::vector<int> SplitIntegers(std::string_view text);

}  // namespace game
