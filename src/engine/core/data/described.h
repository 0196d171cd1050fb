#pragma once

namespace engine {

template <class T>
class TypeBuilder;
struct TypeAccess;
class Json;
class ReadContext;
class CopyContext;

}  // namespace engine

/// Goes inside a class, under any access, whose .cpp describes it with ENGINE_TYPE (see registry.h).
#define ENGINE_DESCRIBED(Class)         \
    friend struct ::engine::TypeAccess; \
    static void Describe([[maybe_unused]] ::engine::TypeBuilder<Class>& type)
