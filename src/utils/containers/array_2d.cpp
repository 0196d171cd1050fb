#include "utils/containers/array_2d.h"

#include "engine/core/data/registry.h"

namespace utils {

ENGINE_TYPE(MyArray2DClassExample, engine::Component) {
    type.Field("myArray", &MyArray2DClassExample::myArray);
}

}  // namespace utils
