include(GoogleTest)

# The files of the given folders that match `patterns`, subfolders included.
function(tarnaby_glob result patterns)
    set(globs)
    foreach(folder ${ARGN})
        foreach(pattern ${patterns})
            list(APPEND globs ${folder}/${pattern})
        endforeach()
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${globs})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# tarnaby_module(<name> FOLDERS <folder>... [USES <module>...] [LIBRARIES <library>...])
#
# A static library of all the sources in its folders. It may include the headers of its own folders and of the
# modules that it USES, directly or through others; any other project include fails the build.
function(tarnaby_module name)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES;LIBRARIES" ${ARGN})
    list(TRANSFORM arg_FOLDERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    tarnaby_glob(sources "*.cpp" ${arg_FOLDERS})

    add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/Empty.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Classes)
    target_link_libraries(${name} PUBLIC ${arg_USES} ${arg_LIBRARIES})
    if(TARNABY_FUZZER) # no compiler cache is warm for this build
        target_precompile_headers(${name} PRIVATE <algorithm> <chrono> <cmath> <functional> <map> <memory> <optional>
                                  <ranges> <span> <string> <unordered_map> <variant> <vector> <glm/glm.hpp>)
    endif()

    set(visible ${arg_FOLDERS})
    foreach(used ${arg_USES})
        get_target_property(folders ${used} TARNABY_VISIBLE_FOLDERS)
        list(APPEND visible ${folders})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(${name} PROPERTIES TARNABY_VISIBLE_FOLDERS "${visible}")
    set_property(GLOBAL APPEND_STRING PROPERTY TARNABY_LAYERING
                 "check_module(${name} \"${arg_FOLDERS}\" \"${visible}\")\n")

    tarnaby_glob(headers "*.h" ${arg_FOLDERS})
    tarnaby_check_headers(${name} ${headers})
endfunction()

# tarnaby_check_headers(<target> <header>...)
#
# Adds to the target `headers` a source for each header that includes that header and nothing else, compiled as
# <target> compiles its own sources. It fails where a header leans on what its includers happen to include first. The
# objects are never linked.
function(tarnaby_check_headers owner)
    if(NOT TARGET headers)
        add_custom_target(headers)
    endif()
    set(sources)
    foreach(header ${ARGN})
        cmake_path(ABSOLUTE_PATH header)
        file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${header})
        set(source ${PROJECT_BINARY_DIR}/headers/${name}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${name}\"\n")
        list(APPEND sources ${source})
    endforeach()
    if(NOT sources)
        return()
    endif()

    # What <target> links, private or not, marks the folders of outside libraries as the system's, as for <target>.
    add_library(${owner}-headers OBJECT EXCLUDE_FROM_ALL ${sources})
    target_link_libraries(${owner}-headers PRIVATE $<TARGET_PROPERTY:${owner},LINK_LIBRARIES>)
    target_include_directories(${owner}-headers PRIVATE $<TARGET_PROPERTY:${owner},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${owner}-headers PRIVATE $<TARGET_PROPERTY:${owner},COMPILE_DEFINITIONS>)
    add_dependencies(headers ${owner}-headers)
endfunction()

# Adds the build step that holds every module to its USES list.
function(tarnaby_enforce_layering)
    get_property(rules GLOBAL PROPERTY TARNABY_LAYERING)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/layering.cmake CONTENT "${rules}")
    tarnaby_glob(files "*.cpp;*.h" ${PROJECT_SOURCE_DIR}/engine ${PROJECT_SOURCE_DIR}/Classes)
    add_custom_command(
        OUTPUT layering.stamp
        COMMAND ${CMAKE_COMMAND} -DTOP=${PROJECT_SOURCE_DIR} -DRULES=${PROJECT_BINARY_DIR}/layering.cmake
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake
        COMMAND ${CMAKE_COMMAND} -E touch layering.stamp
        DEPENDS ${files} ${PROJECT_BINARY_DIR}/layering.cmake
        COMMENT "Checking that includes point one way")
    add_custom_target(layering ALL DEPENDS layering.stamp)
endfunction()

