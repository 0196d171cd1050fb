#pragma once

#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/math.h"

namespace game {

/// The shape of one block of seats. Rows step back along -z and rise along y.
struct SeatLayout {
    ENGINE_NESTED_ENUM(eSeatDirection, Right, Left, Center);

    struct Seat {
        /// Both count from 1.
        int row;
        int number;
        engine::Vec3 position;
    };

    std::vector<Seat> LayOutSeats() const;

    int seatsInRow = 10;
    int numberOfRows = 10;
    float spaceBetweenSeats = 2.0f;
    float spaceBetweenRows = 2.0f;
    float offsetPerRow = 0.0f;
    float changeInHeight = 2.0f;
    bool staggeredSeating = false;
    eSeatDirection seatingDirection = eSeatDirection::Right;
    /// Every so many rows a seat is added or, when negative, taken away.
    int rowsPerExpansion = 0;
    float XOffset = -1.0f;
    float YOffset = 1.7f;
    float ZOffset = -1.0f;
};

}  // namespace game
