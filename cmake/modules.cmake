# A module is a folder of sources, compiled as one object library and named after its path: src/game/data is
# `game_data`, tools/bake/parks is `bake_parks`, tests/engine/core is `tests_engine_core`. Object libraries keep
# self-registering types, and let modules refer to each other.

file(GLOB_RECURSE unclaimed RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS src/*.cpp tools/*.cpp tests/*.cpp bench/*.cpp)
list(FILTER unclaimed EXCLUDE REGEX "^(src/app|tools/bake|tools/probe)/main\\.cpp$")
set_property(GLOBAL PROPERTY ZARVO_UNCLAIMED_SOURCES ${unclaimed})

# Takes the sources under `folder` that no module has taken yet.
function(zarvo_claim_sources result folder)
    get_property(rest GLOBAL PROPERTY ZARVO_UNCLAIMED_SOURCES)
    set(sources ${rest})
    list(FILTER sources INCLUDE REGEX "^${folder}/")
    list(FILTER rest EXCLUDE REGEX "^${folder}/")
    set_property(GLOBAL PROPERTY ZARVO_UNCLAIMED_SOURCES ${rest})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(zarvo_add_module name)
    add_library(${name} OBJECT ${ARGN})
    if(name MATCHES "^tests_")
        # Optimising the assertion macros takes far longer than running them.
        target_compile_options(${name} PRIVATE -O0)
        target_include_directories(${name} PRIVATE tests)
    elseif(name MATCHES "^bake")
        set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    else()
        set_target_properties(${name} PROPERTIES UNITY_BUILD ${ZARVO_BATCH_SOURCES} UNITY_BUILD_BATCH_SIZE 12)
    endif()
endfunction()

# zarvo_add_modules(<result> <folder>... [WHOLE] [APART <folder>...])
# Makes a module of each subfolder and one of the files left over; with WHOLE, just one of each folder. APART names
# deeper folders that are modules of their own.
function(zarvo_add_modules result)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WHOLE" "" "APART")
    set(folders ${arg_APART})
    foreach(root IN LISTS arg_UNPARSED_ARGUMENTS)
        if(NOT arg_WHOLE)
            get_property(children GLOBAL PROPERTY ZARVO_UNCLAIMED_SOURCES)
            list(FILTER children INCLUDE REGEX "^${root}/[^/]+/")
            list(TRANSFORM children REPLACE "^(${root}/[^/]+)/.*" "\\1")
            list(REMOVE_DUPLICATES children)
            list(APPEND folders ${children})
        endif()
        list(APPEND folders ${root})
    endforeach()

    set(modules)
    foreach(folder IN LISTS folders)
        zarvo_claim_sources(sources ${folder})
        if(sources)
            string(REGEX REPLACE "^(src|tools)/(.*)" "\\2" name ${folder})
            string(REPLACE "/" "_" name ${name})
            if(name STREQUAL "bake")
                set(name bake_frame)
            endif()
            zarvo_add_module(${name} ${sources})
            list(APPEND modules ${name})
        endif()
    endforeach()
    set(${result} ${modules} PARENT_SCOPE)
endfunction()

# Makes a module of the sources that a text file lists, one a line.
function(zarvo_add_listed_module result name list_file)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
    file(STRINGS ${list_file} sources REGEX "^[^#]")
    if(sources)
        list(REMOVE_DUPLICATES sources)
        add_library(${name} OBJECT ${sources})
        set(${result} ${name} PARENT_SCOPE)
    endif()
endfunction()

# zarvo_add_program(<name> [OPTIONAL] [MAIN <source>] MODULES <module>... [LIBRARIES <library>...])
# An OPTIONAL program is built only when asked for by name.
function(zarvo_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OPTIONAL" "MAIN" "MODULES;LIBRARIES")
    list(TRANSFORM arg_MODULES REPLACE "(.+)" "$<TARGET_OBJECTS:\\1>")
    add_executable(${name} ${arg_MAIN} ${arg_MODULES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} engine_libraries)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ${arg_OPTIONAL} LINKER_LANGUAGE CXX)
endfunction()

# zarvo_add_tests(<name> TESTS <module>... MODULES <module>... [LIBRARIES <library>...])
# Makes the program that CTest runs, and for quick work an optional one of each test module: `tests_game_data` is
# linked as `test-game-data`. Tests come last on the link line so that optimised copies of inline functions win.
function(zarvo_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "TESTS;MODULES;LIBRARIES")
    if(NOT arg_TESTS)
        return()
    endif()
    set(libraries ${arg_LIBRARIES} GTest::gmock GTest::gtest GTest::gtest_main)
    zarvo_add_program(${name} MODULES ${arg_MODULES} ${arg_TESTS} LIBRARIES ${libraries})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 900)

    foreach(module IN LISTS arg_TESTS)
        string(REPLACE "_" "-" program ${module})
        string(REGEX REPLACE "^tests(.*)" "test\\1" program ${program})
        zarvo_add_program(${program} OPTIONAL MODULES ${arg_MODULES} ${module} LIBRARIES ${libraries})
    endforeach()
endfunction()

# Makes an optional libFuzzer program of each source in `folder`: save_file.cpp is `fuzz-save-file`. The target
# `fuzzers` builds them all.
function(zarvo_add_fuzz_targets folder)
    zarvo_claim_sources(sources ${folder})
    add_custom_target(fuzzers)
    foreach(source IN LISTS sources)
        get_filename_component(name ${source} NAME_WE)
        string(REGEX REPLACE "_fuzz$" "" name ${name})
        string(REPLACE "_" "-" name fuzz-${name})
        zarvo_add_program(${name} OPTIONAL MAIN ${source} ${ARGN})
        target_include_directories(${name} PRIVATE tests)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        add_dependencies(fuzzers ${name})
    endforeach()
endfunction()
