# The libraries of packages.txt: `engine_libraries` for every program, `tool_libraries` for the baker and the probe.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(ENGINE_PACKAGES REQUIRED QUIET
    sdl2 epoxy glm fmt icu-uc icu-i18n freetype2 bullet openal sndfile pugixml libzip zlib libenet libcurl imgui stb
    tinygltf)
pkg_check_modules(TOOL_PACKAGES REQUIRED QUIET cairo cairo-ft fontconfig librsvg-2.0 fluidsynth)

include_directories(SYSTEM ${ENGINE_PACKAGES_INCLUDE_DIRS} ${TOOL_PACKAGES_INCLUDE_DIRS})

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE ${ENGINE_PACKAGES_LIBRARIES} Threads::Threads)

add_library(tool_libraries INTERFACE)
target_link_libraries(tool_libraries INTERFACE ${TOOL_PACKAGES_LIBRARIES} meshoptimizer
    flite_cmu_us_awb flite_cmu_us_kal16 flite_cmu_us_rms flite_cmu_us_slt flite_usenglish flite_cmulex flite)
