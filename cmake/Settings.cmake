set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(TARNABY_RESOURCES_DIR ${PROJECT_BINARY_DIR}/Resources)

add_compile_options(
    -Wall -Wextra -Werror
    -Wno-missing-field-initializers # designated initialisers may leave out members that have defaults
    -ffp-contract=off               # the same floats on Arm and x86
    -fno-semantic-interposition)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    add_compile_options(-Wno-restrict) # GCC 12 misreads std::string concatenation
endif()

set(TARNABY_SANITIZERS "" CACHE STRING "Value of -fsanitize=, or empty")
if(TARNABY_SANITIZERS)
    add_compile_options(-fsanitize=${TARNABY_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        add_compile_options(-Wno-maybe-uninitialized) # instrumented code sets it off in the standard library
    endif()
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${TARNABY_SANITIZERS})
endif()

# Whether the build plays every level to see that it comes to rest after each move. That is a matter of the levels and
# the board's rules, which the native release build proves. The sanitizers' builds prove that the code is sound, for
# which the small levels of the rest check's own tests and the soak tests' games suffice, and the cross build that its
# board plays the same games as the native one; each would take over half a minute more for it. There the target
# level-rests plays the levels only when asked for.
if(TARNABY_SANITIZERS OR CMAKE_CROSSCOMPILING)
    set(TARNABY_LEVEL_RESTS OFF)
else()
    set(TARNABY_LEVEL_RESTS ON)
endif()

if(TARNABY_FUZZER)
    # Warnings are the ordinary build's business. Comparisons are traced, to find signatures; stack depth is not.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=stack-depth -w)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
endif()

# The same linker for the target as here: it also takes an archive that the game's library names more than once.
find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM AND CMAKE_CROSSCOMPILING)
    # A cross compiler looks for ld.mold among its own tools only. mold's folder holds it under the plain name.
    cmake_path(GET MOLD_PROGRAM PARENT_PATH bin)
    add_link_options(-B${bin}/../libexec/mold)
elseif(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()
