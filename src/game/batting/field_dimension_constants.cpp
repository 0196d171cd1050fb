/*
 * Describes the field's dimensions to the type registry, as one asset built from two smaller
 * structures.
 */
#include "game/batting/field_dimension_constants.h"

#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(BatterBoxesConstants) {
    type.Field("_width", &BatterBoxesConstants::_width);
    type.Field("_length", &BatterBoxesConstants::_length);
    type.Field("_distanceToHome", &BatterBoxesConstants::_distanceToHome);
    type.Field("_verticalOffset", &BatterBoxesConstants::_verticalOffset);
}

ENGINE_TYPE(BaseConstants) {
    type.Field("_homeWidth", &BaseConstants::_homeWidth);
}

// Holds the two types above as nested values, so their own descriptions cover the fields inside.
ENGINE_TYPE(FieldDimensionConstants, engine::Asset) {
    type.Field("_batterBoxes", &FieldDimensionConstants::_batterBoxes);
    type.Field("_bases", &FieldDimensionConstants::_bases);
}

}  // namespace game
