/*
 * Registers the example component, so that its grid can be filled from content.
 */
#include "utils/containers/array_2d.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"

namespace utils {

ENGINE_TYPE(MyArray2DClassExample, engine::Component) {
    ENGINE_FIELD(myArray);
}

}  // namespace utils
