#pragma once

#include "engine/assets/asset.h"

namespace game {

/// The size and place of a batter's box.
class BatterBoxesConstants {
    ENGINE_DESCRIBED(BatterBoxesConstants);

public:
    /// In feet, as is the length.
    float Width() const { return _width; }
    float Length() const { return _length; }
    /// In inches, as is the offset.
    float DistanceToHome() const { return _distanceToHome; }
    float VerticalOffset() const { return _verticalOffset; }

private:
    float _width = 2.4f;
    float _length = 2.0f;
    float _distanceToHome = 23.0f;
    float _verticalOffset = 0.0f;
};

/// The size of home plate, in inches.
class BaseConstants {
    ENGINE_DESCRIBED(BaseConstants);

public:
    float HomeWidth() const { return _homeWidth; }

private:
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
