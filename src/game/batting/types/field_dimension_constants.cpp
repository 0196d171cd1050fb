/*
 * Registers the measurements around home plate; the box and base groups are types of their own
 * because the asset holds them as fields.
 */
#include "game/batting/types/field_dimension_constants.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace game {

ENGINE_TYPE(BatterBoxesConstants) {
    ENGINE_FIELD(_width);
    ENGINE_FIELD(_length);
    ENGINE_FIELD(_distanceToHome);
    ENGINE_FIELD(_verticalOffset);
}

ENGINE_TYPE(BaseConstants) {
    ENGINE_FIELD(_homeWidth);
}

ENGINE_TYPE(FieldDimensionConstants, engine::Asset) {
    ENGINE_FIELD(_batterBoxes);
    ENGINE_FIELD(_bases);
}

}  // namespace game
