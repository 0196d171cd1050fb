/*
 * Lays out a block of seats row by row, working out each seat's place from the spacing, offset and
 * growth settings.
 */
#include "game/stadium/crowd/seat_layout.h"

#include <algorithm>

namespace game {

std::vector<SeatLayout::Seat> SeatLayout::LayOutSeats() const {
    const float step = seatingDirection == eSeatDirection::Left ? -spaceBetweenSeats : spaceBetweenSeats;
    std::vector<Seat> seats;
    engine::Vec3 position(XOffset, YOffset, ZOffset);
    int count = seatsInRow;
    for (int row = 1; row <= numberOfRows; ++row) {
        // Seats advance by -step, so a centred row starts half its width the other way: three
        // seats 2.0 apart sit at +2.0, 0 and -2.0 from the row's middle.
        if (seatingDirection == eSeatDirection::Center && count >= 1) {
            position.x += step * static_cast<float>(count - 1) / 2;
        }
        for (int number = 1; number <= count; ++number) {
            seats.push_back({row, number, position});
            position.x -= step;
        }

        const bool staggersNext = staggeredSeating && row % 2 == 1;
        position.x = XOffset + static_cast<float>(row) * offsetPerRow + (staggersNext ? step / 2 : 0.0f);
        position.y += changeInHeight;
        position.z -= spaceBetweenRows;
        if (rowsPerExpansion != 0 && row % rowsPerExpansion == 0) {
            count = rowsPerExpansion > 0 ? count + 1 : std::max(count - 1, 0);
        }
    }
    return seats;
}

}  // namespace game