# Adds test_support: the doubles and fixtures that need only the engine's core. Those that need more have a library of
# their own. `build_folder` is where the tests find the resources and the tools; the pictures that they leave go into
# this build's own folder.
function(tarnaby_test_support build_folder)
    set(folder ${PROJECT_SOURCE_DIR}/tests/support)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(test_support STATIC ${sources})
    target_link_libraries(test_support PUBLIC engine_core GTest::gmock)
    set_source_files_properties(${folder}/Paths.cpp PROPERTIES COMPILE_DEFINITIONS
        "TARNABY_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\";TARNABY_BUILD_DIR=\"${build_folder}\";\
TARNABY_SCREENSHOT_DIR=\"${PROJECT_BINARY_DIR}/screenshots\"")

    add_library(test_allocations STATIC ${folder}/allocation/Allocations.cpp)
    target_include_directories(test_allocations PUBLIC ${PROJECT_SOURCE_DIR})

    add_library(test_main STATIC ${folder}/Main.cpp)
    target_link_libraries(test_main PUBLIC test_support)
endfunction()

# The targets that `targets` link, themselves included, however deep.
function(tarnaby_link_closure out)
    set(closure)
    set(queue ${ARGN})
    while(queue)
        list(POP_FRONT queue target)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" target "${target}")
        if(NOT TARGET ${target} OR target IN_LIST closure)
            continue()
        endif()
        list(APPEND closure ${target})
        get_target_property(type ${target} TYPE)
        get_target_property(linked ${target} INTERFACE_LINK_LIBRARIES)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${target} LINK_LIBRARIES)
            list(APPEND linked ${direct})
        endif()
        list(FILTER linked EXCLUDE REGEX "-NOTFOUND$")
        list(APPEND queue ${linked})
    endwhile()
    set(${out} ${closure} PARENT_SCOPE)
endfunction()

# Compiles into `program` the resets of tests/support/fresh for each part of the product that it links, so that every
# case starts as in a new process.
function(tarnaby_fresh_state program)
    set(parts engine_core CoreState engine_io FilesState engine_audio AudioState engine EngineState
              engine_java JavaState board BoardState vornCore FrameworkState vornCore FrameworkDataState
              readers FrameworkDataState platform PlatformState screens GameState)
    tarnaby_link_closure(closure ${ARGN})
    while(parts)
        list(POP_FRONT parts part file)
        if(part IN_LIST closure)
            target_sources(${program} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/fresh/${file}.cpp)
        endif()
    endwhile()
endfunction()

# Gives `target` the text of the desktop's --help, host/desktop/usage.txt, as the string literal "HostUsage.inc".
function(tarnaby_usage_text target)
    set(file ${PROJECT_SOURCE_DIR}/host/desktop/usage.txt)
    file(READ ${file} text)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/usage/HostUsage.inc CONTENT "R\"(${text})\"\n" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/usage)
endfunction()

set(TARNABY_TEST_SEED 1229 CACHE STRING "The seed with which each test program shuffles its cases")

# tarnaby_tests(<name> FOLDERS <folder>... LINK <library>... [NEEDS <target>...])
#
# Builds <name>-tests from the sources in the folders, and <name>-bench from those named *Bench.cpp. Each case of a test
# program starts from a fresh process state, whether it runs alone or with the others.
function(tarnaby_tests name)
    cmake_parse_arguments(arg "" "" "FOLDERS;LINK;NEEDS" ${ARGN})
    tarnaby_glob(tests "*.cpp" ${arg_FOLDERS})
    set(benchmarks ${tests})
    list(FILTER tests EXCLUDE REGEX "Bench\\.cpp$")
    list(FILTER benchmarks INCLUDE REGEX "Bench\\.cpp$")

    if(tests)
        add_executable(${name}-tests ${tests})
        target_link_libraries(${name}-tests PRIVATE ${arg_LINK} test_main)
        tarnaby_fresh_state(${name}-tests ${arg_LINK} test_main)
        # Optimising a test takes far longer than running it.
        target_compile_options(${name}-tests PRIVATE $<$<CONFIG:Release>:-O0>)
        # The whole program in one process, its cases shuffled with a fixed seed, so that a case that leans on another,
        # or leaves something behind, fails here and not only for whoever runs the program by hand.
        add_test(NAME ${name} COMMAND ${name}-tests --gtest_shuffle --gtest_random_seed=${TARNABY_TEST_SEED})
        add_dependencies(tests ${name}-tests)
    endif()
    if(benchmarks AND TARGET benchmarks)
        add_executable(${name}-bench ${benchmarks})
        target_link_libraries(${name}-bench PRIVATE ${arg_LINK} test_support benchmark::benchmark_main)
        add_dependencies(benchmarks ${name}-bench)
    endif()
    foreach(program ${name}-tests ${name}-bench)
        if(TARGET ${program} AND arg_NEEDS)
            add_dependencies(${program} ${arg_NEEDS})
        endif()
    endforeach()
endfunction()
