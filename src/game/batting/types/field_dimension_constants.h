#pragma once

#include "engine/assets/asset.h"

namespace game {

/// The size and place of a batter's box.
class BatterBoxesConstants {
    ENGINE_DESCRIBED(BatterBoxesConstants);

public:
    float Width() const { return _width; }
    float Length() const { return _length; }
    float DistanceToHome() const { return _distanceToHome; }
    float VerticalOffset() const { return _verticalOffset; }

private:
    /// Feet across.
    float _width = 2.4f;
    /// Feet from front to back.
    float _length = 2.0f;
    /// Inches between the side of home plate and the box.
    float _distanceToHome = 23.0f;
    /// Inches that both boxes are moved along the box's forward direction.
    float _verticalOffset = 0.0f;
};

/// The size of home plate, in inches.
class BaseConstants {
    ENGINE_DESCRIBED(BaseConstants);

public:
    float HomeWidth() const { return _homeWidth; }

private:
    /// Inches across.
    float _homeWidth = 8.5f;
};

/// The measurements around home plate.
class FieldDimensionConstants : public engine::Asset {
    ENGINE_DESCRIBED(FieldDimensionConstants);

public:
    const BatterBoxesConstants& BatterBoxes() const { return _batterBoxes; }
    const BaseConstants& Bases() const { return _bases; }

private:
    BatterBoxesConstants _batterBoxes;
    BaseConstants _bases;
};

}  // namespace game
