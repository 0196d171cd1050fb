# The compiler, its warnings, the linker and the compile cache.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC before 13 miscompiles lambda captures in coroutines. Use a preset, which picks Clang 19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)
# A match must come out the same in every build, so the compiler may not fuse floating-point operations.
add_compile_options(-ffp-contract=off -ffunction-sections -fdata-sections -fno-pie)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
add_link_options(-fuse-ld=mold -no-pie LINKER:--gc-sections LINKER:--as-needed)
include_directories(src tools)

if(ZARVO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(ZARVO_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(ZARVO_ALLOW_UNRESOLVED)
    add_link_options(LINKER:--unresolved-symbols=ignore-all)
endif()

# With paths made relative, every checkout and build folder shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 ${CCACHE})
endif()

set_property(GLOBAL PROPERTY JOB_POOLS link=2)
set(CMAKE_JOB_POOL_LINK link)
# The standard library of GCC 12 uses a deprecated function of its own in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
